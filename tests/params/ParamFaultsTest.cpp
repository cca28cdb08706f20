// Parameter files where they used to fail quietly: pardump telling what went wrong, the editor
// finding keys only where the reader does, writers whose output reads back, rewrites that were
// never finished, and the cost of one change whatever the file's size.

#include "ParDump.h"
#include "ParamsTestSupport.h"
#include "TdaOpc.h"
#include "VbError.h"

#include <QProcess>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace zv;
using zvtest::ParamsContext;

namespace {

struct Exit {
    int code = -1;
    QString out;
    QString err;
};

Exit pardump(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(ZV_PARDUMP), args);
    Exit r;
    if (!p.waitForFinished(30000)) return r;
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

} // namespace

TEST(ParamFaultsPardump, EveryVerbTellsAFileItCannotReadAndFails) {
    zvtest::TempDir dir;
    const QString missing = dir.path("none.par");
    const struct {
        QString file;
        const char* reason;
    } files[] = {{missing, "File not found"}, {dir.path(), "Path/File access error"}};
    const QList<QStringList> verbs{
        {}, {"--opc", "A"}, {"--zones"}, {"--tbo", "*"}, {"--set", "A=1"}};
    for (const auto& f : files) {
        for (const QStringList& verb : verbs) {
            const Exit r = pardump(verb + QStringList{f.file});
            const std::string what = (verb.join(' ') + ' ' + f.file).toStdString();
            EXPECT_EQ(r.code, 1) << what;
            EXPECT_EQ(r.out, QString()) << what;
            EXPECT_TRUE(r.err.startsWith("pardump: " + f.file + ": ")) << what;
            EXPECT_TRUE(r.err.contains(f.reason)) << what << r.err.toStdString();
        }
    }
    EXPECT_FALSE(QFile::exists(missing));

    // A file the user may not read, with a message box service that records (and shows
    // nothing): the tool reports it itself.
    const QString locked = dir.write("locked.par", zvtest::parFile({"#A - a", "x [K]=1", "##"}));
    zvtest::giveToUnprivileged(dir.path());
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0), 0);
    const int code = zvtest::runUnprivileged([&] {
        ParamsContext context;
        ParDumpRequest request;
        QString error, out, err;
        if (!parDumpArgs({locked}, request, error)) return 1;
        QTextStream o(&out), e(&err);
        if (parDumpVerb(request, o, e) != 1) return 2;
        o.flush();
        e.flush();
        if (!out.isEmpty() || !err.contains("Permission denied")) return 3;
        return context.boxes() == 0 ? 0 : 4;
    });
    EXPECT_EQ(code, 0);
}
