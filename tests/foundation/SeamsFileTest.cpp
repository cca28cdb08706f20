// Where the file rules of the scripts' platform meet Linux names: "*" and "?" in names that
// exist, "]" in file names, read-only files (also for root and for a user without privileges)
// and network paths that must never make local folders.
#include "FicGlb.h"

#include "FileHandles.h"
#include "ScopedProcessContext.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace zv;
using namespace zvtest;

namespace {

class Seams : public ::testing::Test {
protected:
    void TearDown() override {
        resetFileHandles();
        ficGlbReset();
    }
    QStringList names(const QString& folder = {}) const { return namesIn(tmp.path(folder)); }
    ScopedProcessContext ctx;
    TempDir tmp;
};

mode_t modeOf(const QString& path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
}

void setMode(const QString& path, mode_t mode) {
    ::chmod(QFile::encodeName(path).constData(), mode);
}

class SeamsLiteralNames : public Seams {};
class SeamsReadOnly : public Seams {};
class SeamsPathBrackets : public Seams {};
class SeamsNetworkPaths : public Seams {};

} // namespace

TEST_F(SeamsLiteralNames, DeleteAndListTakeANameThatExistsAsWrittenAlone) {
    for (const char* f : {"f?.txt", "f1.txt", "f2.txt", "a*", "ab", "d?r/x.txt", "dxr/x.txt"})
        tmp.write(QString::fromLatin1(f), "x");
    int res = -1;
    FicEli(tmp.path("f?.txt"), res);
    EXPECT_EQ(res, 0);
    FicEli(tmp.path("a*"), res);
    EXPECT_EQ(res, 0);
    FicEli(tmp.path("d?r/x.txt"), res); // a wildcard before the last part is never a pattern
    EXPECT_EQ(res, 0);
    EXPECT_EQ(names(), (QStringList{"ab", "d?r", "dxr", "f1.txt", "f2.txt"}));
    EXPECT_EQ(names("dxr"), QStringList{"x.txt"});
    // A name that does not exist as written is still a pattern.
    FicEli(tmp.path("f?.txt"), res);
    EXPECT_EQ(res, 0);
    EXPECT_EQ(names(), (QStringList{"ab", "d?r", "dxr"}));

    for (const char* f : {"g*.par", "g1.par", "G2.PAR"})
        tmp.write(QString::fromLatin1(f), "x");
    QStringList list;
    int count = -1;
    DirLst("F", tmp.path(), "g*.par", list, count, res);
    EXPECT_EQ(list, (QStringList{"", "g*.par"}));
    EXPECT_EQ(count, 1);
    DirLst("F", tmp.path(), "g?.par", list, count, res);
    EXPECT_EQ(list, (QStringList{"", "g*.par", "g1.par", "G2.PAR"}));
}

TEST_F(SeamsReadOnly, ReadOnlyFileIsNeitherDeletedNorReplacedEvenByRoot) {
    const QString ro = tmp.write("ro.txt", "keep");
    tmp.write("r2.txt", "go");
    const QString src = tmp.write("src.txt", "new");
    setMode(ro, 0444);
    int res = -1;
    FicEli(ro, res);
    EXPECT_EQ(res, 75);
    for (const char* mode : {"O", "A"}) {
        int report = 0;
        FicAbrExe(1, ro, mode, "", "GRV", report);
        EXPECT_EQ(report, 75) << mode;
    }
    FicCop(src, ro, res);
    EXPECT_EQ(res, 70);
    // A pattern deletes the files it may, and reports the one it leaves.
    FicEli(tmp.path("r*.txt"), res);
    EXPECT_EQ(res, 75);
    EXPECT_EQ(names(), (QStringList{"ro.txt", "src.txt"}));
    EXPECT_EQ(tmp.read("ro.txt"), "keep");
    EXPECT_EQ(modeOf(ro), 0444u);
    // Through a link the file it leads to is what counts.
    ASSERT_TRUE(QFile::link(ro, tmp.path("link.txt")));
    int report = 0;
    FicAbrExe(2, tmp.path("link.txt"), "O", "", "GRV", report);
    EXPECT_EQ(report, 75);
    EXPECT_EQ(tmp.read("ro.txt"), "keep");
}

