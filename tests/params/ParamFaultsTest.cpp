// Parameter files where they used to fail quietly: pardump telling what went wrong, the editor
// finding keys only where the reader does, writers whose output reads back, rewrites that were
// never finished, and the cost of one change whatever the file's size.

#include "ParDump.h"
#include "ParamsTestSupport.h"
#include "TdaOpc.h"
#include "VbError.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace zv;
using zvtest::ParamsContext;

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
            const zvtest::PardumpRun r = zvtest::pardump(verb + QStringList{f.file});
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

TEST(ParamFaultsEditor, KeysAreFoundOnlyWhereTheReaderFindsThem) {
    ParamsContext context;
    zvtest::TempDir dir;
    // Entry-shaped lines in a text zone, between zones and in a raw zone are no entries.
    const QStringList body{"#DEF:IDE - d",
                           "Modo [MODO]=1",
                           "##",
                           "Solta [SOLTA]=fora",
                           "#NOTAS:TX - n",
                           "Largura [FRMMAIN]=antiga nota",
                           "pasta = \"[DESTINO]/x\"",
                           "##",
                           "#CRU:ZTX - c",
                           "Cru [CRU]=1",
                           "##"};
    const QString file = dir.write("t.par", zvtest::parFile(body));
    const QByteArray before = dir.read("t.par");
    const QStringList lines = readTextFile(file).lines;
    for (const char* key : {"FRMMAIN", "DESTINO", "SOLTA", "CRU"}) {
        dir.write("t.par", before);
        TdaOpc par;
        int count = 0, ok = 0;
        QString value = "x";
        ASSERT_EQ(par.RegPrp(file, count), 0);
        par.RegCon(key, value, ok);
        EXPECT_EQ(value, QString()) << key;
        // Mode 0 adds nothing; mode 2 adds the entry to the entry zone, where a read finds it.
        EXPECT_EQ(par.RegVarAlt(key, "0,0,9600,6780,0", 0), 0) << key;
        EXPECT_EQ(par.RegVarAlt(key, "0,0,9600,6780,0", 2), 0) << key;
        ASSERT_EQ(par.RegExe("", 0), 0);
        QStringList expected = lines;
        expected.insert(7, QStringLiteral("??? [%1]=0,0,9600,6780,0").arg(key));
        EXPECT_EQ(readTextFile(file).lines, expected) << key;
        EXPECT_EQ(zvtest::readValue(file, "DEF", key), QStringLiteral("0,0,9600,6780,0")) << key;
    }

    // Mode 1 after a zone that is closed would put the entry where no read finds it: refused.
    dir.write("t.par", before);
    TdaOpc par;
    int count = 0;
    ASSERT_EQ(par.RegPrp(file, count), 0);
    EXPECT_EQ(par.RegVarAlt("NOVO", "1", 1), err::InvalidCall);
    EXPECT_EQ(par.edited().count(), count);

    // The tool says what it did.
    const zvtest::PardumpRun r = zvtest::pardump({"--set", "DESTINO=/dados", "--mode", "2", file});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("DESTINO: added\n"));
    EXPECT_EQ(zvtest::readValue(file, "DEF", "DESTINO"), QStringLiteral("/dados"));
}

