// The lexer: literal values and subtypes, names, comments, line continuation and positions.

#include "Lexer.h"
#include "SyntaxError.h"
#include "VbsTestSupport.h"

#include <gtest/gtest.h>

using namespace zv;
using namespace zv::vbs;
using vbstest::CompileErrorCase;

namespace {

std::vector<Token> lex(const char* text) {
    return Lexer(QString::fromUtf8(text)).tokenize();
}

// The lexical error that ends the tokens (0 for none).
int lexError(const char* text, int* line = nullptr, int* column = nullptr) {
    // The last token ends the stream, so a lexical error, when there is one, is the token just
    // before it, and its value holds the error number.
    const std::vector<Token> t = lex(text);
    if (t.size() < 2 || t[t.size() - 2].kind != Tok::LexError) return 0;
    const Token& e = t[t.size() - 2];
    if (line) *line = e.line;
    if (column) *column = e.column;
    return e.value.rawLong();
}

struct NumberCase {
    const char* text;
    int varType;
    double value;
};

class NumberLiterals : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberLiterals, HaveTheLanguagesTyping) {
    const NumberCase& c = GetParam();
    auto tokens = lex(c.text);
    // A lone number lexes to two tokens: the number and the end of the text.
    ASSERT_EQ(tokens.size(), 2u) << c.text;
    ASSERT_EQ(tokens[0].kind, Tok::Number) << c.text;
    EXPECT_EQ(tokens[0].value.varType(), c.varType) << c.text;
    EXPECT_DOUBLE_EQ(tokens[0].value.numericValue(), c.value) << c.text;
}

// Decimal literals take the smallest type that holds them: 32767 stays Integer, 32768 becomes Long
// and 2147483648 Double. Hex and octal ones wrap at 16 or 32 bits: &HFFFF and &O177777 are Integer
// -1, &H10000 is Long 65536, while a trailing & stops the 16-bit wrap, so &HFFFF& is Long 65535.
const NumberCase kNumbers[] = {
    {"0", vbInteger, 0},
    {"32767", vbInteger, 32767},
    {"32768", vbLong, 32768},
    {"2147483647", vbLong, 2147483647.0},
    {"2147483648", vbDouble, 2147483648.0},
    {"1.5", vbDouble, 1.5},
    {".25", vbDouble, 0.25},
    {"1E3", vbDouble, 1000},
    {"1.5e-3", vbDouble, 0.0015},
    {"&H0", vbInteger, 0},
    {"&H7FFF", vbInteger, 32767},
    {"&HFFFF", vbInteger, -1},
    {"&h8000", vbInteger, -32768},
    {"&H10000", vbLong, 65536},
    {"&HFFFFFFFF", vbInteger, -1},
    {"&HFF&", vbInteger, 255},
    {"&HFFFF&", vbLong, 65535},
    {"&O17", vbInteger, 15},
    {"&O177777", vbInteger, -1},
};

INSTANTIATE_TEST_SUITE_P(Table, NumberLiterals, ::testing::ValuesIn(kNumbers));

TEST(Lexer, StringsDoubleTheirQuotes) {
    // Tokens are x, =, the first string, & and the empty string, so the strings sit at 2 and 4.
    auto t = lex("x = \"say \"\"hi\"\"\" & \"\"");
    ASSERT_EQ(t[2].kind, Tok::String);
    EXPECT_EQ(t[2].text, QStringLiteral("say \"hi\""));
    EXPECT_EQ(t[4].kind, Tok::String);
    EXPECT_TRUE(t[4].text.isEmpty());
}

TEST(Lexer, DateLiteralsAreUsOrder) {
    // Literals are read month first, so #1/2/2003# is 2 January; toText then shows it as
    // 02/01/2003.
    auto t = lex("#1/2/2003# #2003-01-02# #1/2/2003 13:30:15# #3:00 PM#");
    ASSERT_EQ(t[0].kind, Tok::Date);
    EXPECT_EQ(toText(t[0].value), QStringLiteral("02/01/2003"));
    EXPECT_EQ(toText(t[1].value), QStringLiteral("02/01/2003"));
    EXPECT_EQ(toText(t[2].value), QStringLiteral("02/01/2003 13:30:15"));
    EXPECT_EQ(toText(t[3].value), QStringLiteral("15:00:00"));
    // Month 13 does not exist, so the literal is a syntax error.
    EXPECT_EQ(lexError("x = #13/45/2003#"), cerr::SyntaxError);
}

