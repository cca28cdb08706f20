// Loading script code: the comment cut, joining lines, reading files, failures.

#include "ScriptHostSupport.h"
#include "TestSupport.h"

#include "BasFx.h"
#include "FileHandles.h"

using namespace zv;

namespace {

// Mode 1 appends a CR LF and the line with its trailing comment cut and the spaces trimmed. An
// apostrophe inside a literal, including one after a doubled quote or in a literal never closed,
// is kept. A line left empty appends nothing.
TEST(CodeLoading, CommentCutRespectsLiterals) {
    const std::pair<const char*, const char*> cases[] = {
        // line, what stays (nullptr: the line is skipped)
        {"MsgBox \"d'\u00e1gua\"", "MsgBox \"d'\u00e1gua\""},
        {"x = 1 ' the count", "x = 1"},
        {"s = \"it's\" & \"x\" 'c", "s = \"it's\" & \"x\""},
        {"s = \"a\"\"b'c\" ' note", "s = \"a\"\"b'c\""},
        {"   y = 2   ", "y = 2"},
        {"    ' indented comment", nullptr},
        {"     ", nullptr},
        {"s = \"never closed ' here", "s = \"never closed ' here"},
    };
    VbsSup sup;
    for (const auto& [line, kept] : cases) {
        QString text = QStringLiteral("prev");
        sup.PgmTxJun(1, text, QString::fromUtf8(line));
        EXPECT_EQ(text, kept ? "prev\r\n" + QString::fromUtf8(kept) : "prev") << line;
    }
    // basFxState().quote is still empty afterwards.
    EXPECT_EQ(basFxState().quote, QString()); // the scanner's setting is left alone
    QString text;
    // Mode 0 keeps the comment; into empty text the first line goes without a separator, and an
    // empty line then adds only CR LF.
    sup.PgmTxJun(0, text, QStringLiteral("x = 1 ' c"));
    sup.PgmTxJun(0, text, QString());
    EXPECT_EQ(text, QStringLiteral("x = 1 ' c\r\n"));
}

TEST(CodeLoading, FilesAreReadAndAlwaysClosed) {
    shtest::Bound b;
    zvtest::TempDir tmp;
    const int freeBefore = FreeFile();
    QString text;
    int ok = 0;
    // Windows-1252 with CR LF; its last line is a comment.
    b.sup.PgmLer(zvtest::dataPath(QStringLiteral("script/definition.vbs")), 1, text, ok);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(text, QString::fromUtf8("Dim pasta\r\nFunction Sauda(nome)\r\n"
                                      "Sauda = \"Ol\u00e1, \" & nome & \"! d'\u00e1gua\"\r\n"
                                      "End Function"));
    // An unchanged FreeFile shows that the file number was given back.
    EXPECT_EQ(FreeFile(), freeBefore);
    b.code(text);
    EXPECT_EQ(b.text("Sauda(\"Ana\")"), QString::fromUtf8("Ol\u00e1, Ana! d'\u00e1gua"));

    // A missing file and a folder both give ok 0 and empty text, and neither leaves a file number
    // taken.
    for (const QString& path : {tmp.path(QStringLiteral("missing.vbs")), tmp.path()}) {
        b.sup.PgmLer(path, 1, text, ok);
        EXPECT_EQ(ok, 0);
        EXPECT_EQ(text, QString());
        EXPECT_EQ(FreeFile(), freeBefore);
    }
}

TEST(CodeLoading, LineArrays) {
    shtest::Bound b;
    int ok = 0;
    // Element 0 is never loaded, so an array with only that element is still a success.
    b.sup.PgmRegArr(1, {QStringLiteral("element 0 is never code")}, ok);
    EXPECT_EQ(ok, 1);
    b.sup.PgmRegArr(1, {"no code", "Function Um() ' one", "  Um = 1", "End Function"}, ok);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(b.text("Um()"), QStringLiteral("1"));
    QString names;
    int count = 0;
    b.code(QStringLiteral("Sub C(p, q)\r\nEnd Sub"));
    // ConFxRegTx gives the procedure names in the order they were loaded, joined by commas, with
    // their count.
    b.sup.ConFxRegTx(names, count);
    EXPECT_EQ(names, QStringLiteral("Um,C"));
    EXPECT_EQ(count, 2);
}

// Code that does not compile adds nothing; code whose global statements fail keeps its
// procedures. Both give ok 0, and the engine's error tells them apart, with the line.
TEST(CodeLoading, CodeThatDoesNotCompileAndCodeThatFailsAsItRuns) {
    shtest::Bound b;
    int ok = 1;
    b.sup.PgmRegArr(1, {QString(), "Function Um()", "Um = 1", "End Function", "Sub Falta("}, ok);
    EXPECT_EQ(ok, 0);
    const vbs::ScriptErrorInfo& e = b.form->engine->error();
    EXPECT_TRUE(e.compileError());
    // The error line matches the array index of "Sub Falta(", and Um was not added.
    EXPECT_EQ(e.line, 4);
    EXPECT_EQ(b.sup.PgmFxTip(QStringLiteral("Um")), QStringLiteral("?"));

    b.sup.PgmRegArr(1,
                    {QString(), "x = 1", "Set o = CreateObject(\"ZelVyn.Nenhum\")", "x = 2",
                     "Function Um()", "Um = x", "End Function"},
                    ok);
    EXPECT_EQ(ok, 0);
    EXPECT_FALSE(e.compileError());
    EXPECT_EQ(e.number, 429);
    EXPECT_EQ(e.line, 2);
    EXPECT_EQ(b.text("Um()"), QStringLiteral("1"));
}

} // namespace
