#pragma once
// Opens documents through the desktop's opener (xdg-open). The target goes to the opener as one
// argument of its own (no shell: blanks, quotes and ";" in a name are just characters). A local
// path is passed absolute: the opener may hand it to a program that already runs in another
// folder, and an absolute path never begins with "-", so it cannot be taken for an option.
//
// Whether the document was opened is the opener's answer: it ends with 0 when it handed the
// document to a program, with another code when it could not (xdg-open: 1 bad arguments, 2 no
// such file, 3 a tool it needs is missing, 4 the program failed). An opener that is still
// running after a short wait (without a desktop, xdg-open runs the document's program itself
// until it is closed) has opened it: it goes on by itself and is reaped once it ends. The run
// itself is a function the tests replace, so they can see the command without opening anything.

#include "DocumentOpener.h"

#include <QStringList>
#include <functional>

namespace zv {

class XdgDocumentOpener : public DocumentOpener {
public:
    // Runs program with arguments; true when it opened the target.
    using Spawn = std::function<bool(const QString& program, const QStringList& arguments)>;

    // How long the opener is waited for before it counts as having opened the target.
    static constexpr int kVerdictMs = 3000;

    explicit XdgDocumentOpener(QString program = QStringLiteral("xdg-open"), Spawn spawn = {},
                               int verdictMs = kVerdictMs);

    // Whether a text names a URL (a scheme of two or more characters and ":"), as opposed to a
    // path; "C:" is a drive, not a scheme.
    static bool isUrl(const QString& target);
    // The default run: starts program (looked up on PATH) with arguments and waits at most
    // verdictMs for it. True when it ended with exit code 0 or still runs; false when it could
    // not start or ended otherwise.
    static bool run(const QString& program, const QStringList& arguments, int verdictMs);

    bool open(const QString& target) override;
    bool viewText(const QString& file) override;

private:
    QString program_;
    Spawn spawn_;
};

} // namespace zv
