// Message outputs: the main form's status bar, a message zone, the numbered message list that
// keeps its newest line in view; each show pumps events, and a form closed while they are
// pumped leaves controls that answer "gone" instead of dangling.
#include "FormsTestSupport.h"
#include "HeadlessEventPump.h"
#include "ScopedProcessContext.h"
#include "VbLabel.h"
#include "VbListBox.h"
#include "VbRichTextBox.h"
#include "VbStatusBar.h"

#include <QListWidget>
#include <QScrollBar>
#include <utility>

using namespace zv;
using zvtest::errorOf;
using zvtest::TestForm;

namespace {

// Members are built in declaration order, so the context must come before the pump reference taken
// from it; the form is registered as the main form before any test body runs, which is how the
// status-bar calls find its bar.
struct FormMessages : ::testing::Test {
    ScopedProcessContext context;
    HeadlessEventPump& pump = *context.headless().pump;
    TestForm form{9000, 6000};
    SupFrm frm;
    FormMessages() { frm.RegFrm(&form); }

    // Adds a bar with panels named p1 up to pN and a simple text of "simple", so a test can tell
    // which of the two a call changed.
    std::shared_ptr<VbStatusBar> statusBar(int panels) {
        auto bar = form.addControl<VbStatusBar>(QStringLiteral("sBar"));
        for (int i = 0; i < panels; ++i)
            bar->addPanel(QStringLiteral("p%1").arg(i + 1));
        bar->setSimpleText(QStringLiteral("simple"));
        return bar;
    }
    // Reads a line back through MsgLisCon; line numbers are counted from 1, so listLine(1) is the
    // first message added.
    QString listLine(int line) {
        Variant text{QString()};
        frm.MsgLisCon(text, line);
        return text.rawString();
    }
};

} // namespace

TEST_F(FormMessages, StatusBarShowsPanelsOrSimpleTextAndPumpsEachTime) {
    auto bar = statusBar(3);
    // Writing to a panel switches the bar to panel style.
    frm.MsgSbaVer(2, Variant(QStringLiteral("A copiar")));
    EXPECT_EQ(bar->panelText(2), QStringLiteral("A copiar"));
    EXPECT_EQ(bar->style(), VbStatusBar::kPanels);
    // Panel 0 means the simple text: the number 12.5 is shown as "12.5" and the style turns
    // simple.
    frm.MsgSbaVer(0, Variant(12.5));
    EXPECT_EQ(bar->simpleText(), QStringLiteral("12.5"));
    EXPECT_EQ(bar->style(), VbStatusBar::kSimple);
    // One pump for each of the two shows above.
    EXPECT_EQ(pump.pumpCount(), 2);

    Variant text{QString()}, number{int16_t(0)};
    frm.MsgSbaCon(2, text);
    EXPECT_EQ(text.rawString(), QStringLiteral("A copiar"));
    // Read into a numeric Variant, the simple text comes back as the number 12.5.
    frm.MsgSbaCon(0, number);
    EXPECT_EQ(number.numericValue(), 12.5);

    // Scripts reach the panels through the Panels collection.
    const DispatchPtr panels = bar->get(QStringLiteral("Panels")).rawObject();
    EXPECT_EQ(panels->get(QStringLiteral("Count")).numericValue(), 3);
    const DispatchPtr second =
        panels->call(QStringLiteral("Item"), {Variant(int16_t(2))}).rawObject();
    EXPECT_EQ(second->get(QStringLiteral("Text")).rawString(), QStringLiteral("A copiar"));
    // The bar has three panels, so Item 4 raises error 9.
    EXPECT_EQ(errorOf([&] { panels->call(QStringLiteral("Item"), {Variant(int16_t(4))}); }), 9);

    // A panel beyond the bar's changes nothing, not even the style.
    frm.MsgSbaVer(4, Variant(QStringLiteral("x")));
    // The style is still the simple one set by the panel-0 call.
    EXPECT_EQ(bar->style(), VbStatusBar::kSimple);
    EXPECT_EQ(bar->panelText(3), QStringLiteral("p3"));

    // Emptied, the bar ends in panel style with every panel empty.
    frm.MsgSbaLpz();
    EXPECT_EQ(bar->style(), VbStatusBar::kPanels);
    EXPECT_EQ(bar->simpleText(), QString());
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(bar->panelText(i), QString());
}

