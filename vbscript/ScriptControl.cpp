/*
 * Implements the host-facing members of the script control over a shared EngineState. Each member
 * that compiles or runs script code does so inside guarded, which records the failure in the
 * engine's error info and rethrows it as a VbError, so the host sees one exception type. Each such
 * call copies the shared pointer first, so the state survives for the call's length. addCode and
 * eval also attach the failing line's text afterwards. The code object is made on first request
 * and then reused.
 */
#include "ScriptControl.h"

#include "CodeObject.h"
#include "Compiler.h"
#include "EngineState.h"
#include "ErrObject.h"
#include "Lexer.h"
#include "ScriptObjects.h"
#include "SyntaxError.h"

namespace zv::vbs {

QString compileErrorSource() {
    return QStringLiteral("Microsoft VBScript compilation error");
}

// Only the compiler's exact source string marks a compile error, and number 0 means no error
// whatever the source holds.
bool ScriptErrorInfo::compileError() const {
    return number != 0 && source == compileErrorSource();
}

void EngineState::record(int number, const QString& description, const QString& source, int line,
                         int column, const QString& text) {
    error.number = number;
    error.description = description;
    error.source = source;
    error.line = line;
    error.column = column;
    error.text = text;
}

// Each catch records the error, then throws a fresh VbError with the same number, description and
// source. Syntax errors are recorded with empty text, which the caller fills in; an empty source
// becomes the run-time source; bad_alloc becomes OutOfMemory.
template <typename T> T EngineState::guarded(const std::function<T()>& body) {
    Interpreter::Entry entry(in);
    try {
        return body();
    } catch (const SyntaxErrorException& e) {
        const SyntaxError& s = e.error;
        record(s.number, s.description, compileErrorSource(), s.line, s.column, QString());
        throw VbError(s.number, s.description, compileErrorSource());
    } catch (const ScriptRuntimeError& e) {
        QString source = e.source().isEmpty() ? runtimeErrorSource() : e.source();
        record(e.number(), e.description(), source, e.line, e.column, e.text);
        throw VbError(e.number(), e.description(), source);
    } catch (const VbError& e) {
        QString source = e.source().isEmpty() ? runtimeErrorSource() : e.source();
        record(e.number(), e.description(), source, 0, 0, QString());
        throw VbError(e.number(), e.description(), source);
    } catch (const std::bad_alloc&) {
        record(err::OutOfMemory, vbErrorText(err::OutOfMemory), runtimeErrorSource(), 0, 0, {});
        throw VbError(err::OutOfMemory);
    }
}

// The template is defined only in this file, so this explicit instantiation is what makes
// guarded<Variant> callable from elsewhere.
template Variant EngineState::guarded<Variant>(const std::function<Variant()>&);

ProcedurePtr EngineState::findProcedure(const QString& name) const {
    GlobalCell* cell = const_cast<Interpreter&>(in).globals().find(name);
    // A global of the same name that is not a procedure, such as a variable, counts as undefined
    // here. procedureInfo raises ElementNotFound for the same case.
    if (!cell || cell->kind != CellKind::Procedure) throw err::ProcedureNotDefined(name);
    return cell->proc;
}

ProcedureInfo EngineState::procedureInfo(const QString& name) const {
    GlobalCell* cell = const_cast<Interpreter&>(in).globals().find(name);
    if (!cell || cell->kind != CellKind::Procedure) throw err::ElementNotFound(name);
    const Procedure& p = *cell->proc;
    return {p.name, int(p.params.size()), p.isFunction};
}

std::vector<ProcedureInfo> EngineState::procedureList() const {
    std::vector<ProcedureInfo> out;
    for (const GlobalCell* cell : const_cast<Interpreter&>(in).globals().procedures()) {
        const Procedure& p = *cell->proc;
        out.push_back({p.name, int(p.params.size()), p.isFunction});
    }
    return out;
}

namespace {

// Names must be 1 to 255 characters, start with a letter, and contain only letters, digits and
// underscores. So "a_1" passes, while "_a", "1a" and "a-b" fail.
bool isIdentifier(const QString& name) {
    if (name.isEmpty() || name.size() > 255) return false;
    if (!name[0].isLetter()) return false;
    for (QChar c : name)
        if (!c.isLetterOrNumber() && c != u'_') return false;
    return true;
}

// Syntax errors carry the text of their line too.
void attachLineText(ScriptErrorInfo& error, const QString& code) {
    // The error's line is 1-based within the text of this one call, so the line is taken from that
    // text. Text that is already set is left as it is.
    if (error.line > 0 && error.text.isEmpty()) error.text = SourceText(code).line(error.line);
}

} // namespace

ScriptControl::ScriptControl() : state_(std::make_shared<EngineState>()) {
    // The callback captures a weak_ptr, not the state itself, because the callback is stored
    // inside that state. It creates the CodeObject on first use and caches it in s->code, so every
    // call returns the same object.
    state_->in.host().scriptObject = [state = std::weak_ptr<EngineState>(state_)]() {
        auto s = state.lock();
        if (!s->code) s->code = std::make_shared<CodeObject>(s);
        return s->code;
    };
}

ScriptControl::~ScriptControl() = default;

bool ScriptControl::isRunning() const {
    return state_->in.running();
}

// Refused while script code runs: the code being run would be freed under it. Timeout, the
// site window and the host's services stay.
void ScriptControl::reset() {
    if (state_->in.running())
        throw err::InvalidCall(QStringLiteral("Reset while script code runs"));
    auto state = state_;
    state->in.clear();
    state->objects.clear();
    state->error = ScriptErrorInfo{};
}

// The name must be an identifier that no named object and no script global (variable,
// constant, procedure, class) holds yet: 457 otherwise.
void ScriptControl::addObject(const QString& name, const DispatchPtr& object, bool addMembers) {
    if (!isIdentifier(name)) throw err::InvalidCall(name);
    if (!object) throw VbError(err::ObjectRequired);
    GlobalCell* cell = state_->in.globals().find(name);
    // A cell that exists but is Unset counts as free. Any other kind, whether variable, constant,
    // procedure, class or named object, raises DuplicateKey.
    if (cell && cell->kind != CellKind::Unset) throw err::DuplicateKey(name);
    state_->in.addNamedObject(name, object);
    state_->objects.emplace_back(name, object);
    // With addMembers set, the object's own members are also made visible to the script.
    if (addMembers) state_->in.addMemberObject(object);
}

void ScriptControl::addCode(const QString& code) {
    auto state = state_; // the engine's state outlives this call even if the host drops it
    try {
        state->guarded<Variant>([&]() -> Variant {
            // The whole text is compiled before anything is defined. A syntax error therefore
            // throws here and leaves the globals untouched.
            auto unit = compileProgram(code, state->in.globals());
            // Procedures are defined before the global statements run, so those statements can
            // call procedures that appear later in the same text.
            state->in.defineUnit(*unit);
            state->in.runUnit(*unit);
            return {};
        });
    } catch (...) {
        attachLineText(state->error, code);
        // The original exception is rethrown unchanged; only the recorded error info gains the
        // line text.
        throw;
    }
}

void ScriptControl::executeStatement(const QString& text) {
    addCode(text);
}

Variant ScriptControl::eval(const QString& expression) {
    auto state = state_;
    try {
        return state->guarded<Variant>([&]() -> Variant {
            auto unit = compileExpression(expression, state->in.globals());
            return state->in.evalUnit(*unit);
        });
    } catch (...) {
        attachLineText(state->error, expression);
        throw;
    }
}

Variant ScriptControl::run(const QString& name, std::span<Variant* const> args) {
    auto state = state_;
    return state->guarded<Variant>([&]() -> Variant {
        // The lookup runs inside guarded, so an unknown name is recorded in the error info like
        // any script error.
        ProcedurePtr proc = state->findProcedure(name);
        return state->in.callProcedure(proc, args);
    });
}

Variant ScriptControl::run(const QString& name, std::vector<Variant>& args) {
    // The pointers address the vector's own elements, so by-reference parameters write their
    // results back into args.
    std::vector<Variant*> ptrs = argPointers(args);
    return run(name, std::span<Variant* const>(ptrs));
}

std::vector<ProcedureInfo> ScriptControl::procedures() const {
    return state_->procedureList();
}

ProcedureInfo ScriptControl::procedure(const QString& name) const {
    return state_->procedureInfo(name);
}

DispatchPtr ScriptControl::proceduresObject() {
    return makeProceduresObject(state_);
}

DispatchPtr ScriptControl::errorObject() {
    return makeErrorObject(state_);
}

const ScriptErrorInfo& ScriptControl::error() const {
    return state_->error;
}

void ScriptControl::clearError() {
    state_->error = ScriptErrorInfo{};
}

// One object for the engine's life, the same that Me names in global code.
DispatchPtr ScriptControl::codeObject() {
    return state_->in.host().scriptObject();
}

int ScriptControl::timeout() const {
    return state_->in.host().timeout;
}

void ScriptControl::setTimeout(int ms) {
    // Values of -1 and above are stored; for example, -2 raises InvalidPropertyValue and keeps the
    // old timeout.
    if (ms < -1) throw VbError(err::InvalidPropertyValue);
    state_->in.host().timeout = ms;
}

uint64_t ScriptControl::stepLimit() const {
    return state_->in.host().stepLimit;
}

void ScriptControl::setStepLimit(uint64_t steps) {
    state_->in.host().stepLimit = steps;
}

WindowHandle ScriptControl::siteWindow() const {
    return state_->in.host().siteWindow;
}

void ScriptControl::setSiteWindow(WindowHandle w) {
    state_->in.host().siteWindow = w;
}

void ScriptControl::setMessageBoxService(std::shared_ptr<MessageBoxService> service) {
    state_->in.host().messageBox = std::move(service);
}

const std::shared_ptr<ObjectRegistry>& ScriptControl::objectRegistry() const {
    return state_->in.host().objects;
}

void ScriptControl::setObjectRegistry(std::shared_ptr<ObjectRegistry> registry) {
    // A null registry is replaced by a fresh empty one, so the host's registry pointer is never
    // null.
    state_->in.host().objects = registry ? std::move(registry) : std::make_shared<ObjectRegistry>();
}

} // namespace zv::vbs
