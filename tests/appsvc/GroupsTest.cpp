// Accumulator groups and value groups.

#include "AppSvcTestSupport.h"
#include "SupDat.h"

#include <array>
#include <climits>

#include <gtest/gtest.h>

using namespace zv;
using zvtest::arrayOf;
using zvtest::textOf;

namespace {

// Holds one group's row count and column totals at one level. A count of -1 means the group or the
// level was not found.
struct Level {
    int32_t count;
    std::vector<double> totals;
};

// AcmGrpCon fills totals and count through out parameters. It also makes the group current, which
// AcmGrpNom and AcmGrpIdeTx rely on.
Level levelOf(SupDat& store, const Variant& group, int level) {
    Level l{};
    store.AcmGrpCon(group, level, l.totals, l.count);
    return l;
}

// Three columns fit AcmGrpPrp(2, ...), because the columns are numbered 0..2.
Variant row(double a, double b, double c) {
    return arrayOf({Variant(a), Variant(b), Variant(c)});
}

} // namespace

// The callback runs once per new group, with its position, and registers an id text for it.
// AcmGrpPrp(2, 1) sets up columns 0..2 and levels 0..1.
TEST(AccumulatorGroup, RowsIntoGroupAndGrandTotal) {
    SupDat store;
    std::vector<int> created;
    store.setAcmGrpIde([&](int& position) {
        created.push_back(position);
        store.AcmGrpRegIde(position, QStringLiteral("id%1").arg(position));
    });
    store.AcmGrpPrp(2, 1);
    int ok = -1;
    // " norte" and "NORTE" name the same group, since names are trimmed and stored upper-case. The
    // second row therefore adds into group 1 without creating a group: 1+10, 2+10 and 3+10 give
    // 11, 12 and 13.
    store.AcmGrpExe(QStringLiteral(" norte"), row(1, 2, 3), ok);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(created, std::vector<int>({1}));
    store.AcmGrpInc(QStringLiteral("NORTE"), row(10, 10, 10), ok);
    EXPECT_EQ(created.size(), 1u);
    // Position 0 is the grand total. With only one group it matches "Norte" at both levels.
    for (const Variant& g : {Variant(QStringLiteral("Norte")), Variant(int32_t(0))}) {
        for (int level : {0, 1}) {
            const Level l = levelOf(store, g, level);
            EXPECT_EQ(l.count, 1);
            EXPECT_EQ(l.totals, std::vector<double>({11, 12, 13}));
        }
    }
    // Makes group 1 current, so the name and id read next belong to it.
    levelOf(store, Variant(int32_t(1)), 0);
    EXPECT_EQ(store.AcmGrpNom(), "NORTE");
    EXPECT_EQ(store.AcmGrpIdeTx(), "id1");

    // Clearing level 1 zeroes only that level's totals. The count stays 1 and level 0 keeps 11.
    store.AcmGrpLpz(Variant(QStringLiteral("norte")), 1);
    EXPECT_EQ(levelOf(store, Variant(int32_t(1)), 1).totals, std::vector<double>({0, 0, 0}));
    EXPECT_EQ(levelOf(store, Variant(int32_t(1)), 1).count, 1);
    EXPECT_EQ(levelOf(store, Variant(int32_t(1)), 0).totals[0], 11);

    // Walk in name order.
    store.AcmGrpExe(QStringLiteral("sul"), row(0, 0, 0), ok);
    store.AcmGrpExe(QStringLiteral("centro"), row(0, 0, 0), ok);
    int position = -1;
    std::vector<int> walk;
    for (store.AcmGrpPosIni(position); position != 0; store.AcmGrpPosSeg(position))
        walk.push_back(position);
    EXPECT_EQ(walk, std::vector<int>({3, 1, 2}));
}

TEST(AccumulatorGroup, UnknownNamesAndBadRowsChangeNothing) {
    SupDat store;
    int events = 0;
    store.setAcmGrpIde([&](int&) { ++events; });
    store.AcmGrpPrp(2, 1);
    int ok = -1;
    store.AcmGrpExe(QStringLiteral("a"), row(1, 1, 1), ok);

    // A name no group bears is not the grand total.
    const Level missing = levelOf(store, Variant(QStringLiteral("typo")), 0);
    // An unknown name reads count -1 and leaves no current group, so the name is empty.
    EXPECT_EQ(missing.count, -1);
    EXPECT_EQ(store.AcmGrpNom(), "");
    // Clearing an unknown name leaves the grand total at 1.
    store.AcmGrpLpz(Variant(QStringLiteral("typo")), -1);
    EXPECT_EQ(levelOf(store, Variant(int32_t(0)), 0).totals[0], 1);
    int position = 0, found = -1;
    // found is 0 both for an unknown name and for position 2, which lies past the single group.
    store.AcmGrpIdx(Variant(QStringLiteral("typo")), position, found);
    EXPECT_EQ(found, 0);
    store.AcmGrpIdx(Variant(int32_t(2)), position, found);
    EXPECT_EQ(found, 0);

    // A short row, a row that is no array, a column that is no number: no group is made,
    // no total changes.
    store.AcmGrpExe(QStringLiteral("b"), arrayOf({Variant(1.0), Variant(1.0)}), ok);
    EXPECT_EQ(ok, 0);
    store.AcmGrpExe(QStringLiteral("b"), Variant(1.0), ok);
    EXPECT_EQ(ok, 0);
    // A column that is not a number throws VbError instead of setting ok to 0. The checks below
    // show that no group "b" was made and the callback never ran.
    EXPECT_THROW(store.AcmGrpExe(QStringLiteral("b"),
                                 arrayOf({Variant(1.0), Variant(QStringLiteral("x")), Variant()}),
                                 ok),
                 VbError);
    int groups = 0;
    store.AcmGrpNum(groups);
    EXPECT_EQ(groups, 1);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(levelOf(store, Variant(int32_t(0)), 0).count, 1);

    // Levels outside 0..levels.
    EXPECT_EQ(levelOf(store, Variant(int32_t(1)), 2).count, -1);
    store.AcmGrpLpz(Variant(int32_t(0)), 2);
    EXPECT_EQ(levelOf(store, Variant(int32_t(0)), 1).totals[2], 1);
}

