/*
 * Builds a CodeUnit syntax tree from the Lexer's tokens by recursive descent. parseProgram and
 * parseExpressionUnit set up the unit, parseTopLevel and parseBlock read statements until a
 * block-closing word, and each parse* method consumes its construct and leaves pos_ on what
 * follows. Declarations go through decls_, which points at the unit's list or the current
 * procedure's list. parseProcedure saves and restores loop depths, the one-line If count and the
 * With slots, so each procedure is a scope of its own. Blocks and one-line If bodies pass
 * NestingGuard, and every error ends the parse by exception.
 */
#include "Parser.h"

#include "Operators.h"
#include "StackGuard.h"
#include "SyntaxError.h"

namespace zv::vbs {

namespace {
// Deeper nesting of blocks and expressions than this is refused at compile time, so that
// neither the parser nor the evaluator can run out of native stack on a tree.
constexpr int kMaxNesting = 200;
} // namespace

// After this tokens_ is never empty, so peekTok's fallback to back() always has a token. A vector
// from Lexer::tokenize already ends with End and is kept as it is.
Parser::Parser(std::vector<Token> tokens, SourcePtr source)
    : tokens_(std::move(tokens)), source_(std::move(source)), stackLimit_(nativeStackLimit()) {
    if (tokens_.empty() || tokens_.back().kind != Tok::End) tokens_.push_back(Token{});
}

// One level deeper: refused past the fixed limit, and also when the native stack runs low
// first (code compiled by Execute deep inside recursion, or on a thread with a small stack).
void Parser::enterNesting() {
    // The count is taken back before throwing, so a refused level leaves nesting_ as it was. The
    // error is placed at the current token.
    if (++nesting_ > kMaxNesting || belowStackLimit(stackLimit_)) {
        --nesting_;
        throw SyntaxErrorException{
            SyntaxError{err::OutOfStack, vbErrorText(err::OutOfStack), tok().line, tok().column}};
    }
}

// Looking past the end returns the last token instead of reading out of range. A LexError is only
// raised again when the parser reaches it, so a syntax error earlier in the text is reported
// before a lexical error later on.
const Token& Parser::peekTok(size_t ahead) const {
    size_t at = pos_ + ahead;
    const Token& t = at < tokens_.size() ? tokens_[at] : tokens_.back();
    if (t.kind == Tok::LexError) lexicalError(t);
    return t;
}

// Rebuilds the lexer's error: its number travels in the token's value and its description in text.
void Parser::lexicalError(const Token& t) {
    throw SyntaxErrorException{SyntaxError{t.value.rawLong(), t.text, t.line, t.column}};
}

bool Parser::accept(Tok k) {
    if (!at(k)) return false;
    ++pos_;
    return true;
}

const Token& Parser::expect(Tok k, int errorNumber) {
    if (!at(k)) fail(errorNumber);
    // On a match the token is returned and consumed; otherwise fail raises the given error number.
    return tokens_[pos_++];
}

void Parser::fail(int number) const {
    failAt(number, tok());
}

void Parser::failAt(int number, const Token& t) const {
    raiseSyntax(number, t.line, t.column);
}

// A statement also ends right before an End on its line: "x = 1 End Sub".
bool Parser::atStatementEnd() const {
    // Else ends a statement only inside a one-line If. In a block If, parseBlock finds it through
    // atBlockEnd instead.
    Tok k = kind();
    return k == Tok::Newline || k == Tok::Colon || k == Tok::End || k == Tok::KwEnd ||
           (singleLineIf_ > 0 && k == Tok::KwElse);
}

// Lets parseSelect tell whether a Case line carries a statement after its values. A word that
// cannot start one means the arm's body begins on the next line.
bool Parser::canStartStatement() const {
    switch (kind()) {
    case Tok::Ident:
    case Tok::Dot:
    case Tok::KwMe:
    case Tok::KwDim:
    case Tok::KwConst:
    case Tok::KwReDim:
    case Tok::KwErase:
    case Tok::KwIf:
    case Tok::KwSelect:
    case Tok::KwFor:
    case Tok::KwDo:
    case Tok::KwWhile:
    case Tok::KwExit:
    case Tok::KwWith:
    case Tok::KwOn:
    case Tok::KwCall:
    case Tok::KwSet:
    case Tok::KwLet:
    case Tok::KwStop:
        return true;
    default:
        return isContextualKeyword(kind());
    }
}

void Parser::expectStatementEnd() {
    if (!atStatementEnd()) fail(cerr::ExpectedEndOfStatement);
}

// Blank lines and stray colons between statements are both skipped as separators.
void Parser::skipSeparators() {
    while (at(Tok::Newline) || at(Tok::Colon))
        ++pos_;
}

bool Parser::isNameToken() const {
    return at(Tok::Ident) || isContextualKeyword(kind());
}

QString Parser::expectName() {
    if (!isNameToken()) fail(cerr::ExpectedIdentifier);
    return tokens_[pos_++].text;
}

// ---- program structure ----

std::shared_ptr<CodeUnit> Parser::parseProgram() {
    // unit_ and decls_ point into the new unit for the whole parse; parseProcedure repoints decls_
    // while it reads a body.
    auto unit = std::make_shared<CodeUnit>();
    unit->source = source_;
    unit_ = unit.get();
    decls_ = &unit->decls;
    parseTopLevel(*unit);
    // hiddenCount is the number of With slots the top-level code used; each procedure counts its
    // own.
    unit->hiddenCount = withCount_;
    return unit;
}

std::shared_ptr<CodeUnit> Parser::parseExpressionUnit() {
    auto unit = std::make_shared<CodeUnit>();
    unit->source = source_;
    unit_ = unit.get();
    decls_ = &unit->decls;
    // Blank lines may surround the expression, but nothing else may follow it: "1 : 2" fails at
    // the colon, and an empty text or a leading colon gives ExpectedExpression.
    while (at(Tok::Newline))
        ++pos_;
    if (at(Tok::End) || at(Tok::Colon)) fail(cerr::ExpectedExpression);
    unit->expression = parseExpression();
    while (at(Tok::Newline))
        ++pos_;
    if (!at(Tok::End)) fail(cerr::ExpectedEndOfStatement);
    return unit;
}

void Parser::parseTopLevel(CodeUnit& unit) {
    for (;;) {
        skipSeparators();
        if (at(Tok::End)) return;
        if (at(Tok::KwOption)) {
            // Option Explicit must come before any other statement. It sets sawStatement_ too, so
            // a second Option line also fails.
            if (sawStatement_) fail(cerr::ExpectedStatement);
            ++pos_;
            expect(Tok::KwExplicit, cerr::SyntaxError);
            unit.optionExplicit = true;
            sawStatement_ = true;
            expectStatementEnd();
            continue;
        }
        sawStatement_ = true;
        if (at(Tok::KwClass)) {
            parseClass(unit);
            expectStatementEnd();
            continue;
        }
        bool isPublic = true;
        // Public or Private is consumed here only before Sub, Function or Property. Before any
        // other word it is left for parseStatement, which reads Public/Private variables and
        // constants.
        if ((at(Tok::KwPublic) || at(Tok::KwPrivate)) &&
            (peekTok().kind == Tok::KwSub || peekTok().kind == Tok::KwFunction ||
             peekTok().kind == Tok::KwProperty)) {
            isPublic = at(Tok::KwPublic);
            ++pos_;
        }
        if (at(Tok::KwProperty)) {
            // Property Get/Let/Set belongs only in a class. A bare Property followed by anything
            // else falls through to the statement parser, where Property works as a name.
            Tok next = peekTok().kind;
            if (next == Tok::KwGet || next == Tok::KwLet || next == Tok::KwSet)
                fail(cerr::MustBeInsideClass);
        }
        if (at(Tok::KwSub) || at(Tok::KwFunction)) {
            unit.procedures.push_back(parseProcedure(isPublic, false));
            expectStatementEnd();
            continue;
        }
        // A block-closing word with no open block gets a specific message for Next and for Loop.
        if (atBlockEnd()) {
            if (at(Tok::KwNext)) fail(cerr::UnexpectedNext);
            if (at(Tok::KwLoop)) fail(cerr::LoopWithoutDo);
            fail(cerr::ExpectedStatement);
        }
        parseStatementInto(unit.body);
    }
}

// Sub, Function or (in a class) Property Get/Let/Set, from its keyword to its End line.
std::shared_ptr<Procedure> Parser::parseProcedure(bool isPublic, bool isDefault) {
    auto proc = std::make_shared<Procedure>();
    if (accept(Tok::KwSub)) {
        proc->kind = ProcKind::Sub;
    } else if (accept(Tok::KwFunction)) {
        proc->kind = ProcKind::Function;
    } else {
        ++pos_; // Property
        if (accept(Tok::KwGet))
            proc->kind = ProcKind::PropertyGet;
        else if (accept(Tok::KwLet))
            proc->kind = ProcKind::PropertyLet;
        else if (accept(Tok::KwSet))
            proc->kind = ProcKind::PropertySet;
        else
            fail(cerr::ExpectedLetSetGet);
    }
    // PropertyGet and every later ProcKind count as properties.
    bool isProperty = proc->kind >= ProcKind::PropertyGet;
    proc->line = tok().line; // the name, where a redefinition is reported
    proc->column = tok().column;
    proc->isFunction = proc->kind == ProcKind::Function || proc->kind == ProcKind::PropertyGet;
    proc->isPublic = isPublic;
    proc->isDefault = isDefault;
    proc->owner = class_;
    proc->source = source_;
    // Captured when the procedure is read. parseTopLevel refuses Option Explicit once any
    // statement has been seen, so the unit's flag is settled by then.
    proc->optionExplicit = unit_->optionExplicit;
    proc->name = expectName();
    bool paramList = false;
    if (accept(Tok::LParen)) {
        paramList = true;
        if (!accept(Tok::RParen)) {
            parseParams(*proc);
            expect(Tok::RParen, cerr::ExpectedRParen);
        }
    }
    // Property Let and Set need at least one parameter; the error points at the procedure name.
    if ((proc->kind == ProcKind::PropertyLet || proc->kind == ProcKind::PropertySet) &&
        proc->params.empty())
        raiseSyntax(cerr::PropertyNeedsArgument, proc->line, proc->column);
    // After a parameter list the body may start on the same line: "Sub S() x = 1 End Sub".
    if (!paramList) expectStatementEnd();

    // The procedure is a scope of its own (it may sit inside a block of global code).
    auto* savedDecls = decls_;
    int savedWithCount = withCount_;
    int savedDo = doDepth_, savedFor = forDepth_, savedSingle = singleLineIf_;
    // The enclosing state is saved so that loops, a one-line If or With blocks around a procedure
    // written inside global code do not leak into it. Exit Do inside the procedure is then
    // refused, and its With slots start at 0.
    std::vector<int> savedWith = std::move(withStack_);
    proc_ = proc.get();
    decls_ = &proc->decls;
    doDepth_ = forDepth_ = singleLineIf_ = 0;
    withCount_ = 0;
    withStack_.clear();

    // parseBlock stops at any block-closing word. Only End is accepted here, with specific
    // messages for a stray Next or Loop.
    parseBlock(proc->body);
    if (!at(Tok::KwEnd)) {
        if (at(Tok::KwNext)) fail(cerr::UnexpectedNext);
        if (at(Tok::KwLoop)) fail(cerr::LoopWithoutDo);
        fail(cerr::ExpectedEnd);
    }
    ++pos_;
    // The word after End must match the procedure kind: a Function closed by End Sub raises
    // ExpectedFunction.
    if (isProperty)
        expect(Tok::KwProperty, cerr::ExpectedProperty);
    else if (proc->kind == ProcKind::Function)
        expect(Tok::KwFunction, cerr::ExpectedFunction);
    else
        expect(Tok::KwSub, cerr::ExpectedSub);
    proc->hiddenCount = withCount_;

    // proc_ goes back to nullptr rather than to a saved value. Inside a procedure, parseStatement
    // refuses Sub, Function, Public and Private, so procedures do not nest.
    proc_ = nullptr;
    decls_ = savedDecls;
    withCount_ = savedWithCount;
    doDepth_ = savedDo;
    forDepth_ = savedFor;
    singleLineIf_ = savedSingle;
    withStack_ = std::move(savedWith);
    return proc;
}

void Parser::parseParams(Procedure& proc) {
    for (;;) {
        Param p;
        // ByVal is recorded; ByRef and no keyword both leave byVal at its default.
        if (accept(Tok::KwByVal))
            p.byVal = true;
        else
            accept(Tok::KwByRef);
        p.line = tok().line;
        p.column = tok().column;
        p.name = expectName();
        // An empty () after a parameter name is accepted but not recorded.
        if (accept(Tok::LParen)) expect(Tok::RParen, cerr::ExpectedRParen);
        proc.params.push_back(std::move(p));
        if (!accept(Tok::Comma)) return;
    }
}

// The words that close or split a block. parseBlock stops in front of them, and the caller decides
// which one is valid.
bool Parser::atBlockEnd() const {
    switch (kind()) {
    case Tok::End:
    case Tok::KwEnd:
    case Tok::KwElse:
    case Tok::KwElseIf:
    case Tok::KwCase:
    case Tok::KwNext:
    case Tok::KwLoop:
    case Tok::KwWend:
        return true;
    default:
        return false;
    }
}

// Each block is one nesting level, held by guard until the block returns.
void Parser::parseBlock(Block& block) {
    NestingGuard guard(*this);
    for (;;) {
        skipSeparators();
        if (atBlockEnd()) return;
        parseStatementInto(block);
    }
}

void Parser::parseStatementInto(Block& block) {
    // A null statement (a Dim without arrays, a Const or a procedure) adds nothing to the block
    // but still needs its statement end.
    StmtPtr s = parseStatement();
    if (s) block.stmts.push_back(std::move(s));
    expectStatementEnd();
}

StmtPtr Parser::parseStatement() {
    const Token& start = tok();
    StmtPtr s;
    switch (kind()) {
    case Tok::KwDim:
        ++pos_;
        // A Dim without arrays yields no statement; its names are already in decls_.
        s = parseDim();
        if (!s) return nullptr;
        break;
    case Tok::KwSub:
    case Tok::KwFunction:
        // A procedure inside a block of global code is defined whatever the block does.
        if (proc_ || class_) fail(cerr::ExpectedStatement);
        unit_->procedures.push_back(parseProcedure(true, false));
        return nullptr;
    case Tok::KwPublic:
    case Tok::KwPrivate:
        // Inside a procedure Public and Private are refused; in global code they declare
        // variables, constants or a procedure.
        if (proc_) fail(cerr::ExpectedStatement);
        if (peekTok().kind == Tok::KwSub || peekTok().kind == Tok::KwFunction) {
            bool isPublic = at(Tok::KwPublic);
            ++pos_;
            unit_->procedures.push_back(parseProcedure(isPublic, false));
            return nullptr;
        }
        ++pos_;
        if (at(Tok::KwConst)) {
            ++pos_;
            parseConst();
            return nullptr;
        }
        s = parseDim();
        if (!s) return nullptr;
        break;
    case Tok::KwConst:
        ++pos_;
        parseConst();
        return nullptr;
    case Tok::KwReDim:
        s = parseReDim();
        break;
    case Tok::KwErase:
        s = parseErase();
        break;
    case Tok::KwIf:
        s = parseIf();
        break;
    case Tok::KwSelect:
        s = parseSelect();
        break;
    case Tok::KwFor:
        s = parseFor();
        break;
    case Tok::KwDo:
        s = parseDo();
        break;
    case Tok::KwWhile:
        s = parseWhile();
        break;
    case Tok::KwExit:
        s = parseExit();
        break;
    case Tok::KwWith:
        s = parseWith();
        break;
    case Tok::KwOn:
        s = parseOnError();
        break;
    case Tok::KwCall:
        s = parseCall();
        break;
    case Tok::KwSet:
        s = parseSetOrLet(true);
        break;
    case Tok::KwLet:
        s = parseSetOrLet(false);
        break;
    case Tok::KwStop:
        ++pos_;
        // Stop parses as a statement that does nothing.
        s = std::make_unique<NothingStmt>();
        break;
    case Tok::Ident:
    case Tok::Dot:
    case Tok::KwMe:
        s = parseAssignOrCall();
        break;
    default:
        // A contextual keyword starts a statement as a name, e.g. an assignment to a variable
        // named Step.
        if (isContextualKeyword(kind())) {
            s = parseAssignOrCall();
            break;
        }
        fail(cerr::ExpectedStatement);
    }
    // Every statement is placed at its first token, so "Public a(3)" is placed at Public.
    s->line = start.line;
    s->column = start.column;
    return s;
}

// Statements of a one-line If part: up to the line end or (for the Then part) the Else. They
// nest like a block: "If a Then If b Then ..." is one level deeper at each If.
void Parser::parseSingleLineBody(Block& block) {
    NestingGuard guard(*this);
    for (;;) {
        // Colons only separate statements here. A Newline, the text end, Else or End closes the
        // body and is not consumed.
        if (accept(Tok::Colon)) continue;
        if (at(Tok::Newline) || at(Tok::End) || at(Tok::KwElse) || at(Tok::KwEnd)) return;
        parseStatementInto(block);
    }
}

// ---- declarations ----

// Names declared by Dim (Public, Private) go to the scope's declarations; arrays also get a
// statement that makes them where the Dim stands (nullptr when there is none).
StmtPtr Parser::parseDim() {
    std::unique_ptr<DimArrayStmt> arrays;
    for (;;) {
        Declaration d;
        d.line = tok().line;
        d.column = tok().column;
        d.name = expectName();
        if (accept(Tok::LParen)) {
            if (accept(Tok::RParen)) {
                d.kind = DeclKind::DynamicArray;
            } else {
                d.kind = DeclKind::FixedArray;
                for (;;) {
                    // Fixed bounds must be plain Integer or Long literals. A sign, a constant name
                    // or an expression is refused, so "Dim a(-1)" fails.
                    if (!at(Tok::Number) || !(tok().value.isInteger16() || tok().value.isLong()))
                        fail(cerr::ExpectedIntegerConstant);
                    int32_t upper = int32_t(tok().value.numericValue());
                    ++pos_;
                    // Every bound gets the lower bound 0: "Dim a(3, 4)" gives (0,3) and (0,4).
                    d.bounds.emplace_back(0, upper);
                    if (!accept(Tok::Comma)) break;
                }
                expect(Tok::RParen, cerr::ExpectedRParen);
            }
            // One array statement is made at the first array in the list and shared with the rest.
            // "Dim a(2), b, c()" therefore gives one statement with two items, while b only gets a
            // declaration.
            if (!arrays) arrays = std::make_unique<DimArrayStmt>();
            DimArrayItem item;
            item.var = std::make_unique<NameExpr>();
            item.var->name = d.name;
            item.var->line = d.line;
            item.var->column = d.column;
            item.fixed = d.kind == DeclKind::FixedArray;
            item.bounds = d.bounds;
            arrays->items.push_back(std::move(item));
        }
        // Every name, array or not, is declared in the current scope.
        decls_->push_back(std::move(d));
        if (!accept(Tok::Comma)) return arrays;
    }
}

Variant Parser::parseConstantValue() {
    bool negate = false;
    // A sign is allowed only before a number. "-5" is negated with opNeg, while a sign before a
    // string fails.
    if (at(Tok::Minus) || at(Tok::Plus)) {
        negate = at(Tok::Minus);
        ++pos_;
        if (!at(Tok::Number)) fail(cerr::ExpectedLiteralConstant);
    }
    Variant v;
    switch (kind()) {
    case Tok::Number:
        v = negate ? opNeg(tok().value) : tok().value;
        break;
    case Tok::String:
        v = Variant(tok().text);
        break;
    case Tok::Date:
        v = tok().value;
        break;
    case Tok::KwTrue:
        v = Variant(true);
        break;
    case Tok::KwFalse:
        v = Variant(false);
        break;
    // Empty leaves v default-constructed.
    case Tok::KwEmpty:
        break;
    case Tok::KwNull:
        v = Variant::null();
        break;
    case Tok::KwNothing:
        v = Variant::nothing();
        break;
    default:
        fail(cerr::ExpectedLiteralConstant);
    }
    // Each accepted case consumes exactly one token.
    ++pos_;
    return v;
}

// Constants are declarations only: "Const a = 1, b = 2" adds two declarations and no statement.
void Parser::parseConst() {
    for (;;) {
        Declaration d;
        d.kind = DeclKind::Constant;
        d.line = tok().line;
        d.column = tok().column;
        d.name = expectName();
        expect(Tok::Eq, cerr::ExpectedEquals);
        d.value = parseConstantValue();
        decls_->push_back(std::move(d));
        if (!accept(Tok::Comma)) return;
    }
}

// Takes exactly one name token, with no arguments or members, and places the node at that token.
std::unique_ptr<NameExpr> Parser::parsePlainName(int errorNumber) {
    if (!isNameToken()) fail(errorNumber);
    auto n = std::make_unique<NameExpr>();
    n->line = tok().line;
    n->column = tok().column;
    n->name = tok().text;
    ++pos_;
    return n;
}

StmtPtr Parser::parseReDim() {
    ++pos_;
    auto s = std::make_unique<ReDimStmt>();
    // Preserve applies to every variable listed after it.
    s->preserve = accept(Tok::KwPreserve);
    for (;;) {
        ReDimItem item;
        item.var = parsePlainName(cerr::ExpectedIdentifier);
        expect(Tok::LParen, cerr::ExpectedLParen);
        for (;;) {
            // Unlike Dim, ReDim bounds are expressions, so "ReDim a(n - 1)" is allowed.
            item.bounds.push_back(parseExpression());
            if (!accept(Tok::Comma)) break;
        }
        expect(Tok::RParen, cerr::ExpectedRParen);
        s->items.push_back(std::move(item));
        if (!accept(Tok::Comma)) break;
    }
    return s;
}

StmtPtr Parser::parseErase() {
    ++pos_;
    auto s = std::make_unique<EraseStmt>();
    for (;;) {
        // Each listed item must be a single name; commas separate them.
        s->vars.push_back(parsePlainName(cerr::ExpectedIdentifier));
        if (!accept(Tok::Comma)) break;
    }
    return s;
}

// ---- compound statements ----

// After a block: "End <what>"; anything else is reported as the missing word.
void Parser::expectEnd(Tok what, int errorNumber) {
    // A wrong word after End is reported at that word. Anything other than End is reported at the
    // current token as ExpectedEnd.
    if (at(Tok::KwEnd)) {
        if (peekTok().kind != what) failAt(errorNumber, peekTok());
        pos_ += 2;
        return;
    }
    fail(cerr::ExpectedEnd);
}

StmtPtr Parser::parseIf() {
    ++pos_;
    auto s = std::make_unique<IfStmt>();
    IfArm first;
    first.condition = parseExpression();
    expect(Tok::KwThen, cerr::ExpectedThen);
    // Anything other than a line end or the text end after Then selects the one-line form.
    if (!at(Tok::Newline) && !at(Tok::End)) {
        // One-line form: every ":" statement after Then belongs to it, up to Else or the
        // line end.
        ++singleLineIf_;
        parseSingleLineBody(first.body);
        s->arms.push_back(std::move(first));
        if (accept(Tok::KwElse)) parseSingleLineBody(s->elseBody);
        --singleLineIf_;
        // "If c Then a Else b End If" on one line.
        if (at(Tok::KwEnd) && peekTok().kind == Tok::KwIf) pos_ += 2;
        return s;
    }
    // A block If resets the one-line count, so an Else on its own lines is read as a block Else;
    // the count is restored after End If.
    int savedSingle = singleLineIf_;
    singleLineIf_ = 0;
    parseBlock(first.body);
    s->arms.push_back(std::move(first));
    // ElseIf arms may repeat. An Else ends the chain, and End If must follow its block.
    for (;;) {
        if (at(Tok::KwElseIf)) {
            ++pos_;
            IfArm arm;
            arm.condition = parseExpression();
            expect(Tok::KwThen, cerr::ExpectedThen);
            parseBlock(arm.body);
            s->arms.push_back(std::move(arm));
            continue;
        }
        if (at(Tok::KwElse)) {
            ++pos_;
            parseBlock(s->elseBody);
        }
        break;
    }
    expectEnd(Tok::KwIf, cerr::ExpectedIf);
    singleLineIf_ = savedSingle;
    return s;
}

StmtPtr Parser::parseSelect() {
    ++pos_;
    // Select must be followed by Case and then the test expression on the same line.
    expect(Tok::KwCase, cerr::ExpectedCase);
    auto s = std::make_unique<SelectStmt>();
    s->test = parseExpression();
    expectStatementEnd();
    int savedSingle = singleLineIf_;
    singleLineIf_ = 0;
    skipSeparators();
    bool sawElse = false;
    // Case Else ends the list of arms: a later Case finds sawElse set and fails with ExpectedEnd.
    while (at(Tok::KwCase) && !sawElse) {
        ++pos_;
        CaseArm arm;
        if (accept(Tok::KwElse)) {
            sawElse = true;
        } else {
            for (;;) {
                arm.values.push_back(parseExpression());
                if (!accept(Tok::Comma)) break;
            }
        }
        // The first statement of the arm may follow on the same line without ":".
        if (!atStatementEnd() && canStartStatement())
            parseStatementInto(arm.body);
        else
            expectStatementEnd();
        // The rest of the arm is read as a normal block, so "Case 1 x = 2" puts x = 2 first and
        // then the following lines.
        parseBlock(arm.body);
        s->arms.push_back(std::move(arm));
    }
    // End Select closes the statement. The text end, or anything after Case Else, gives
    // ExpectedEnd; any other word gives ExpectedCase.
    if (at(Tok::KwEnd))
        expectEnd(Tok::KwSelect, cerr::ExpectedSelect);
    else if (at(Tok::End) || sawElse)
        fail(cerr::ExpectedEnd);
    else
        fail(cerr::ExpectedCase);
    singleLineIf_ = savedSingle;
    return s;
}

StmtPtr Parser::parseFor() {
    ++pos_;
    if (accept(Tok::KwEach)) {
        auto s = std::make_unique<ForEachStmt>();
        s->var = parsePlainName(cerr::ExpectedIdentifier);
        // The loop variable must be a plain name: "For Each a(1) In c" and "For Each o.p In c" are
        // refused.
        if (at(Tok::LParen) || at(Tok::Dot)) fail(cerr::InvalidForVariable);
        expect(Tok::KwIn, cerr::ExpectedIn);
        s->collection = parseExpression();
        expectStatementEnd();
        // forDepth_ makes Exit For valid inside the body.
        ++forDepth_;
        parseBlock(s->body);
        --forDepth_;
        // Next is consumed on its own, and parseStatementInto then requires the statement end
        // right after it.
        expect(Tok::KwNext, cerr::ExpectedNext);
        return s;
    }
    auto s = std::make_unique<ForStmt>();
    s->var = parsePlainName(cerr::ExpectedIdentifier);
    if (at(Tok::LParen) || at(Tok::Dot)) fail(cerr::InvalidForVariable);
    expect(Tok::Eq, cerr::ExpectedEquals);
    s->start = parseExpression();
    expect(Tok::KwTo, cerr::ExpectedTo);
    s->limit = parseExpression();
    if (accept(Tok::KwStep)) s->step = parseExpression();
    expectStatementEnd();
    ++forDepth_;
    parseBlock(s->body);
    --forDepth_;
    expect(Tok::KwNext, cerr::ExpectedNext);
    return s;
}

StmtPtr Parser::parseDo() {
    ++pos_;
    auto s = std::make_unique<DoStmt>();
    // A condition may stand after Do or after Loop, not both: "Do While a ... Loop Until b" fails
    // at Until.
    if (at(Tok::KwWhile) || at(Tok::KwUntil)) {
        s->test = at(Tok::KwWhile) ? LoopTest::PreWhile : LoopTest::PreUntil;
        ++pos_;
        s->condition = parseExpression();
    }
    if (!atStatementEnd()) fail(cerr::ExpectedWhileUntilEnd);
    // doDepth_ makes Exit Do valid inside the body.
    ++doDepth_;
    parseBlock(s->body);
    --doDepth_;
    expect(Tok::KwLoop, cerr::ExpectedLoop);
    if (at(Tok::KwWhile) || at(Tok::KwUntil)) {
        if (s->test != LoopTest::None) fail(cerr::ExpectedEndOfStatement);
        s->test = at(Tok::KwWhile) ? LoopTest::PostWhile : LoopTest::PostUntil;
        ++pos_;
        s->condition = parseExpression();
    } else if (!atStatementEnd()) {
        fail(cerr::ExpectedWhileUntilEnd);
    }
    return s;
}

StmtPtr Parser::parseWhile() {
    ++pos_;
    auto s = std::make_unique<DoStmt>();
    s->test = LoopTest::PreWhile;
    // whileWend marks the node as a While...Wend loop, though it shares DoStmt with a pre-test Do
    // While.
    s->whileWend = true;
    s->condition = parseExpression();
    expectStatementEnd();
    // Exit Do does not apply to While...Wend: an enclosing Do keeps its depth.
    parseBlock(s->body);
    expect(Tok::KwWend, cerr::ExpectedWend);
    return s;
}

StmtPtr Parser::parseExit() {
    ++pos_;
    auto s = std::make_unique<ExitStmt>();
    // Each Exit form is checked against the context. Do and For need an open loop of that kind;
    // Sub, Function and Property need the current procedure to be of that kind, so Exit Sub in
    // global code is refused.
    switch (kind()) {
    case Tok::KwDo:
        if (doDepth_ == 0) fail(cerr::InvalidExit);
        s->what = ExitKind::Do;
        break;
    case Tok::KwFor:
        if (forDepth_ == 0) fail(cerr::InvalidExit);
        s->what = ExitKind::For;
        break;
    case Tok::KwSub:
        if (!proc_ || proc_->kind != ProcKind::Sub) fail(cerr::InvalidExit);
        s->what = ExitKind::Sub;
        break;
    case Tok::KwFunction:
        if (!proc_ || proc_->kind != ProcKind::Function) fail(cerr::InvalidExit);
        s->what = ExitKind::Function;
        break;
    case Tok::KwProperty:
        // Any property kind (Get, Let or Set) accepts Exit Property.
        if (!proc_ || proc_->kind < ProcKind::PropertyGet) fail(cerr::InvalidExit);
        s->what = ExitKind::Property;
        break;
    default:
        fail(cerr::SyntaxError);
    }
    ++pos_;
    return s;
}

StmtPtr Parser::parseWith() {
    ++pos_;
    auto s = std::make_unique<WithStmt>();
    s->object = parseExpression();
    expectStatementEnd();
    // Each With in a scope takes the next slot number, and slots are never reused: two With blocks
    // in a row use 0 and 1, and hiddenCount ends at 2.
    s->slot = withCount_++;
    // withStack_ lists the slots of the With blocks around the current position, innermost last.
    withStack_.push_back(s->slot);
    int savedSingle = singleLineIf_;
    singleLineIf_ = 0;
    parseBlock(s->body);
    singleLineIf_ = savedSingle;
    withStack_.pop_back();
    expectEnd(Tok::KwWith, cerr::ExpectedWith);
    return s;
}

StmtPtr Parser::parseOnError() {
    ++pos_;
    expect(Tok::KwError, cerr::SyntaxError);
    auto s = std::make_unique<OnErrorStmt>();
    // Only On Error Resume Next and On Error GoTo 0 are accepted; GoTo with any other number or
    // with a name is a syntax error.
    if (accept(Tok::KwResume)) {
        expect(Tok::KwNext, cerr::SyntaxError);
        s->resumeNext = true;
    } else if (accept(Tok::KwGoTo)) {
        if (!at(Tok::Number) || tok().value.numericValue() != 0) fail(cerr::SyntaxError);
        ++pos_;
    } else {
        fail(cerr::SyntaxError);
    }
    return s;
}

StmtPtr Parser::parseCall() {
    ++pos_;
    auto s = std::make_unique<CallStmt>();
    // "Call (f) (x)", "Call (New C).M": a parenthesised or new object with its chain.
    if (at(Tok::LParen) || at(Tok::KwNew)) {
        s->callee = parsePrimary();
        return s;
    }
    // Otherwise the callee must start like a name chain: a name, a leading dot or Me.
    if (!isNameToken() && !at(Tok::Dot) && !at(Tok::KwMe)) fail(cerr::ExpectedIdentifier);
    // parseChain gets no ChainInfo here, so the parenthesis rules of parseAssignOrCall do not
    // apply after Call.
    s->callee = parseChain(nullptr);
    return s;
}

StmtPtr Parser::parseSetOrLet(bool isSet) {
    ++pos_;
    // The target must start like a name chain: a name, a leading dot or Me.
    if (!isNameToken() && !at(Tok::Dot) && !at(Tok::KwMe)) fail(cerr::ExpectedIdentifier);
    auto s = std::make_unique<AssignStmt>();
    s->isSet = isSet;
    s->target = parseChain(nullptr);
    expect(Tok::Eq, cerr::ExpectedEquals);
    s->value = parseExpression();
    return s;
}

namespace {

// The arguments attached to the last element of a call chain.
std::vector<ExprPtr>* chainArgs(Expr* e) {
    // Only Name, Member and Index nodes carry arguments; for any other chain end, nullptr tells
    // the caller that arguments cannot be attached.
    switch (e->kind) {
    case ExprKind::Name:
        return &static_cast<NameExpr*>(e)->args;
    case ExprKind::Member:
        return &static_cast<MemberExpr*>(e)->args;
    case ExprKind::Index:
        return &static_cast<IndexExpr*>(e)->args;
    default:
        return nullptr;
    }
}

// Index nodes have no such flag and are left alone.
void setHasParens(Expr* e, bool value) {
    if (e->kind == ExprKind::Name)
        static_cast<NameExpr*>(e)->hasParens = value;
    else if (e->kind == ExprKind::Member)
        static_cast<MemberExpr*>(e)->hasParens = value;
}

} // namespace

// A statement that starts with a name: an assignment "target = value" or a call. In a call
// without Call, a parenthesised group right after the name is not an argument list but the
// start of the first argument: "F (a)" passes (a) by value, "M (a + b) * c" passes the whole
// product, and "F(a, b)" is refused (1044).
StmtPtr Parser::parseAssignOrCall() {
    ChainInfo info;
    ExprPtr chain = parseChain(&info);
    // An '=' right after the chain makes an assignment, and the chain, parentheses included, is
    // its target, as in "a(1) = 2".
    if (accept(Tok::Eq)) {
        auto s = std::make_unique<AssignStmt>();
        s->target = std::move(chain);
        s->value = parseExpression();
        return s;
    }
    auto s = std::make_unique<CallStmt>();
    // A call with nothing after the chain: "F" takes no arguments, and "F()" keeps an empty list.
    if (atStatementEnd()) {
        if (!info.lastHasParens && at(Tok::KwElse)) fail(cerr::ExpectedExpression);
        if (info.lastHasParens) {
            // Two or more arguments in parentheses are refused at the comma position that
            // ChainInfo records.
            if (info.lastArgCount >= 2)
                raiseSyntax(cerr::ParenthesesOnSubCall, info.commaLine, info.commaColumn);
            auto* args = chainArgs(chain.get());
            // A single argument is wrapped in ParenExpr, so it is passed as a parenthesised value;
            // a Missing argument is left as it is.
            if (info.lastArgCount == 1 && (*args)[0]->kind != ExprKind::Missing) {
                auto paren = std::make_unique<ParenExpr>();
                paren->line = (*args)[0]->line;
                paren->column = (*args)[0]->column;
                paren->inner = std::move((*args)[0]);
                (*args)[0] = std::move(paren);
            }
        }
        s->callee = std::move(chain);
        return s;
    }
    // Something follows the parenthesised group, so the group is the start of the first argument,
    // not an argument list, and it must hold exactly one expression.
    if (info.lastHasParens) {
        if (info.lastArgCount != 1) fail(cerr::ExpectedEndOfStatement);
        auto* args = chainArgs(chain.get());
        auto paren = std::make_unique<ParenExpr>();
        paren->line = (*args)[0]->line;
        paren->column = (*args)[0]->column;
        paren->inner = std::move((*args)[0]);
        // The chain end loses its parentheses. An Index end is replaced by its target, so the call
        // is made on what stood before the group.
        args->clear();
        setHasParens(chain.get(), false);
        if (chain->kind == ExprKind::Index)
            chain = std::move(static_cast<IndexExpr*>(chain.get())->target);
        // pendingPrimary_ carries the group into the first argument, which is then read with
        // parseExpression instead of parseArgument.
        pendingPrimary_ = std::move(paren);
    } else if (chain->kind == ExprKind::Index) {
        fail(cerr::ExpectedEndOfStatement);
    }
    std::vector<ExprPtr> args;
    // Later arguments follow commas and are read with parseArgument.
    args.push_back(pendingPrimary_ ? parseExpression() : parseArgument());
    while (accept(Tok::Comma))
        args.push_back(parseArgument());
    auto* target = chainArgs(chain.get());
    // Any chain end other than Name, Member or Index cannot take arguments.
    if (!target) fail(cerr::ExpectedEndOfStatement);
    *target = std::move(args);
    s->callee = std::move(chain);
    return s;
}

} // namespace zv::vbs