// With no status bar on the main form, showing and emptying do nothing, and reading empties the
// Variant instead of leaving "old".
TEST_F(FormMessages, WithoutAStatusBarNothingHappensAndNothingIsRead) {
    frm.MsgSbaVer(1, Variant(QStringLiteral("x")));
    frm.MsgSbaLpz();
    Variant text{QStringLiteral("old")};
    frm.MsgSbaCon(1, text);
    EXPECT_EQ(text.rawString(), QString());
    // A SupFrm with no form registered must not raise either.
    SupFrm none; // no main form at all
    none.MsgSbaVer(0, Variant(QStringLiteral("x")));
}

TEST_F(FormMessages, ZoneIsALabelsCaptionOrATextBoxsText) {
    auto label = form.addControl<VbLabel>(QStringLiteral("laMsg"));
    label->setCaption(QStringLiteral("old"));
    frm.MsgZonReg(label);
    EXPECT_EQ(label->caption(), QString()); // emptied at registration
    frm.MsgZonVer(Variant(QStringLiteral("A instalar")));
    EXPECT_EQ(label->caption(), QStringLiteral("A instalar"));
    Variant back{QString()};
    frm.MsgZonCon(back);
    EXPECT_EQ(back.rawString(), QStringLiteral("A instalar"));

    auto box = form.addControl<VbRichTextBox>(QStringLiteral("txMsg"));
    frm.MsgZonReg(box);
    // A number is written into the box as its text, here "7".
    frm.MsgZonVer(Variant(int32_t(7)));
    EXPECT_EQ(box->text(), QStringLiteral("7"));
    frm.MsgZonCon(back);
    EXPECT_EQ(back.rawString(), QStringLiteral("7"));
}

TEST_F(FormMessages, ListNumbersItsLinesKeepingTheLastDigits) {
    auto list = form.addControl<VbListBox>(QStringLiteral("lsMsg"));
    // The last argument is the digit count: each line gets its number cut to three digits, so
    // message 10 shows "010" and message 1000 shows "000".
    frm.MsgLisReg(list, 0, 3);
    for (int i = 1; i <= 1000; ++i)
        frm.MsgLisJun(Variant(QStringLiteral("m%1").arg(i)));
    EXPECT_EQ(listLine(1), QStringLiteral("001 - m1"));
    EXPECT_EQ(listLine(10), QStringLiteral("010 - m10"));
    EXPECT_EQ(listLine(1000), QStringLiteral("000 - m1000"));

    frm.MsgLisPrp(list, 0); // emptied, no numbers
    frm.MsgLisJun(Variant(QStringLiteral("só o texto")));
    EXPECT_EQ(list->listCount(), 1);
    EXPECT_EQ(listLine(1), QStringLiteral("só o texto"));
}

TEST_F(FormMessages, ListKeepsTheNewestLinesInView) {
    auto list = form.addControl<VbListBox>(QStringLiteral("lsMsg"));
    list->move(0, 0, 3000, 900); // fewer than five lines show
    zvtest::showAndSettle(form);
    // Five lines are kept in view: after seven lines the top index is 7 - 5 = 2.
    frm.MsgLisReg(list, 5, 0);
    for (int i = 1; i <= 7; ++i)
        frm.MsgLisJun(Variant(QStringLiteral("linha %1").arg(i)));
    EXPECT_EQ(list->topIndex(), 2); // the last five lines from the third
    // Each added line pumps events once: seven lines, seven pumps.
    EXPECT_EQ(pump.pumpCount(), 7);

    // Without a line count, each new line goes to the top of the view.
    frm.MsgLisReg(list, 0, 0);
    for (int i = 1; i <= 7; ++i)
        frm.MsgLisJun(Variant(QStringLiteral("linha %1").arg(i)));
    // The view has scrolled as far down as the scroll bar allows.
    EXPECT_EQ(list->topIndex(), list->listWidget()->verticalScrollBar()->maximum());
    // With fourteen lines now in the list, the top is past where the five-line rule put it.
    EXPECT_GT(list->topIndex(), 2);
}