TEST(ParamFaultsRewrite, UnfinishedRewriteNeverReplacesTheFile) {
    ParamsContext context;
    zvtest::TempDir dir;
    const QString file = dir.write("t.par", zvtest::parFile({"#A - a", "x [K]=1", "##"}));
    const QByteArray before = dir.read("t.par");
    auto start = [&](TdaOpc& par) {
        par.tboFic(file);
        par.CabPrp("", "", "", "novo");
        ASSERT_EQ(par.CabCri(0), 0);
        par.RegGrpCabDef();
    };
    // The caller throws between the start and the end of the file.
    try {
        TdaOpc par;
        start(par);
        throw std::runtime_error("caller failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(dir.read("t.par"), before);
    // FxFim of a file still being written abandons it too.
    {
        TdaOpc par;
        start(par);
        par.FxFim();
        EXPECT_EQ(dir.read("t.par"), before);
    }
    EXPECT_EQ(zvtest::namesIn(dir.path()), QStringList{"t.par"});
}

TEST(ParamFaultsWriter, OutputReadsBackOrTheFileIsRefused) {
    ParamsContext context;
    context.fixDate();
    zvtest::TempDir dir;
    const QString file = dir.write("t.par", "velho\n");
    using Step = std::function<void(TdaOpc&)>;
    // Each step comes between the version header and a zone "DEF" holding K=1.
    auto written = [&](const Step& step) {
        TdaOpc par;
        par.tboFic(file);
        par.CabPrp("", "", "", "x");
        EXPECT_EQ(par.CabCri(0), 0);
        par.RegGrpCabVer();
        step(par);
        par.RegGrpCabDef();
        par.RegGrpOpc("K", "Chave", "1", 10);
        par.RegGrpFim();
        return par.RegFim();
    };
    const struct {
        const char* what;
        Step step;
    } refused[] = {
        {"version text read as a zone header",
         [](TdaOpc& p) { p.RegGrpVer("1.1", "", "#12 corrige janelas", 0); }},
        {"version text whose escape reads as a header",
         [](TdaOpc& p) { p.RegGrpVer("1.1", "", "chr$(35)X - y", 0); }},
        {"version text with a header on its second line",
         [](TdaOpc& p) { p.RegGrpVer("1.1", "", "Corrige\r\n#X - y", 0); }},
        {"version with a line end", [](TdaOpc& p) { p.RegGrpVer("1\n#X", "", "", 0); }},
        {"text zone ended by a body line",
         [](TdaOpc& p) {
             p.RegZonIdt("T", "TX", {"", "a", "## fim", "#B - b"}, "t");
         }},
        {"raw zone ended by a body line",
         [](TdaOpc& p) {
             p.RegZonIdt("C", "ZTX", {"", "  ##  ", "#B - b"}, "c");
         }},
        {"last body line running on into the end",
         [](TdaOpc& p) {
             p.RegZonIdt("T", "TX", {"", "fim +"}, "t");
         }},
        {"type that takes part of the description",
         [](TdaOpc& p) { p.RegGrpCab("A", "T X-Y", "d"); }},
        {"entry between zones", [](TdaOpc& p) { p.RegGrpOpc("S", "Solta", "1", 10); }},
        {"entry in a text zone",
         [](TdaOpc& p) {
             p.RegGrpCab("T", "TX", "t");
             p.RegGrpOpc("S", "Solta", "1", 10);
             p.RegGrpFim();
         }},
        {"header inside a zone", [](TdaOpc& p) { p.RegGrpCab("A", "IDE", "a"); }},
    };
    for (const auto& c : refused) {
        EXPECT_EQ(written(c.step), err::InvalidCall) << c.what;
        EXPECT_EQ(dir.read("t.par"), QByteArray("velho\n")) << c.what;
    }

    // What reads back is written: a "#" inside the text, a zone whose text holds "#" lines.
    ASSERT_EQ(
        written([](TdaOpc& p) {
            EXPECT_EQ(p.RegGrpVer("1.1", "", "Versao 1.1: corrige #12", 0), 0);
            EXPECT_EQ(p.RegZonIdt("T", "TX", {"", "#um", "dois +", "tres"}, "t [CnvChr=0]"), 0);
        }),
        0);
    const std::vector<zvtest::ReadZone> zones = zvtest::readZones(file);
    ASSERT_EQ(zones.size(), 2u);
    EXPECT_EQ(zones[0].lines, QStringList({QString('\'') + QString(79, u'='), "#um", "dois tres"}));
    EXPECT_EQ(zones[1].name, QStringLiteral("DEF"));
    EXPECT_EQ(zvtest::readValue(file, "DEF", "K"), QStringLiteral("1"));
}

TEST(ParamFaultsEditCost, ManyChangesInALargeZoneChangeTheirLinesAlone) {
    ParamsContext context;
    zvtest::TempDir dir;
    // The session keeps its index of the file up to date change by change (the time a change
    // takes is bench/run's edit figure): after 250 changes spread over a zone of 2,000 entries,
    // the session's lines are the file's with each of those values changed, and nothing else.
    QStringList body{"#JAN - j"};
    for (int i = 0; i < 2000; ++i)
        body.append(QStringLiteral("Janela %1 [FRM%1]=0,0,9600,6780,0").arg(i));
    body.append("##");
    const QString path = dir.write("t.par", zvtest::parFile(body));
    TdaOpc par;
    int count = 0;
    ASSERT_EQ(par.RegPrp(path, count), 0);
    for (int i = 0; i < 250; ++i)
        EXPECT_EQ(par.RegVarAlt(QStringLiteral("FRM%1").arg(i * 8), "1,1,1,1,0", 2), 0);
    QStringList lines = readTextFile(path).lines;
    for (int i = 0; i < 250; ++i)
        lines[6 + i * 8].replace("0,0,9600,6780,0", "1,1,1,1,0");
    EXPECT_EQ(par.edited().lines(), lines);
}
