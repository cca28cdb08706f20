// Logs on Linux files: a file at the lock path that the log did not
// make, a log that may be appended to but not read, and where the default logs land.

#include "AppSvcTestSupport.h"
#include "FileLayer.h"
#include "ScopedProcessContext.h"
#include "SupLogReg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zv;
using namespace Qt::Literals::StringLiterals;

namespace {

const Variant kOne(int16_t(1));

struct FileState {
    QByteArray content;
    struct stat st {};
};

FileState stateOf(const QString& path) {
    FileState s;
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) s.content = f.readAll();
    ::lstat(file::nativeName(path).constData(), &s.st);
    return s;
}

// The same file, with the same content, permissions and modification time.
bool unchanged(const FileState& a, const FileState& b) {
    return a.content == b.content && a.st.st_ino == b.st.st_ino && a.st.st_mode == b.st.st_mode &&
           a.st.st_mtim.tv_sec == b.st.st_mtim.tv_sec &&
           a.st.st_mtim.tv_nsec == b.st.st_mtim.tv_nsec;
}

class SeamsLog : public zvtest::HeadlessTest {};

} // namespace

TEST_F(SeamsLog, AFileAtTheLockPathThatTheLogDidNotMakeIsLockedAsItStands) {
    for (const QByteArray& content : {QByteArray("dados que não são um lock\n"), QByteArray()}) {
        SCOPED_TRACE(content.toStdString());
        const QString lck = temp.write(u"Dados.lck"_s, content);
        ASSERT_TRUE(QFile::setPermissions(lck, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ReadGroup));
        const struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, file::nativeName(lck).constData(), old, 0), 0);
        const FileState before = stateOf(lck);

        SupLogReg log;
        log.PrpGrp(u"DAD"_s, u"Dados"_s, temp.path(u"Dados.txt"_s), kOne, kOne);
        log.CmpRtx(u"registo"_s);
        int ok = 0;
        log.cmpReg(u"DAD"_s, ok);
        EXPECT_EQ(ok, 1); // the log is written...
        EXPECT_EQ(temp.read(u"Dados.txt"_s), "registo\n");
        EXPECT_TRUE(unchanged(stateOf(lck), before)); // ...and the file stays as it was
        EXPECT_TRUE(log.GrpLpz(u"DAD"_s, 0));
        EXPECT_FALSE(QFile::exists(temp.path(u"Dados.txt"_s)));
        EXPECT_TRUE(unchanged(stateOf(lck), before));

        if (!content.isEmpty()) {
            // While another writer holds a lock on it, a record waits and is then dropped.
            file::FileLock other;
            ASSERT_EQ(other.tryLockFile(file::nativeName(lck), 1, 0), 0);
            pump().resetCount();
            log.cmpReg(u"DAD"_s, ok);
            EXPECT_EQ(ok, 0);
            EXPECT_GE(pump().pumpCount(), 2) << "it waited";
            other.unlockAndRemove();
            EXPECT_TRUE(unchanged(stateOf(lck), before));
        }
        QFile::remove(lck);
    }
    // The lock file the log makes itself goes again.
    SupLogReg log;
    log.PrpGrp(u"DAD"_s, u"Dados"_s, temp.path(u"Dados.txt"_s), kOne, kOne);
    log.MsgGrpRtx(u"DAD"_s, u"outro"_s);
    EXPECT_EQ(zvtest::namesIn(temp.path()), QStringList{u"Dados.txt"_s});
}

TEST_F(SeamsLog, ALogThatMayBeAppendedToButNotReadTakesTheRecord) {
    const QString folder = temp.path(u"logs"_s);
    const QString file = temp.write(u"logs/SoEscrita.txt"_s, "antes\n");
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::WriteOwner));
    zvtest::giveToUnprivileged(folder);
    // 1 the record was reported as not written; 2 a box was shown.
    const int code = zvtest::runUnprivileged([&] {
        SupLogReg log;
        log.PrpGrp(u"SE"_s, u"Só escrita"_s, file, kOne, kOne);
        log.CmpRtx(u"depois"_s);
        int ok = 0;
        log.cmpReg(u"SE"_s, ok);
        if (ok != 1) return 1;
        if (!boxes().shown().empty()) return 2;
        return 0;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(temp.read(u"logs/SoEscrita.txt"_s), "antes\ndepois\n");
    EXPECT_EQ(zvtest::namesIn(folder), QStringList{u"SoEscrita.txt"_s});
}

TEST_F(SeamsLog, DefaultLogsLandInTheTempFolderOfRootAndOfAUser) {
    const bool rootTmp = QFileInfo::exists(u"/Tmp"_s);
    // The start-up log of the default kinds lands at where, and its record is in it (0), or
    // 1 it was set elsewhere, 2 it was not written there.
    const auto lands = [](const QString& where) {
        SupLogReg log;
        log.PrpReg(0);
        const RegLogTip* ini = log.kind(u"INI"_s);
        if (!ini || ini->Fic != where + u"/LogIni.txt"_s) return 1;
        log.RegIniMsg(u"aqui"_s);
        QFile f(ini->Fic);
        if (!f.open(QIODevice::ReadOnly) || !f.readAll().contains("aqui")) return 2;
        return 0;
    };
    // TMPDIR, as root and as a user.
    const QString rootDir = temp.path(u"root-tmp"_s);
    const QString userDir = temp.path(u"user-tmp"_s);
    QDir().mkpath(rootDir);
    QDir().mkpath(userDir);
    zvtest::giveToUnprivileged(userDir);
    EXPECT_EQ(zvtest::runInChild([&] {
                  qputenv("TMPDIR", file::nativeName(rootDir));
                  return lands(rootDir);
              }),
              0);
    EXPECT_EQ(zvtest::runUnprivileged([&] {
                  qputenv("TMPDIR", file::nativeName(userDir));
                  return lands(userDir);
              }),
              0);
    // No TMPDIR: /tmp (a /tmp of the child's own where it may mount one, so that the test
    // leaves nothing in the machine's; else only the place is looked at).
    EXPECT_EQ(zvtest::runInChild([&] {
                  qunsetenv("TMPDIR");
                  if (!zvtest::mountPrivateTmpfs(u"/tmp"_s, 1024)) {
                      SupLogReg log;
                      log.PrpReg(0);
                      return log.kind(u"INI"_s)->Fic == u"/tmp/LogIni.txt"_s ? 0 : 1;
                  }
                  ::chmod("/tmp", 01777);
                  const int user = zvtest::runUnprivileged([&] { return lands(u"/tmp"_s); });
                  return user ? 10 + user : lands(u"/tmp"_s);
              }),
              0);
    EXPECT_EQ(QFileInfo::exists(u"/Tmp"_s), rootTmp) << "nothing is made at the root";
}
