// Numbers that cannot be read (beyond a Double, beyond a 32-bit colour, Null): the procedures
// that trap their number reading keep their output and say so where they have an ok flag.

#include "GlbCor.h"
#include "NumFxd.h"
#include "TxtGlb.h"

#include <gtest/gtest.h>

using namespace zv;

namespace {

// Texts whose leading number is beyond a Double.
const QString kUnreadable[] = {
    QStringLiteral("1e999"),
    QStringLiteral(" -2D400 x"),
    QString(400, u'9'),
};

} // namespace

TEST(NumberTraps, ReadersKeepTheirOutput) {
    for (const QString& text : kUnreadable) {
        const std::string shown = text.left(12).toStdString();
        QString rest = text + QStringLiteral(";next");
        double number = 7;
        TxSepVal(rest, QStringLiteral(";"), number);
        EXPECT_EQ(number, 7) << shown;
        EXPECT_EQ(rest, "next") << shown; // the text is cut all the same

        int ok = -1;
        number = 7;
        TxValDbl(text, number, ok);
        EXPECT_EQ(number, 7) << shown;
        EXPECT_EQ(ok, 0) << shown;

        Variant target{int16_t(7)};
        ok = -1;
        TxValVar(text, target, ok);
        EXPECT_TRUE(target.isInteger16() && target.rawInteger() == 7) << shown;
        EXPECT_EQ(ok, 0) << shown;
        target = Variant(QString());
        TxValVar(text, target, ok); // a text target takes the text: nothing to read
        EXPECT_EQ(target.rawString(), text);
        EXPECT_EQ(ok, 1) << shown;

        Variant result{int16_t(7)};
        NumVal(Variant(text), result);
        EXPECT_TRUE(result.isInteger16()) << shown;
        number = 7;
        NumTxVal(text, number);
        EXPECT_EQ(number, 7) << shown;
    }
    // A readable text still gives its number and ok 1.
    double number = 0;
    int ok = -1;
    TxValDbl(QStringLiteral(" 3.5abc"), number, ok);
    EXPECT_EQ(number, 3.5);
    EXPECT_EQ(ok, 1);
}

TEST(NumberTraps, ColourValuesThatGiveNoColour) {
    const Variant values[] = {
        Variant(1e10),
        Variant(-3e9),
        Variant::null(),
        Variant(QStringLiteral("99999999999")),
        Variant(QStringLiteral("1e999")),
        Variant(QStringLiteral("300,1e999,0")),
    };
    for (size_t i = 0; i < std::size(values); ++i) {
        int32_t colour = 4242;
        int ok = -1;
        CorVal(values[i], colour, ok);
        EXPECT_EQ(colour, 4242) << i;
        EXPECT_EQ(ok, 0) << i;
        EXPECT_EQ(CorValCon(values[i]), 0) << i;
    }
    int32_t colour = 0;
    int ok = -1;
    CorVal(Variant(70000.0), colour, ok); // within 32 bits: the number itself
    EXPECT_EQ(colour, 70000);
    EXPECT_EQ(ok, 1);
}