TEST_F(FormMessages, ListLinesAreReadAndReplacedByNumber) {
    auto list = form.addControl<VbListBox>(QStringLiteral("lsMsg"));
    frm.MsgLisPrp(list, 0);
    for (const char* t : {"um", "dois", "três"})
        frm.MsgLisJun(Variant(QString::fromUtf8(t)));
    EXPECT_EQ(listLine(1), QStringLiteral("um"));
    Variant last{QString()};
    // With no line given, the last line is read.
    frm.MsgLisCon(last);
    EXPECT_EQ(last.rawString(), QStringLiteral("três"));

    frm.MsgLisSbt(Variant(QStringLiteral("DOIS")), 2);
    frm.MsgLisSbt(Variant(QStringLiteral("fim")));
    frm.MsgLisSbt(Variant(QStringLiteral("fora")), 9); // no such line: nothing
    EXPECT_EQ(list->list(1), QStringLiteral("DOIS"));
    EXPECT_EQ(list->list(2), QStringLiteral("fim"));
    EXPECT_EQ(list->listCount(), 3);
    Variant outside{QStringLiteral("old")};
    // Reading a line that is not there empties the Variant.
    frm.MsgLisCon(outside, 9);
    EXPECT_EQ(outside.rawString(), QString());
}

TEST_F(FormMessages, AListNotRegisteredRaises) {
    // Adding before any list is registered raises 91.
    EXPECT_EQ(errorOf([&] { frm.MsgLisJun(Variant(QStringLiteral("x"))); }), 91);
    auto list = form.addControl<VbListBox>(QStringLiteral("lsMsg"));
    frm.MsgLisPrp(list, 2);
    // MsgLisLib lets the list go, after which emptying it raises 91 as well.
    frm.MsgLisLib();
    EXPECT_EQ(errorOf([&] { frm.MsgLisLpz(); }), 91);
    Variant text{QStringLiteral("old")};
    frm.MsgLisCon(text); // passed over
    EXPECT_EQ(text.rawString(), QString());

    // FxFim lets the list and the zone go: the object no longer writes into them.
    auto label = form.addControl<VbLabel>(QStringLiteral("laMsg"));
    frm.MsgLisPrp(list, 2);
    frm.MsgZonReg(label);
    frm.FxFim();
    EXPECT_EQ(errorOf([&] { frm.MsgLisJun(Variant(QStringLiteral("x"))); }), 91);
    // The "x" never reached the list.
    EXPECT_EQ(list->listCount(), 0);
    frm.MsgZonVer(Variant(QStringLiteral("y")));
    EXPECT_EQ(label->caption(), QString());
}

TEST_F(FormMessages, AFormClosedDuringThePumpLeavesItsControlsGone) {
    // Held by a raw pointer because the pump hook deletes it in the middle of a message call.
    auto* closing = new TestForm(9000, 6000);
    auto bar = closing->addControl<VbStatusBar>(QStringLiteral("sBar"));
    bar->addPanel();
    auto list = closing->addControl<VbListBox>(QStringLiteral("lsMsg"));
    auto label = closing->addControl<VbLabel>(QStringLiteral("laMsg"));
    // Registering this form replaces the fixture's form as the main form.
    frm.RegFrm(closing);
    frm.MsgLisPrp(list, 3);
    frm.MsgZonReg(label);
    // The person closes the form while the first message is shown.
    pump.setHook([&] {
        // std::exchange nulls the pointer first, so later pumps do not delete the form again.
        if (closing) delete std::exchange(closing, nullptr);
    });
    frm.MsgLisJun(Variant(QStringLiteral("primeira")));
    EXPECT_EQ(closing, nullptr);
    // The list was destroyed with its form: adding to it raises 364 instead of touching freed
    // memory.
    EXPECT_EQ(errorOf([&] { frm.MsgLisJun(Variant(QStringLiteral("segunda"))); }), 364);
    // The status bar, zone and list all went with the form: these calls do nothing and every read
    // comes back empty.
    frm.MsgSbaVer(1, Variant(QStringLiteral("x")));
    frm.MsgSbaLpz();
    frm.MsgZonVer(Variant(QStringLiteral("x")));
    Variant text{QStringLiteral("old")};
    frm.MsgZonCon(text);
    EXPECT_EQ(text.rawString(), QString());
    frm.MsgLisCon(text);
    EXPECT_EQ(text.rawString(), QString());
}
