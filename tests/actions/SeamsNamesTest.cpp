// Names Linux allows in the actions: "*" and "?" in names that exist, "]" in file names.

#include "SupFsys.h"
#include "SupShf.h"
#include "VynTest.h"

using namespace zv;
using namespace zvtest;

namespace {

class SeamsLiteralNames : public VynTest {};
class SeamsPathBrackets : public SeamsLiteralNames {};

} // namespace

TEST_F(SeamsLiteralNames, ActionsTakeTheEntryNamedAsWrittenAlone) {
    makeTree(path("src"), {u"a?b/in.txt"_s, u"axb/other.txt"_s});
    EXPECT_EQ(typed(u"Vyn.FxDirCop(%1, %2)"_s.arg(q(path("src/a?b")), q(path("dst")))),
              u"Integer:-1"_s);
    EXPECT_EQ(listTree(path("dst")), QStringList{u"in.txt"_s});

    makeTree(path("del"), {u"f?.txt"_s, u"f1.txt"_s, u"f2.txt"_s});
    EXPECT_EQ(typed(u"Vyn.FxFicEli(%1)"_s.arg(q(path("del/f?.txt")))), u"Integer:0"_s);
    EXPECT_EQ(listTree(path("del")), (QStringList{u"f1.txt"_s, u"f2.txt"_s}));

    // The shell's delete, of a folder named with "?".
    makeTree(path("e"), {u"a?b/x"_s, u"axb/y"_s});
    SupShf shf;
    shf.AspExe(0, 0);
    EXPECT_EQ(shf.FxEli(path("e/a?b")).rawBoolean(), true);
    EXPECT_EQ(listTree(path("e")), (QStringList{u"axb/"_s, u"axb/y"_s}));
    // A name that exists nowhere as written is still a pattern.
    EXPECT_EQ(shf.FxEli(path("e/a?b")).rawBoolean(), true);
    EXPECT_TRUE(listTree(path("e")).isEmpty());

    // A walk's pattern, in each folder.
    makeTree(path("w"), {u"x?.txt"_s, u"x1.txt"_s, u"sub/x?.txt"_s, u"sub/x2.txt"_s});
    SupFsys fsys;
    fsys.ProFsysAtrb(path("w"), u"+R"_s, u"x?.txt"_s);
    for (const char* f : {"w/x?.txt", "w/sub/x?.txt"})
        EXPECT_EQ(modeOf(path(f)) & 0222, 0u) << f;
    for (const char* f : {"w/x1.txt", "w/sub/x2.txt"})
        EXPECT_NE(modeOf(path(f)) & 0200, 0u) << f;
}

TEST_F(SeamsPathBrackets, ShellCopyAndProgramFolderSplitAtTheSeparatorOnly) {
    makeTree(path(), {u"f.txt"_s});
    SupShf shf;
    // A target pattern's folder is the one before its last separator.
    EXPECT_EQ(shf.FxCopDfi(path("f.txt"), path("out/v]*.*")).rawInteger(), -1);
    EXPECT_EQ(listTree(path("out")), QStringList{u"f.txt"_s});

    ctx->setProgramFolder(path("app]2"));
    EXPECT_EQ(typed(u"Vyn.FxPgm(\"NOM\")"_s), u"String:app]2"_s);
    EXPECT_EQ(typed(u"Vyn.FxPgm(\"DIR\")"_s), u"String:"_s + path());
}
