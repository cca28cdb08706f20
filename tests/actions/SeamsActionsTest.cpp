// Programs, documents and printers on Linux: a document opener that
// fails, a port that is a device URI, and a port recorded for an account whose home is empty.

#include "VynTest.h"

#include "ApiPrt.h"
#include "HostServices.h"
#include "ProgramRunner.h"
#include "XdgDocumentOpener.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <csignal>
#include <unistd.h>

using namespace zv;
using namespace zvtest;

namespace {

class SeamsOpener : public VynTest {
protected:
    // An opener program that ends with the exit code held in the file "code".
    QString fakeOpener() {
        const QString program = temp.write(u"bin/abrir"_s, "#!/bin/sh\nexit $(cat '" +
                                                               path(u"code"_s).toUtf8() + "')\n");
        setMode(program, 0755);
        return program;
    }
};

class SeamsPrinterPort : public VynTest {};

} // namespace

TEST_F(SeamsOpener, ADocumentTheOpenerCannotOpenIsReportedAsNotOpened) {
    const QString doc = temp.write(u"manual.pdf"_s, "%PDF");
    ctx->setServices(
        HostServices{nullptr, nullptr, nullptr, std::make_shared<XdgDocumentOpener>(fakeOpener())});
    // xdg-open: 0 opened, 3 a tool it needs is missing, 4 the program failed.
    for (const int code : {0, 3, 4}) {
        SCOPED_TRACE(code);
        temp.write(u"code"_s, QByteArray::number(code));
        const QString expected = u"Integer:"_s + (code == 0 ? u"1"_s : u"0"_s);
        EXPECT_EQ(typed(u"Vyn.FxPgmExe("_s + q(doc) + u')'), expected);
        EXPECT_EQ(typed(u"Vyn.FxShell("_s + q(doc) + u", 0)"_s), expected);
        int ok = -1;
        PgmAbr(doc, ok);
        EXPECT_EQ(ok, code == 0 ? 1 : 0);
    }
}

TEST_F(SeamsOpener, AnOpenerThatKeepsRunningHasOpenedTheDocument) {
    // Without a desktop the opener runs the document's program itself until it is closed.
    const QString pidFile = path(u"opener.pid"_s);
    const QString program = temp.write(u"bin/abrir"_s, "#!/bin/sh\necho $$ > '" + pidFile.toUtf8() +
                                                           "'\nexec sleep 30\n");
    setMode(program, 0755);
    XdgDocumentOpener opener(program, {}, 200);
    EXPECT_TRUE(opener.open(temp.write(u"a.txt"_s, "a")));
    const pid_t pid = pid_t(contentOf(pidFile).trimmed().toInt());
    ASSERT_GT(pid, 0);
    EXPECT_TRUE(ChildProcesses::instance().isRunning(pid));
    ::kill(pid, SIGKILL);
    EXPECT_EQ(ChildProcesses::instance().wait(pid, 5000), WaitResult::Ended);
    EXPECT_EQ(ChildProcesses::instance().exitCode(pid), -1); // ended by a signal
}

TEST_F(SeamsPrinterPort, AnAccountWithAnEmptyHomeRecordsItsPort) {
    const QString home = path(u"home"_s);
    QDir().mkpath(home);
    const QString port = path(u"saida.prn"_s);
    // 1 the port was not added; 2 it is not listed; 3 it is not recorded in the data folder.
    const int code = runInChild([&] {
        qputenv("HOME", QFile::encodeName(home));
        qunsetenv("XDG_DATA_HOME");
        ctx->setDataFolder(ProcessContext().dataFolder()); // the account's own
        int ok = 0;
        PorIns(port, ok);
        if (ok != 1) return 1;
        int found = 0;
        PorExi(port, found);
        if (found != 1) return 2;
        QFile list(home + u"/.local/share/zelvyn/printer-ports.lst"_s);
        if (!list.open(QIODevice::ReadOnly) || !list.readAll().contains(QFile::encodeName(port)))
            return 3;
        return 0;
    });
    EXPECT_EQ(code, 0);
}

TEST_F(SeamsPrinterPort, ADeviceUriPortMakesNoFolder) {
    if (qEnvironmentVariableIsEmpty("CUPS_SERVER") || !prtServerReachable())
        GTEST_SKIP() << "no private print server (CUPS_SERVER; scripts/with-cupsd starts one)";
    const QString queue = u"zv_%1_uri"_s.arg(::getpid());
    const QString work = path(u"work"_s);
    QDir().mkpath(work);
    const QString old = QDir::currentPath();
    QDir::setCurrent(work);
    for (const QString& port :
         {u"socket://127.0.0.1:9100"_s, u"ipp://localhost:631/x"_s, u"file:///zv-nada/x.prn"_s})
        sc.eval(u"Vyn.FxPrtPdfIns("_s + q(queue) + u", "_s + q(port) + u", \"raw\")"_s);
    QDir::setCurrent(old);
    QProcess::execute(u"lpadmin"_s, {u"-x"_s, queue});
    EXPECT_EQ(listTree(work), QStringList()); // a URI is never a path
    // A port named by a file path still gets its folder.
    EXPECT_EQ(typed(u"Vyn.FxPrtPdfIns("_s + q(queue) + u", "_s + q(path(u"pdf/x.prn"_s)) +
                    u", \"raw\")"_s),
              u"String:OK"_s);
    QProcess::execute(u"lpadmin"_s, {u"-x"_s, queue});
    EXPECT_TRUE(QFileInfo(path(u"pdf"_s)).isDir());
}
