/*
 * Presents a GridModel as a flat Qt table model: the grid's first fixed row and first fixed column
 * feed headerData, and every other grid cell maps to a view index by subtracting headerRows() or
 * headerCols(). data, headerData and cornerData convert coordinates and pass through cellData.
 * cellData resolves each role from the cell's own setting first, then the column, then the
 * grid-wide fixed, alternate or plain value. As a GridObserver, the model turns each of the grid's
 * about-to/done notification pairs into Qt's matching begin/end calls, so the grid must send both
 * halves in order. Pictures are held here by cache-key id, and the grid keeps only the ids.
 */
#include "GridTableModel.h"

#include "NumFxd.h"
#include "VbColor.h"

#include <QApplication>
#include <QPalette>

namespace zv {

namespace {

// Copies the UTF-16 code units with the string's explicit size, so embedded nulls are kept rather
// than ending the text.
QString qText(const std::u16string& s) {
    return QString(reinterpret_cast<const QChar*>(s.data()), qsizetype(s.size()));
}

// The view points into the QString's own buffer, so it is valid only while that QString lives
// unchanged; callers pass it straight into a grid call.
std::u16string_view u16(const QString& s) {
    return {reinterpret_cast<const char16_t*>(s.utf16()), size_t(s.size())};
}

// An unset colour, or one vbColorToQColor cannot convert, becomes an invalid QVariant, and the
// view then paints its own default.
QVariant colorVariant(GridColor c) {
    if (c == kGridNoColor) return {};
    const auto q = vbColorToQColor(c);
    return q ? QVariant(*q) : QVariant();
}

} // namespace

GridTableModel::GridTableModel(GridModel& grid, QObject* parent)
    : QAbstractTableModel(parent), grid_(grid), baseFont_(QApplication::font()) {
    grid_.addObserver(this);
}

GridTableModel::~GridTableModel() {
    grid_.removeObserver(this);
}

QModelIndex GridTableModel::indexOf(int gridRow, int gridCol) const {
    return index(viewRow(gridRow), viewCol(gridCol));
}

// The id is the pixmap's cacheKey, so adding the same pixmap twice returns the same id and keeps a
// single entry. A null pixmap returns 0, which cellData treats as no picture.
uint64_t GridTableModel::addPicture(const QPixmap& picture) {
    if (picture.isNull()) return 0;
    const auto id = uint64_t(picture.cacheKey());
    pictures_.insert(id, picture);
    return id;
}

void GridTableModel::setBaseFont(const QFont& font) {
    baseFont_ = font;
}

// The mask applies only to non-fixed cells whose text parses as a number. For example, "12.5" in a
// masked column goes through formatByMask, while "abc", or any cell in a fixed row or column, is
// returned raw.
QString GridTableModel::displayText(int r, int c) const {
    const std::u16string& text = grid_.textMatrix(r, c);
    if (r >= grid_.fixedRows() && c >= grid_.fixedCols()) {
        const std::u16string& mask = grid_.colFormat(c);
        if (!mask.empty())
            if (const auto n = GridModel::numberOf(text)) return formatByMask(*n, qText(mask));
    }
    return qText(text);
}

// A code c below kAlignGeneral packs the horizontal choice as c / 3 and the vertical as c % 3, so
// code 5 gives across[1] | down[2] (centred, bottom). Negative codes and codes from kAlignGeneral
// up are vertically centred, with numeric text right-aligned and any other text left-aligned.
Qt::Alignment GridTableModel::alignmentOf(int code, std::u16string_view text) {
    if (code < 0 || code >= kAlignGeneral) {
        const bool number = GridModel::numberOf(text).has_value();
        return Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft);
    }
    static constexpr Qt::Alignment across[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static constexpr Qt::Alignment down[] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    return across[code / 3] | down[code % 3];
}

int GridTableModel::rowCount(const QModelIndex& parent) const {
    // The header row is a grid row but not a view row, hence the subtraction; max keeps the count
    // at 0 rather than negative.
    return parent.isValid() ? 0 : std::max(grid_.rows() - headerRows(), 0);
}

int GridTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max(grid_.cols() - headerCols(), 0);
}