TEST(NumberTraps, AccumulatorGroupSizesBeyondAnIntegerOrMemory) {
    SupDat store;
    store.AcmGrpPrp(2, 1);
    int ok = -1;
    store.AcmGrpExe(QStringLiteral("a"), row(1, 2, 3), ok);
    // Counts beyond an Integer overflow; a group larger than one value is out of memory.
    // Nothing is allocated and the groups stay as they were.
    const std::array<int, 3> cases[] = {
        {32768, 1, 6},   {1, -32769, 6},    {INT_MAX, INT_MAX, 6},
        {INT_MIN, 0, 6}, {32767, 32767, 7}, {32767, 3000, 7},
    };
    for (const auto& [columns, levels, error] : cases) {
        // ASSERT stops at the first failure, because later cases assume the store is unchanged.
        ASSERT_EQ(zvtest::errorOf([&] { store.AcmGrpPrp(columns, levels); }), error)
            << columns << " " << levels;
        int groups = 0;
        store.AcmGrpNum(groups);
        ASSERT_EQ(groups, 1);
        ASSERT_EQ(levelOf(store, Variant(QStringLiteral("a")), 1).totals,
                  std::vector<double>({1, 2, 3}));
    }
    store.AcmGrpPrp(32767, 0); // the largest row within the limit
    // Columns count from 0, so 32767 gives 32768 totals at each level.
    EXPECT_EQ(levelOf(store, Variant(int32_t(0)), 0).totals.size(), 32768u);
}

// VgrIdxCri finds or adds a key, comparing group names and keys trimmed and without case, and
// returns the key's position. VgrIdxCon only finds. VgrIdxVop reads the key stored upper-case at a
// position, and gives found 0 and an empty key past the end. GrpDim gives the upper bound.
TEST(ValueGroup, KeysByGroup) {
    SupDat store;
    int position = -1, found = -1;
    store.VgrIdxCri(Variant(QStringLiteral("cores")), QStringLiteral(" azul"), position);
    EXPECT_EQ(position, 1);
    store.VgrIdxCri(Variant(QStringLiteral("CORES ")), QStringLiteral("Azul"), position);
    EXPECT_EQ(position, 1);
    store.VgrIdxCri(Variant(QStringLiteral("cores")), QStringLiteral("verde"), position);
    EXPECT_EQ(position, 2);
    Variant key{QString()};
    store.VgrIdxVop(Variant(QStringLiteral("cores")), 2, key, found);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(textOf(key), "VERDE");
    store.VgrIdxVop(Variant(QStringLiteral("cores")), 3, key, found);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(textOf(key), "");
    store.VgrIdxCon(Variant(int32_t(1)), QStringLiteral("verde"), position);
    EXPECT_EQ(position, 2);
    Variant dim{0.0};
    store.GrpDim(Variant(QStringLiteral("cores")), dim);
    EXPECT_EQ(dim.numericValue(), 2);

    // A numeral is a position: a group named "7" is not reached by that name.
    store.GrpReg(Variant(QStringLiteral("7")), QString());
    // The group registered as "7" is group 2 by position, and "x" becomes its first key.
    store.VgrIdxCri(Variant(int32_t(2)), QStringLiteral("x"), position);
    EXPECT_EQ(position, 1);
    // "7" is read as position 7, which does not exist, so the lookup gives 0.
    store.VgrIdxCon(Variant(QStringLiteral("7")), QStringLiteral("x"), position);
    EXPECT_EQ(position, 0);

    // Values with their own bounds; indexes outside them read empty.
    store.GrpRgv(Variant(int32_t(2)), arrayOf({Variant(QStringLiteral("a")), Variant(9.0)}, 3));
    store.GrpDim(Variant(int32_t(2)), dim);
    EXPECT_EQ(dim.numericValue(), 4);
    Variant value{QStringLiteral("old")};
    store.GrpCon(Variant(int32_t(2)), 3, value);
    EXPECT_EQ(textOf(value), "a");
    store.GrpCon(Variant(int32_t(2)), 0, value);
    EXPECT_EQ(textOf(value), "");
    // Without an element 0 the group cannot count its keys: nothing is added.
    store.VgrIdxCri(Variant(int32_t(2)), QStringLiteral("y"), position);
    // Both the position 0 and the unchanged bound 4 show that nothing was added.
    EXPECT_EQ(position, 0);
    store.GrpDim(Variant(int32_t(2)), dim);
    EXPECT_EQ(dim.numericValue(), 4);
}
