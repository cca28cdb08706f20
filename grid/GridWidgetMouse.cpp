// GridWidget: the person's mouse and keys, scrolling, and cell geometry in twips.

#include "GridDelegate.h"
#include "GridTableModel.h"
#include "GridWidget.h"

#include "EventGuard.h"
#include "Twips.h"
#include "VbError.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>

namespace zv {

namespace {

// Held buttons become one code by bits, so left and right together give 3.
int buttonCode(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

// Modifiers become one code the same way: Shift with Ctrl gives 3.
int shiftCode(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

} // namespace

// ---- Mouse ----

void GridWidget::trackMouse(QObject* watched, const QPoint& pos) {
    // Maps view rows and columns to grid numbers; a point outside every cell (negative view index)
    // stays -1.
    auto gridRowAt = [this](int vr) { return vr < 0 ? -1 : table_->gridRow(vr); };
    auto gridColAt = [this](int vc) { return vc < 0 ? -1 : table_->gridCol(vc); };
    if (watched == viewport()) {
        mouseRow_ = gridRowAt(rowAt(pos.y()));
        mouseCol_ = gridColAt(columnAt(pos.x()));
    } else if (watched == horizontalHeader()->viewport()) {
        // The column header's sections are grid row 0, so any point over it is row 0; the row
        // header is column 0 in the same way.
        mouseRow_ = 0;
        mouseCol_ = gridColAt(horizontalHeader()->logicalIndexAt(pos.x()));
    } else if (watched == verticalHeader()->viewport()) {
        mouseRow_ = gridRowAt(verticalHeader()->logicalIndexAt(pos.y()));
        mouseCol_ = 0;
    }
}

// Only columns whose delegate draws the outline have boxes. The hit area is the box grown by 2
// pixels on each side. An expanded node becomes kNodeCollapsed; any other state becomes
// kNodeExpanded.
bool GridWidget::pressOutlineBox(const QPoint& pos) {
    const QModelIndex index = indexAt(pos);
    if (!index.isValid() || !delegate_->drawsOutline(index.column())) return false;
    const int r = table_->gridRow(index.row());
    const QRect box = delegate_->boxRect(r, visualRect(index));
    if (box.isEmpty() || !box.adjusted(-2, -2, 2, 2).contains(pos)) return false;
    grid_->setIsCollapsed(r,
                          grid_->isCollapsed(r) == kNodeExpanded ? kNodeCollapsed : kNodeExpanded);
    return true;
}

bool GridWidget::eventFilter(QObject* watched, QEvent* event) {
    // The corner button's own painting is replaced: returning true keeps it from drawing over
    // paintCorner's work.
    if (watched == corner_ && event->type() == QEvent::Paint) {
        paintCorner();
        return true;
    }
    const bool ours = watched == viewport() || watched == horizontalHeader()->viewport() ||
                      watched == verticalHeader()->viewport();
    if (!ours) return QTableView::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // A double click is handled as a press, so it also raises beforeMouseDown and may toggle a
    // box.
    case QEvent::MouseButtonDblClick: {
        auto* me = static_cast<QMouseEvent*>(event);
        const QPoint pos = me->position().toPoint();
        trackMouse(watched, pos);
        // x and y are mapped to the widget, so they count from its top left whether the press was
        // over the cells or a header.
        const QPoint at = static_cast<QWidget*>(watched)->mapTo(this, pos);
        bool cancel = false;
        const int button = buttonCode(me->button()), shift = shiftCode(me->modifiers());
        runGuarded([&] {
            emit beforeMouseDown(button, shift, pixelsToTwips(at.x()), pixelsToTwips(at.y()),
                                 cancel);
        });
        // A cancelled press is eaten before the view sees it, so the current cell and selection do
        // not move.
        if (cancel) return true;
        // Only a left press over the cells can hit an outline box. A toggled box also eats the
        // press, so the click does not move the cursor.
        if (watched == viewport() && me->button() == Qt::LeftButton) {
            bool handled = false;
            runGuarded([&] { handled = pressOutlineBox(pos); });
            if (handled) return true;
        }
        break;
    }
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        auto* me = static_cast<QMouseEvent*>(event);
        const QPoint pos = me->position().toPoint();
        trackMouse(watched, pos);
        const QPoint at = static_cast<QWidget*>(watched)->mapTo(this, pos);
        const bool moved = event->type() == QEvent::MouseMove;
        // A move reports every button held; a release reports only the button that went up.
        const int button = buttonCode(moved ? me->buttons() : Qt::MouseButtons(me->button()));
        const int shift = shiftCode(me->modifiers());
        runGuarded([&] {
            if (moved)
                emit mouseMoved(button, shift, pixelsToTwips(at.x()), pixelsToTwips(at.y()));
            else
                emit mouseReleased(button, shift, pixelsToTwips(at.x()), pixelsToTwips(at.y()));
        });
        break;
    }
    default:
        break;
    }
    return QTableView::eventFilter(watched, event);
}

// ---- The person moves the cursor ----

void GridWidget::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // The base call runs first, so currentIndex and the selection are already the new ones when
    // cursorFromView reads them.
    QTableView::currentChanged(current, previous);
    cursorFromView();
}

void GridWidget::selectionChanged(const QItemSelection& selected,
                                  const QItemSelection& deselected) {
    QTableView::selectionChanged(selected, deselected);
    cursorFromView();
}

