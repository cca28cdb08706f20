/*
 * Walks a parameter file's lines once with a LineReader, skipping headerLines, and records each
 * logical line with its physical span, its part (between zones, a zone body or a raw body), its
 * zone and the escape flag in force; zone headers and "##" ends fill the zone list. startOf_ maps
 * each physical line to the logical line that starts there, and entries_ indexes the entry lines
 * of entry zones by their key's name part, in file order. rewrite and insert change text only
 * after the new lines read back in the same place, and keep lines_, startOf_, zones_ and entries_
 * in step; the span helpers then report where zones, bodies and leading text lie.
 */
#include "ParamScan.h"

#include "LineReader.h"
#include "ParamFormat.h"
#include "ParamLine.h"

namespace zv {

// startOf_ has count + 2 slots so physical numbers 1..count index it directly and count + 1 is
// still valid for an insert after the last line; index 0 is unused.
ParamScan::ParamScan(const QStringList& lines, int headerLines)
    : text_(lines), count_(int(lines.size())), headerLines_(headerLines),
      startOf_(size_t(lines.size()) + 2, -1) {
    int pos = 0; // physical lines read so far
    // pos counts the physical lines consumed, so after each read it is the last physical line of
    // the logical line just read.
    LineReader reader([&](QString& line) {
        if (pos >= count_) return false;
        line = text_.at(pos++);
        return true;
    });
    QString skipped;
    // Header lines are read physically, never joined, and the loop stops early when the file is
    // shorter.
    for (int i = 0; i < headerLines && reader.readPhysical(skipped); ++i) {
    }

    const TdaReg& rec = reader.record();
    Part part = Part::Between;
    for (;;) {
        Line line;
        line.first = pos + 1;
        line.part = part;
        // Lines between zones get zone -1; a line inside a zone belongs to the last zone opened.
        line.zone = part == Part::Between ? -1 : int(zones_.size()) - 1;
        line.escapeFlag = reader.escapeFlag();
        if (part == Part::Raw) {
            reader.readRaw();
            if (rec.Ok != 1) {
                if (pos < line.first) break; // the end of the file
                Zone& z = zones_.back();     // a line whose trimmed text is "##"
                // The "##" of a raw zone gets no Line, so startOf_ keeps -1 there and neither
                // rewrite nor insert can land on it.
                z.end = z.endLast = pos;
                part = Part::Between;
                reader.resetEscapes();
                continue;
            }
        } else {
            reader.readLogical();
            // The end of the file, or a continuation that the end cuts off: no line.
            if (rec.Ok != 1) {
                // True when the end cut off a continuation after lines were consumed; placeAt then
                // refuses to append after the last line.
                pendingAtEnd_ = pos >= line.first;
                break;
            }
        }
        line.last = pos;
        line.record = rec;
        const int index = int(lines_.size());
        // Only a logical line's first physical line is mapped; the lines it joined keep -1.
        startOf_[size_t(line.first)] = index;

        // A "#" line between zones opens a zone: its text gives name, type and description, and
        // the description's options are passed to the reader for the body.
        if (part == Part::Between && rec.Tip == u"#") {
            Zone z;
            z.header = line.first;
            z.headerLast = line.last;
            parline::parseZoneHeader(rec.Txt, true, z.name, z.type, z.description);
            int found = 0;
            reader.useZoneOptions(z.description, found);
            zones_.push_back(z);
            line.zone = int(zones_.size()) - 1;
            // Type kZoneZtx makes the body raw; every other type gets a body read in logical
            // lines.
            part = z.type == parline::kZoneZtx ? Part::Raw : Part::Body;
        } else if (part == Part::Body && rec.Tip == u"##") {
            Zone& z = zones_.back();
            z.end = line.first;
            z.endLast = line.last;
            part = Part::Between;
            // The "##" line itself is stored as a body line of the zone it closes, with that
            // zone's escape flag.
            reader.resetEscapes();
        }
        lines_.push_back(std::move(line));
        // Called after the push because addEntry reads the line back by its index.
        addEntry(index);
    }
    // Where a line appended after the last one would be read; placeAt uses it for count + 1.
    endPlace_.part = part;
    endPlace_.zone = part == Part::Between ? -1 : int(zones_.size()) - 1;
    endPlace_.escapeFlag = reader.escapeFlag();
}

namespace {

QString nameKeyOf(const TdaReg& record) {
    QString typePart, namePart;
    // The name part after any "type:" prefix is the index key, so keys differing only in type
    // share one list.
    parline::ParTipVar(record.Chv, typePart, namePart);
    return namePart;
}

} // namespace

void ParamScan::addEntry(int index) {
    const Line& line = lines_[size_t(index)];
    if (!isEntry(line)) return;
    const QString key = nameKeyOf(line.record);
    if (key.isEmpty()) return;
    std::vector<int>& list = entries_[key];
    // In file order: after the entries that begin before it.
    auto at = list.end();
    // Walks back from the end, so lines in file order cost one comparison, while an inserted line
    // goes before entries that now start after it.
    while (at != list.begin() && lines_[size_t(*(at - 1))].first > line.first)
        --at;
    list.insert(at, index);
}

void ParamScan::dropEntry(int index) {
    const Line& line = lines_[size_t(index)];
    if (!isEntry(line)) return;
    const auto it = entries_.find(nameKeyOf(line.record));
    if (it == entries_.end()) return;
    // Removes the index and then drops a list left empty, so lookups never see a key without
    // lines.
    std::erase(*it, index);
    if (it->empty()) entries_.erase(it);
}

ParamScan::Place ParamScan::placeOf(const Line& line) const {
    // A zone header is read between zones (its record names the zone it opens).
    return Place{line.part, line.part == Part::Between ? -1 : line.zone, line.escapeFlag};
}

bool ParamScan::keepsPlace(const TdaReg& record, const Place& place) {
    // Between zones a line must not open a zone; in a body it must not close one; a raw place
    // takes no line at all.
    return place.part == Part::Between ? record.Tip != u"#"
                                       : place.part == Part::Body && record.Tip != u"##";
}

bool ParamScan::readAt(const QString& text, const Place& place, TdaReg& record) {
    return parfmt::readAlone(text, place.escapeFlag, record) && keepsPlace(record, place);
}

bool ParamScan::placeAt(int n, Place& place) const {
    // count + 1 means after the last line: allowed only once the header is complete, not after a
    // cut-off continuation and not inside a raw body.
    if (n == count_ + 1 && count_ >= headerLines_) {
        place = endPlace_;
        return !pendingAtEnd_ && place.part != Part::Raw;
    }
    const Line* line = startingAt(n);
    // Only the start of a logical line outside raw bodies is a place; a continuation line gives
    // false.
    if (!line || line->part == Part::Raw) return false;
    place = placeOf(*line);
    return true;
}

bool ParamScan::rewrite(int first, const QStringList& texts) {
    const Line* old = startingAt(first);
    // The new texts must cover the old span line for line, so no physical line moves.
    if (!old || old->part == Part::Raw || texts.size() != old->last - old->first + 1) return false;
    const Place place = placeOf(*old);
    // A zone header or "##" line cannot be rewritten, since changing it would move the zone
    // boundaries.
    if (!keepsPlace(old->record, place)) return false;
    std::vector<TdaReg> records(size_t(texts.size()));
    // Every new text is read alone first; a single failure refuses the whole rewrite before
    // anything changes.
    for (qsizetype i = 0; i < texts.size(); ++i)
        if (!readAt(texts.at(i), place, records[size_t(i)])) return false;

    const int index = startOf_[size_t(first)];
    // The entry is dropped under its old key before the record changes and added again under the
    // new one.
    dropEntry(index);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const int n = first + int(i);
        text_[n - 1] = texts.at(i);
        int at = index;
        if (i == 0) {
            Line& line = lines_[size_t(index)];
            line.last = first;
            line.record = std::move(records[0]);
        } else {
            at = int(lines_.size());
            lines_.push_back(Line{n, n, place.part, place.zone, place.escapeFlag,
                                  std::move(records[size_t(i)])});
            startOf_[size_t(n)] = at;
        }
        addEntry(at);
    }
    return true;
}

