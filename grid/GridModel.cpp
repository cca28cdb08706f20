// GridModel: shape, cursor, cells, columns, rows and the grid's colours. Sorting is in
// GridModelSort.cpp, the outline in GridModelOutline.cpp.

#include "GridModel.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace zv {

namespace {

const std::u16string kEmpty;

// The default CharFold folds only the ASCII letters a to z by subtracting 0x20, so u'q' (0x71)
// becomes u'Q' (0x51). Every other code unit, accented letters included, passes through unchanged.
char16_t asciiUpper(char16_t c) {
    return c >= u'a' && c <= u'z' ? char16_t(c - 0x20) : c;
}

} // namespace

// cols_ is set before makeRow runs, so each of the 50 rows is built with 10 cells. These rows take
// ids 1 to 50.
GridModel::GridModel() : fold_(asciiUpper) {
    cols_ = 10;
    columns_.resize(size_t(cols_));
    rows_.reserve(50);
    for (int r = 0; r < 50; ++r)
        rows_.push_back(makeRow());
}

GridModel::~GridModel() = default;

// Null pointers and observers already registered are ignored, so each observer hears each change
// once, in the order of registration.
void GridModel::addObserver(GridObserver* observer) {
    if (observer && std::find(observers_.begin(), observers_.end(), observer) == observers_.end())
        observers_.push_back(observer);
}

