// A program that links the libraries as another program would and installs no services: with a
// QApplication it has the real ones. A copy over an existing file asks first (the box is there,
// answered here from a timer), and long work that shows messages lets the program's timers run.
// This main makes the application object (offscreen) and nothing else.
#include "SupFrm.h"
#include "SupShf.h"
#include "TestSupport.h"
#include "UiTestSupport.h"
#include "VbForm.h"
#include "VbListBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

using namespace zv;

TEST(DefaultServices, ACopyOverAnExistingFileAsksFirst) {
    zvtest::TempDir dir;
    const QString source = dir.write(QStringLiteral("novo.txt"), "novo");
    const QString target = dir.write(QStringLiteral("velho.txt"), "velho");
    QString asked;
    zvtest::onModal<QMessageBox>([&](QMessageBox* box) {
        asked = box->text();
        box->button(QMessageBox::No)->click();
    });
    SupShf shf;
    shf.FxCop(source, target);
    EXPECT_TRUE(asked.contains(target)) << asked;
    EXPECT_EQ(dir.read(QStringLiteral("velho.txt")), "velho");
}

TEST(DefaultServices, LongWorkShowingMessagesLetsTimersFire) {
    VbForm form;
    SupFrm frm;
    frm.RegFrm(&form);
    auto list = form.addControl<VbListBox>(QStringLiteral("lsMsg"));
    frm.MsgLisReg(list, 0, 3);
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    QElapsedTimer work;
    work.start();
    for (int step = 1; work.elapsed() < 300; ++step) {
        frm.MsgLisJun(Variant(QStringLiteral("passo %1").arg(step)));
        QThread::msleep(2);
    }
    EXPECT_GT(ticks, 5);
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
