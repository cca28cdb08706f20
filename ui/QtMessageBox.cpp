/*
 * Shows the program's message-box and input-box requests with Qt's QMessageBox and QInputDialog.
 * show turns the request's icon and answers into Qt values and adds one button per answer, in
 * msgButtonAnswers order. It marks the default and Escape buttons from msgDefaultAnswer and
 * msgCloseAnswer, runs the box modally, and maps the clicked button back to its answer. input
 * returns the typed text, or no value when the dialog is not accepted.
 */
#include "QtMessageBox.h"

#include "WindowHandles.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace zv {

namespace {

// MsgIcon::None, and any value no case names, falls through to NoIcon.
QMessageBox::Icon qtIcon(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// An answer no case names falls back to Ok.
QMessageBox::StandardButton qtButton(MsgAnswer answer) {
    switch (answer) {
    case MsgAnswer::OK:
        return QMessageBox::Ok;
    case MsgAnswer::Cancel:
        return QMessageBox::Cancel;
    case MsgAnswer::Abort:
        return QMessageBox::Abort;
    case MsgAnswer::Retry:
        return QMessageBox::Retry;
    case MsgAnswer::Ignore:
        return QMessageBox::Ignore;
    case MsgAnswer::Yes:
        return QMessageBox::Yes;
    case MsgAnswer::No:
        return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

} // namespace

MsgAnswer QtMessageBox::show(const MessageBoxRequest& request) {
    if (request.beep) QApplication::beep();
    // NoButton starts the box empty, so only the request's own answers appear as buttons.
    QMessageBox box(qtIcon(request.icon), request.title, msgShownText(request.text),
                    QMessageBox::NoButton, dialogParent(request.parent));
    box.setTextFormat(Qt::PlainText);
    // answers and buttons are parallel lists, so an index into one names the matching entry in the
    // other; each lookup below relies on this.
    const QList<MsgAnswer> answers = msgButtonAnswers(request.buttons);
    QList<QAbstractButton*> buttons;
    for (MsgAnswer a : answers)
        buttons << box.addButton(qtButton(a));
    const MsgAnswer defaultAnswer = msgDefaultAnswer(request);
    const MsgAnswer closeAnswer = msgCloseAnswer(request.buttons);
    box.setDefaultButton(static_cast<QPushButton*>(buttons[answers.indexOf(defaultAnswer)]));
    box.setEscapeButton(buttons[answers.indexOf(closeAnswer)]);
    box.exec();
    // A click that matches none of the added buttons gives -1, and the close answer is returned.
    const qsizetype clicked = buttons.indexOf(box.clickedButton());
    return clicked >= 0 ? answers[clicked] : closeAnswer;
}

std::optional<QString> QtMessageBox::input(const InputBoxRequest& request) {
    QInputDialog dialog(dialogParent(request.parent));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(request.title);
    dialog.setLabelText(msgShownText(request.prompt));
    dialog.setTextValue(request.defaultText);
    // Cancel, Escape or the close box give no value, which stays distinct from an accepted empty
    // text.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
}

} // namespace zv