void GridModel::removeObserver(GridObserver* observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void GridModel::notify(void (GridObserver::*fn)()) {
    for (GridObserver* o : observers_)
        (o->*fn)();
}

// A is deduced from both the member pointer and the arguments, so the arguments must have exactly
// the parameter types; the callers pass plain ints.
template <class... A> void GridModel::notify(void (GridObserver::*fn)(A...), A... args) {
    for (GridObserver* o : observers_)
        (o->*fn)(args...);
}

// Each row takes the next value of nextRowId_, which only grows, so an id is never handed out
// twice, even after rows are removed. The cells are sized to the current cols_.
GridModel::Row GridModel::makeRow() {
    Row row;
    row.cells.resize(size_t(cols_));
    row.id = nextRowId_++;
    return row;
}

// ---- Checks and access ----

void GridModel::checkRow(int r) const {
    if (r < 0 || r >= rows()) throw GridError(err::GridRowIndex);
}

void GridModel::checkCol(int c) const {
    if (c < 0 || c >= cols_) throw GridError(err::GridColumnIndex);
}

// Both indices are checked before the vectors are touched, so every cell accessor built on this
// refuses a cell outside the grid with GridError.
const GridModel::Cell& GridModel::cell(int r, int c) const {
    checkRow(r);
    checkCol(c);
    return rows_[size_t(r)].cells[size_t(c)];
}

GridModel::Cell& GridModel::cell(int r, int c) {
    checkRow(r);
    checkCol(c);
    return rows_[size_t(r)].cells[size_t(c)];
}

// CellLook is created on first need. From then on cellHasLook reports true, even if every field
// still holds its default.
GridModel::CellLook& GridModel::look(int r, int c) {
    Cell& x = cell(r, c);
    if (!x.look) x.look = std::make_unique<CellLook>();
    return *x.look;
}

const GridModel::CellLook* GridModel::lookOf(int r, int c) const {
    return cell(r, c).look.get();
}

GridModel::Column& GridModel::column(int c) {
    checkCol(c);
    return columns_[size_t(c)];
}

const GridModel::Column& GridModel::column(int c) const {
    checkCol(c);
    return columns_[size_t(c)];
}

void GridModel::changed(int r, int c) {
    notify(&GridObserver::cellsChanged, r, c, r, c);
}

// ---- Shape ----

void GridModel::setRows(int n) {
    // fixedRows_ is never negative, so negative counts are refused here too. With one fixed row,
    // setRows(0) throws.
    if (n < fixedRows_) throw GridError(err::GridRows);
    const int old = rows();
    if (n > old) {
        // Every new row is made before the observers hear of it: a failure changes nothing.
        std::vector<Row> added;
        added.reserve(size_t(n - old));
        for (int r = old; r < n; ++r)
            added.push_back(makeRow());
        // Reserving here lets the move into rows_ append within the existing capacity, so no
        // reallocation happens between the two notifications.
        rows_.reserve(size_t(n));
        notify(&GridObserver::rowsAboutToBeInserted, old, n - 1);
        std::move(added.begin(), added.end(), std::back_inserter(rows_));
        hiddenDirty_ = true;
        notify(&GridObserver::rowsInserted, old, n - 1);
        setTopRow(topRow_); // a grid that had no scrolled rows has them now
    } else if (n < old) {
        // The picture ids of the rows about to go are gathered first and released only after
        // rowsRemoved. Observers therefore hear pictureReleased once the rows are gone. Going from
        // 50 rows to 10 gathers from rows 10 to 49.
        std::vector<uint64_t> pictures;
        for (int r = n; r < old; ++r)
            collectPictures(rows_[size_t(r)], 0, pictures);
        notify(&GridObserver::rowsAboutToBeRemoved, n, old - 1);
        rows_.erase(rows_.begin() + n, rows_.end());
        hiddenDirty_ = true;
        notify(&GridObserver::rowsRemoved, n, old - 1);
        releasePictures(pictures);
        clampCursor();
    }
}

void GridModel::setCols(int n) {
    if (n < fixedCols_) throw GridError(err::GridCols);
    const int old = cols_;
    // An unchanged count returns before any notification. In both branches columns_ and every
    // row's cells are resized together, so each row keeps exactly cols_ cells.
    if (n == old) return;
    if (n > old) {
        notify(&GridObserver::colsAboutToBeInserted, old, n - 1);
        columns_.resize(size_t(n));
        for (Row& row : rows_)
            row.cells.resize(size_t(n));
        cols_ = n;
        notify(&GridObserver::colsInserted, old, n - 1);
    } else {
        std::vector<uint64_t> pictures;
        for (const Row& row : rows_)
            collectPictures(row, n, pictures);
        notify(&GridObserver::colsAboutToBeRemoved, n, old - 1);
        columns_.resize(size_t(n));
        for (Row& row : rows_)
            row.cells.resize(size_t(n));
        cols_ = n;
        notify(&GridObserver::colsRemoved, n, old - 1);
        releasePictures(pictures);
        clampCursor();
    }
}

void GridModel::setFixedRows(int n) {
    // n may equal rows(), making every row fixed. clampCursor afterwards also re-clamps TopRow,
    // whose lower bound is fixedRows_.
    if (n < 0 || n > rows()) throw GridError(err::GridFixedRows);
    if (n == fixedRows_) return;
    notify(&GridObserver::gridAboutToReset);
    fixedRows_ = n;
    hiddenDirty_ = true;
    notify(&GridObserver::gridReset);
    clampCursor();
}

void GridModel::setFixedCols(int n) {
    if (n < 0 || n > cols_) throw GridError(err::GridFixedCols);
    if (n == fixedCols_) return;
    notify(&GridObserver::gridAboutToReset);
    fixedCols_ = n;
    notify(&GridObserver::gridReset);
}

void GridModel::clampCursor() {
    // Each position is clamped to 0 to count - 1, or to 0 when the count is 0. When rows drop from
    // 50 to 10, a cursor on row 30 moves to 9. At most one cursorChanged is sent, and TopRow is
    // re-clamped even when nothing moved.
    auto clamp = [](int v, int count) { return std::clamp(v, 0, std::max(count - 1, 0)); };
    const int r = clamp(row_, rows()), rs = clamp(rowSel_, rows());
    const int c = clamp(col_, cols_), cs = clamp(colSel_, cols_);
    if (r != row_ || rs != rowSel_ || c != col_ || cs != colSel_) {
        row_ = r;
        rowSel_ = rs;
        col_ = c;
        colSel_ = cs;
        notify(&GridObserver::cursorChanged);
    }
    setTopRow(topRow_);
}

// ---- Cursor, selection, scrolling ----

void GridModel::setRow(int r) {
    checkRow(r);
    row_ = rowSel_ = r;
    notify(&GridObserver::cursorChanged);
}

void GridModel::setCol(int c) {
    checkCol(c);
    col_ = colSel_ = c;
    notify(&GridObserver::cursorChanged);
}

void GridModel::setRowSel(int r) {
    checkRow(r);
    rowSel_ = r;
    notify(&GridObserver::cursorChanged);
}

void GridModel::setColSel(int c) {
    checkCol(c);
    colSel_ = c;
    notify(&GridObserver::cursorChanged);
}

// Both corners are checked before any member is assigned, so a refused call leaves the cursor and
// the selection as they were.
void GridModel::select(int row1, int col1, std::optional<int> row2, std::optional<int> col2) {
    const int r2 = row2.value_or(row1), c2 = col2.value_or(col1);
    checkRow(row1);
    checkRow(r2);
    checkCol(col1);
    checkCol(c2);
    row_ = row1;
    col_ = col1;
    rowSel_ = r2;
    colSel_ = c2;
    notify(&GridObserver::cursorChanged);
}

// The corners are ordered: with row_ 5 and rowSel_ 2, the range runs from row 2 to row 5.
GridRange GridModel::selection() const {
    return {std::min(row_, rowSel_), std::min(col_, colSel_), std::max(row_, rowSel_),
            std::max(col_, colSel_)};
}

void GridModel::setTopRow(int r) {
    const int last = std::max(rows() - 1, 0);
    // The lower bound is min(fixedRows_, last), which keeps it from exceeding the upper bound, as
    // std::clamp requires, when every row is fixed. With 50 rows and 1 fixed row, 0 becomes 1 and
    // 99 becomes 49. With no rows, TopRow is 0.
    const int t = std::clamp(r, std::min(fixedRows_, last), last);
    if (t == topRow_) return;
    topRow_ = t;
    notify(&GridObserver::topRowChanged);
}

// ---- Cells ----

const std::u16string& GridModel::textMatrix(int r, int c) const {
    return cell(r, c).text;
}

void GridModel::setTextMatrix(int r, int c, std::u16string_view text) {
    cell(r, c).text.assign(text);
    changed(r, c);
}

const std::u16string& GridModel::cellData(int r, int c) const {
    const CellLook* l = lookOf(r, c);
    return l ? l->data : kEmpty;
}

void GridModel::setCellData(int r, int c, std::u16string_view data) {
    // Clearing the data of a cell without a look creates no look. Setting data sends no
    // notification.
    if (data.empty() && !lookOf(r, c)) return;
    look(r, c).data.assign(data);
}

uint64_t GridModel::cellPicture(int r, int c) const {
    const CellLook* l = lookOf(r, c);
    return l ? l->picture : 0;
}

void GridModel::setCellPicture(int r, int c, uint64_t id) {
    // The new id is counted before the old one is released. Setting id 7 again on the only cell
    // showing 7 takes its count to 2 and back to 1, so no pictureReleased is sent.
    if (id == 0 && !lookOf(r, c)) return;
    CellLook& l = look(r, c);
    const uint64_t old = l.picture;
    usePicture(id);
    l.picture = id;
    changed(r, c);
    if (old) releasePictures({old});
}

// Id 0 means no picture and is never counted.
void GridModel::usePicture(uint64_t id) {
    if (id) ++pictureUses_[id];
}

// An id is pushed once per cell that shows it, so the release takes back one use per cell. A
// firstCol of 0 gathers the whole row.
void GridModel::collectPictures(const Row& row, int firstCol, std::vector<uint64_t>& ids) const {
    for (size_t c = size_t(firstCol); c < row.cells.size(); ++c)
        if (const CellLook* l = row.cells[c].look.get(); l && l->picture) ids.push_back(l->picture);
}

void GridModel::releasePictures(const std::vector<uint64_t>& ids) {
    for (const uint64_t id : ids) {
        const auto it = pictureUses_.find(id);
        // Ids with no count are skipped. An id shown by two cells of a removed row is listed
        // twice: its count goes 2, then 1, then 0, and only at 0 is it erased and announced once.
        if (it == pictureUses_.end() || --it->second > 0) continue;
        pictureUses_.erase(it);
        notify(&GridObserver::pictureReleased, id);
    }
}

GridColor GridModel::cellBackColor(int r, int c) const {
    const CellLook* l = lookOf(r, c);
    return l ? l->back : kGridNoColor;
}

GridColor GridModel::cellForeColor(int r, int c) const {
    const CellLook* l = lookOf(r, c);
    return l ? l->fore : kGridNoColor;
}

void GridModel::setCellBackColor(int r, int c, GridColor color) {
    // This call only checks the indices, so a cell outside the grid is refused even when the
    // colour is kGridNoColor and nothing would change.
    cell(r, c);
    if (color == kGridNoColor) return;
    look(r, c).back = color;
    changed(r, c);
}

void GridModel::setCellForeColor(int r, int c, GridColor color) {
    cell(r, c);
    if (color == kGridNoColor) return;
    look(r, c).fore = color;
    changed(r, c);
}

void GridModel::resetCellColors(int r, int c) {
    // Only the two colours are cleared. The look, with its data, picture and other attributes,
    // stays.
    if (!lookOf(r, c)) return;
    CellLook& l = look(r, c);
    l.back = l.fore = kGridNoColor;
    changed(r, c);
}

int GridModel::cellAlignment(int r, int c) const {
    const CellLook* l = lookOf(r, c);
    return l ? l->alignment : -1;
}

void GridModel::setCellAlignment(int r, int c, int alignment) {
    cell(r, c);
    // -1 is accepted for cells, meaning the column's alignment applies. Columns take only 0 to 9.
    if (alignment < -1 || alignment > kAlignGeneral) throw GridError(err::GridAlignment);
    look(r, c).alignment = int8_t(alignment);
    changed(r, c);
}

double GridModel::cellFontSize(int r, int c) const {
    const CellLook* l = lookOf(r, c);
    return l ? l->fontSize : 0;
}

void GridModel::setCellFontSize(int r, int c, double points) {
    cell(r, c);
    // std::isfinite refuses NaN and the infinities. Accepted sizes run from 0 to 2048 and are
    // stored as float.
    if (!std::isfinite(points) || points < 0 || points > 2048) throw GridError(err::GridFontSize);
    look(r, c).fontSize = float(points);
    changed(r, c);
}

bool GridModel::cellFontBold(int r, int c) const {
    const CellLook* l = lookOf(r, c);
    return l && l->bold;
}

void GridModel::setCellFontBold(int r, int c, bool bold) {
    // Setting false on a cell without a look creates none.
    if (!bold && !lookOf(r, c)) return;
    look(r, c).bold = bold;
    changed(r, c);
}

bool GridModel::cellHasLook(int r, int c) const {
    return lookOf(r, c) != nullptr;
}

// ---- Columns ----

int GridModel::colWidth(int c) const {
    // A width of -1 (or below 0) falls back to the default width.
    const int w = column(c).width;
    return w >= 0 ? w : defaultColWidth_;
}

bool GridModel::colHasWidth(int c) const {
    return column(c).width >= 0;
}

void GridModel::setColWidth(int c, int twips) {
    // The column is checked before the width, so a bad index raises the index error even when the
    // width is also bad.
    Column& col = column(c);
    if (twips < -1) throw GridError(err::GridColWidth);
    col.width = twips;
    notify(&GridObserver::colWidthChanged, c);
}

void GridModel::setDefaultColWidth(int twips) {
    if (twips < 0) throw GridError(err::GridColumnWidth);
    defaultColWidth_ = twips;
    // -1 tells observers that every column may have changed width.
    notify(&GridObserver::colWidthChanged, -1);
}

int GridModel::colAlignment(int c) const {
    return column(c).alignment;
}

void GridModel::setColAlignment(int c, int alignment) {
    Column& col = column(c);
    if (alignment < 0 || alignment > kAlignGeneral) throw GridError(err::GridColAlignment);
    col.alignment = int8_t(alignment);
    // The rectangle spans the whole column. std::max keeps row2 at 0 when the grid has no rows.
    notify(&GridObserver::cellsChanged, 0, c, std::max(rows() - 1, 0), c);
}

int GridModel::colSort(int c) const {
    return column(c).sort;
}

void GridModel::setColSort(int c, int code) {
    column(c).sort = code;
}

const std::u16string& GridModel::colFormat(int c) const {
    return column(c).format;
}

void GridModel::setColFormat(int c, std::u16string_view mask) {
    column(c).format.assign(mask);
    notify(&GridObserver::cellsChanged, 0, c, std::max(rows() - 1, 0), c);
}

bool GridModel::colHidden(int c) const {
    return column(c).hidden;
}

void GridModel::setColHidden(int c, bool hidden) {
    // The hidden flag is reported as a width change, since both alter how wide the column shows.
    column(c).hidden = hidden;
    notify(&GridObserver::colWidthChanged, c);
}

// ---- Rows ----

int GridModel::rowHeight(int r) const {
    checkRow(r);
    const int h = rows_[size_t(r)].height;
    return h >= 0 ? h : defaultRowHeight_;
}

bool GridModel::rowHasHeight(int r) const {
    checkRow(r);
    return rows_[size_t(r)].height >= 0;
}

void GridModel::setRowHeight(int r, int twips) {
    checkRow(r);
    if (twips < -1) throw GridError(err::GridRowHeight);
    rows_[size_t(r)].height = twips;
    notify(&GridObserver::rowHeightChanged, r);
}

void GridModel::setDefaultRowHeight(int twips) {
    if (twips < 0) throw GridError(err::GridRowHeightSize);
    defaultRowHeight_ = twips;
    notify(&GridObserver::rowHeightChanged, -1);
}

uint64_t GridModel::rowId(int r) const {
    checkRow(r);
    return rows_[size_t(r)].id;
}

// This is a linear scan. Because ids are unique, the first match is the only one.
int GridModel::rowOfId(uint64_t id) const {
    for (size_t r = 0; r < rows_.size(); ++r)
        if (rows_[r].id == id) return int(r);
    return -1;
}

// ---- Whole rows ----

char16_t GridModel::columnSeparator() const {
    return clipSeparators_.empty() ? u'\t' : clipSeparators_[0];
}

void GridModel::setClipSeparators(std::u16string_view separators) {
    clipSeparators_.assign(separators);
}

void GridModel::addItem(std::u16string_view text, std::optional<int> row) {
    // A row not given means the end. Valid places run from fixedRows_ to rows(), so nothing is
    // inserted among the fixed rows.
    const int at = row.value_or(rows());
    if (at < fixedRows_ || at > rows()) throw GridError(err::GridRowIndex);
    Row added = makeRow();
    const char16_t sep = columnSeparator();
    size_t start = 0;
    // With a tab separator and 3 columns, "a\tb" fills "a", "b" and leaves "". "a\tb\tc\td" fills
    // "a", "b", "c" and drops "d". When find returns npos, substr takes the rest of the text.
    for (int c = 0; c < cols_; ++c) {
        const size_t end = text.find(sep, start);
        added.cells[size_t(c)].text.assign(text.substr(start, end - start));
        if (end == std::u16string_view::npos) break;
        start = end + 1;
    }
    // Room first (growing geometrically), so that the insert itself cannot fail.
    if (rows_.size() == rows_.capacity()) rows_.reserve(rows_.size() * 2 + 16);
    notify(&GridObserver::rowsAboutToBeInserted, at, at);
    rows_.insert(rows_.begin() + at, std::move(added));
    hiddenDirty_ = true;
    notify(&GridObserver::rowsInserted, at, at);
    // The outline is told only once some node has been collapsed, because only then can it hide
    // rows.
    if (outlineActive_) notify(&GridObserver::outlineChanged);
    setTopRow(topRow_);
}

void GridModel::removeItem(int row) {
    // Fixed rows cannot be removed. The removed row's picture ids are released only after
    // rowsRemoved.
    if (row < fixedRows_ || row >= rows()) throw GridError(err::GridRowIndex);
    std::vector<uint64_t> pictures;
    collectPictures(rows_[size_t(row)], 0, pictures);
    notify(&GridObserver::rowsAboutToBeRemoved, row, row);
    rows_.erase(rows_.begin() + row);
    hiddenDirty_ = true;
    notify(&GridObserver::rowsRemoved, row, row);
    releasePictures(pictures);
    if (outlineActive_) notify(&GridObserver::outlineChanged);
    clampCursor();
}

// ---- The grid's colours ----

void GridModel::setColor(GridColor& member, GridColor c) {
    // kGridNoColor and an unchanged value both return without notifying, so lookChanged means a
    // real change.
    if (c == kGridNoColor || c == member) return;
    member = c;
    notify(&GridObserver::lookChanged);
}

void GridModel::setBackColor(GridColor c) {
    setColor(backColor_, c);
}
void GridModel::setForeColor(GridColor c) {
    setColor(foreColor_, c);
}
void GridModel::setBackColorFixed(GridColor c) {
    setColor(backColorFixed_, c);
}
void GridModel::setForeColorFixed(GridColor c) {
    setColor(foreColorFixed_, c);
}
void GridModel::setBackColorAlternate(GridColor c) {
    setColor(backColorAlternate_, c);
}
void GridModel::setForeColorAlternate(GridColor c) {
    setColor(foreColorAlternate_, c);
}
void GridModel::setGridColor(GridColor c) {
    setColor(gridColor_, c);
}

} // namespace zv
