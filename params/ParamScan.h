#pragma once
// The physical lines of a parameter file seen through the reader's own rules: which physical
// lines each logical line joins, where each zone's header and end stand, and which line holds
// each entry key. The editing and zone-copy operations work on physical lines and ask this
// scan where the reader cuts, so that they change or copy exactly what the reader reads.
//
// The rules are the zone walk's: the header lines are taken whole; between zones logical lines
// are read with escapes on until a zone header ("#"); a zone's body is read with the escapes its
// options allow until a logical line of type "##" (a raw "ZTX" body: physical lines until one
// whose trimmed text is "##"). A continuation cut by the end of the file is no line.
//
// An edit session changes the lines through the scan (rewrite, insert, setHeader), which
// updates what it knows about the lines changed and leaves the rest as it is: a change costs
// the same whatever the file's size. It takes only changes that leave every other line where
// the reader reads it: each new line a whole logical line of its own that neither opens nor
// ends a zone (nor continues), in a zone read as logical lines.

#include "TdaReg.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace zv {

class ParamScan {
public:
    // Where a line stands.
    enum class Part { Between, Body, Raw };

    struct Line {
        int first = 0; // its physical lines first..last (1-based)
        int last = 0;
        Part part = Part::Between;
        int zone = -1;      // the zone whose header or body holds it (-1 between zones)
        int escapeFlag = 1; // the escape flag it was read with
        TdaReg record;      // what the reader made of it
    };

    struct Zone {
        int header = 0; // the physical lines of its header line
        int headerLast = 0;
        int end = 0; // the physical lines of its end line; 0 when the file ends first
        int endLast = 0;
        QString name; // upper case
        QString type; // "IDE", "TX" or "ZTX"
        QString description;
    };

    // Where a logical line is read: between zones, or in the body of zone (its index).
    struct Place {
        Part part = Part::Between;
        int zone = -1;
        int escapeFlag = 1;
    };

    ParamScan() = default;
    // lines holds the physical lines 1..n at positions 0..n-1; the first headerLines of them
    // are the file's header.
    ParamScan(const QStringList& lines, int headerLines);

    int count() const { return count_; }
    // The physical lines 1..count at 0..count-1.
    const QStringList& text() const { return text_; }
    const std::vector<Zone>& zones() const { return zones_; }

    // The logical line that begins at physical line n; nullptr when none does (a header line,
    // a continuation piece, a zone end of a raw body, a line past the end).
    const Line* startingAt(int n) const;
    // Whether line is an entry the zone walk reads: an entry line in the body of an entry zone
    // (text and raw zones, and the lines between zones, hold no entries).
    bool isEntry(const Line& line) const;
    // The first entry whose key, without its "type:" prefix, is nameKey (upper case, trimmed);
    // nullptr when none.
    const Line* entry(const QString& nameKey) const;
    // The first physical line of every entry of nameKey, in file order.
    QList<int> entryLines(const QString& nameKey) const;
    // Where a logical line that began at physical line n (1..count+1) would be read: false
    // when no logical line begins there (a header line, a continuation piece, the end of a
    // file that ends inside a continuation) or there is a raw body there.
    bool placeAt(int n, Place& place) const;

    // The logical line that begins at physical line first becomes texts (one for each of its
    // physical lines), each a logical line of its own read where it stood. False, and nothing
    // changes, when that would move any other line: a text that continues, or opens or ends a
    // zone, or the old line did.
    bool rewrite(int first, const QStringList& texts);
    // Inserts text as physical line at (1..count+1), where a logical line begins, under the
    // same conditions; the lines from there on move down by one.
    bool insert(int at, const QString& text);
    // Header line n (1..the header's lines) becomes text.
    bool setHeader(int n, const QString& text);
    // The first zone named name (compared exactly); -1 when none.
    int zone(const QString& name) const;
    // Physical line n (1..count); "" outside.
    QString physical(int n) const { return n >= 1 && n <= count_ ? text_.at(n - 1) : QString(); }
    // The last physical line at or before n that is not ""; 0 when none.
    int lastNonEmpty(int n) const;

    // The physical lines of a zone from its frame line (the one-line comment before its header,
    // when there is one) through its end line (or the last line).
    void zoneSpan(int z, int& start, int& end) const;
    // The physical lines of a zone's body: after its header and the one-line comment that
    // frames it, up to the line before its end.
    void bodySpan(int z, int& start, int& end) const;
    // The last line of the file's leading part (header and what precedes the first zone's
    // frame line), trailing empty lines left out; the whole file when it has no zone.
    int leadingEnd() const;

private:
    bool oneLineComment(int n) const;
    // The place of the logical line stored at lines_[index].
    Place placeOf(const Line& line) const;
    // Whether a line of this record, read at place, leaves the place as it was.
    static bool keepsPlace(const TdaReg& record, const Place& place);
    // What the reader makes of text read alone at place; false when it continues or changes
    // the place.
    static bool readAt(const QString& text, const Place& place, TdaReg& record);
    // Adds lines_[index] to the key index when it is an entry, or takes it out.
    void addEntry(int index);
    void dropEntry(int index);

    QStringList text_;
    int count_ = 0;
    int headerLines_ = 0;
    std::vector<Line> lines_; // in the order they were found or made, not in file order
    std::vector<Zone> zones_;
    std::vector<int> startOf_; // physical line -> index in lines_, -1 when none begins there
    // Key name part -> the indexes in lines_ of its entries, in file order.
    QHash<QString, std::vector<int>> entries_;
    // Where the file's end stands; pendingAtEnd: the last lines continue a logical line that
    // the end cuts off.
    Place endPlace_;
    bool pendingAtEnd_ = false;
};

} // namespace zv
