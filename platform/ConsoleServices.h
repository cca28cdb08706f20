#pragma once
// The host services of a process without a screen (no QApplication): what a box or a dialog
// would have shown is written to the standard error, and a question that nobody can be asked is
// refused: a message box answers Cancel, else No, else Abort (OK when OK is its only button),
// never Yes; an input box is cancelled; a shell operation's confirmations answer Cancel (a
// delete: No) and it is never cancelled otherwise. The event pump handles the events of the
// process's QCoreApplication, if it has one (its timers and sockets keep running during long
// work). There are no windows: every window operation fails. Documents open with the desktop's
// opener (XdgDocumentOpener).

#include "HostServices.h"

#include <functional>

namespace zv {

// Where the console services write their lines (each ends with a line break); the standard
// error unless a test gives its own.
using ConsoleWriter = std::function<void(const QString& line)>;

class ConsoleMessageBox : public MessageBoxService {
public:
    explicit ConsoleMessageBox(ConsoleWriter write = {});

    MsgAnswer show(const MessageBoxRequest& request) override;
    std::optional<QString> input(const InputBoxRequest& request) override;

private:
    ConsoleWriter write_;
};

class ConsoleEventPump : public EventPump {
public:
    void pump() override;
};

class ConsoleShellOperationUi : public ShellOperationUi {
public:
    explicit ConsoleShellOperationUi(ConsoleWriter write = {});

    void begin(const ShellProgressStart&) override {}
    void progress(const QString&, const QString&, qint64, qint64) override {}
    bool cancelRequested() override { return false; }
    void end() override {}
    ShellConfirm confirmReplace(const QString& source, const QString& target) override;
    ShellConfirm confirmMakeDir(const QString& folder) override;
    ShellConfirm confirmDelete(const QStringList& items, bool toTrash) override;
    void reportError(const QString& path, const QString& message) override;

private:
    ConsoleWriter write_;
};

class ConsoleWindowService : public WindowService {
public:
    bool setTopmost(WindowHandle, bool) override { return false; }
    bool setRedraw(WindowHandle, bool) override { return false; }
    void unloadAllForms() override {}
    DeviceContext screen() override { return 0; }
    void releaseScreen(DeviceContext) override {}
    bool copyRect(DeviceContext, int, int, int, int, DeviceContext, int, int) override {
        return false;
    }
};

// The whole set, writing to write (the standard error when none is given).
HostServices consoleHostServices(const ConsoleWriter& write = {});

} // namespace zv
