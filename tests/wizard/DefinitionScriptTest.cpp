// The sample definition read and built with the real script host and engine: the variables,
// the default button positions and the controls' positions come out of VBScript itself.

#include "Convert.h"
#include "ScopedProcessContext.h"
#include "SupVyn.h"
#include "TestSupport.h"
#include "VbLabel.h"
#include "VbRichTextBox.h"
#include "VbsSup.h"
#include "VbsSupHost.h"
#include "WizardTestSupport.h"
#include "ZelVynAsp.h"
#include "ZelVynGlb.h"

#include <gtest/gtest.h>

using namespace zv;

namespace {

class DefinitionScript : public ::testing::Test {
protected:
    DefinitionScript() {
        zvtest::useSampleDefinition(ctx);
        host = std::make_shared<VbsSupHost>();
        engine.setVbsFactory([this] { return host; });
        engine.RegFrm(window);
    }
    ~DefinitionScript() override { zelVynGlbReset(); }

    // The window's own script engine, which the engine binds the host to.
    Variant eval(const QString& expression) { return window->scriptControl()->eval(expression); }

    ScopedProcessContext ctx;
    std::shared_ptr<ZelVynAsp> window = std::make_shared<ZelVynAsp>();
    std::shared_ptr<VbsSupHost> host;
    SupVyn engine;
};

} // namespace

TEST_F(DefinitionScript, SampleReadAndBuiltWithTheScriptEngine) {
    engine.VynIni(zelVynGlbState().VynFpa);
    EXPECT_EQ(toDouble(eval("xMax")), 600);
    EXPECT_EQ(toDouble(eval("yMax")), 507); // DimY "auto": the designed window's outer height
    EXPECT_EQ(toText(eval("Produto")), QStringLiteral("ZelVyn 2.5"));
    EXPECT_EQ(toDouble(eval("LargUtil")), 560);
    EXPECT_EQ(toDouble(eval("ZnTxt_Y2")), 447);
    EXPECT_EQ(toText(eval("DirPgm")), zelVynGlbState().DirPgm);
    EXPECT_EQ(toText(eval("TypeName(DirPgm)")), QStringLiteral("String"));
    // The second script replaced the first one's code.
    EXPECT_EQ(toText(eval("LicSeg(2)")), QStringLiteral("PASTA"));
    EXPECT_EQ(toDouble(eval("Instalar()")), 1);
    // Scripts of the wizard can create a Scripting.Dictionary.
    EXPECT_EQ(toText(eval("TypeName(CreateObject(\"Scripting.Dictionary\"))")),
              QStringLiteral("Dictionary"));

    const PagDef& first = engine.pageTable()[1];
    EXPECT_EQ(first.Tra[TraSeg].POS, QStringLiteral("420, 467"));
    EXPECT_EQ(first.Tra[TraSeg].X, 6300);
    EXPECT_EQ(engine.pageTable()[2].Tra[TraAnt].Y, 7005);

    // Controls placed where the script's values put them.
    auto title = std::dynamic_pointer_cast<VbLabel>(engine.control(2));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->width(), 8400);
    auto licence = std::dynamic_pointer_cast<VbRichTextBox>(engine.control(4));
    ASSERT_TRUE(licence);
    EXPECT_EQ(licence->height(), 5205);
}

// The script's global statements run when its code is added, before the definition's variables
// are defined and with whatever objects this system has. One that fails as it runs loses only
// the statements from it on: the procedures are defined, the reading goes on, and nothing asks
// the person. Code that does not compile ends the run with one box saying so, where.
TEST_F(DefinitionScript, GlobalStatementsThatFailDoNotStopTheWizard) {
    zvtest::TempDir temp;
    const auto definition = [&](const QString& globals) {
        return temp.write(QStringLiteral("def.par"),
                          (zvtest::kDefinitionHeader +
                           QStringLiteral("#VAR:IDE\nPasta [Pasta]=\"/opt/x\"\n##\n"
                                          "#PAG:IDE\nId [IDE]=UM\n##\n#VBS:TX\n") +
                           globals +
                           QStringLiteral("\nDim feito\nfeito = 1\nFunction Dobro(n)\n"
                                          "  Dobro = n * 2 & Pasta\nEnd Function\n##\n"))
                              .toUtf8());
    };
    for (const char* globals : {"Option Explicit\nDim p\np = Pasta",
                                "Dim o\nSet o = CreateObject(\"ZelVyn.NenhumObjeto\")"}) {
        ctx.headless().messageBox->clear();
        EXPECT_NO_THROW(engine.VynIni(definition(QString::fromUtf8(globals)))) << globals;
        EXPECT_EQ(toText(eval("Dobro(2)")), QStringLiteral("4/opt/x")) << globals;
        EXPECT_EQ(toText(eval("TypeName(feito)")), QStringLiteral("Empty")) << globals;
        EXPECT_EQ(engine.PagAtu, 1);
        EXPECT_TRUE(ctx.headless().messageBox->shown().empty()) << globals;
    }

    try {
        engine.VynIni(definition(QStringLiteral("x = (1")));
        ADD_FAILURE() << "code that does not compile did not end the run";
    } catch (const ProgramEnd& end) {
        EXPECT_EQ(end.exitCode(), 1);
    }
    ASSERT_EQ(ctx.headless().messageBox->shown().size(), 1u);
    const QString text = ctx.headless().messageBox->shown()[0].request.text;
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("O código do assistente (zona \"VBS\") não compila.")))
        << text;
    EXPECT_TRUE(text.contains(QStringLiteral("Na linha 1, coluna 7 do código: x = (1"))) << text;
}

// xMax and yMax are the window's outer size in pixels (what Width and Height give), whether
// the definition leaves the designed size ("AUTO") or gives that same size.
TEST_F(DefinitionScript, WindowMeasuresMeanTheOuterSizeEitherWay) {
    zvtest::TempDir temp;
    for (const char* size : {"AUTO", "648"}) {
        engine.VynIni(temp.write(
            QStringLiteral("def.par"),
            (zvtest::kDefinitionHeader + QStringLiteral("#DEF:IDE\nL [DimX]=%1\n##\n#PAG:IDE\n##\n")
                                             .arg(QString::fromLatin1(size)))
                .toUtf8()));
        EXPECT_EQ(toDouble(eval("xMax")), 648) << size;
        EXPECT_EQ(toDouble(eval("yMax")), 507) << size;
        EXPECT_EQ(window->width(), 648 * 15) << size;
        EXPECT_EQ(window->height(), 507 * 15) << size;
    }
}