bool ParamScan::insert(int at, const QString& text) {
    Place place;
    TdaReg record;
    // The new line takes the place of the line now at at, so it is read with that place's part and
    // escape flag.
    if (!placeAt(at, place) || !readAt(text, place, record)) return false;
    for (Line& line : lines_) {
        // Every line and zone boundary at or after at moves down one, e.g. inserting at 10 makes a
        // zone ending at 10 end at 11; an unset end of 0 stays 0 because at is at least 1.
        if (line.first >= at) ++line.first;
        if (line.last >= at) ++line.last;
    }
    for (Zone& z : zones_)
        for (int* n : {&z.header, &z.headerLast, &z.end, &z.endLast})
            if (*n >= at) ++*n;
    const int index = int(lines_.size());
    lines_.push_back(Line{at, at, place.part, place.zone, place.escapeFlag, std::move(record)});
    // Inserting into startOf_ shifts later entries along with their lines; text_ is 0-based, hence
    // at - 1.
    startOf_.insert(startOf_.begin() + at, index);
    text_.insert(at - 1, text);
    ++count_;
    addEntry(index);
    return true;
}

bool ParamScan::setHeader(int n, const QString& text) {
    // Only lines inside the header that exist in the file can change; the scan is not redone,
    // since header lines were only read physically.
    if (n < 1 || n > std::min(headerLines_, count_)) return false;
    text_[n - 1] = text;
    return true;
}

