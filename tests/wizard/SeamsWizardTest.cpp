// The wizard where Linux names meet its scripts and its start-up: folders whose names hold a
// double quote or a line break, attached texts with quotes, and a definition whose file name
// holds "]".

#include "WizardRunSupport.h"
#include "WizardTestSupport.h"
#include "ZelOpc.h"
#include "ZelVynMain.h"

using namespace zv;
using namespace zvtest;

namespace {

// Both fixtures only name their suites; the temp folder, window, engine, writeDefinition and
// setArguments used below come from WizardRun and StartupTest.
class SeamsScriptTexts : public WizardRun {};
class SeamsPathBrackets : public StartupTest {};

} // namespace

TEST_F(SeamsScriptTexts, FoldersAndAttachedTextsReachTheScriptExactly) {
    // The folder name holds a double quote and a line break, so any script text built from it must
    // carry both characters through unchanged.
    const QString folder = temp.path(QStringLiteral("dir\"q\nlinha"));
    // The definition has one list control named lista with one option whose attached text mixes
    // quotes with a chr$(13,10) mark.
    const QString file =
        temp.write(QStringLiteral("dir\"q\nlinha/def.par"),
                   "'1\n'2\n'3\n'4\n'5\n"
                   "#DEF:IDE\nT [TitVyn]=x\n##\n"
                   "#PAG:IDE\nI [IDE]=P1\n##\n"
                   "#CMP:IDE\nT [Tip]=OPC\nI [Ide]=lista\nP [Pos]=10, 10\nD [Dim]=200, 80\n##\n"
                   "#CMP:IDE\nT [Tip]=OPCTXT\nX [Txt]=Um\nA [Adi]=\"/a b/\"c\"chr$(13,10)d\n##\n"
                   "#VBS:TX\nDim x\n##\n");
    ZelVynGlbState& g = zelVynGlbState();
    g.VynFpa = file;
    g.DirPgm = folder;
    // The value is wrapped in its own double quotes, so the script must receive those quotes too.
    g.LtrCd = QStringLiteral("\"/mnt/a\"");
    g.DrvCd = g.LtrCd;
    window->load();
    engine->RegFrm(window);
    engine->VynIni(file);
    const auto eval = [&](const char* expression) {
        return toText(window->scriptControl()->eval(QString::fromLatin1(expression)));
    };
    EXPECT_EQ(eval("VynFpa"), file);
    EXPECT_EQ(eval("DirPgm"), folder);
    EXPECT_EQ(eval("LtrCd"), g.LtrCd);
    EXPECT_EQ(eval("DrvCd"), g.LtrCd);
    EXPECT_EQ(eval("TypeName(DirBas)"), QStringLiteral("String"));

    const auto list = std::dynamic_pointer_cast<ZelOpc>(engine->control(1));
    ASSERT_TRUE(list);
    // Option 1 is chosen before the script reads it, so x is "1" and opcSelAdi holds the attached
    // text with chr$(13,10) turned into a CR LF pair.
    list->setOpcUsa(1);
    window->scriptControl()->executeStatement(QStringLiteral("x = Vyn.CmpVarCon(\"lista\")"));
    EXPECT_EQ(eval("x"), QStringLiteral("1"));
    EXPECT_EQ(eval("opcSelAdi"), QStringLiteral("\"/a b/\"c\"\r\nd"));
}

TEST_F(SeamsPathBrackets, DefinitionFileNameWithABracket) {
    // The file name holds "[" and "]", yet the start must still succeed and DirPgm must stop at
    // the Setup folder.
    const QString file = writeDefinition(QStringLiteral("Setup/setup[v2].par"));
    // Fake window and engine hooks let PgmRun go through start-up without showing anything.
    zelVynMainState().hooks.newWindow = [] { return std::make_shared<FakeWindow>(); };
    zelVynMainState().hooks.newEngine = [] { return std::make_shared<FakeEngine>(); };
    setArguments({QStringLiteral("-FP"), file});
    EXPECT_EQ(PgmRun(), 0);
    EXPECT_EQ(zelVynGlbState().VynFpa, file);
    EXPECT_EQ(zelVynGlbState().DirPgm, temp.path(QStringLiteral("Setup")));
}
