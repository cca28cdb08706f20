/*
 * Lists the buttons of each set, picks the answers that Enter and closing a box give, turns CR
 * line breaks into LF, and packs a request's buttons, icon and default button into one style
 * number and back.
 */
#include "MessageBoxService.h"

namespace zv {

QList<MsgAnswer> msgButtonAnswers(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::OK:
        return {MsgAnswer::OK};
    case MsgButtons::OKCancel:
        return {MsgAnswer::OK, MsgAnswer::Cancel};
    case MsgButtons::AbortRetryIgnore:
        return {MsgAnswer::Abort, MsgAnswer::Retry, MsgAnswer::Ignore};
    case MsgButtons::YesNoCancel:
        return {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel};
    case MsgButtons::YesNo:
        return {MsgAnswer::Yes, MsgAnswer::No};
    case MsgButtons::RetryCancel:
        return {MsgAnswer::Retry, MsgAnswer::Cancel};
    }
    // Reached only for a value outside the enum's cases; such a set acts as OK alone.
    return {MsgAnswer::OK};
}

MsgAnswer msgDefaultAnswer(const MessageBoxRequest& request) {
    const QList<MsgAnswer> answers = msgButtonAnswers(request.buttons);
    // defaultButton counts from 1; for YesNo with defaultButton 3 the index 2 is out of range, so
    // Yes is returned.
    const int index = request.defaultButton - 1;
    return index >= 0 && index < answers.size() ? answers[index] : answers.first();
}

MsgAnswer msgCloseAnswer(MsgButtons buttons) {
    const QList<MsgAnswer> answers = msgButtonAnswers(buttons);
    for (MsgAnswer a : {MsgAnswer::Cancel, MsgAnswer::No, MsgAnswer::Abort}) {
        if (answers.contains(a)) return a;
    }
    return answers.first();
}

QString msgShownText(const QString& text) {
    QString shown = text;
    // CR LF goes first: replacing lone CRs first would turn each CR LF into two line breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

int msgStyle(const MessageBoxRequest& request) {
    // Only a 2nd to 4th default adds to the number: YesNo (4) with Question (32) and the 2nd
    // button as default gives 4 + 32 + 256 = 292, and decoding 292 gives 4, 32 and (256 >> 8) + 1
    // = 2.
    const int def = request.defaultButton >= 2 && request.defaultButton <= 4
                        ? (request.defaultButton - 1) * 256
                        : 0;
    return int(request.buttons) + int(request.icon) + def;
}

bool msgStyleDecode(int style, MessageBoxRequest& request) {
    const int buttons = style & 0x0F;
    const int icon = style & 0x70;
    if (buttons > int(MsgButtons::RetryCancel) || icon > int(MsgIcon::Information)) return false;
    request.buttons = MsgButtons(buttons);
    request.icon = MsgIcon(icon);
    request.defaultButton = ((style & 0x300) >> 8) + 1;
    return true;
}

} // namespace zv
