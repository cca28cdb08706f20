#pragma once
// Splits script text into tokens: case-blind keywords, names (also [bracketed]), numbers with
// the language's literal typing, strings with "" escapes, #date# literals, operators, line ends
// and ":" separators. Comments (' and Rem) are dropped; " _" at a line end joins two lines.
// The first lexical error ends the tokens with a Tok::LexError token (see Token.h).

#include "Token.h"

#include <QString>
#include <vector>

namespace zv::vbs {

class Lexer {
public:
    explicit Lexer(const QString& text);

    // Every token of the text, ending with Tok::End (after a Tok::LexError at the first
    // lexical error).
    std::vector<Token> tokenize();

private:
    void scan();
    QChar peek(qsizetype ahead = 0) const;
    bool atLineEnd(qsizetype at) const;
    int column() const { return int(pos_ - lineStart_); }
    void newline();
    void skipToLineEnd();
    bool tryContinuation();
    Token make(Tok kind, int col);
    Token lexNumber();
    Token lexRadix();
    Token lexString();
    Token lexDate();
    Token lexIdentifier();
    Token lexBracketed();
    bool atStatementStart() const;

    const QString& text_;
    qsizetype pos_ = 0;
    qsizetype lineStart_ = 0;
    int line_ = 1;
    bool spaceBeforeNext_ = false;
    std::vector<Token> out_;
};

// The case-blind key of a name (Windows-1252 upper case).
QString foldName(const QString& name);
// The value of a hexadecimal digit (either case), -1 for any other character.
int hexDigit(QChar c);

} // namespace zv::vbs
