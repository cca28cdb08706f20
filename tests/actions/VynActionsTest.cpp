// The actions of "Vyn" from scripts on real files, programs, component modules and (with the
// private print server) printers.

#include "VynTest.h"

#include "ApiPrt.h"
#include "HeadlessDocumentOpener.h"
#include "HeadlessEventPump.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <unistd.h>

using namespace zv;
using namespace zvtest;

namespace {

// Fixture for calling Vyn actions with plain text arguments: call quotes each argument with q and
// joins them with ", ", so an argument holding spaces or quotes stays one script string, and an
// empty list gives "Vyn.name()".
class VynActions : public VynTest {
protected:
    // "TypeName:text" of Vyn.name(args...), the arguments as script strings.
    QString call(const QString& name, const QStringList& args) {
        QStringList quoted;
        for (const QString& a : args)
            quoted << q(a);
        return typed(u"Vyn."_s + name + u'(' + quoted.join(u", "_s) + u')');
    }
    // Resolves a test program built under the binary folder's "helpers/"; tests that need one skip
    // when it is missing.
    static QString helper(const QString& name) { return binPath(u"helpers/"_s + name); }
};

TEST_F(VynActions, FilesCopiedRenamedDeletedNeverOntoThemselves) {
    makeTree(path(), {u"a.txt"_s, u"keep.txt"_s, u"x.tmp"_s, u"y.TMP"_s, u"sub/"_s});
    const QString a = path(u"a.txt"_s), b = path(u"b.txt"_s);
    // The rows run in order and build on each other: b.txt exists only after the first copy, the
    // rename into sub moves it away, so FxFicTip of b gives "?", and "*.tmp" also removes y.TMP,
    // so the later delete of x.tmp finds nothing and gives 53. A path that differs only in case,
    // or that goes through sub/.., names a.txt itself and is refused with -1.
    const std::tuple<QString, QStringList, QString> rows[] = {
        {u"FxFicCop"_s, {a, b}, u"Integer:0"_s},
        {u"FxFicCop"_s, {a, a.toUpper()}, u"Integer:-1"_s},
        {u"FxFicCop"_s, {a, path(u"sub/../a.txt"_s)}, u"Integer:-1"_s},
        {u"FxFicCop"_s, {a, u""_s}, u"Integer:-1"_s},
        {u"FxFicCop"_s, {path(u"none"_s), b}, u"Integer:53"_s},
        {u"FxFicRen"_s, {b, path(u"keep.txt"_s)}, u"Integer:58"_s},
        {u"FxFicRen"_s, {b, path(u"sub/b2.txt"_s)}, u"Integer:0"_s},
        {u"FxFicRen"_s, {u""_s, b}, u"Integer:-1"_s},
        {u"FxFicEli"_s, {path(u"*.tmp"_s)}, u"Integer:0"_s},
        {u"FxFicEli"_s, {path(u"x.tmp"_s)}, u"Integer:53"_s},
        {u"FxFicEli"_s, {u""_s}, u"Integer:-1"_s},
        {u"FxFicTip"_s, {a}, u"String:F"_s},
        {u"FxFicTip"_s, {path(u"sub"_s)}, u"String:D"_s},
        {u"FxFicTip"_s, {b}, u"String:?"_s},
    };
    for (const auto& [name, args, expected] : rows)
        EXPECT_EQ(call(name, args), expected)
            << name.toStdString() << args.join(u',').toStdString();
    // Neither a.txt nor keep.txt was overwritten: the copies onto a.txt were refused, and the
    // rename onto keep.txt failed with 58.
    EXPECT_EQ(contentOf(a), "a.txt");
    EXPECT_EQ(contentOf(path(u"keep.txt"_s)), "keep.txt");
    // The result of all the rows: b.txt now sits only under sub, and both temporary files are
    // gone.
    EXPECT_EQ(listTree(path()),
              (QStringList{u"a.txt"_s, u"keep.txt"_s, u"sub/"_s, u"sub/b2.txt"_s}));
}

TEST_F(VynActions, AttributeFlagMakesCopiesNormal) {
    makeTree(path(u"src"_s), {u"ro.txt"_s, u"sub/in.txt"_s});
    setMode(path(u"src/ro.txt"_s), 0444);
    setMode(path(u"src/sub/in.txt"_s), 0444);
    // A folder copy that succeeds gives -1 here. Without the attribute flag, the copies keep the
    // 0444 mode of their sources.
    EXPECT_EQ(call(u"FxDirCop"_s, {path(u"src"_s), path(u"plain"_s)}), u"Integer:-1"_s);
    EXPECT_EQ(modeOf(path(u"plain/sub/in.txt"_s)) & 0222, 0u); // copies keep read-only

    // From here on, copies are made writable for the owner, while their sources stay read-only.
    exec(u"Vyn.OpcRegAltAttr \"1\""_s);
    EXPECT_EQ(call(u"FxFicCop"_s, {path(u"src/ro.txt"_s), path(u"n.txt"_s)}), u"Integer:0"_s);
    EXPECT_EQ(call(u"FxDirCop"_s, {path(u"src"_s), path(u"deep/dst"_s)}), u"Integer:-1"_s);
    for (const char* copy : {"n.txt", "deep/dst/ro.txt", "deep/dst/sub/in.txt"})
        EXPECT_NE(modeOf(path(copy)) & 0200, 0u) << copy;
    EXPECT_EQ(modeOf(path(u"src/ro.txt"_s)) & 0222, 0u);
    // A file is no folder: nothing copied, but the target tree is still made normal.
    EXPECT_EQ(call(u"FxDirCop"_s, {path(u"src/ro.txt"_s), path(u"plain"_s)}), u"Integer:0"_s);
    EXPECT_NE(modeOf(path(u"plain/sub/in.txt"_s)) & 0200, 0u);
    EXPECT_EQ(call(u"FxDirCop"_s, {path(u"src"_s), u""_s}), u"Integer:-1"_s);
    // Into itself: refused.
    EXPECT_EQ(call(u"FxDirCop"_s, {path(u"src"_s), path(u"src/sub/in"_s)}), u"Integer:0"_s);
    EXPECT_EQ(call(u"FxDirCop"_s, {path(u"src"_s), path(u"src"_s)}), u"Integer:0"_s);
    // If the copy into src/sub/in had gone ahead, it would have copied src into itself.
    EXPECT_FALSE(exists(path(u"src/sub/in/sub"_s)));
}

TEST_F(VynActions, ProgramsStartedAndWaitedFor) {
    const QString child = helper(u"foundation/zv_child"_s);
    if (!QFileInfo::exists(child)) GTEST_SKIP() << "the helper program was not built";
    // zv_child is given "sleep <ms> <marker>". The started marker is checked at the end of the
    // test.
    EXPECT_EQ(call(u"FxPgmExe"_s, {child + u" sleep 0 "_s + path(u"started"_s)}), u"Integer:1"_s);
    // A document rather than a program is handed to the headless opener, which records it, as
    // checked two lines below.
    EXPECT_EQ(call(u"FxPgmExe"_s, {path(u"manual.pdf"_s)}), u"Integer:1"_s); // opened
    EXPECT_EQ(call(u"FxPgmExe"_s, {path(u"nada/prog"_s) + u" arg"_s}), u"Integer:0"_s);
    EXPECT_EQ(call(u"FxPgmExe"_s, {u""_s}), u"Integer:-1"_s);
    EXPECT_EQ(ctx.headless().opener->opened(), QStringList{path(u"manual.pdf"_s)});
    // The marker name uses the length of the mode text, so each mode gets its own file: "-1" gives
    // waited2, "5" gives waited1 and "\"-2\"" gives waited4.
    for (const QString& mode : {u"-1"_s, u"5"_s, u"\"-2\""_s}) {
        const QString marker = path(u"waited"_s + QString::number(mode.size()));
        ctx.headless().pump->resetCount();
        EXPECT_EQ(
            typed(u"Vyn.FxShell("_s + q(child + u" sleep 300 "_s + marker) + u", "_s + mode + u')'),
            u"Integer:1"_s);
        EXPECT_TRUE(exists(marker)) << mode.toStdString();
        // Only the polling wait keeps the event pump going.
        EXPECT_EQ(ctx.headless().pump->pumpCount() > 1, mode.contains(u"-2")) << mode.toStdString();
    }
    // The last mode was passed as a quoted "-2", so the engine saw a String argument rather than a
    // number.
    EXPECT_EQ(engine.calls.last(), u"Pgm String"_s); // the mode as the script gave it
    const QString late = path(u"late"_s);
    // A wait of 0.3 is too short for a 3000 ms sleep, so the call times out with 0. endChildren
    // then ends the one child left running, before it can write its marker.
    EXPECT_EQ(typed(u"Vyn.FxShell("_s + q(child + u" sleep 3000 "_s + late) + u", 0.3)"_s),
              u"Integer:0"_s); // timed out
    EXPECT_EQ(endChildren(late), 1);
    EXPECT_FALSE(exists(late));
    EXPECT_TRUE(exists(path(u"started"_s)));
}

TEST_F(VynActions, ComponentsRegisteredAgainOrRemoved) {
    const QString ok = helper(u"foundation/zvcomp_ok.dll"_s);
    if (!QFileInfo::exists(ok)) GTEST_SKIP() << "the component modules were not built";
    const QString log = path(u"calls.log"_s);
    // Each register or unregister call of the test modules is appended to this log, which is
    // compared after the table.
    ScopedEnv env("ZV_COMPONENT_LOG", QFile::encodeName(log));
    QDir().mkpath(path(u"comp"_s));
    for (const QString& name : {u"b.dll"_s, u"c.DLL"_s, u"a.ocx"_s})
        ASSERT_TRUE(QFile::copy(ok, path(u"comp/"_s + name)));
    QFile::copy(helper(u"foundation/zvcomp_fail.dll"_s), path(u"comp/0bad.dll"_s));
    // With debug messages on, each call shows a box, and boxTexts reads them back afterwards.
    exec(u"Vyn.DbgMsgSit 1"_s);
    // The mode letters are trimmed and case-blind: " r " acts as R, which the first box shows. The
    // extension filter is also trimmed and case-blind, so " ocx" picks only a.ocx, and "" takes
    // every module.
    const std::pair<QStringList, QString> rows[] = {
        {{u"FxCmpRegFic"_s, u" r "_s, ok}, u"Integer:1"_s},
        {{u"FxCmpRegFic"_s, u"E"_s, ok}, u"Integer:1"_s},
        // Unregistered but not registered again: the re-registering failed.
        {{u"FxCmpRegFic"_s, u"R"_s, helper(u"actions/zvcomp_noreg.dll"_s)}, u"Integer:0"_s},
        {{u"FxCmpRegFic"_s, u"I"_s, ok}, u"Integer:-1"_s},
        {{u"FxCmpRegFic"_s, u"R"_s, path(u"none.dll"_s)}, u"Integer:0"_s},
        {{u"FxCmpRegDir"_s, u"r"_s, path(u"comp"_s), u""_s}, u"Integer:1"_s},
        {{u"FxCmpRegDir"_s, u"E"_s, path(u"comp"_s), u" ocx"_s}, u"Integer:1"_s},
        {{u"FxCmpRegDir"_s, u"I"_s, path(u"comp"_s), u"dll"_s}, u"Integer:-1"_s},
    };
    for (const auto& [args, expected] : rows)
        EXPECT_EQ(call(args[0], args.mid(1)), expected) << args.join(u' ').toStdString();
    EXPECT_EQ(
        QString::fromUtf8(contentOf(log)).split(u'\n', Qt::SkipEmptyParts),
        (QStringList{u"zvcomp_ok.dll unreg"_s, u"zvcomp_ok.dll reg"_s, u"zvcomp_ok.dll unreg"_s,
                     u"b.dll unreg"_s, u"b.dll reg"_s, u"c.DLL unreg"_s, u"c.DLL reg"_s,
                     u"a.ocx unreg"_s, u"a.ocx reg"_s, u"a.ocx unreg"_s}));
    const QStringList texts = boxTexts();
    ASSERT_EQ(texts.size(), 9);
    EXPECT_EQ(texts[0], u"|FxCmpRegFic R "_s + ok + u" (Resultado=1)"_s);
    // The fifth box is the missing-file message for none.dll, with its Windows line breaks.
    EXPECT_EQ(texts[4], u"Instalar Componente|O Componente \r\n"_s + path(u"none.dll"_s) +
                            u"\r\n Não existe!"_s);
    EXPECT_EQ(texts[7], u"|FxCmpRegDir E [OCX] "_s + path(u"comp"_s) + u" (Resultado=1)"_s);
}

TEST_F(VynActions, PrintToFilePrinterAddedOnce) {
    if (qEnvironmentVariableIsEmpty("CUPS_SERVER") || !prtServerReachable())
        GTEST_SKIP() << "no private print server (CUPS_SERVER; scripts/with-cupsd starts one)";
    // The process id keeps this queue's name apart from other test runs that share the print
    // server.
    const QString queue = u"zv_%1_vyn"_s.arg(::getpid());
    const QStringList args{queue, path(u"saida/pdf/impressao.prn"_s), u"raw"_s};
    // The first install creates the folders for the port's file path. The second install of the
    // same queue gives PR_VT_EXI, and a queue name containing a space gives PR_VT_KO.
    EXPECT_EQ(call(u"FxPrtPdfIns"_s, args), u"String:OK"_s);
    EXPECT_TRUE(QFileInfo(path(u"saida/pdf"_s)).isDir());
    EXPECT_EQ(call(u"FxPrtPdfIns"_s, args), u"String:PR_VT_EXI"_s);
    EXPECT_EQ(call(u"FxPrtPdfIns"_s, {u"Com Espaco"_s, args[1], u"raw"_s}), u"String:PR_VT_KO"_s);
    // The queue is removed so it does not stay on the shared server.
    QProcess::execute(u"lpadmin"_s, {u"-x"_s, queue});
}

} // namespace