TEST(Lexer, KeywordsAreCaseBlindAndNamesKeepTheirSpelling) {
    // A bracketed name becomes one identifier with its spaces and without the brackets.
    auto t = lex("iF MyName tHeN [two words] End");
    EXPECT_EQ(t[0].kind, Tok::KwIf);
    EXPECT_EQ(t[1].kind, Tok::Ident);
    EXPECT_EQ(t[1].text, QStringLiteral("MyName"));
    EXPECT_EQ(t[2].kind, Tok::KwThen);
    EXPECT_EQ(t[3].kind, Tok::Ident);
    EXPECT_EQ(t[3].text, QStringLiteral("two words"));
    EXPECT_EQ(foldName(QStringLiteral("ação")), QStringLiteral("AÇÃO"));
}

TEST(Lexer, CommentsAndContinuation) {
    auto t = lex("a = 1 ' comment\nRem whole line\nb = 2 : Rem after colon\nc = 3 + _\n  4");
    QStringList kinds;
    for (const auto& tok : t)
        kinds << QString::number(int(tok.kind));
    // a = 1 NL NL b = 2 : NL c = 3 + 4 END
    ASSERT_EQ(t.size(), 16u);
    EXPECT_EQ(t[3].kind, Tok::Newline);
    EXPECT_EQ(t[4].kind, Tok::Newline);
    EXPECT_EQ(t[8].kind, Tok::Colon);
    EXPECT_EQ(t[14].kind, Tok::Number);
    EXPECT_EQ(t[14].line, 5); // the continued line keeps its own position
    EXPECT_EQ(t[14].column, 2);
}

TEST(Lexer, OperatorsOfTwoCharacters) {
    // Each comparison operator is accepted in both orders of its two characters.
    auto t = lex("<= =< >= => <> ><");
    EXPECT_EQ(t[0].kind, Tok::Le);
    EXPECT_EQ(t[1].kind, Tok::Le);
    EXPECT_EQ(t[2].kind, Tok::Ge);
    EXPECT_EQ(t[3].kind, Tok::Ge);
    EXPECT_EQ(t[4].kind, Tok::Ne);
    EXPECT_EQ(t[5].kind, Tok::Ne);
}

TEST(Lexer, BlankBeforeADotIsRecorded) {
    // Tokens are a . b . c, so the dots sit at 1 and 3; only the second has a blank before it.
    auto t = lex("a.b .c");
    EXPECT_FALSE(t[1].spaceBefore);
    EXPECT_TRUE(t[3].spaceBefore);
}

class LexErrors : public ::testing::TestWithParam<CompileErrorCase> {};

TEST_P(LexErrors, HaveTheirPosition) {
    const CompileErrorCase& c = GetParam();
    int line = 0, column = 0;
    EXPECT_EQ(lexError(c.code, &line, &column), c.number) << c.code;
    EXPECT_EQ(line, c.line) << c.code;
    EXPECT_EQ(column, c.column) << c.code;
}

// Columns are 0-based: the unterminated quote in "x = \"open" is at 4, a string cannot run past
// its line, an underscore not ending a line is invalid at 6, a missing ] is reported at the end of
// the line (9), nine hex digits exceed 32 bits, and an unclosed date fails at its #.
const CompileErrorCase kLexErrors[] = {
    {"x = \"open", cerr::UnterminatedString, 1, 4},
    {"x = 1\ny = \"a\ncd\"", cerr::UnterminatedString, 2, 4},
    {"x = $", cerr::InvalidCharacter, 1, 4},
    {"x = a _ b", cerr::InvalidCharacter, 1, 6},
    {"x = [open", cerr::ExpectedRBracket, 1, 9},
    {"x = &HFFFFFFFFF", cerr::InvalidNumber, 1, 4},
    {"x = 1E999", cerr::InvalidNumber, 1, 4},
    {"x = #1/2/2003", cerr::InvalidCharacter, 1, 4},
};

INSTANTIATE_TEST_SUITE_P(Table, LexErrors, ::testing::ValuesIn(kLexErrors));

} // namespace
