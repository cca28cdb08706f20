// "Vyn" from scripts: conversions and their subtypes, results written back into the script's
// variables, messages and debug messages, registry, controls, drives, and errors.

#include "VynTest.h"

#include "ApiFsys.h"

using namespace zv;
using namespace zvtest;

namespace {

class VynScript : public VynTest {};

// Each row pairs a Vyn expression with the "Subtype:value" text that typed gives for its result,
// so the subtype is checked along with the value.
TEST_F(VynScript, ResultsHaveTheirContractSubtypes) {
    // FxPgm takes its parts from this path: "dir" gives "/mnt/net/apps", "nom" gives "ZelVyn", an
    // empty option gives the whole path, and "drv" gives "/mnt/net", the mount point from the
    // table below that holds the path.
    ctx->setProgramFolder(u"/mnt/net/apps/ZelVyn"_s);
    // The block-device folder is moved off its usual place for this test; apiFsysReset at the end
    // puts the shared state back for later tests.
    apiFsysState().sysBlockFolder = path(u"none"_s);
    // The C string's "\\040" puts "\040" into the file, which reads as a space, so " cd " finds
    // "/media/cd rom". "HD" maps to "/", "R" to the cifs mount "/mnt/net", and "A" matches no
    // entry and gives an empty String.
    ctx->setMountTableFile(temp.write(u"mounts"_s, "/dev/sda1 / ext4 rw 0 0\n"
                                                   "tmpfs /run tmpfs rw 0 0\n"
                                                   "/dev/sr0 /media/cd\\040rom iso9660 ro 0 0\n"
                                                   "//srv/pub /mnt/net cifs rw 0 0\n"));
    const QString rows[][2] = {
        {u"TxCnv(12.5)"_s, u"String:12.5"_s},
        {u"TxCnv(\" a \")"_s, u"String: a "_s},
        {u"TxNum(42, \"5\", 0)"_s, u"String:00042"_s},
        {u"TxOpc(\"[NOM=Ana][IDA=30.5]\", \"ida\")"_s, u"String:30.5"_s},
        {u"TxOpcNum(\"[NOM=Ana][IDA=30.5]\", \"IDA\")"_s, u"Double:30.5"_s},
        {u"TxOpcNum(\"[NOM=Ana]\", \"IDA\")"_s, u"Double:0"_s},
        {u"NuCnv(\"12abc\")"_s, u"Double:12"_s},
        {u"NuCnv(Empty)"_s, u"Double:0"_s},
        {u"FxFicLoc(Array(\"/opt\", \"app/\", 7))"_s, u"String:/opt/app/7"_s},
        {u"FxDrvUsa(\" cd \")"_s, u"String:/media/cd rom"_s},
        {u"FxDrvUsa(\"HD\")"_s, u"String:/"_s},
        {u"FxDrvUsa(\"R\")"_s, u"String:/mnt/net"_s},
        {u"FxDrvUsa(\"A\")"_s, u"String:"_s},
        {u"FxPgm(\"drv\")"_s, u"String:/mnt/net"_s},
        {u"FxPgm(\" DIR \")"_s, u"String:/mnt/net/apps"_s},
        {u"FxPgm(\"Nom\")"_s, u"String:ZelVyn"_s},
        {u"FxPgm(\"\")"_s, u"String:/mnt/net/apps/ZelVyn"_s},
    };
    for (const auto& r : rows)
        EXPECT_EQ(typed(u"Vyn."_s + r[0]), r[1]) << r[0].toStdString();
    apiFsysReset();
}

// Each row is a statement, the expected t and the expected i, starting from t = "a,b,c" and i = 5.
// The cut before the separator goes to i and the rest stays in t. An absent or empty separator
// moves the whole text to i and empties t. NuTxSep stores the cut as a Double, so "a" gives 0 and
// "12.5;7" gives 12.5 with "7" left.
TEST_F(VynScript, CutsWriteBackAndAnEmptySeparatorEndsTheCut) {
    const QString rows[][3] = {
        {u"Vyn.TxSep t, \",\", i"_s, u"String:b,c"_s, u"String:a"_s},
        {u"Vyn.TxSep t, \";\", i"_s, u"String:"_s, u"String:a,b,c"_s},
        {u"Vyn.TxSep t, \"\", i"_s, u"String:"_s, u"String:a,b,c"_s},
        {u"Vyn.NuTxSep t, \",\", i"_s, u"String:b,c"_s, u"Double:0"_s},
        {u"t = \"12.5;7\" : Vyn.NuTxSep t, \";\", i"_s, u"String:7"_s, u"Double:12.5"_s},
        {u"Vyn.NuTxSep t, \"\", i"_s, u"String:"_s, u"Double:0"_s},
    };
    for (const auto& r : rows) {
        exec(u"t = \"a,b,c\" : i = 5\n"_s + r[0]);
        // Both variables are joined into one string so that a single assertion reports both.
        EXPECT_EQ(typed(u"t"_s) + u' ' + typed(u"i"_s), r[1] + u' ' + r[2]) << r[0].toStdString();
    }
    // A script that cuts until nothing is left ends.
    exec(u"t = \"a,b\" : k = 0\nDo While t <> \"\" And k < 9 : Vyn.TxSep t, \"\", i : k = k + 1 : "
         u"Loop\nVyn.SopIdeCon n, c"_s);
    // An empty separator takes all of "a,b" at once and leaves t empty, so the loop ends after one
    // pass; k < 9 only bounds a run that never empties t.
    EXPECT_EQ(typed(u"k"_s), u"Integer:1"_s);
    // SopIdeCon fills both out arguments: c with the fixed code expected here, and n with a
    // non-empty String.
    EXPECT_EQ(typed(u"c"_s), u"String:WNT"_s);
    EXPECT_EQ(typed(u"TypeName(n) & (n <> \"\")"_s), u"String:StringTrue"_s);
}

class VynNumberTraps : public VynTest {};

// Both texts lie outside the Double range. The cut still happens, so t becomes "b", but i keeps
// its Integer 5 instead of taking a value.
TEST_F(VynNumberTraps, AnUnreadableNumberLeavesTheVariableAndCutsTheText) {
    for (const QString& number : {u"1e999"_s, u"-4d400"_s}) {
        exec(u"t = \""_s + number + u";b\" : i = 5\nVyn.NuTxSep t, \";\", i"_s);
        EXPECT_EQ(typed(u"t"_s) + u' ' + typed(u"i"_s), u"String:b Integer:5"_s)
            << number.toStdString();
    }
}

TEST_F(VynScript, MessagesAnswersAndDebugTexts) {
    // The queued answers are used in order, so the three MsgTip calls return 1, 0 and -1.
    boxes().queueAnswers({MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel});
    for (const char* expected : {"Integer:1", "Integer:0", "Integer:-1"})
        EXPECT_EQ(typed(u"Vyn.MsgTip(\"?SNC\", \"P\", 2)"_s), QString::fromUtf8(expected));
    EXPECT_EQ(boxes().shown()[0].request.buttons, MsgButtons::YesNoCancel);
    // Cleared so that boxTexts below sees only the boxes from the next script.
    boxes().clear();
    const QString a = temp.write(u"a.txt"_s, "x");
    // Debug messages only with the flag 1 (True is -1).
    exec(u"Vyn.MsgVer \"Título\", \"um|dois\"\nVyn.MsgSba 3, \"nada\"\nVyn.DbgMsgVer \"zero\"\n"
         u"Vyn.DbgMsgSit True\nVyn.DbgMsgVer \"true\"\nVyn.DbgMsgSit \"1\"\nVyn.DbgMsgVer \"só\"\n"
         u"Vyn.DbgMsgVer \"com\", 2.5\nVyn.DbgMsgVer \"nulo\", Null\nr = Vyn.FxFicCop("_s +
         q(a) + u", "_s + q(a.toUpper()) + u")"_s);
    // MsgVer joins title and text with "|" and turns the text's "|" into CRLF. MsgSba and the
    // debug texts before the flag becomes 1 add nothing. A second argument appends "
    // (Resultado=...)", where Null shows as empty. With the flag on, FxFicCop also reports its own
    // call and its result.
    EXPECT_EQ(boxTexts(), (QStringList{u"Título|um\r\ndois"_s, u"|só"_s, u"|com (Resultado=2.5)"_s,
                                       u"|nulo (Resultado=)"_s,
                                       u"|FxFicCop "_s + a + u" para "_s + a.toUpper() +
                                           u" (Resultado=-1)"_s}));
}

// FxRegGrpPrp selects the key that later lookups read. FxRegVarCon matches "pasta" to "Pasta",
// trims the surrounding spaces from the value, and gives an empty String for a missing name.
TEST_F(VynScript, RegistryAndControlsGoThroughTheEngine) {
    ctx->setRegistryFile(temp.write(u"store.reg"_s,
                                    "Windows Registry Editor Version 5.00\n\n"
                                    "[HKEY_LOCAL_MACHINE\\SOFTWARE\\ZelVyn\\Teste]\n"
                                    "\"Pasta\"=\"  /opt/Meu Programa  \"\n\"Versao\"=\"1.2\"\n"));
    exec(u"Vyn.FxRegGrpPrp \"SOFTWARE\\ZelVyn\\Teste\""_s);
    EXPECT_EQ(typed(u"Vyn.FxRegVarCon(\"pasta\")"_s), u"String:/opt/Meu Programa"_s);
    EXPECT_EQ(typed(u"Vyn.FxRegVarCon(\"Nenhum\")"_s), u"String:"_s);
    // The two engine answers add up to Integer 2. engine.calls records each request in order, as
    // "Alt name|property|type" and "Con type value".
    EXPECT_EQ(typed(u"Vyn.CmpVarAlt(\"cmSeg\", \"SIT\", \"DES\") + Vyn.CmpVarCon(3)"_s),
              u"Integer:2"_s);
    EXPECT_EQ(engine.calls, (QStringList{u"Alt cmSeg|SIT|String"_s, u"Con Integer 3"_s}));

    // Without an engine they answer "not done".
    sc.addObject(u"Solto"_s, std::make_shared<SupVynVbs>());
    exec(u"Solto.FxRegGrpPrp \"SOFTWARE\\ZelVyn\\Teste\""_s);
    // An object with no engine still answers each call, and the four answers joined read "000".
    EXPECT_EQ(typed(u"Solto.CmpVarCon(\"x\") & Solto.CmpVarAlt(\"x\", \"TXT\", \"y\") & "
                    u"Solto.FxShell(\"true\", -1) & Solto.FxRegVarCon(\"Pasta\")"_s),
              u"String:000"_s);
}

// Each row pairs a statement with the error number the script sees. 0 expects that statement to
// finish with no script error.
TEST_F(VynScript, ErrorsOfTheConvertingMembersReachTheScript) {
    const std::pair<QString, int> rows[] = {
        {u"x = Vyn.NuCnv(Null)"_s, 94},           {u"x = Vyn.TxNum(1, \"largo\", 0)"_s, 13},
        {u"Vyn.DbgMsgSit \"70000\""_s, 6},        {u"x = Vyn.FxFicCop(\"a\")"_s, 450},
        {u"x = Vyn.FxFicCop(, \"a\")"_s, 449},    {u"x = Vyn.Nenhum(1)"_s, 438},
        {u"x = Vyn.FxFicCop(\"/\", \"/\")"_s, 0}, {u"x = Vyn.FxPgmExe(\"/nada x\")"_s, 0},
    };
    for (const auto& [statement, number] : rows)
        EXPECT_EQ(errorOf(statement), number) << statement.toStdString();
}

} // namespace
