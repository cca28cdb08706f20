// Date texts whose parts do not fit their fields: no date, wherever a date text is read.

#include "Datas.h"
#include "TxtGlb.h"

#include <gtest/gtest.h>

using namespace zv;

namespace {

class DateText : public ::testing::Test {
protected:
    void TearDown() override { datasReset(); }
};

// Parts with more digits than their field, negative, fractional or beyond reading: cutting
// them to the field's rightmost digits would give another valid date.
const char* const kUnfit[] = {
    "2026/101/07", "2026/12/131", "20261/1/1",    "2026/-12/07", "2026.12.-7",
    "2026/1.5/07", "1e999/1/1",   "2026/1/1e999", "99999-1-1",
};

} // namespace

TEST_F(DateText, PartsThatDoNotFitGiveNoDate) {
    for (const char* text : kUnfit) {
        double number = -1;
        int ok = -1;
        DtaTxVal(QString::fromLatin1(text), number, ok);
        EXPECT_EQ(ok, 0) << text;
        EXPECT_EQ(number, 0) << text;

        Variant typed{QString::fromLatin1(text)};
        TxTipFmt(QStringLiteral("DTAMD"), QString(), typed);
        EXPECT_EQ(typed.rawString(), "") << text;
        QString bar = "old";
        DtaSepBar(0, Variant(QString::fromLatin1(text)), bar);
        EXPECT_EQ(bar, "") << text;
        EXPECT_EQ(datasState().tx15, QString(15, u' ')) << text;
    }
}

TEST_F(DateText, WholePartsWithinTheirFieldsStillRead) {
    const std::pair<const char*, double> cases[] = {
        {"2026/012/0007", 202612070000000.0}, // leading zeros add no digits to the number
        {"+2026/+12/+7", 202612070000000.0},     {"2026/12/7.0", 202612070000000.0},
        {" 2026 / 12 / 07 ", 202612070000000.0}, {"9999/12/31", 999912310000000.0},
    };
    for (const auto& [text, expected] : cases) {
        double number = -1;
        int ok = -1;
        DtaTxVal(QString::fromLatin1(text), number, ok);
        EXPECT_EQ(ok, 1) << text;
        EXPECT_EQ(number, expected) << text;
    }
}
