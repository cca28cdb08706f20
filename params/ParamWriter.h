#pragma once
// One parameter file written front to back. Its lines go to a temporary file beside the target
// (the file layer's Replacement), and only closing puts the whole new file in the target's
// place: a failure at any point keeps the old file as it was and leaves no temporary file.
//
// The first failure sticks: later lines are not written, and close abandons the file and
// returns that failure.
//
// The writer follows its lines as the zone walk will read them (logical lines, zone headers
// with their options, zone ends, raw bodies), so that the writers above it can check that what
// they wrote reads back as what they meant: a zone where they opened one, no zone where they
// wrote text, an entry inside an entry zone.
//
// Results: 0, or the run-time error number: 5 a line the file's encoding cannot hold or a
// refused line, 52 a name the system cannot use, 61 disk full or file too large, 70 no
// permission, 75 a target that is a folder, a device or a pipe, 76 a missing folder.

#include "Encoding.h"
#include "FileLayer.h"

#include <QString>
#include <QStringList>

namespace zv {

// What stands at a path (links followed): nothing, a regular file, or anything else (a
// folder, a device, a pipe, a socket). Asks the file system only; never opens the path.
enum class PathKind { Missing, Regular, Other };
PathKind pathKind(const QString& path);
// 0 when path names a regular file that this process can open for reading; else the run-time
// error a read of it meets: 52 a name the system cannot use ("" included), 53 or 76 a missing
// file or folder, 70 no permission, 75 a folder, a device or a pipe (never opened).
int readableFile(const QString& path);

class ParamWriter {
public:
    explicit ParamWriter(const QString& target) : target_(target), out_(target) {}
    ParamWriter(const ParamWriter&) = delete;
    ParamWriter& operator=(const ParamWriter&) = delete;

    // Starts the file. The format is the one given, else the target's own when it is a file,
    // else UTF-8 with LF.
    int open(const TextFormat* format);
    const QString& target() const { return target_; }
    const TextFormat& format() const { return format_; }
    // 0 while nothing failed, else the first failure.
    int error() const { return error_; }
    // Records a failure (the first one sticks).
    void fail(int number);

    // Writes one line; a text holding line ends is written as the lines it holds.
    void line(const QString& text);
    // The escape flag of the zone being written: 1, or what the options of the last zone
    // header written set (back to 1 after a zone end).
    int escapeFlag() const { return escapeFlag_; }

    // Where a read of the lines written so far stands: between zones or in a zone's body, with
    // no logical line left open by a final "+" (a raw body has none).
    bool betweenZones() const { return place_ == Place::Between && pending_.isEmpty(); }
    bool inZone() const { return place_ != Place::Between && pending_.isEmpty(); }
    // In the body of an entry zone, where an entry line is read as an entry.
    bool inEntryZone() const;
    // The zones opened so far, and the last one as the reader reads its header.
    struct Zone {
        QString name;
        QString type;
        QString description; // without its options

        bool operator==(const Zone&) const = default;
    };
    int zonesOpened() const { return zonesOpened_; }
    const Zone& zone() const { return zone_; }

    // Puts the file in the target's place (abandons it after a failure).
    int close();
    // Gives the file up: the target stays as it was, and close puts nothing in place.
    void abandon();

private:
    enum class Place { Between, Body, Raw };

    void writeBytes(const QByteArray& bytes);
    // Follows one physical line written.
    void follow(const QString& line);

    QString target_;
    file::Replacement out_;
    TextFormat format_;
    int error_ = 0;
    bool lineEndDue_ = false;
    int escapeFlag_ = 1;
    int linesWritten_ = 0;
    Place place_ = Place::Between;
    QStringList pending_; // the lines of a logical line that continues
    int zonesOpened_ = 0;
    Zone zone_;
};

} // namespace zv
