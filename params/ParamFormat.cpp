/*
 * Builds the fixed texts that writers put in parameter files, and escapes values so that the line
 * reader gives them back unchanged. escapeRun makes the chr$ escape that escapeBreaks and
 * escapeValue share. readAlone, readLines and entryReadsBack run the real LineReader over
 * candidate lines, so a caller can check a line before it writes it.
 */
#include "ParamFormat.h"

#include "LineReader.h"
#include "ProcessContext.h"
#include "Text.h"
#include "TxtGlb.h"

#include <array>

namespace zv::parfmt {

namespace {

// Frame lines are this many characters: the quote followed by 79 copies of the style character.
constexpr int kFrameWidth = 80;

// The escape of a run of characters: "chr$(13,10)".
QString escapeRun(QStringView run) {
    QString out = QStringLiteral("chr$(");
    for (qsizetype i = 0; i < run.size(); ++i) {
        if (i) out += u',';
        // Each character becomes its decimal code, so a CR LF run gives chr$(13,10).
        out += QString::number(run[i].unicode());
    }
    return out + u')';
}

// text padded with blanks or cut to width characters.
QString fitted(const QString& text, int width) {
    // Long text is cut rather than left to overflow, so the fields of versionLine keep their
    // columns: fitted("1.2", 6) is "1.2" followed by three blanks.
    return text.size() >= width ? text.left(width) : text + QString(width - text.size(), u' ');
}

// Whether a line begins with "+" after its blanks (the reader then trims it).
bool trimmedByReader(QStringView line) {
    qsizetype a = 0;
    while (a < line.size() && line[a] == u' ')
        ++a;
    return a < line.size() && line[a] == u'+';
}

} // namespace

QString frameLine(QChar c) {
    return u'\'' + QString(kFrameWidth - 1, c);
}

QString headerLine(int n, const QString& text) {
    static const std::array<QString, 5> prefixes{
        QStringLiteral("'Nome       : "), QStringLiteral("'Tipo       : "),
        QStringLiteral("'Data       : "), QStringLiteral("'Versao     : "),
        QStringLiteral("'Descricao  : ")};
    return n >= 1 && n <= 5 ? prefixes[size_t(n - 1)] + text : text;
}

QString zoneHeaderLine(const QString& nameType, const QString& description) {
    return u'#' + escapeBreaks(nameType) + QStringLiteral(" - ") + escapeValue(description, false);
}

QString versionLine(const QString& version, const QString& date) {
    QString line = frameLine(u'-');
    // Each replace removes exactly as many characters as it inserts, so the record keeps the
    // frame's 80 width: 10, 6 and 11 characters over positions 2..28, with dashes after them.
    line.replace(2, 10, QStringLiteral(" Versao : "));
    line.replace(12, 6, fitted(version, 6));
    line.replace(18, 11, fitted(date, 11));
    return line;
}

QString optionLine(const QString& key, const QString& label, const QString& value, int column) {
    const QString k = u'[' + key + u']';
    const QString l = escapeBreaks(label);
    // When key and label together exceed column, the label is not cut but followed by a blank and
    // the key; otherwise padding puts "]" at column, e.g. key "A" (3 characters with brackets) and
    // column 20 pad the label to 17.
    const QString left =
        k.size() + l.size() > column ? l + u' ' + k : fitted(l, column - int(k.size())) + k;
    // The value's escaping depends on the finished left part, because a line starting with "+" has
    // its end trimmed by the reader.
    return left + u'=' + escapeValue(value, trimmedByReader(left));
}

QString escapeBreaks(const QString& text) {
    if (!text.contains(u'\r') && !text.contains(u'\n')) return text;
    QString out;
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype j = i;
        // Consecutive CR and LF characters are gathered into one run, so "a\r\nb" becomes
        // "achr$(13,10)b".
        while (j < text.size() && (text[j] == u'\r' || text[j] == u'\n'))
            ++j;
        if (j > i) {
            out += escapeRun(QStringView(text).sliced(i, j - i));
            i = j;
        } else {
            out += text[i++];
        }
    }
    return out;
}

QString escapeValue(const QString& text, bool trimmedLine) {
    QString out = escapeBreaks(text);
    if (trimmedLine) {
        qsizetype blanks = 0;
        // Only trailing blanks are counted, and they become one escape: "x  " on such a line ends
        // as "xchr$(32,32)", which no longer ends in "+".
        while (blanks < out.size() && out[out.size() - 1 - blanks] == u' ')
            ++blanks;
        if (blanks) {
            const QString run(blanks, u' ');
            out.chop(blanks);
            return out + escapeRun(run);
        }
    }
    // Reached when no blanks were escaped; a final "+" would join the next line, so it becomes
    // chr$(43).
    if (out.endsWith(u'+')) {
        out.chop(1);
        out += escapeRun(u"+");
    }
    return out;
}

bool keyWritable(const QString& key) {
    // Keys made only of blanks are refused; other blanks stay in the key as given.
    if (Trim(key).isEmpty()) return false;
    for (QChar c : key)
        if (c == u'[' || c == u']' || c == u'\r' || c == u'\n') return false;
    return true;
}

bool readAlone(const QString& line, int escapeFlag, TdaReg& record) {
    return readLines(QStringList{line}, escapeFlag, record);
}

bool readLines(const QStringList& lines, int escapeFlag, TdaReg& record) {
    qsizetype next = 0;
    LineReader reader([&](QString& out) {
        // Hands out the given lines in order and then reports the end of input, so a last line
        // that continues leaves the record not Ok.
        if (next >= lines.size()) return false;
        out = lines.at(next++);
        return true;
    });
    reader.setEscapeFlag(escapeFlag);
    reader.readLogical();
    record = reader.record();
    return record.Ok == 1;
}

QString valueReadBack(const QString& value, int escapeFlag) {
    QString v = value;
    // Only flag 1 expands escapes; any other flag returns the value unchanged.
    if (escapeFlag == 1) TxFxEsc(v);
    return v;
}

bool entryReadsBack(const QString& line, int escapeFlag, const QString& chv, const QString& value) {
    TdaReg r;
    // Tip "=" marks an entry; the value is compared with what the reader would give back, so
    // escapes the caller wrote count by their expansion.
    return readAlone(line, escapeFlag, r) && r.Tip == u"=" && r.Chv == chv &&
           r.Val == valueReadBack(value, escapeFlag);
}

QString today() {
    // Takes the date from the current process context's clock.
    return ProcessContext::current().now().date().toString(QStringLiteral("yyyy/MM/dd"));
}

} // namespace zv::parfmt
