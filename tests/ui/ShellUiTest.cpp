// The shell-operation dialogs (progress with Cancel, the questions, the error box), the window
// service, and the installation of the program's services.
#include "Convert.h"
#include "QtEventPump.h"
#include "QtMessageBox.h"
#include "QtServices.h"
#include "QtShellOperationUi.h"
#include "QtWindowService.h"
#include "ScopedProcessContext.h"
#include "TestSupport.h"
#include "UiTestSupport.h"
#include "VbForm.h"
#include "VbPictureBox.h"
#include "XdgDocumentOpener.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

using namespace zv;
using zvtest::onModal;

TEST(QtShellOperationUi, ProgressShowsTheFilesAndCancelStopsTheOperation) {
    zvtest::ShownProgress shown(4);
    QProgressDialog* dialog = shown.ui.progressDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("A copiar..."));
    shown.ui.progress(QStringLiteral("/src/a.txt"), QStringLiteral("/dst"), 1, 0);
    EXPECT_TRUE(dialog->isVisible());
    // With 4 files in all and the first one reported, the bar reads 250, a quarter of a range
    // whose top is 1000 (the byte case below reaches 1000).
    EXPECT_EQ(dialog->value(), 250);
    EXPECT_TRUE(dialog->labelText().contains(QStringLiteral("a.txt")));
    EXPECT_TRUE(dialog->labelText().contains(QStringLiteral("/dst")));
    EXPECT_FALSE(shown.ui.cancelRequested());

    // The test takes the dialog's first QPushButton child as its Cancel button; clicking it must
    // set the flag the operation polls.
    QPushButton* cancel = dialog->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_TRUE(shown.ui.cancelRequested());
    // end() drops the dialog and clears the cancel flag, so the next begin() starts from a fresh
    // state and the old cancel does not carry over.
    shown.ui.end();
    EXPECT_EQ(shown.ui.progressDialog(), nullptr);
    EXPECT_FALSE(shown.ui.cancelRequested());

    // The caller's title, alone with simple progress; silent mode shows nothing at all.
    shown.start.title = QStringLiteral("Instalar ficheiros");
    shown.start.simpleProgress = true;
    shown.start.totalBytes = 1000;
    shown.ui.begin(shown.start);
    // 2000 bytes done against a total of 1000 must not overflow the bar: the value stops at the
    // top, 1000.
    shown.ui.progress(QStringLiteral("/src/b.txt"), QStringLiteral("/dst"), 1, 2000);
    // In simple progress the label is the caller's title alone, without the file names shown
    // above.
    EXPECT_EQ(shown.ui.progressDialog()->labelText(), QStringLiteral("Instalar ficheiros"));
    EXPECT_EQ(shown.ui.progressDialog()->value(), 1000);
    // With showProgress off, begin() creates no dialog; progress() must still be callable then,
    // even with an empty destination, and no cancel can be requested.
    shown.start.showProgress = false;
    shown.ui.begin(shown.start);
    EXPECT_EQ(shown.ui.progressDialog(), nullptr);
    shown.ui.progress(QStringLiteral("/a"), QString(), 1, 0);
    EXPECT_FALSE(shown.ui.cancelRequested());
    shown.ui.end();
}

// An operation that ends before its dialog appears, inside the program's event loop, followed by
// a nested one (a message box, a wait that pumps events) that lasts past the dialog's delay: the
// ended dialog must not come up then.
TEST(QtShellOperationUi, AnEndedProgressDialogStaysHiddenInALaterNestedLoop) {
    QtShellOperationUi ui;
    // A 30 ms delay before the dialog may appear, a fifth of the 150 ms the nested loop runs
    // below.
    ui.setMinimumDuration(30);
    ShellProgressStart start;
    start.totalFiles = 1;
    bool shown = true;
    QEventLoop outer;
    // A zero-delay timer runs the whole operation from inside the outer event loop, as the
    // program's own code would be.
    QTimer::singleShot(0, [&] {
        ui.begin(start);
        // QPointer turns null if the dialog is deleted, so the later check reads "not shown" both
        // when it was deleted and when it stayed hidden.
        QPointer<QProgressDialog> dialog = ui.progressDialog();
        ui.progress(QStringLiteral("/src/a"), QStringLiteral("/dst"), 1, 0);
        ui.end();
        QEventLoop nested;
        // The nested loop pumps events for 150 ms, long past the dialog's delay, which is when an
        // ended dialog could wrongly pop up.
        QTimer::singleShot(150, &nested, &QEventLoop::quit);
        nested.exec();
        shown = dialog && dialog->isVisible();
        outer.quit();
    });
    outer.exec();
    EXPECT_FALSE(shown);
}