QList<int> ParamScan::entryLines(const QString& nameKey) const {
    QList<int> firsts;
    // The first lines are read from lines_ now, so they follow any inserts made since the scan.
    const auto it = entries_.constFind(nameKey);
    if (it != entries_.constEnd())
        for (int index : *it)
            firsts.append(lines_[size_t(index)].first);
    return firsts;
}

const ParamScan::Line* ParamScan::startingAt(int n) const {
    if (n < 1 || n > count_) return nullptr;
    // -1 marks a continuation or a line with no Line of its own, such as a header line or a raw
    // zone's "##".
    const int i = startOf_[size_t(n)];
    return i < 0 ? nullptr : &lines_[size_t(i)];
}

// An entry is a "=" record in the body of an entry-type zone.
bool ParamScan::isEntry(const Line& line) const {
    return line.part == Part::Body && line.record.Tip == u"=" &&
           zones_.at(size_t(line.zone)).type == parline::kZoneIde;
}

const ParamScan::Line* ParamScan::entry(const QString& nameKey) const {
    const auto it = entries_.constFind(nameKey);
    // The front of the list is first in file order, so the first line of a key wins.
    return it == entries_.constEnd() || it->empty() ? nullptr : &lines_[size_t(it->front())];
}

int ParamScan::zone(const QString& name) const {
    for (size_t i = 0; i < zones_.size(); ++i)
        if (zones_[i].name == name) return int(i);
    return -1;
}

int ParamScan::lastNonEmpty(int n) const {
    for (int i = std::min(n, count_); i >= 1; --i)
        if (!text_.at(i - 1).isEmpty()) return i;
    return 0;
}

bool ParamScan::oneLineComment(int n) const {
    const Line* line = startingAt(n);
    // A comment that spans several physical lines does not count.
    return line && line->last == n && line->record.Tip == u"'";
}

void ParamScan::zoneSpan(int z, int& start, int& end) const {
    const Zone& zone = zones_.at(size_t(z));
    const int frame = zone.header - 1;
    // A one-line comment just above the zone header, and past the file header, is the zone's frame
    // and starts the span; a zone without "##" runs to the last line.
    start = frame > headerLines_ && oneLineComment(frame) ? frame : zone.header;
    end = zone.endLast ? zone.endLast : count_;
}

void ParamScan::bodySpan(int z, int& start, int& end) const {
    const Zone& zone = zones_.at(size_t(z));
    start = zone.headerLast + 1;
    if (start <= count_) {
        // The frame under the header belongs to the header block; in a raw body it is a raw
        // line, elsewhere it must be a comment line of its own.
        QString type, key;
        parline::ParTpp(physical(start), type, key);
        const bool raw = zone.type == parline::kZoneZtx;
        if (type == u"'" && (raw || oneLineComment(start))) ++start;
    }
    end = zone.end ? zone.end - 1 : count_;
}

int ParamScan::leadingEnd() const {
    if (zones_.empty()) return lastNonEmpty(count_);
    int start = 0, end = 0;
    zoneSpan(0, start, end);
    return lastNonEmpty(start - 1);
}

} // namespace zv
