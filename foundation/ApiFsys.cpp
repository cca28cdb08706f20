/*
 * Answers folder and drive queries from the current process context. The Windows, system and
 * temporary folders come straight from it, and the drives are the entries of its mount table,
 * reread on each query using the module state's block-device folder. DrvTip turns a drive value
 * into a root with DrvLet and into a mount point with mountOfRoot, then compares that with each
 * mounted entry. DrvLst instead walks every entry and filters by the code DrvTipTx gives for the
 * entry's kind. DrvTmpPsq builds on DirTmp and, in mode "V", first checks the folder with a test
 * file that it creates and deletes.
 */
#include "ApiFsys.h"

#include "FicGlb.h"
#include "ModuleState.h"
#include "MountTable.h"
#include "ProcessContext.h"
#include "Text.h"
#include "TxtGlb.h"
#include "VbError.h"

namespace zv {

namespace {

std::vector<MountedDrive> drives() {
    // Called anew by each query rather than kept, so every query works from the table as it is
    // read at that moment.
    return readMountTable(ProcessContext::current().mountTableFile(),
                          apiFsysState().sysBlockFolder);
}

// The mount point a drive root stands for.
QString mountOfRoot(const QString& root) {
    const QString sep = ficSep();
    // A lone separator or "/" is the file-system root and keeps its slash. Any other root loses
    // one trailing separator: DrvLet(3), "C:" plus separator, gives "C:", and "/media/cdrom/"
    // gives "/media/cdrom", the form compared with mount points.
    if (root == sep || root == QLatin1String("/")) return QStringLiteral("/");
    QString m = root;
    if (m.endsWith(sep)) m.chop(sep.size());
    return m;
}

} // namespace

ApiFsysState& apiFsysState() {
    // One instance shared by every caller in the module; apiFsysReset resets it.
    return moduleState<ApiFsysState>();
}

void apiFsysReset() {
    resetModuleState<ApiFsysState>();
}

QString DirSisWin() {
    return ProcessContext::current().windowsFolder();
}

QString DirSisSys() {
    return ProcessContext::current().systemFolder();
}

void DirSis(QString& winDir, QString& sysDir) {
    winDir = DirSisWin();
    sysDir = DirSisSys();
}

QString DirTmp() {
    return FicPathJun(ProcessContext::current().tempFolder(), QString());
}

QString DrvLet(const Variant& drive) {
    const QString sep = ficSep();
    QString root;
    if (drive.isNumber()) {
        const double n = drive.numericValue();
        // Only whole numbers from 1 to 26 get a letter: 3 gives "C:", while 2.5 or 27 leave root
        // empty, so the separator alone is returned.
        if (n >= 1 && n <= 26 && n == double(int(n))) root = QChar(u'A' + int(n) - 1) + u':';
    } else {
        root = TxCnv(drive);
        // A single letter such as "c" becomes "c:"; longer texts such as mount points stay as
        // given.
        if (root.size() == 1 && root[0].isLetter()) root += u':';
    }
    if (!root.endsWith(sep)) root += sep;
    return root;
}

void DrvTip(const Variant& drive, int& type, QString& text) {
    const QString mount = mountOfRoot(DrvLet(drive));
    // Stays 1 when no entry's mount point matches. The loop does not stop at a match, so when
    // several entries match, the last one decides.
    type = 1;
    for (const MountedDrive& d : drives()) {
        if (d.mountPoint != mount) continue;
        switch (d.kind) {
        case DriveKind::Removable:
            type = 2;
            break;
        case DriveKind::Fixed:
            type = 3;
            break;
        case DriveKind::Remote:
            type = 4;
            break;
        case DriveKind::CdRom:
            type = 5;
            break;
        case DriveKind::RamDisk:
            type = 6;
            break;
        // Any other kind gives 0, which the text table below writes as "?".
        default:
            type = 0;
            break;
        }
    }
    switch (type) {
    case 0:
        text = QStringLiteral("?");
        break;
    case 1:
        text = QStringLiteral("Inválido");
        break;
    case 2:
        text = QStringLiteral("Amovivél");
        break;
    case 3:
        text = QStringLiteral("Fixo");
        break;
    case 4:
        text = QStringLiteral("Remoto");
        break;
    case 5:
        text = QStringLiteral("CD-ROM");
        break;
    case 6:
        text = QStringLiteral("RAM Disk");
        break;
    default:
        type = -1;
        text = QStringLiteral("???");
        break;
    }
}

void DrvTipTx(int driveType, QString& code, QString& text) {
    switch (driveType) {
    case 1:
        code = QStringLiteral("A");
        text = QStringLiteral("Amovivel");
        break;
    case 2:
        code = QStringLiteral("F");
        text = QStringLiteral("Fixed");
        break;
    case 3:
        code = QStringLiteral("R");
        text = QStringLiteral("Remoto");
        break;
    case 4:
        code = QStringLiteral("CD");
        text = QStringLiteral("CD-Rom");
        break;
    case 5:
        code = QStringLiteral("RAM");
        text = QStringLiteral("RAM Disk");
        break;
    default:
        code = QStringLiteral("?");
        text = QStringLiteral("Desconhecido");
        break;
    }
}

void DrvLst(QString& list, const QString& filter) {
    list = QString();
    static const QStringList single{QStringLiteral("A"), QStringLiteral("F"), QStringLiteral("R"),
                                    QStringLiteral("CD"), QStringLiteral("RAM")};
    for (const MountedDrive& d : drives()) {
        QString code, text;
        // The kind's integer value is read as a file-system-object type number, so filters compare
        // against the codes of that numbering.
        DrvTipTx(int(d.kind), code, text);
        bool keep;
        // The comparison is case-sensitive: "F" keeps only entries coded "F", "HD" keeps "F" and
        // "R", and "", "f" or any other text keeps every entry.
        if (single.contains(filter))
            keep = code == filter;
        else if (filter == QLatin1String("HD"))
            keep = code == QLatin1String("F") || code == QLatin1String("R");
        else
            keep = true;
        // Entries are joined in mount-table order, with "," placed only between them.
        if (keep) TxJun(list, QStringLiteral(","), Variant(d.mountPoint));
    }
}

void DrvTmpPsq(const QString& mode, QString& drive, QString& dir) {
    drive = QString();
    dir = QString();
    // Temporary files have one place here, whatever drive holds it: the temp folder (TMPDIR,
    // else /tmp). A folder "Tmp" is never made at a drive's root, nor anything at the root of
    // the file system (a temp folder that is the root counts as none).
    const QString tmp = DirTmp();
    if (tmp.isEmpty() || tmp == QLatin1String("/") || tmp == ficSep()) return;
    // Mode is trimmed and upper-cased first, so " v " also asks for the check.
    if (UCase(Trim(mode)) == QLatin1String("V")) {
        const QString probe = FicPathJun(tmp, QStringLiteral("Tmp.xxx"));
        int ok = 0;
        // FicCriTst may create the missing folders and the probe file; ok 0 means it could not,
        // and both outputs stay "".
        FicCriTst(probe, ok);
        if (!ok) return;
        int res = 0;
        // The probe is removed again, and a folder where it cannot be deleted also gives no
        // result.
        FicEli(probe, res);
        if (res != 0) return;
    }
    drive = mountPointOf(drives(), tmp);
    dir = tmp;
}

} // namespace zv