TEST(QtShellOperationUi, QuestionsAndTheirAnswers) {
    QtShellOperationUi ui;
    ui.begin(ShellProgressStart{ShellOp::Copy, {}, false, false, 0, 0, 0});
    const struct {
        const char* what;
        std::function<ShellConfirm()> ask;
        QMessageBox::StandardButton press; // NoButton: Escape
        ShellConfirm expected;
    } rows[] = {
        {"replace, yes to all",
         [&] { return ui.confirmReplace(QStringLiteral("/s/a"), QStringLiteral("/d/a")); },
         QMessageBox::YesToAll, ShellConfirm::YesToAll},
        {"replace, escape",
         [&] { return ui.confirmReplace(QStringLiteral("/s/a"), QStringLiteral("/d/a")); },
         QMessageBox::NoButton, ShellConfirm::Cancel},
        {"make folder, no", [&] { return ui.confirmMakeDir(QStringLiteral("/d/new")); },
         QMessageBox::No, ShellConfirm::No},
        {"delete, yes", [&] { return ui.confirmDelete({QStringLiteral("/d/a")}, true); },
         QMessageBox::Yes, ShellConfirm::Yes},
        {"delete, escape",
         [&] {
             return ui.confirmDelete({QStringLiteral("/d/a"), QStringLiteral("/d/b")}, false);
         },
         QMessageBox::NoButton, ShellConfirm::No},
    };
    for (const auto& r : rows) {
        QString text;
        // onModal is set up before the question is asked, because each ask call blocks in the box
        // until it is answered and returns that answer.
        onModal<QMessageBox>([&](QMessageBox* box) {
            text = box->text();
            // Escape gives a different answer per question: Cancel for replace, No for delete, as
            // the table rows expect.
            if (r.press == QMessageBox::NoButton)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->button(r.press)->click();
        });
        EXPECT_EQ(r.ask(), r.expected) << r.what;
        // Every question must show some text, not only buttons.
        EXPECT_FALSE(text.isEmpty()) << r.what;
    }

    QString shown;
    onModal<QMessageBox>([&](QMessageBox* box) {
        shown = box->text();
        // The error box is closed without pressing a button; the test only needs its text to name
        // both the path and the reason.
        box->close();
    });
    ui.reportError(QStringLiteral("/d/a"), QStringLiteral("Disco cheio"));
    EXPECT_TRUE(shown.contains(QStringLiteral("/d/a")) &&
                shown.contains(QStringLiteral("Disco cheio")));
    ui.end();
}

// A question or an error box that comes before the progress dialog's delay has passed: the
// dialog must not come up over the box later and take its input (the box stays the window that
// gets the clicks and keys until it is answered).
TEST(QtShellOperationUi, ABoxBeforeTheProgressDelayKeepsItsInput) {
    QtShellOperationUi ui;
    // A 30 ms delay, far shorter than the 150 ms the box stays open below.
    ui.setMinimumDuration(30);
    ShellProgressStart start;
    start.totalFiles = 2;
    const std::function<void()> boxes[] = {
        [&] { ui.reportError(QStringLiteral("/d/ro/sub"), QStringLiteral("Permission denied")); },
        [&] { ui.confirmMakeDir(QStringLiteral("/d/new")); },
    };
    for (const auto& box : boxes) {
        ui.begin(start);
        // The operation is under way (0 files done) but the dialog's delay has not passed yet when
        // the box comes.
        ui.progress(QStringLiteral("/s/a"), QStringLiteral("/d"), 0, 0);
        QWidget* modalAfterDelay = nullptr;
        QWidget* shownBox = nullptr;
        onModal<QMessageBox>([&](QMessageBox* b) {
            shownBox = b;
            // qWait keeps events flowing for 150 ms while the box is open, which gives the delayed
            // dialog every chance to appear and take modality.
            QTest::qWait(150);
            modalAfterDelay = QApplication::activeModalWidget();
            b->close();
        });
        // Calling the box blocks here until the handler above closes it.
        box();
        EXPECT_NE(shownBox, nullptr);
        EXPECT_EQ(modalAfterDelay, shownBox);
        ui.end();
    }
}

