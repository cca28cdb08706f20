// FicGlb: creating folders and listing a folder.

#include "FicGlb.h"

#include "FileAttributes.h"
#include "ProcessContext.h"
#include "Text.h"
#include "TxtGlb.h"
#include "VbError.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>

namespace zv {

namespace {

// A network path ("//server/share/..."): Linux reads it as a local path (its two separators
// fold into one), so a folder made for it would land on the local disk.
bool networkPath(const QString& dir) {
    const QString sep = ficSep();
    return dir.startsWith(sep + sep);
}

} // namespace

void DirCri(const QString& dir, int& res) {
    if (dir.isEmpty() || networkPath(dir)) {
        res = err::PathNotFound;
        return;
    }
    if (::mkdir(QFile::encodeName(dir).constData(), 0777) == 0) {
        res = 0;
        return;
    }
    const int e = errno;
    // As the language's MkDir: an existing folder (or file) is an access error, a missing
    // folder on the way "path not found".
    if (e == EEXIST)
        res = err::PathFileAccess;
    else if (e == ENOENT)
        res = err::PathNotFound;
    else
        res = vbErrorFromErrno(e, false, true);
}

void DirCriNiv(const QString& dir, int& res) {
    // No level of a network path is made here: not its server and share, and not the folders
    // below them, which would be made on the local disk.
    if (networkPath(dir)) {
        res = err::PathNotFound;
        return;
    }
    const QString sep = ficSep();
    QStringList levels;
    int count = 0;
    TxArrSep(dir, sep, levels, count);
    // A path from the root starts there, not in the current folder.
    QString cur = dir.startsWith(sep) ? sep : QString();
    res = 0;
    for (int i = 1; i <= count; ++i) {
        const QString next = FicPathJun(cur, levels[i]);
        DirCri(next, res);
        cur = next;
    }
}

void DirCriPath(const QString& file, int& res) {
    QString dir, name;
    FicPathDirNom(file, dir, name);
    int isDir = 0;
    FicTipDir(dir, isDir);
    if (isDir)
        res = 0;
    else
        DirCriNiv(dir, res);
}

void DirLstRec(const QString& kinds, int attr, const QString& dir, const QString& pattern,
               QStringList& list, QList<int>& attrs, int& count, int& res) {
    count = 0;
    res = 0;
    list = QStringList{QString()};
    attrs = QList<int>{0};
    int search = attr;
    if (kinds.contains(u'D')) search |= kAttrFolder;

    // The search names a folder and a pattern for the names in it.
    const QString spec = FicPathJun(dir, pattern);
    const qsizetype slash = spec.lastIndexOf(u'/');
    const QString folder =
        slash < 0 ? QStringLiteral(".") : (slash == 0 ? QStringLiteral("/") : spec.left(slash));
    const QString namePattern = slash < 0 ? spec : spec.mid(slash + 1);

    EventPump& pump = ProcessContext::current().pump();
    const EventPump::BusyToken busy = pump.busy();
    DIR* d = ::opendir(QFile::encodeName(folder).constData());
    pump.pump();
    if (!d) {
        const int e = errno;
        res = e == ENOENT || e == ENOTDIR ? err::PathNotFound : vbErrorFromErrno(e, false, true);
        return;
    }
    // "*" and "?" are ordinary characters of a Linux name: an entry named exactly as the
    // pattern is written is that entry alone.
    const bool wildcards = namePattern.contains(u'*') || namePattern.contains(u'?');
    QStringList names;
    while (dirent* entry = ::readdir(d)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name == QLatin1String(".") || name == QLatin1String("..")) continue;
        if (wildcards && name == namePattern) {
            names = QStringList{name};
            break;
        }
        if (ficNameMatches(name, namePattern)) names << name;
    }
    ::closedir(d);
    // The folder's own order means nothing on Linux: by name, without regard to case.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const QString ua = UCase(a), ub = UCase(b);
        return ua != ub ? ua < ub : a < b;
    });

    for (const QString& name : names) {
        pump.pump();
        int a = 0;
        QString type;
        FicTipAtr(folder == QLatin1String("/") ? u'/' + name : folder + u'/' + name, a, type);
        if (a < 0) continue;
        // Hidden, system and folder entries only when the search asks for them.
        if (a & (kAttrHidden | kAttrSystem | kAttrFolder) & ~search) continue;
        if (!kinds.contains(type)) continue;
        ++count;
        list << name;
        attrs << a;
    }
}

void DirLst(const QString& kinds, const QString& dir, const QString& pattern, QStringList& list,
            int& count, int& res) {
    QList<int> attrs;
    DirLstRec(kinds, kAttrReadOnly | kAttrHidden | kAttrSystem, dir, pattern, list, attrs, count,
              res);
}

} // namespace zv
