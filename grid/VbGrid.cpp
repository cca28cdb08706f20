/*
 * Wraps a GridWidget as a form control: the member table is built once for the kind, and the color
 * members pass straight to the live GridWidget.
 */
#include "VbGrid.h"

namespace zv {

const MemberTable& VbGrid::memberTable() {
    // A function-local static, so the table is built on first use and shared by every grid.
    static const MemberTable table = controlTable(
        QStringLiteral("VSFlexGrid"),
        kPosition | kEnabled | kFont | kBackColor | kForeColor | kHwnd, [](MemberTable&) {});
    return table;
}

VbGrid::VbGrid(QWidget* parent) : VbControl(memberTable(), new GridWidget(parent)) {}

qint32 VbGrid::backColor() const {
    return live<GridWidget>()->backColor();
}

void VbGrid::setBackColor(qint32 color) {
    live<GridWidget>()->setBackColor(color);
}

qint32 VbGrid::foreColor() const {
    return live<GridWidget>()->foreColor();
}

void VbGrid::setForeColor(qint32 color) {
    live<GridWidget>()->setForeColor(color);
}

} // namespace zv
