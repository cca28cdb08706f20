/*
 * Turns script text into a flat token vector in one left-to-right pass. scan dispatches on the
 * current character and hands literals and names to the lex* helpers, while peek, atLineEnd and
 * newline keep pos_, line_ and lineStart_ in step so every token gets a line and a zero-based
 * column. Each token built through make takes over the pending blank flag, so spaceBefore tells
 * whether whitespace or a line continuation came right before it. Errors raised while scanning are
 * caught in tokenize and become a final LexError token, so the caller always gets a vector ending
 * with End.
 */
#include "Lexer.h"

#include "Convert.h"
#include "DateTime.h"
#include "SyntaxError.h"
#include "Text.h"

#include <QHash>
#include <cmath>
#include <cstdint>
#include <string>

namespace zv::vbs {

namespace {

// Longest name accepted, for plain identifiers and for [bracketed] ones alike; one character more
// raises IdentifierTooLong.
constexpr int kMaxIdentifierLength = 255;

// Built once on first use. Keys are upper case, so lookups must go through foldName. No key is
// longer than eight characters, which lexIdentifier relies on to skip the lookup for longer names.
// REM is not a key: scan recognises it as an identifier at statement start.
const QHash<QString, Tok>& keywordTable() {
    static const QHash<QString, Tok> table = {
        {QStringLiteral("AND"), Tok::KwAnd},
        {QStringLiteral("BYREF"), Tok::KwByRef},
        {QStringLiteral("BYVAL"), Tok::KwByVal},
        {QStringLiteral("CALL"), Tok::KwCall},
        {QStringLiteral("CASE"), Tok::KwCase},
        {QStringLiteral("CLASS"), Tok::KwClass},
        {QStringLiteral("CONST"), Tok::KwConst},
        {QStringLiteral("DIM"), Tok::KwDim},
        {QStringLiteral("DO"), Tok::KwDo},
        {QStringLiteral("EACH"), Tok::KwEach},
        {QStringLiteral("ELSE"), Tok::KwElse},
        {QStringLiteral("ELSEIF"), Tok::KwElseIf},
        {QStringLiteral("EMPTY"), Tok::KwEmpty},
        {QStringLiteral("END"), Tok::KwEnd},
        {QStringLiteral("EQV"), Tok::KwEqv},
        {QStringLiteral("ERASE"), Tok::KwErase},
        {QStringLiteral("ERROR"), Tok::KwError},
        {QStringLiteral("EXIT"), Tok::KwExit},
        {QStringLiteral("EXPLICIT"), Tok::KwExplicit},
        {QStringLiteral("FALSE"), Tok::KwFalse},
        {QStringLiteral("FOR"), Tok::KwFor},
        {QStringLiteral("FUNCTION"), Tok::KwFunction},
        {QStringLiteral("GET"), Tok::KwGet},
        {QStringLiteral("GOTO"), Tok::KwGoTo},
        {QStringLiteral("IF"), Tok::KwIf},
        {QStringLiteral("IMP"), Tok::KwImp},
        {QStringLiteral("IN"), Tok::KwIn},
        {QStringLiteral("IS"), Tok::KwIs},
        {QStringLiteral("LET"), Tok::KwLet},
        {QStringLiteral("LOOP"), Tok::KwLoop},
        {QStringLiteral("ME"), Tok::KwMe},
        {QStringLiteral("MOD"), Tok::KwMod},
        {QStringLiteral("NEW"), Tok::KwNew},
        {QStringLiteral("NEXT"), Tok::KwNext},
        {QStringLiteral("NOT"), Tok::KwNot},
        {QStringLiteral("NOTHING"), Tok::KwNothing},
        {QStringLiteral("NULL"), Tok::KwNull},
        {QStringLiteral("ON"), Tok::KwOn},
        {QStringLiteral("OPTION"), Tok::KwOption},
        {QStringLiteral("OR"), Tok::KwOr},
        {QStringLiteral("PRESERVE"), Tok::KwPreserve},
        {QStringLiteral("PRIVATE"), Tok::KwPrivate},
        {QStringLiteral("PROPERTY"), Tok::KwProperty},
        {QStringLiteral("PUBLIC"), Tok::KwPublic},
        {QStringLiteral("REDIM"), Tok::KwReDim},
        {QStringLiteral("RESUME"), Tok::KwResume},
        {QStringLiteral("SELECT"), Tok::KwSelect},
        {QStringLiteral("SET"), Tok::KwSet},
        {QStringLiteral("STEP"), Tok::KwStep},
        {QStringLiteral("STOP"), Tok::KwStop},
        {QStringLiteral("SUB"), Tok::KwSub},
        {QStringLiteral("THEN"), Tok::KwThen},
        {QStringLiteral("TO"), Tok::KwTo},
        {QStringLiteral("TRUE"), Tok::KwTrue},
        {QStringLiteral("UNTIL"), Tok::KwUntil},
        {QStringLiteral("WEND"), Tok::KwWend},
        {QStringLiteral("WHILE"), Tok::KwWhile},
        {QStringLiteral("WITH"), Tok::KwWith},
        {QStringLiteral("XOR"), Tok::KwXor},
    };
    return table;
}

// Only '0' to '9'; unlike QChar::isDigit it rejects digits of other scripts, so they never start
// or extend a number.
bool isAsciiDigit(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Letters of the Windows-1252 repertoire start and continue names.
bool isNameLetter(QChar c) {
    // ASCII letters pass without a lookup; a non-ASCII character must be a Unicode letter for
    // which charToCp1252 gives a non-negative code.
    char16_t u = c.unicode();
    if ((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z')) return true;
    return u >= 0x80 && c.isLetter() && charToCp1252(c) >= 0;
}

// Digits and '_' may continue a name but not start it, because scan only enters lexIdentifier on
// isNameLetter.
bool isNameChar(QChar c) {
    return isNameLetter(c) || isAsciiDigit(c) || c == u'_';
}

// Reads "m/d/yyyy", "m/d/yy", "yyyy-mm-dd" and an optional "h:mm[:ss] [AM|PM]" (or a time
// alone): the US order of the language's date literals. Throws VbError(5) for impossible dates.
std::optional<double> parseDateLiteral(const QString& body) {
    // Returns nullopt for a malformed body; lexDate treats that the same as a thrown VbError.
    QString t = body.trimmed();
    if (t.isEmpty()) return std::nullopt;
    DateParts p;
    bool hasDate = false;
    QString timePart = t;
    // Only the text before the first blank can be a date. When it holds no '/' or '-', the whole
    // body, blanks included, is read as a time, e.g. "10:30 PM".
    qsizetype blank = t.indexOf(u' ');
    QString datePart = blank < 0 ? t : t.left(blank);
    if (datePart.contains(u'/') || datePart.contains(u'-')) {
        // A slash wins when both separators occur, so "1/2-3" splits on '/' into two parts and is
        // refused.
        QChar sep = datePart.contains(u'/') ? u'/' : u'-';
        QStringList parts = datePart.split(sep);
        if (parts.size() != 3) return std::nullopt;
        bool ok1 = false, ok2 = false, ok3 = false;
        int a = parts[0].toInt(&ok1), b = parts[1].toInt(&ok2), c = parts[2].toInt(&ok3);
        if (!ok1 || !ok2 || !ok3) return std::nullopt;
        // A four-character first part selects year-month-day; any other length means
        // month/day/year.
        if (parts[0].size() == 4) { // yyyy-mm-dd
            p.year = a;
            p.month = b;
            p.day = c;
        } else {
            p.month = a;
            p.day = b;
            p.year = c;
            // Two-digit years pivot at 30: 29 becomes 2029 and 30 becomes 1930. A last part of
            // three or more characters is taken as written.
            if (parts[2].size() <= 2) p.year += c < 30 ? 2000 : 1900;
        }
        hasDate = true;
        // With a date present, the time is whatever follows the first blank, trimmed.
        timePart = blank < 0 ? QString() : t.mid(blank + 1).trimmed();
    }
    if (!timePart.isEmpty()) {
        QString tp = timePart.toUpper();
        int add = 0;
        bool ampm = false;
        // An AM/PM suffix, with or without a blank before it, is stripped and remembered; PM adds
        // 12 hours further down.
        if (tp.endsWith(QStringLiteral("AM")) || tp.endsWith(QStringLiteral("PM"))) {
            ampm = true;
            add = tp.endsWith(QStringLiteral("PM")) ? 12 : 0;
            tp.chop(2);
            tp = tp.trimmed();
        }
        QStringList hms = tp.split(u':');
        if (hms.size() < 1 || hms.size() > 3) return std::nullopt;
        int vals[3] = {0, 0, 0};
        for (qsizetype i = 0; i < hms.size(); ++i) {
            bool ok = false;
            vals[i] = hms[i].toInt(&ok);
            if (!ok) return std::nullopt;
        }
        // A bare number is not a time: "5" is refused, while "5 PM" is accepted.
        if (hms.size() == 1 && !ampm) return std::nullopt;
        if (ampm) {
            // With AM/PM the hour must be 1 to 12. The value 12 wraps to 0 before the offset is
            // added, so 12 AM is hour 0, 12 PM is 12 and 1 PM is 13.
            if (vals[0] < 1 || vals[0] > 12) return std::nullopt;
            vals[0] = vals[0] % 12 + add;
        }
        p.hour = vals[0];
        p.minute = vals[1];
        p.second = vals[2];
    }
    // A time alone is combined with the fixed day set below.
    if (!hasDate) {
        p.year = 1899;
        p.month = 12;
        p.day = 30;
    }
    return dateSerialOf(p);
}

} // namespace

// Counts every Tok at or after KwAnd in enumeration order as a keyword, so keywords must stay
// contiguous from KwAnd onward.
bool isKeyword(Tok t) {
    return t >= Tok::KwAnd;
}

// These keywords also serve as plain names: the parser's isNameToken and canStartStatement accept
// them where an identifier may stand, so a variable may be called Step.
bool isContextualKeyword(Tok t) {
    switch (t) {
    case Tok::KwError:
    case Tok::KwExplicit:
    case Tok::KwStep:
    case Tok::KwProperty:
    case Tok::KwGet:
    case Tok::KwPreserve:
        return true;
    default:
        return false;
    }
}

// lexRadix also uses this for octal digits and rejects results of 8 or more itself.
int hexDigit(QChar c) {
    char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') return u - u'0';
    if (u >= u'a' && u <= u'f') return u - u'a' + 10;
    if (u >= u'A' && u <= u'F') return u - u'A' + 10;
    return -1;
}

// Every keyword lookup and the REM test go through this, so changing it changes which spellings
// count as keywords.
QString foldName(const QString& name) {
    return UCase(name);
}

// Keeps a reference to text, so the QString must outlive the Lexer and its tokenize call.
Lexer::Lexer(const QString& text) : text_(text) {}

// Past the end this yields a null QChar, which none of the character tests here accept, so
// look-ahead needs no bounds check of its own.
QChar Lexer::peek(qsizetype ahead) const {
    qsizetype at = pos_ + ahead;
    return at < text_.size() ? text_[at] : QChar();
}

// The end of text counts as a line end, so loops scanning for a terminator stop there too.
bool Lexer::atLineEnd(qsizetype at) const {
    return at >= text_.size() || text_[at] == u'\n' || text_[at] == u'\r';
}

// A CR LF pair counts as one line end, and so does a lone CR or LF. Columns restart from
// lineStart_, which then points at the next line's first character.
void Lexer::newline() {
    // pos_ is at a line end character.
    if (text_[pos_] == u'\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == u'\n') ++pos_;
    ++pos_;
    ++line_;
    lineStart_ = pos_;
}

// Leaves pos_ on the line end itself, so scan still emits the Newline token for it.
void Lexer::skipToLineEnd() {
    while (!atLineEnd(pos_))
        ++pos_;
}

// " _" followed only by blanks up to the line end continues the statement on the next line.
bool Lexer::tryContinuation() {
    // Starts one past the '_' and skips only spaces and tabs.
    qsizetype at = pos_ + 1;
    while (at < text_.size() && (text_[at] == u' ' || text_[at] == u'\t'))
        ++at;
    // A '_' that is the last thing in the text, or that is followed by anything but blanks, is no
    // continuation, and scan reports an invalid character.
    if (at >= text_.size() || !atLineEnd(at)) return false;
    pos_ = at;
    // Consumes the line end without emitting a Newline, which is what joins the two lines into one
    // statement.
    if (pos_ < text_.size()) newline();
    return true;
}

// Hands the pending blank flag to this token and clears it, so only the first token after
// whitespace is marked.
Token Lexer::make(Tok kind, int col) {
    Token t;
    t.kind = kind;
    t.line = line_;
    t.column = col;
    t.spaceBefore = spaceBeforeNext_;
    spaceBeforeNext_ = false;
    return t;
}

// True at the start of the text and after a line end, ':', Then or Else; this decides whether an
// identifier REM starts a comment.
bool Lexer::atStatementStart() const {
    if (out_.empty()) return true;
    Tok k = out_.back().kind;
    return k == Tok::Newline || k == Tok::Colon || k == Tok::KwThen || k == Tok::KwElse;
}

// A SyntaxErrorException stops scanning at once. The tokens made so far are kept, followed by a
// LexError that carries the error number in value and the description in text, and then End.
// Parser::peekTok raises that error again only when the parser reaches the token.
std::vector<Token> Lexer::tokenize() {
    try {
        scan();
    } catch (const SyntaxErrorException& e) {
        Token t;
        t.kind = Tok::LexError;
        t.line = e.error.line;
        t.column = e.error.column;
        t.text = e.error.description;
        t.value = Variant(int32_t(e.error.number));
        out_.push_back(std::move(t));
    }
    out_.push_back(make(Tok::End, column()));
    // Moves out_ away, so a Lexer hands out its tokens only once.
    return std::move(out_);
}

// Dispatches on the current character. Each case either consumes it or calls a helper that moves
// pos_ past a whole token.
void Lexer::scan() {
    while (pos_ < text_.size()) {
        QChar c = text_[pos_];
        int col = column();
        switch (c.unicode()) {
        case u' ':
        case u'\t':
        case u'\f':
        case u'\v':
        // A no-break space (U+00A0) counts as a blank, like space and tab.
        case 0xA0:
            ++pos_;
            spaceBeforeNext_ = true;
            continue;
        case u'\r':
        case u'\n':
            out_.push_back(make(Tok::Newline, col));
            newline();
            continue;
        // A ' comment runs to the line end. The line end itself is left for the next iteration to
        // emit as Newline.
        case u'\'':
            skipToLineEnd();
            continue;
        case u':':
            out_.push_back(make(Tok::Colon, col));
            ++pos_;
            continue;
        case u'"':
            out_.push_back(lexString());
            continue;
        case u'#':
            out_.push_back(lexDate());
            continue;
        case u'[':
            out_.push_back(lexBracketed());
            continue;
        // '_' gets here only when it does not follow name characters, because lexIdentifier
        // consumes underscores inside names: "x _" continues the line, while "x_" is one name.
        case u'_':
            if (tryContinuation()) {
                spaceBeforeNext_ = true;
                continue;
            }
            raiseSyntax(cerr::InvalidCharacter, line_, col);
        case u'&':
            // &H needs a hex digit right after it and &O needs a decimal digit. Otherwise '&' is
            // the concatenation operator, so "&H" alone yields Amp followed by the name H.
            if ((peek(1) == u'h' || peek(1) == u'H') && hexDigit(peek(2)) >= 0) {
                out_.push_back(lexRadix());
                continue;
            }
            if ((peek(1) == u'o' || peek(1) == u'O') && isAsciiDigit(peek(2))) {
                out_.push_back(lexRadix());
                continue;
            }
            out_.push_back(make(Tok::Amp, col));
            ++pos_;
            continue;
        case u'.':
            // A dot followed by a digit starts a number such as .5; any other dot is member
            // access.
            if (isAsciiDigit(peek(1))) {
                out_.push_back(lexNumber());
                continue;
            }
            out_.push_back(make(Tok::Dot, col));
            ++pos_;
            continue;
        case u'(':
            out_.push_back(make(Tok::LParen, col));
            ++pos_;
            continue;
        case u')':
            out_.push_back(make(Tok::RParen, col));
            ++pos_;
            continue;
        case u',':
            out_.push_back(make(Tok::Comma, col));
            ++pos_;
            continue;
        case u'+':
            out_.push_back(make(Tok::Plus, col));
            ++pos_;
            continue;
        case u'-':
            out_.push_back(make(Tok::Minus, col));
            ++pos_;
            continue;
        case u'*':
            out_.push_back(make(Tok::Star, col));
            ++pos_;
            continue;
        case u'/':
            out_.push_back(make(Tok::Slash, col));
            ++pos_;
            continue;
        case u'\\':
            out_.push_back(make(Tok::Backslash, col));
            ++pos_;
            continue;
        case u'^':
            out_.push_back(make(Tok::Caret, col));
            ++pos_;
            continue;
        // =< and => are accepted as spellings of <= and >=, just as >< is of <>.
        case u'=':
            if (peek(1) == u'<') {
                out_.push_back(make(Tok::Le, col));
                pos_ += 2;
            } else if (peek(1) == u'>') {
                out_.push_back(make(Tok::Ge, col));
                pos_ += 2;
            } else {
                out_.push_back(make(Tok::Eq, col));
                ++pos_;
            }
            continue;
        case u'<':
            if (peek(1) == u'=') {
                out_.push_back(make(Tok::Le, col));
                pos_ += 2;
            } else if (peek(1) == u'>') {
                out_.push_back(make(Tok::Ne, col));
                pos_ += 2;
            } else {
                out_.push_back(make(Tok::Lt, col));
                ++pos_;
            }
            continue;
        case u'>':
            if (peek(1) == u'=') {
                out_.push_back(make(Tok::Ge, col));
                pos_ += 2;
            } else if (peek(1) == u'<') {
                out_.push_back(make(Tok::Ne, col));
                pos_ += 2;
            } else {
                out_.push_back(make(Tok::Gt, col));
                ++pos_;
            }
            continue;
        default:
            break;
        }
        // Only ASCII digits start a number.
        if (isAsciiDigit(c)) {
            out_.push_back(lexNumber());
            continue;
        }
        if (isNameLetter(c)) {
            Token t = lexIdentifier();
            // REM is compared only after a full identifier is read, so "Remark" stays a name. It
            // also counts only at statement start, so in "x = Rem" Rem is an identifier.
            if (t.kind == Tok::Ident && t.text.size() == 3 &&
                foldName(t.text) == QLatin1String("REM") && atStatementStart()) {
                skipToLineEnd();
                continue;
            }
            out_.push_back(std::move(t));
            continue;
        }
        raiseSyntax(cerr::InvalidCharacter, line_, col);
    }
}

// Gathers the literal's ASCII characters into digits for readDecimal. The token's type depends on
// whether a point or exponent was seen and on the size of the value.
Token Lexer::lexNumber() {
    int col = column();
    qsizetype start = pos_;
    std::string digits;
    bool isReal = false;
    while (isAsciiDigit(peek()))
        digits.push_back(char(text_[pos_++].unicode()));
    // A point belongs to the number only before a digit or before a non-letter; "1.x" stops at 1
    // and leaves the point for a Dot token.
    if (peek() == u'.' && isAsciiDigit(peek(1))) {
        isReal = true;
        digits.push_back('.');
        ++pos_;
        while (isAsciiDigit(peek()))
            digits.push_back(char(text_[pos_++].unicode()));
    } else if (peek() == u'.' && !isNameLetter(peek(1))) {
        // "1." is a Double.
        isReal = true;
        // The point is consumed but not copied into digits; isReal alone records it.
        ++pos_;
    }
    // An e or E becomes an exponent only when a digit, or a sign and then a digit, follows.
    // Otherwise the letter is left for the check below, which refuses it.
    if ((peek() == u'e' || peek() == u'E') &&
        (isAsciiDigit(peek(1)) ||
         ((peek(1) == u'+' || peek(1) == u'-') && isAsciiDigit(peek(2))))) {
        isReal = true;
        digits.push_back('e');
        ++pos_;
        if (peek() == u'+' || peek() == u'-') digits.push_back(char(text_[pos_++].unicode()));
        while (isAsciiDigit(peek()))
            digits.push_back(char(text_[pos_++].unicode()));
    }
    // A letter or '_' stuck to the number is refused, e.g. "12abc", and the error points at that
    // character's column.
    if (isNameLetter(peek()) || peek() == u'_')
        raiseSyntax(cerr::ExpectedEndOfStatement, line_, column());
    Q_UNUSED(start);
    double d = 0;
    // Any result of readDecimal other than Ok raises InvalidNumber at the literal's first column.
    if (readDecimal(digits, d) != DecimalRead::Ok) raiseSyntax(cerr::InvalidNumber, line_, col);
    Token t = make(Tok::Number, col);
    // Whole numbers get the narrowest type: 32767 is an Integer, 32768 a Long and 3000000000 a
    // Double. Anything with a point or exponent stays Double, even 2.0. No sign is ever part of
    // digits, so d is never negative.
    if (!isReal && d <= 32767)
        t.value = Variant(int16_t(d));
    else if (!isReal && d <= 2147483647.0)
        t.value = Variant(int32_t(d));
    else
        t.value = Variant(d);
    return t;
}

// &Hxx and &Oxx literals: up to 4 hex digits (or an octal value up to &O177777) are a 16-bit
// value, so &HFFFF is -1; longer forms and those with a trailing "&" are a 32-bit value
// (&HFFFF& is 65535, &HFFFFFFFF& is -1). Either is an Integer when it fits 16 bits.
Token Lexer::lexRadix() {
    int col = column();
    pos_ += 1; // "&"
    // The letter after '&' picks the base; scan has already checked that a valid first digit
    // follows it.
    bool hex = text_[pos_].toUpper() == u'H';
    ++pos_;
    uint64_t value = 0;
    int count = 0;
    int base = hex ? 16 : 8;
    while (pos_ < text_.size()) {
        int d = hexDigit(text_[pos_]);
        // A digit of 8 or more ends an octal literal, so "&O78" lexes as 7 followed by the number
        // 8.
        if (d < 0 || d >= base) break;
        value = value * uint64_t(base) + uint64_t(d);
        // The value is refused as soon as a digit pushes it above 0xFFFFFFFF; leading zeros alone
        // never do.
        if (value > 0xFFFFFFFFull) raiseSyntax(cerr::InvalidNumber, line_, col);
        ++count;
        ++pos_;
    }
    bool longSuffix = false;
    // A trailing '&' marks a 32-bit literal and is consumed.
    if (peek() == u'&') {
        longSuffix = true;
        ++pos_;
    }
    // A letter right after the digits starts the next token: "&h01or&h02".
    Token t = make(Tok::Number, col);
    // Hex with five or more digits never wraps, even when small: &H0FFFF is 65535, a Long, while
    // &HFFFF is -1. Octal wraps on its value alone.
    bool wraps16 = !longSuffix && value <= 0xFFFF && (hex ? count <= 4 : true);
    int32_t v = wraps16 ? int32_t(int16_t(uint16_t(value))) : int32_t(uint32_t(value));
    if (v >= INT16_MIN && v <= INT16_MAX)
        t.value = Variant(int16_t(v));
    else
        t.value = Variant(v);
    return t;
}

// An unterminated string is reported at the opening quote, since strings cannot span lines.
Token Lexer::lexString() {
    int col = column();
    int line = line_;
    ++pos_;
    QString s;
    for (;;) {
        if (atLineEnd(pos_)) raiseSyntax(cerr::UnterminatedString, line, col);
        QChar c = text_[pos_];
        if (c == u'"') {
            // A doubled quote inside the string stands for one quote character: "a""b" gives a"b.
            if (peek(1) == u'"') {
                s.append(u'"');
                pos_ += 2;
                continue;
            }
            ++pos_;
            break;
        }
        s.append(c);
        ++pos_;
    }
    Token t = make(Tok::String, col);
    t.text = std::move(s);
    return t;
}

// Looks for the closing '#' on the same line; without one, an invalid character is reported at the
// opening '#'.
Token Lexer::lexDate() {
    int col = column();
    qsizetype start = pos_ + 1;
    qsizetype at = start;
    while (!atLineEnd(at) && text_[at] != u'#')
        ++at;
    if (atLineEnd(at)) raiseSyntax(cerr::InvalidCharacter, line_, col);
    QString body = text_.mid(start, at - start);
    std::optional<double> serial;
    // Impossible dates, thrown as VbError, are folded into the same failure as malformed ones, so
    // both become a syntax error at the '#'.
    try {
        serial = parseDateLiteral(body);
    } catch (const VbError&) {
        serial.reset();
    }
    if (!serial) raiseSyntax(cerr::SyntaxError, line_, col);
    pos_ = at + 1;
    Token t = make(Tok::Date, col);
    t.value = Variant::date(*serial);
    return t;
}

// Reads the longest run of name characters; the length check comes before any keyword lookup.
Token Lexer::lexIdentifier() {
    int col = column();
    qsizetype start = pos_;
    while (pos_ < text_.size() && isNameChar(text_[pos_]))
        ++pos_;
    if (pos_ - start > kMaxIdentifierLength) raiseSyntax(cerr::IdentifierTooLong, line_, col);
    QString name = text_.mid(start, pos_ - start);
    Token t = make(Tok::Ident, col);
    // Names longer than eight characters cannot be keywords, so the fold and the hash lookup are
    // skipped for them. The token keeps the name as written; a keyword match changes only its
    // kind.
    if (name.size() <= 8) {
        auto it = keywordTable().constFind(foldName(name));
        if (it != keywordTable().constEnd()) t.kind = it.value();
    }
    t.text = std::move(name);
    return t;
}

// Everything between [ and ] is taken as written, with no case folding and no keyword lookup, so
// [End] is a name. The text leaves out the brackets and may be empty.
Token Lexer::lexBracketed() {
    int col = column();
    qsizetype start = pos_ + 1;
    qsizetype at = start;
    while (!atLineEnd(at) && text_[at] != u']')
        ++at;
    // A missing ']' is reported at the column of the line end, not at the '['.
    if (atLineEnd(at)) raiseSyntax(cerr::ExpectedRBracket, line_, int(at - lineStart_));
    if (at - start > kMaxIdentifierLength) raiseSyntax(cerr::IdentifierTooLong, line_, col);
    Token t = make(Tok::Ident, col);
    t.text = text_.mid(start, at - start);
    pos_ = at + 1;
    return t;
}

} // namespace zv::vbs