void GridWidget::cursorFromView() {
    // Skipped while the widget itself moves the view, so its own cursor changes are not written
    // back.
    if (syncing_) return;
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return;
    // The current index is the end the person moves; the cursor (Row, Col) is the corner of the
    // selected block opposite to it.
    int anchorRow = current.row(), anchorCol = current.column();
    // Example: rows 2..5 selected with the current index on row 2 gives row 5 for the cursor. If
    // no range holds the current index, the cursor is the current cell alone.
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        if (!range.contains(current)) continue;
        anchorRow = current.row() == range.top() ? range.bottom() : range.top();
        anchorCol = current.column() == range.left() ? range.right() : range.left();
        break;
    }
    // The guard stays raised during the model call, so the view changes it sets off are not read
    // as the person's.
    ++syncing_;
    runGuarded([&] {
        grid_->select(table_->gridRow(anchorRow), table_->gridCol(anchorCol),
                      table_->gridRow(current.row()), table_->gridCol(current.column()));
    });
    --syncing_;
}

// ---- Scrolling ----

int GridWidget::scrollValueOf(int gridRow) const {
    // The scroll bar counts only shown rows. For example, view row 5 with rows 1 and 3 hidden
    // gives 3. A row with no view row (negative) gives 0.
    const int vr = table_->viewRow(gridRow);
    if (vr <= 0) return 0;
    if (!hasHiddenRows_) return vr;
    int value = 0;
    for (int i = 0; i < vr; ++i)
        if (!isRowHidden(i)) ++value;
    return value;
}

void GridWidget::scrollToTopRow() {
    ++syncing_;
    verticalScrollBar()->setValue(scrollValueOf(grid_->topRow()));
    --syncing_;
}

void GridWidget::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    // Only vertical scrolling changes TopRow, and scrolling the widget does itself is ignored.
    if (dy == 0 || syncing_) return;
    // The view where the model's TopRow puts it (as far as the view can go) is no news.
    QScrollBar* bar = verticalScrollBar();
    // Example: if TopRow asks for more than the bar's maximum, the bar resting at its maximum
    // still counts as matching TopRow.
    if (bar->value() == std::min(scrollValueOf(grid_->topRow()), bar->maximum())) return;
    const int vr = rowAt(0);
    if (vr < 0) return;
    // Raised so the model's change of TopRow does not scroll the view back.
    ++syncing_;
    grid_->setTopRow(table_->gridRow(vr));
    --syncing_;
}

void GridWidget::updateGeometries() {
    QTableView::updateGeometries();
    // New sizes or hidden rows change the bar's range, so the view scrolls to TopRow again.
    if (!syncing_) scrollToTopRow();
}

// ---- Cell geometry ----

QRect GridWidget::cellRect(int r, int c) {
    // Read only for its check: a cell outside the grid raises 381 before anything scrolls.
    call([&] { grid_->textMatrix(r, c); });
    // A negative view index means the row or column is a header's.
    const int vr = table_->viewRow(r), vc = table_->viewCol(c);
    if (vr >= 0 && vc >= 0) {
        scrollTo(table_->index(vr, vc));
    } else if (vr >= 0) {
        // A cell of the row header: only the rows scroll.
        const int top = rowViewportPosition(vr);
        if (top < 0 || top + QTableView::rowHeight(vr) > viewport()->height())
            verticalScrollBar()->setValue(scrollValueOf(r));
    } else if (vc >= 0) {
        // A cell of the column header: only the columns scroll.
        const int left = columnViewportPosition(vc), width = columnWidth(vc);
        QScrollBar* bar = horizontalScrollBar();
        if (left < 0)
            bar->setValue(bar->value() + left);
        else if (left + width > viewport()->width())
            bar->setValue(bar->value() + std::min(left, left + width - viewport()->width()));
    }
    // Widget pixels: viewport offsets are added to viewport positions; header cells take the
    // header's own rectangle.
    QRect rect;
    if (vc >= 0) {
        rect.setLeft(viewport()->x() + columnViewportPosition(vc));
        rect.setWidth(columnWidth(vc));
    } else {
        rect.setLeft(verticalHeader()->x());
        rect.setWidth(verticalHeader()->width());
    }
    if (vr >= 0) {
        rect.setTop(viewport()->y() + rowViewportPosition(vr));
        rect.setHeight(QTableView::rowHeight(vr));
    } else {
        rect.setTop(horizontalHeader()->y());
        rect.setHeight(horizontalHeader()->height());
    }
    return rect;
}

double GridWidget::cellLeft() {
    // Each of these reads the current cell and scrolls it into view first.
    return pixelsToTwips(cellRect(grid_->row(), grid_->col()).left());
}

double GridWidget::cellTop() {
    return pixelsToTwips(cellRect(grid_->row(), grid_->col()).top());
}

double GridWidget::cellWidth() {
    return pixelsToTwips(cellRect(grid_->row(), grid_->col()).width());
}

double GridWidget::cellHeight() {
    return pixelsToTwips(cellRect(grid_->row(), grid_->col()).height());
}

void GridWidget::showCell(int r, int c) {
    // The rectangle is dropped; only the scrolling is wanted.
    cellRect(r, c);
}

} // namespace zv
