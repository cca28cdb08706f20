/*
 * Implements the screenless host services: every dialog is turned into text by consoleText and
 * handed to a writer, then the refusal answer is returned. Each service that writes keeps its own
 * copy of the writer, and an empty writer falls back to the standard error. consoleHostServices
 * puts the set together and passes the same writer to the message box and to the shell operation
 * UI.
 */
#include "ConsoleServices.h"

#include "XdgDocumentOpener.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

namespace zv {

namespace {

void writeToStderr(const QString& message) {
    // The text is converted to the local 8-bit encoding and flushed at once, so each message
    // appears immediately, even when other output is mixed with it.
    std::fputs(message.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

ConsoleWriter writerOr(ConsoleWriter write) {
    return write ? std::move(write) : ConsoleWriter(&writeToStderr);
}

// The name the lines begin with, as programs name themselves on the standard error.
QString programName() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationName();
    // Without a QCoreApplication, the name comes from the executable that the Linux /proc/self/exe
    // link resolves to. canonicalFilePath gives an empty string when the link cannot be resolved,
    // and the line then starts with ": ".
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).fileName();
}

QString answerName(MsgAnswer answer) {
    // The labels are the Portuguese button captions; a value not listed gives an empty string, and
    // consoleText then adds no refusal line.
    switch (answer) {
    case MsgAnswer::OK:
        return QStringLiteral("OK");
    case MsgAnswer::Cancel:
        return QStringLiteral("Cancelar");
    case MsgAnswer::Abort:
        return QStringLiteral("Abortar");
    case MsgAnswer::Retry:
        return QStringLiteral("Repetir");
    case MsgAnswer::Ignore:
        return QStringLiteral("Ignorar");
    case MsgAnswer::Yes:
        return QStringLiteral("Sim");
    case MsgAnswer::No:
        return QStringLiteral("Não");
    }
    return QString();
}

// "program: title: first line", the text's further lines indented below it, then the answer
// given without asking, when there is one.
QString consoleText(const QString& title, const QString& text, const QString& refusal = {}) {
    QString out = programName() + QStringLiteral(": ");
    if (!title.isEmpty()) out += title + QStringLiteral(": ");
    // For example, title "Erro", a shown text "a\nb" and refusal "Cancelar" give "prog: Erro: a",
    // then "  b", then "  (sem ninguém a quem perguntar: Cancelar)", each on its own line.
    out += msgShownText(text).replace(u'\n', QStringLiteral("\n  ")) + u'\n';
    if (!refusal.isEmpty())
        out += QStringLiteral("  (sem ninguém a quem perguntar: %1)\n").arg(refusal);
    return out;
}

} // namespace

ConsoleMessageBox::ConsoleMessageBox(ConsoleWriter write) : write_(writerOr(std::move(write))) {}

MsgAnswer ConsoleMessageBox::show(const MessageBoxRequest& request) {
    // A box with only an OK button is not a question: it returns OK and prints no refusal line.
    // Every other box gets the close answer for its buttons.
    const bool question = request.buttons != MsgButtons::OK;
    const MsgAnswer answer = question ? msgCloseAnswer(request.buttons) : MsgAnswer::OK;
    write_(consoleText(request.title, request.text, question ? answerName(answer) : QString()));
    return answer;
}

std::optional<QString> ConsoleMessageBox::input(const InputBoxRequest& request) {
    // An input box never returns text; the Cancel label is printed so the log shows that it was
    // refused.
    write_(consoleText(request.title, request.prompt, answerName(MsgAnswer::Cancel)));
    return std::nullopt;
}

void ConsoleEventPump::pump() {
    // Without a QCoreApplication instance there is no event loop to serve, so the pump does
    // nothing.
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

ConsoleShellOperationUi::ConsoleShellOperationUi(ConsoleWriter write)
    : write_(writerOr(std::move(write))) {}

ShellConfirm ConsoleShellOperationUi::confirmReplace(const QString& source, const QString& target) {
    const ShellUiText q = shellReplaceQuestion(source, target);
    write_(consoleText(q.title, q.text, answerName(MsgAnswer::Cancel)));
    return ShellConfirm::Cancel;
}

ShellConfirm ConsoleShellOperationUi::confirmMakeDir(const QString& folder) {
    const ShellUiText q = shellMakeDirQuestion(folder);
    write_(consoleText(q.title, q.text, answerName(MsgAnswer::Cancel)));
    return ShellConfirm::Cancel;
}

ShellConfirm ConsoleShellOperationUi::confirmDelete(const QStringList& items, bool toTrash) {
    const ShellUiText q = shellDeleteQuestion(items, toTrash);
    // A delete is refused with No instead of the Cancel that the other confirmations give.
    write_(consoleText(q.title, q.text, answerName(MsgAnswer::No)));
    return ShellConfirm::No;
}

void ConsoleShellOperationUi::reportError(const QString& path, const QString& message) {
    const ShellUiText report = shellErrorReport(path, message);
    // An error report asks nothing, so no refusal line is added.
    write_(consoleText(report.title, report.text));
}

HostServices consoleHostServices(const ConsoleWriter& write) {
    HostServices s;
    // The writer is copied into each service; an empty one makes each service write to the
    // standard error.
    s.messageBox = std::make_shared<ConsoleMessageBox>(write);
    s.pump = std::make_shared<ConsoleEventPump>();
    s.shellUi = std::make_shared<ConsoleShellOperationUi>(write);
    s.opener = std::make_shared<XdgDocumentOpener>();
    s.windows = std::make_shared<ConsoleWindowService>();
    return s;
}

} // namespace zv