TEST_F(SeamsReadOnly, FileTheUserMayNotWriteStaysAsItWas) {
    // A folder the user may write, holding a file of its own marked read-only and a file of
    // another user that it may read but not write: Linux would let it delete both.
    const QString folder = tmp.path("box");
    QDir().mkpath(folder);
    const QString own = tmp.write("box/own.txt", "own");
    setMode(own, 0444);
    giveToUnprivileged(folder);
    const QString other = tmp.write("box/other.txt", "other");
    setMode(other, 0644);
    // Run as a user without privileges, the test has no other user's file to offer.
    QStringList files{own};
    if (::geteuid() == 0) files << other;
    const int code = runUnprivileged([&] {
        int fails = 0;
        for (const QString& f : files) {
            int res = 0, report = 0;
            FicEli(f, res);
            if (res != 75) fails |= 1;
            FicAbrExe(1, f, "O", "", "GRV", report);
            if (report != 75) fails |= 2;
            report = 0;
            FicAbrExe(1, f, "A", "", "GRV", report);
            if (report != 75) fails |= 4;
            resetFileHandles();
        }
        return fails;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(tmp.read("box/own.txt"), "own");
    EXPECT_EQ(tmp.read("box/other.txt"), "other");
    EXPECT_EQ(modeOf(own), 0444u);
}

TEST_F(SeamsPathBrackets, PathsSplitAtTheSeparatorOnly) {
    const struct {
        const char *path, *dir, *name;
    } cases[] = {
        {"/a/setup[v2].par", "/a", "setup[v2].par"},
        {" /a]b/c]d ", "/a]b", "c]d"},
        {"x]y", "", "x]y"},
        {"/f", "", "f"},
    };
    for (const auto& c : cases) {
        QString dir = "junk", name = "junk";
        FicPathDirNom(QString::fromLatin1(c.path), dir, name);
        EXPECT_EQ(dir, QString::fromLatin1(c.dir)) << c.path;
        EXPECT_EQ(name, QString::fromLatin1(c.name)) << c.path;
    }
    // Texts such as "[GRP]name" keep their split.
    QString dir, name;
    FicDirNom("[GRP]name", dir, name);
    EXPECT_EQ(dir, "[GRP]");

    // A file's folders are the ones before its name, never a folder named after its start.
    int res = -1;
    DirCriPath(tmp.path("d/log[1].txt"), res);
    EXPECT_EQ(res, 0);
    int ok = 0;
    FicCriTst(tmp.path("e/x]y.txt"), ok);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(names(), (QStringList{"d", "e"}));
    EXPECT_TRUE(names("d").isEmpty());
    EXPECT_EQ(names("e"), QStringList{"x]y.txt"});
}

TEST_F(SeamsNetworkPaths, NetworkPathMakesNoLocalFolder) {
    // "//" and a local folder: Linux reads it as that local folder.
    const QString network = "/" + tmp.path();
    int res = 0;
    DirCriNiv(network + "/dir/sub", res);
    EXPECT_EQ(res, 76);
    DirCriPath(network + "/dir/f.txt", res);
    EXPECT_EQ(res, 76);
    DirCri(network + "/dir", res);
    EXPECT_EQ(res, 76);
    EXPECT_TRUE(names().isEmpty());

    // With "\" as the separator a network path is no name for a folder here either.
    FicSepIni("\\");
    const QString before = QDir::currentPath();
    QDir::setCurrent(tmp.path());
    DirCriNiv("\\\\srv\\share\\dir", res);
    QDir::setCurrent(before);
    EXPECT_EQ(res, 76);
    EXPECT_TRUE(names().isEmpty());
}