QVariant GridTableModel::cellData(int r, int c, int role) const {
    // Any fixed row or column counts here, not only the ones shown as headers, so extra fixed rows
    // get the fixed colours inside the body.
    const bool fixed = r < grid_.fixedRows() || c < grid_.fixedCols();
    switch (role) {
    case Qt::DisplayRole:
        return fixed ? qText(grid_.textMatrix(r, c)) : displayText(r, c);
    case Qt::EditRole:
        return qText(grid_.textMatrix(r, c));
    case Qt::TextAlignmentRole: {
        int code = grid_.cellAlignment(r, c);
        // A negative cell code means the cell has none of its own, so the column's code is used.
        if (code < 0) code = grid_.colAlignment(c);
        return int(alignmentOf(code, grid_.textMatrix(r, c)));
    }
    case Qt::BackgroundRole: {
        GridColor own = grid_.cellBackColor(r, c);
        if (own == kGridNoColor) {
            if (fixed) {
                own = grid_.backColorFixed();
                // With no cell or fixed colour, body fixed cells take the palette's button brush
                // so they look like the headers.
                if (own == kGridNoColor) return QApplication::palette().button();
            } else if (grid_.backColorAlternate() != kGridNoColor &&
                       (r - grid_.fixedRows()) % 2 == 1) {
                own = grid_.backColorAlternate();
            } else {
                own = grid_.backColor();
            }
        }
        return colorVariant(own);
    }
    case Qt::ForegroundRole: {
        GridColor own = grid_.cellForeColor(r, c);
        if (own == kGridNoColor) {
            if (fixed)
                own = grid_.foreColorFixed();
            else if (grid_.foreColorAlternate() != kGridNoColor && (r - grid_.fixedRows()) % 2 == 1)
                own = grid_.foreColorAlternate();
            else
                own = grid_.foreColor();
        }
        return colorVariant(own);
    }
    case Qt::FontRole: {
        // A font is returned only when the cell has its own size above 0 or bold set; otherwise
        // the invalid QVariant leaves the view's font. A size given without bold keeps the base
        // font's weight.
        if (!grid_.cellHasLook(r, c)) return {};
        const double size = grid_.cellFontSize(r, c);
        const bool bold = grid_.cellFontBold(r, c);
        if (size <= 0 && !bold) return {};
        QFont f = baseFont_;
        if (size > 0) f.setPointSizeF(size);
        if (bold) f.setBold(true);
        return f;
    }
    case Qt::DecorationRole: {
        const uint64_t id = grid_.cellPicture(r, c);
        // An id missing from pictures_ gives a null QPixmap.
        return id ? QVariant(pictures_.value(id)) : QVariant();
    }
    default:
        return {};
    }
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    return cellData(gridRow(index.row()), gridCol(index.column()), role);
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // The horizontal header always reads grid row 0 and the vertical header grid column 0.
    int r = 0, c = 0;
    if (orientation == Qt::Horizontal) {
        if (!headerRows()) return {};
        c = gridCol(section);
    } else {
        if (!headerCols()) return {};
        r = gridRow(section);
    }
    // Sections outside the grid return nothing instead of reaching the grid.
    if (r < 0 || r >= grid_.rows() || c < 0 || c >= grid_.cols()) return {};
    return fixedCellData(r, c, role);
}

QVariant GridTableModel::cornerData(int role) const {
    if (!headerRows() || !headerCols()) return {};
    return fixedCellData(0, 0, role);
}

// Unlike cellData, an unset colour here stays invalid instead of falling back to the button brush,
// so the header style paints its own look.
QVariant GridTableModel::fixedCellData(int r, int c, int role) const {
    if (role == Qt::BackgroundRole) {
        // Headers keep the style's own look unless a colour was given.
        GridColor own = grid_.cellBackColor(r, c);
        if (own == kGridNoColor) own = grid_.backColorFixed();
        return colorVariant(own);
    }
    return cellData(r, c, role);
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (editable_) f |= Qt::ItemIsEditable;
    return f;
}

bool GridTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !editable_) return false;
    // Called from the view's editor: the grid's refusals end here, as a failed edit.
    try {
        // The view row and column are converted back to grid coordinates before writing.
        grid_.setTextMatrix(gridRow(index.row()), gridCol(index.column()), u16(value.toString()));
    } catch (const GridError&) {
        return false;
    }
    return true;
}

// ---- GridObserver ----

void GridTableModel::gridAboutToReset() {
    // Each begin call here must be closed by its matching end callback before Qt accepts another
    // change.
    beginResetModel();
}

void GridTableModel::gridReset() {
    endResetModel();
}

void GridTableModel::rowsAboutToBeInserted(int first, int last) {
    beginInsertRows({}, viewRow(first), viewRow(last));
}

void GridTableModel::rowsInserted(int, int) {
    endInsertRows();
}

void GridTableModel::rowsAboutToBeRemoved(int first, int last) {
    beginRemoveRows({}, viewRow(first), viewRow(last));
}

void GridTableModel::rowsRemoved(int, int) {
    endRemoveRows();
}

void GridTableModel::colsAboutToBeInserted(int first, int last) {
    beginInsertColumns({}, viewCol(first), viewCol(last));
}

void GridTableModel::colsInserted(int, int) {
    endInsertColumns();
}

void GridTableModel::colsAboutToBeRemoved(int first, int last) {
    beginRemoveColumns({}, viewCol(first), viewCol(last));
}

void GridTableModel::colsRemoved(int, int) {
    endRemoveColumns();
}

void GridTableModel::rowsAboutToBeMoved() {
    // Row moves are reported as a layout change with the vertical sort hint instead of as
    // begin/end move calls.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
}

void GridTableModel::rowsMoved() {
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// Example with hr = hc = 1 and a change of grid cells (0,2) to (3,4): the horizontal header
// refreshes sections 1 to 3; no vertical header signal is sent because col1 is not 0; the body
// refreshes view cells (0,1) to (2,3).
void GridTableModel::cellsChanged(int row1, int col1, int row2, int col2) {
    const int hr = headerRows(), hc = headerCols();
    if (hr && row1 == 0 && col2 >= hc)
        emit headerDataChanged(Qt::Horizontal, viewCol(std::max(col1, hc)), viewCol(col2));
    if (hc && col1 == 0 && row2 >= hr)
        emit headerDataChanged(Qt::Vertical, viewRow(std::max(row1, hr)), viewRow(row2));
    const int r1 = std::max(row1, hr), c1 = std::max(col1, hc);
    // The body signal is sent only when the range still reaches past the headers and lies inside
    // the grid.
    if (r1 <= row2 && c1 <= col2 && row2 < grid_.rows() && col2 < grid_.cols())
        emit dataChanged(indexOf(r1, c1), indexOf(row2, col2));
}

void GridTableModel::lookChanged() {
    // A look change can touch any cell, so the whole body and both headers are refreshed.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    if (columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rowCount() > 0) emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

void GridTableModel::pictureReleased(uint64_t id) {
    pictures_.remove(id);
}

} // namespace zv
