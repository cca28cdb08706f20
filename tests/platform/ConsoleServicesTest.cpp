// The services of a process without a screen: what would have been shown goes to the standard
// error, questions are refused, never answered Yes; they are the default of a process without
// a QApplication, while the test main gives the process's own context the headless set.
#include "ConsoleServices.h"
#include "HeadlessServices.h"
#include "ProcessContext.h"
#include "TestSupport.h"
#include "XdgDocumentOpener.h"

#include <QTimer>
#include <gtest/gtest.h>

using namespace zv;

TEST(ConsoleServices, RefuseEveryQuestionAndWriteWhatTheyWouldHaveShown) {
    QString written;
    const HostServices console = consoleHostServices([&](const QString& s) { written += s; });
    const std::pair<MsgButtons, MsgAnswer> boxes[] = {
        {MsgButtons::OK, MsgAnswer::OK},
        {MsgButtons::OKCancel, MsgAnswer::Cancel},
        {MsgButtons::AbortRetryIgnore, MsgAnswer::Abort},
        {MsgButtons::YesNoCancel, MsgAnswer::Cancel},
        {MsgButtons::YesNo, MsgAnswer::No},
        {MsgButtons::RetryCancel, MsgAnswer::Cancel},
    };
    for (const auto& [buttons, answer] : boxes) {
        written.clear();
        MessageBoxRequest box{QStringLiteral("Título"), QStringLiteral("um\r\ndois")};
        box.buttons = buttons;
        box.defaultButton = 1; // Yes, OK, Abort or Retry
        EXPECT_EQ(console.messageBox->show(box), answer) << int(buttons);
        EXPECT_TRUE(written.contains(QStringLiteral(": Título: um\n  dois\n"))) << written;
        EXPECT_EQ(written.contains(QStringLiteral("sem ninguém a quem perguntar")),
                  buttons != MsgButtons::OK)
            << written;
    }
    EXPECT_EQ(console.messageBox->input({QStringLiteral("Nome?"), QString(), QStringLiteral("x")}),
              std::nullopt);

    ShellOperationUi& shell = *console.shellUi;
    written.clear();
    EXPECT_EQ(shell.confirmReplace(QStringLiteral("/a/novo"), QStringLiteral("/b/velho")),
              ShellConfirm::Cancel);
    EXPECT_EQ(shell.confirmMakeDir(QStringLiteral("/b/pasta")), ShellConfirm::Cancel);
    EXPECT_EQ(shell.confirmDelete({QStringLiteral("/b/velho")}, true), ShellConfirm::No);
    EXPECT_FALSE(shell.cancelRequested());
    shell.reportError(QStringLiteral("/b/velho"), QStringLiteral("Permission denied"));
    for (const char* part : {"/b/velho\n  \n  Substituí-lo pelo ficheiro\n  /a/novo ?", "/b/pasta",
                             "Enviar /b/velho para o lixo ?", "/b/velho\n  Permission denied"})
        EXPECT_TRUE(written.contains(QString::fromUtf8(part))) << part << "\n" << written;
    EXPECT_FALSE(console.windows->setTopmost(42, true));
    EXPECT_EQ(console.windows->screen(), 0u);
    EXPECT_NE(dynamic_cast<XdgDocumentOpener*>(console.opener.get()), nullptr);
}

TEST(ConsoleServices, ThePumpRunsTheEventsWaiting) {
    bool fired = false;
    QTimer::singleShot(0, [&] { fired = true; });
    ConsoleEventPump().pump();
    EXPECT_TRUE(fired);
}

TEST(ConsoleServices, AreTheDefaultWithoutAQApplicationWhateverTheGuiLayerRegisters) {
    ProcessContext fresh; // installs nothing
    EXPECT_NE(dynamic_cast<ConsoleMessageBox*>(&fresh.messageBox()), nullptr);
    EXPECT_NE(dynamic_cast<ConsoleShellOperationUi*>(&fresh.shellUi()), nullptr);
    EXPECT_NE(dynamic_cast<XdgDocumentOpener*>(&fresh.opener()), nullptr);
    // A GUI layer's set is for processes with a QApplication; this one has a QCoreApplication.
    ProcessContext::setGuiServicesFactory([] { return HeadlessServices().services(); });
    EXPECT_NE(dynamic_cast<ConsoleEventPump*>(&fresh.pump()), nullptr);
    ProcessContext::setGuiServicesFactory(nullptr);
    // The test main keeps every box of the process's own context headless.
    EXPECT_NE(dynamic_cast<HeadlessMessageBox*>(&ProcessContext::current().messageBox()), nullptr);
}
