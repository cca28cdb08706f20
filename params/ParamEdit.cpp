#include "ParamEdit.h"

#include "FicGlb.h"
#include "FileLayer.h"
#include "ParamFormat.h"
#include "ParamLine.h"
#include "ParamWriter.h"
#include "Text.h"
#include "VbError.h"

namespace zv {

namespace {

// The piece that the reader takes from a physical line, as the offset of its first character
// in the line and its length; continues tells that it ends with "+" (left out of the piece).
struct Piece {
    qsizetype offset = 0;
    qsizetype size = 0;
    bool continues = false;
};

Piece pieceOf(QStringView line) {
    Piece p;
    p.size = line.size();
    qsizetype a = 0;
    while (a < line.size() && line[a] == u' ')
        ++a;
    if (a < line.size() && line[a] == u'+') {
        qsizetype b = line.size();
        while (b > a && line[b - 1] == u' ')
            --b;
        p.offset = a + 1;
        p.size = b - a - 1;
    }
    if (p.size > 0 && line[p.offset + p.size - 1] == u'+') {
        p.continues = true;
        --p.size;
    }
    return p;
}

} // namespace

int ParamEdit::load(const QString& file) {
    release();
    if (const int e = readableFile(file)) return e;
    QByteArray bytes;
    if (const int e = file::readFile(file, bytes)) return file::errorNumber(e, file);
    const TextFormat format = detectFormat(bytes);
    loadLines(file, splitLines(decodeContent(bytes, format)), format, 5);
    return 0;
}

void ParamEdit::loadLines(const QString& name, const QStringList& lines, const TextFormat& format,
                          int headerLines) {
    name_ = name;
    format_ = format;
    scan_ = ParamScan(lines, headerLines);
    loaded_ = true;
}

void ParamEdit::release() {
    loaded_ = false;
    name_.clear();
    format_ = TextFormat{};
    scan_ = ParamScan();
}

QString ParamEdit::indexKey(const QString& key) const {
    const QString k = UCase(Trim(key));
    if (scan_.entry(k)) return k;
    QString typePart, namePart;
    parline::ParTipVar(k, typePart, namePart);
    return scan_.entry(namePart) ? namePart : QString();
}

const ParamScan::Line* ParamEdit::find(const QString& key) const {
    const QString k = indexKey(key);
    return k.isEmpty() ? nullptr : scan_.entry(k);
}

bool ParamEdit::encodable(const QString& text) const {
    bool lost = false;
    encodeText(text, format_.encoding, &lost);
    return !lost;
}

int ParamEdit::take(int at, const QStringList& texts, bool inserted, const QString& chv,
                    const QString& value) {
    // The new entry line must read back as an entry of chv with exactly value where it stands,
    // in the body of an entry zone; the scan takes it only when no other line moves.
    ParamScan::Place place;
    if (!scan_.placeAt(at, place) || place.part != ParamScan::Part::Body ||
        scan_.zones().at(size_t(place.zone)).type != parline::kZoneIde ||
        !parfmt::entryReadsBack(texts.front(), place.escapeFlag, chv, value) ||
        !encodable(texts.front()))
        return err::InvalidCall;
    const bool taken = inserted ? scan_.insert(at, texts.front()) : scan_.rewrite(at, texts);
    return taken ? 0 : err::InvalidCall;
}

int ParamEdit::replace(const ParamScan::Line& entry, const QString& value) {
    // The reader's cut of the joined pieces (escapes not expanded, so that the label stays as
    // written): when it falls in the first line, that line keeps its text up to it.
    QString joined;
    Piece first;
    for (int n = entry.first; n <= entry.last; ++n) {
        const QString line = this->line(n);
        const Piece p = pieceOf(line);
        if (n == entry.first) first = p;
        joined += QStringView(line).sliced(p.offset, p.size);
    }
    QString label, key, rest;
    int32_t column = 0;
    parline::ParPrep(joined, label, key, rest, column);
    if (column == 0) return err::InvalidCall;
    const qsizetype eq = column - 2; // 0-based, in the joined text
    const QString prefix =
        eq < first.size ? line(entry.first).left(first.offset + eq + 1) : joined.left(eq + 1);
    const bool trimmed = first.offset > 0 && eq < first.size;

    // The entry's first line takes the value, the lines joined to it become "". (The key is
    // copied: the change replaces the record that entry holds.)
    QStringList texts(entry.last - entry.first + 1);
    texts[0] = prefix + parfmt::escapeValue(value, trimmed);
    const QString chv = entry.record.Chv;
    return take(entry.first, texts, false, chv, value);
}

int ParamEdit::insertionPoint() const {
    const std::vector<ParamScan::Zone>& zones = scan_.zones();
    for (auto z = zones.rbegin(); z != zones.rend(); ++z)
        if (z->type == parline::kZoneIde && z->end && z->end == z->endLast &&
            Trim(line(z->end)) == u"##")
            return z->end;
    return 0;
}

int ParamEdit::setValue(const QString& key, const QString& value, int mode) {
    if (!loaded_ || !parfmt::keyWritable(key)) return err::InvalidCall;
    if (const ParamScan::Line* entry = find(key)) return replace(*entry, value);

    int at = 0;
    if (mode == 1)
        at = count() + 1;
    else if (mode == 2)
        at = insertionPoint();
    // Nothing to add: the file stays as it is.
    if (at == 0) return 0;
    const QString text = parfmt::kNewLabel + QStringLiteral(" [") + key + QStringLiteral("]=") +
                         parfmt::escapeValue(value, false);
    return take(at, {text}, true, UCase(Trim(key)), value);
}

int ParamEdit::setEvery(const QString& key, const QString& value, int mode) {
    if (!loaded_ || !parfmt::keyWritable(key)) return err::InvalidCall;
    const QString k = indexKey(key);
    if (k.isEmpty()) return setValue(key, value, mode);
    // Replacing keeps the number of lines, so the lines found stay where they are.
    for (int first : scan_.entryLines(k))
        if (const int e = replace(*scan_.startingAt(first), value)) return e;
    return 0;
}

int ParamEdit::remove(const QString& key) {
    if (!loaded_) return err::InvalidCall;
    const ParamScan::Line* entry = find(key);
    if (!entry) return 0;
    const QStringList marks(entry->last - entry->first + 1, parfmt::kDeleted);
    return scan_.rewrite(entry->first, marks) ? 0 : err::InvalidCall;
}

int ParamEdit::setHeader(int n, const QString& text) {
    if (!loaded_ || text.contains(u'\r') || text.contains(u'\n')) return err::InvalidCall;
    const QString old = line(n);
    const qsizetype colon = old.indexOf(u':');
    if (colon < 0) return scan_.setHeader(n, old) ? 0 : err::InvalidCall;
    const QString changed = old.left(colon) + QStringLiteral(": ") + text;
    if (!encodable(changed)) return err::InvalidCall;
    return scan_.setHeader(n, changed) ? 0 : err::InvalidCall;
}

QByteArray ParamEdit::bytes(int mode, bool* lost) const {
    QStringList kept;
    kept.reserve(count());
    for (const QString& line : lines())
        if (mode != 1 || line != parfmt::kDeleted) kept.append(line);
    return encodeLines(kept, format_, lost);
}

int ParamEdit::write(const QString& file, int mode) {
    if (!loaded_) return err::InvalidCall;
    const QString target = Trim(file).isEmpty() ? name_ : file;
    if (!file::validName(target)) return err::BadFileNameOrNumber;
    if (pathKind(target) == PathKind::Other) return err::PathFileAccess;
    int made = 0;
    DirCriPath(target, made);
    bool lost = false;
    const QByteArray data = bytes(mode, &lost);
    if (lost) return err::InvalidCall;
    if (const int e = file::replaceFile(target, data)) return file::errorNumber(e, target);
    release();
    return 0;
}

} // namespace zv
