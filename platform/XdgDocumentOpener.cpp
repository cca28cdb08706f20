/*
 * Hands a local path or a URL to the opener program through a spawn function that tests can
 * replace. open and viewText first make a local path absolute. The default spawn, run, counts the
 * target as opened when the child exits with 0 or is still running after the wait.
 */
#include "XdgDocumentOpener.h"

#include "ProgramRunner.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace zv {

XdgDocumentOpener::XdgDocumentOpener(QString program, Spawn spawn, int verdictMs)
    : program_(std::move(program)), spawn_(std::move(spawn)) {
    // With no spawn given, run is used with verdictMs bound in, so spawn keeps the two-argument
    // shape that tests replace.
    if (!spawn_)
        spawn_ = [verdictMs](const QString& p, const QStringList& a) {
            return run(p, a, verdictMs);
        };
}

bool XdgDocumentOpener::isUrl(const QString& target) {
    // The "+" after the first letter requires a scheme of two or more characters before ":", so
    // "C:\x" is not a URL while "notes:1.txt" matches.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(target).hasMatch();
}

bool XdgDocumentOpener::run(const QString& program, const QStringList& arguments, int verdictMs) {
    ChildProcesses& children = ChildProcesses::instance();
    int err = 0;
    const pid_t pid = children.start(QStringList{program} + arguments, err);
    // No child was started, so there is nothing to wait for.
    if (pid <= 0) return false;
    switch (children.wait(pid, verdictMs)) {
    case WaitResult::Ended:
        return children.exitCode(pid) == 0;
    case WaitResult::TimedOut:
        return true; // it runs the document's program itself
    case WaitResult::Failed:
        break;
    }
    return false;
}

bool XdgDocumentOpener::open(const QString& target) {
    if (target.isEmpty()) return false;
    // An existing path wins over a name that merely looks like a URL ("notes:1.txt").
    const QFileInfo local(target);
    if (local.exists()) return spawn_(program_, {local.absoluteFilePath()});
    // A target that neither exists locally nor looks like a URL is refused without running the
    // opener.
    return isUrl(target) && spawn_(program_, {target});
}

bool XdgDocumentOpener::viewText(const QString& file) {
    const QFileInfo local(file);
    // Only an existing regular file is passed on; a folder or a missing path returns false before
    // anything is spawned.
    return !file.isEmpty() && local.isFile() && spawn_(program_, {local.absoluteFilePath()});
}

} // namespace zv