TEST(QtWindowService, TopmostRedrawAndUnloadingEveryForm) {
    QtWindowService service;
    // Handle 0 and a handle of no known form are both refused.
    EXPECT_FALSE(service.setTopmost(0, true));
    EXPECT_FALSE(service.setRedraw(12345, false));

    VbForm form;
    form.setGeometry(50, 60, 200, 100);
    form.showForm();
    // A shown window stays shown throughout: hidden and shown again, it would be activated anew.
    struct HideCount : QObject {
        int hides = 0;
        // Counts Hide events and returns false so that the form still receives every event.
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Hide) ++hides;
            return false;
        }
    } hideCount;
    form.installEventFilter(&hideCount);
    // Both the widget's flags and its native window's flags must carry the hint, and the form must
    // stay visible without a hide and show.
    EXPECT_TRUE(service.setTopmost(form.hwnd(), true));
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(form.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(service.setTopmost(form.hwnd(), false));
    EXPECT_FALSE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(form.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    // Changing the topmost state must leave the form's position and size as they were.
    EXPECT_EQ(form.geometry(), QRect(50, 60, 200, 100));
    EXPECT_EQ(hideCount.hides, 0);
    form.removeEventFilter(&hideCount);
    // Turning redraw off maps to disabled updates; the call after the check turns it back on.
    EXPECT_TRUE(service.setRedraw(form.hwnd(), false));
    EXPECT_FALSE(form.updatesEnabled());
    service.setRedraw(form.hwnd(), true);

    class Stubborn : public VbForm {
    protected:
        // Refusing in onQueryUnload keeps this form loaded when unloadAllForms runs.
        bool onQueryUnload(UnloadMode) override { return false; }
    };
    Stubborn stays;
    stays.showForm();
    VbForm never; // never loaded: nothing to unload
    // Unloading every form unloads the plain form, skips the one that refuses, and leaves the
    // never-loaded one alone.
    service.unloadAllForms();
    EXPECT_FALSE(form.isLoaded());
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(stays.isLoaded());
}

TEST(QtWindowService, RectangleCopiesLandInPictures) {
    zvtest::TempDir dir;
    const QString green = dir.path("green.bmp");
    // A 40x40 green picture at the form's top left, so the form's pixels near (0,0) are green.
    zvtest::writePicture(green, 40, 40, Qt::green);
    VbForm form;
    form.resize(100, 100);
    form.setPicture(green);
    auto pb = form.addControl<VbPictureBox>(QStringLiteral("pbImg"));
    pb->put("BorderStyle", 0);
    // With no border and a white back colour, the 30x30 picture box starts all white, so a copied
    // block is easy to tell apart.
    pb->widget()->setGeometry(60, 60, 30, 30);
    pb->put("BackColor", int32_t(0xFFFFFF));
    form.showForm();

    QtWindowService service;
    // Each hDC property is read as a number and wrapped as a DeviceContext for the service.
    const auto src = DeviceContext(CLng(form.object()->get("hDC")));
    const auto dst = DeviceContext(CLng(pb->get("hDC")));
    // Copies from the form's green corner to (5,5) in the picture box: pixel (10,10) lands inside
    // the copied block and turns green, while (1,1) lies outside it and keeps the white back
    // colour.
    EXPECT_TRUE(service.copyRect(dst, 5, 5, 10, 10, src, 0, 0));
    const QImage copied = pb->picture().toImage();
    EXPECT_EQ(copied.size(), QSize(30, 30));
    EXPECT_EQ(copied.pixelColor(10, 10), QColor(Qt::green));
    EXPECT_EQ(copied.pixelColor(1, 1), QColor(Qt::white));
    // An unknown destination handle fails, and so does the call with 0 in place of the 10 above.
    EXPECT_FALSE(service.copyRect(0x999999, 0, 0, 5, 5, src, 0, 0));
    EXPECT_FALSE(service.copyRect(dst, 0, 0, 0, 5, src, 0, 0));

    const DeviceContext screen = service.screen();
    ASSERT_NE(screen, 0u);
    EXPECT_TRUE(service.copyRect(dst, 0, 0, 5, 5, screen, 0, 0));
    // After releaseScreen the screen context no longer works as a copy source.
    service.releaseScreen(screen);
    EXPECT_FALSE(service.copyRect(dst, 0, 0, 5, 5, screen, 0, 0));
}

TEST(QtServices, InstallGivesTheContextTheQtSet) {
    ScopedProcessContext scope;
    // Installing into the scoped context replaces whatever it had with the Qt implementation of
    // each of the five services.
    installQtServices();
    EXPECT_NE(dynamic_cast<QtMessageBox*>(&scope->messageBox()), nullptr);
    EXPECT_NE(dynamic_cast<QtEventPump*>(&scope->pump()), nullptr);
    EXPECT_NE(dynamic_cast<QtShellOperationUi*>(&scope->shellUi()), nullptr);
    EXPECT_NE(dynamic_cast<XdgDocumentOpener*>(&scope->opener()), nullptr);
    EXPECT_NE(dynamic_cast<QtWindowService*>(&scope->windows()), nullptr);
}

TEST(QtServices, AreTheDefaultOfAProcessWithAQApplication) {
    // A context with nothing installed still falls back to the Qt set in this test process.
    ProcessContext fresh; // installs nothing
    EXPECT_NE(dynamic_cast<QtMessageBox*>(&fresh.messageBox()), nullptr);
    EXPECT_NE(dynamic_cast<QtEventPump*>(&fresh.pump()), nullptr);
    EXPECT_NE(dynamic_cast<QtShellOperationUi*>(&fresh.shellUi()), nullptr);
    EXPECT_NE(dynamic_cast<XdgDocumentOpener*>(&fresh.opener()), nullptr);
    EXPECT_NE(dynamic_cast<QtWindowService*>(&fresh.windows()), nullptr);
    // The test main keeps the process's own context headless.
    EXPECT_NE(dynamic_cast<HeadlessMessageBox*>(&ProcessContext::current().messageBox()), nullptr);
}
