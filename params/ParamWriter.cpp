/*
 * Writes a parameter file line by line into a file::Replacement and follows what it writes as the
 * zone walk would read it. open picks the format (given, detected from the old file, or the
 * default) and writes a BOM when the format asks for one; line encodes each physical line and
 * passes it to follow; close adds the final line end and commits or abandons. Call open before any
 * line; error_ keeps the first failure, and from then on writeBytes and line write nothing. follow
 * keeps place_, escapeFlag_, pending_ and zone_, which the betweenZones, inZone and inEntryZone
 * checks read.
 */
#include "ParamWriter.h"

#include "LineReader.h"
#include "ParamFormat.h"
#include "ParamLine.h"
#include "Text.h"
#include "VbError.h"

#include <cerrno>
#include <sys/stat.h>

namespace zv {

namespace {

// follow skips the first five physical lines written, as the header, whatever they hold.
constexpr int kHeaderLines = 5;

} // namespace

// stat follows links, and any stat failure, not only a missing entry, counts as Missing.
PathKind pathKind(const QString& path) {
    struct stat st {};
    if (::stat(file::nativeName(path).constData(), &st) != 0) return PathKind::Missing;
    return S_ISREG(st.st_mode) ? PathKind::Regular : PathKind::Other;
}

// Checks in order: the name, what stands at the path (a folder or device gives 75 without being
// opened), then a real open for reading, whose failure number comes from errorNumber.
int readableFile(const QString& path) {
    if (Trim(path).isEmpty() || !file::validName(path)) return err::BadFileNameOrNumber;
    switch (pathKind(path)) {
    case PathKind::Missing:
        return file::errorNumber(ENOENT, path);
    case PathKind::Other:
        return err::PathFileAccess;
    case PathKind::Regular:
        break;
    }
    file::Fd fd;
    if (const int e = file::openRead(file::nativeName(path), fd)) return file::errorNumber(e, path);
    return 0;
}

// Checks the name, and that the target is not a folder or device, before it reads anything. With
// no format given, a target that cannot be read keeps the default format.
int ParamWriter::open(const TextFormat* format) {
    if (!file::validName(target_)) {
        fail(err::BadFileNameOrNumber);
        return error_;
    }
    const PathKind kind = pathKind(target_);
    if (kind == PathKind::Other) {
        fail(err::PathFileAccess);
        return error_;
    }
    if (format) {
        format_ = *format;
    } else if (kind == PathKind::Regular) {
        QByteArray old;
        if (file::readFile(target_, old) == 0) format_ = detectFormat(old);
    }
    // A new file ends with a line end whatever the one it replaces did.
    if (!format) format_.endsWithNewline = true;
    if (const int e = out_.open()) {
        fail(file::errorNumber(e, target_));
        return error_;
    }
    // The BOM goes first, ahead of any line, and only while no failure is recorded.
    if (format_.bom) writeBytes(QByteArray("\xEF\xBB\xBF", 3));
    return error_;
}

void ParamWriter::fail(int number) {
    if (error_ == 0) error_ = number;
}

void ParamWriter::writeBytes(const QByteArray& bytes) {
    if (error_) return;
    if (const int e = out_.write(bytes)) fail(file::errorNumber(e, target_));
}

// An empty text still writes one empty line. Each line's end is written before the next line, not
// after its own, so the last line's end is left to close. Example: "a" then "b" gives "a", then LF
// + "b".
void ParamWriter::line(const QString& text) {
    const QStringList parts = text.isEmpty() ? QStringList{QString()} : splitLines(text);
    for (const QString& part : parts) {
        if (error_) return;
        bool lost = false;
        QByteArray bytes;
        if (lineEndDue_) bytes = encodeText(lineEndText(format_.lineEnd), format_.encoding);
        bytes += encodeText(part, format_.encoding, &lost);
        // A character the encoding cannot hold fails the file with 5, and nothing of that line is
        // written, not even the pending line end.
        if (lost) {
            fail(err::InvalidCall);
            return;
        }
        writeBytes(bytes);
        lineEndDue_ = true;
        follow(part);
    }
}

bool ParamWriter::inEntryZone() const {
    return place_ == Place::Body && pending_.isEmpty() && zone_.type == parline::kZoneIde;
}

// The header is counted by physical lines, and so are the lines after it.
void ParamWriter::follow(const QString& line) {
    // The first five lines are the header, read whole whatever they hold.
    if (++linesWritten_ <= kHeaderLines) return;
    // In a raw body there are no logical lines or escapes: only a line whose trimmed text is "##"
    // ends it.
    if (place_ == Place::Raw) {
        if (Trim(line) == u"##") {
            place_ = Place::Between;
            escapeFlag_ = 1;
        }
        return;
    }
    pending_.append(line);
    TdaReg record;
    // The lines stay in pending_ until readLines finds a whole logical line (a final "+"
    // continues).
    if (!parfmt::readLines(pending_, escapeFlag_, record)) return;
    pending_.clear();
    // A "#" is a zone header only between zones, and "##" ends a zone only in a body.
    // useZoneOptions strips the options from z.description and gives the escape flag of the body.
    if (place_ == Place::Between && record.Tip == u"#") {
        // A zone header: its options set the escapes of its body.
        Zone z;
        parline::parseZoneHeader(record.Txt, true, z.name, z.type, z.description);
        LineReader reader;
        int found = 0;
        reader.useZoneOptions(z.description, found);
        escapeFlag_ = reader.escapeFlag();
        place_ = z.type == parline::kZoneZtx ? Place::Raw : Place::Body;
        zone_ = std::move(z);
        ++zonesOpened_;
    } else if (place_ == Place::Body && record.Tip == u"##") {
        place_ = Place::Between;
        escapeFlag_ = 1;
    }
}

// Recording 5 first makes a later close return that error instead of committing.
void ParamWriter::abandon() {
    fail(err::InvalidCall);
    out_.abandon();
}

// The final line end is written only when at least one line was written. Any failure, including
// one in that last write, abandons the temporary file instead of committing it.
int ParamWriter::close() {
    if (lineEndDue_ && format_.endsWithNewline)
        writeBytes(encodeText(lineEndText(format_.lineEnd), format_.encoding));
    if (error_) {
        out_.abandon();
        return error_;
    }
    if (const int e = out_.commit()) fail(file::errorNumber(e, target_));
    return error_;
}

} // namespace zv
