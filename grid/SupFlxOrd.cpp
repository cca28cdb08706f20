// SupFlx: the cursor and the selection, sorting with the header marks, and the commands of a
// press on the header row (sort, font dialog).

#include "SupFlx.h"

#include "Convert.h"
#include "SupFon.h"
#include "TxtGlb.h"
#include "VbError.h"

#include <QApplication>
#include <QCursor>
#include <algorithm>

namespace zv {

namespace {

// The sign of a number: -1, 0 or 1.
int sgn(int n) {
    return (n > 0) - (n < 0);
}

// The keys of the font option text that the grid passes.
const QString kFontKeys = QStringLiteral("NOM,TAM,BLD,ITA");

// Shows the hourglass for the whole application while it lives.
class HourGlass {
public:
    HourGlass() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~HourGlass() { QApplication::restoreOverrideCursor(); }
    // Copying is barred so that each wait cursor pushed by the constructor is popped exactly once
    // by the destructor, even when the sort throws.
    HourGlass(const HourGlass&) = delete;
    HourGlass& operator=(const HourGlass&) = delete;
};

// A header's leading sort mark: "[+]" or "[-]" and the blanks after it. Gives the mark's
// direction and the length to strip, or an empty direction when the header has no mark.
QString leadingMark(const QString& header, qsizetype& length) {
    length = 0;
    // A header shorter than three characters, or with no bracketed sign, gives an empty direction
    // and length 0, so mid(0) keeps the whole header. Example: "[-]  Qty" gives "-" and length 5,
    // and mid(5) leaves "Qty".
    if (header.size() < 3 || header[0] != u'[' || header[2] != u']') return {};
    if (header[1] != u'+' && header[1] != u'-') return {};
    length = 3;
    while (length < header.size() && header[length] == u' ')
        ++length;
    return QString(header[1]);
}

} // namespace

// ---- Cursor and selection ----

void SupFlx::GrCurLC(int& row, int& col, int base) {
    GridWidget& g = gr();
    // The grid counts from 0. Base 1 shifts only the row, base 2 only the column, and base 3 both:
    // row 4, column 2 with base 3 gives 5, 3.
    row = g.row() + ((base == 1 || base == 3) ? 1 : 0);
    col = g.col() + ((base == 2 || base == 3) ? 1 : 0);
}

void SupFlx::MouLC(int& row, int& col, int base) {
    GridWidget& g = gr();
    row = g.mouseRow() + ((base == 1 || base == 3) ? 1 : 0);
    col = g.mouseCol() + ((base == 2 || base == 3) ? 1 : 0);
}

void SupFlx::GrCurLi(int& row) {
    row = gr().row();
}

void SupFlx::SelMou() {
    // Base 0 keeps the mouse cell in the grid's own counting, so the same numbers go to GrCurPos
    // and SelLC.
    int r = 0, c = 0;
    MouLC(r, c, 0);
    GrCurPos(r, c);
    SelLC(r, c);
}

void SupFlx::SelLC(int row, int col) {
    pump();
    GridWidget& g = gr();
    g.setRowSel(row);
    g.setColSel(col);
    pump();
}

void SupFlx::SelLin(int row) {
    GridWidget& g = gr();
    // The row is selected from the first column after the fixed ones to the last column.
    g.select(row, g.fixedCols(), row, g.cols() - 1);
    pump();
}

void SupFlx::SelConZon(int& r1, int& c1, int& r2, int& c2) {
    vbTrap([&] {
        const GridRange s = gr().selection();
        r1 = s.row1;
        c1 = s.col1;
        r2 = s.row2;
        c2 = s.col2;
    });
}

void SupFlx::SelConLi(int& r1, int& r2) {
    int c1 = 0, c2 = 0;
    SelConZon(r1, c1, r2, c2);
}

void SupFlx::SelConCo(int& c1, int& c2) {
    int r1 = 0, r2 = 0;
    SelConZon(r1, c1, r2, c2);
}

// ---- Sorting ----

template <class F> void SupFlx::onUsedRows(F&& f) {
    GridWidget& g = gr();
    // Rows past lastUsed_ are cut off for the call, and GiveBack puts the count back when the
    // scope ends, even on a throw. Example: 50 rows with lastUsed_ 10 runs f on 11 rows (header
    // plus 10), then restores 50. With lastUsed_ 0, f never runs.
    const int kept = g.rows();
    if (kept - 1 > lastUsed_) g.setRows(lastUsed_ + 1);
    struct GiveBack {
        GridWidget& g;
        int rows;
        ~GiveBack() {
            if (g.rows() != rows) g.setRows(rows);
        }
    } giveBack{g, kept};
    if (lastUsed_ > 0) f();
}

void SupFlx::OrdCol(int base, int col, std::optional<QString> dir) {
    onUsedRows([&] { OrdColExe(base, col, dir); });
}

void SupFlx::OrdColExe(int base, int col, std::optional<QString> dir) {
    // Base 0 keeps the column as given, and a positive base subtracts 1. With no direction given,
    // the header's mark is flipped, so repeated presses alternate the direction.
    const int c = col - sgn(base);
    QString d;
    if (dir)
        d = TxMai(*dir);
    else
        OrdTipUsa(c, d);
    // Any direction other than "-" sorts ascending.
    const int code = d == u"-" ? kSortDescending : kSortAscending;
    GridWidget& g = gr();
    g.setColSort(c, code);
    // The mark shows the direction sorted in.
    OrdColVer(c, code == kSortDescending ? QStringLiteral("-") : QStringLiteral("+"));
    g.select(1, c);
    g.sort(code);
    CxVer(1, c);
}

void SupFlx::OrdMcPrp() {
    // Slot (0,0) holds the base, and the entries are stored from the second index 1 on: direction
    // in row 0, column in row 1.
    sortList_ = Variant::array({{0, 1}, {0, 0}});
}

void SupFlx::OrdMcReg(int base, int col, const QString& dir) {
    VArray& a = sortList_.arrayMut();
    const int n = a.ubound(2) + 1;
    a.redim({ArrayDim{0, 2}, ArrayDim{0, n + 1}}, true);
    // The base is overwritten on every call, so the last registered base applies to the whole
    // list.
    a.at(std::array<int32_t, 2>{0, 0}) = Variant(int16_t(base));
    a.at(std::array<int32_t, 2>{0, n}) = Variant(dir);
    a.at(std::array<int32_t, 2>{1, n}) = Variant(int32_t(col));
}

void SupFlx::OrdMcVer() {
    const Variant list = sortList_;
    // The base stored in (0,0) is passed to the run.
    OrdMcExe(CInt(list.array().at(std::array<int32_t, 2>{0, 0})), list);
}

void SupFlx::OrdMcExe(int base, const Variant& list) {
    GridWidget& g = gr();
    OrdTipLpz();
    // Every column's sort code and header mark are cleared first, so a column missing from the
    // list ends up unsorted and unmarked.
    for (int c = 0; c < g.cols(); ++c)
        g.setColSort(c, kSortNone);
    const VArray& a = list.array();
    // A list with no entries only clears.
    if (a.ubound(2) < 1) return;
    // The span of listed columns becomes the selection. Example: columns 3 and 1 with base 1
    // become 2 and 0, and columns 0 to 2 are selected.
    int first = 9999, last = -1;
    for (int i = 1; i <= a.ubound(2); ++i) {
        const int c = CLng(a.at(std::array<int32_t, 2>{1, i})) - sgn(base);
        first = std::min(first, c);
        last = std::max(last, c);
        const QString mark = TxCnv(a.at(std::array<int32_t, 2>{0, i}));
        // A mark that is neither "+" nor "-" leaves the column unsorted and puts no mark on its
        // header.
        const int code = mark == u"+" ? kSortAscending : mark == u"-" ? kSortDescending : kSortNone;
        g.setColSort(c, code);
        if (code != kSortNone) OrdTipVer(c, mark);
    }
    onUsedRows([&] {
        pump();
        g.select(1, first, 1, last);
        g.sort(kSortByColSort);
        LiVer(1);
        pump();
    });
}

void SupFlx::OrdColVer(int col, const QString& mark) {
    OrdTipLpz();
    OrdTipVer(col, mark);
}

void SupFlx::OrdTipLpz() {
    GridWidget& g = gr();
    for (int c = 0; c < g.cols(); ++c) {
        const QString header = g.textMatrix(0, c);
        qsizetype length = 0;
        if (!leadingMark(header, length).isEmpty()) g.setTextMatrix(0, c, header.mid(length));
    }
}

void SupFlx::OrdTipCon(int col, QString& mark, QString& title) {
    const QString header = gr().textMatrix(0, col);
    qsizetype length = 0;
    mark = leadingMark(header, length);
    title = header.mid(length);
}

void SupFlx::OrdTipUsa(int col, QString& dir) {
    QString mark, title;
    OrdTipCon(col, mark, title);
    // Only an ascending mark turns into "-". An unmarked or descending column sorts ascending
    // next.
    dir = mark == u"+" ? QStringLiteral("-") : QStringLiteral("+");
}

void SupFlx::OrdTipVer(int col, const QString& mark) {
    QString old, title;
    OrdTipCon(col, old, title);
    // OrdTipCon has already stripped any old mark into title, so marks never stack: "[+] Name"
    // with "-" becomes "[-] Name".
    gr().setTextMatrix(0, col, u'[' + mark + QStringLiteral("] ") + title);
}

// ---- Header commands ----

void SupFlx::CabPos(const QString& kind, int row, int button, QString& res) {
    // The result codes are N for a row other than the header, S for a kind other than TB or an
    // unlisted button, and E, D or C for buttons 1, 2 and 4.
    if (row != 0) {
        res = QStringLiteral("N");
    } else if (TxMai(kind) != u"TB") {
        res = QStringLiteral("S");
    } else {
        switch (button) {
        case 1:
            res = QStringLiteral("E");
            break;
        case 2:
            res = QStringLiteral("D");
            break;
        case 4:
            res = QStringLiteral("C");
            break;
        default:
            res = QStringLiteral("S");
            break;
        }
    }
}

void SupFlx::CabFx(int row, int button, QString& action) {
    QString res;
    CabPos(QStringLiteral("TB"), row, button, res);
    action.clear();
    // Button 2 only opens the font dialog, and only when UsaFon allows it. Every other press on
    // the header, E, C or S, sorts when usaOrd_ is 1.
    if (res == u"D") {
        int fon = 0;
        UsaFon(fon);
        if (fon == 1) action = QStringLiteral("FON");
    } else if (res != u"N" && usaOrd_ == 1) {
        action = QStringLiteral("ORD");
    }
}

void SupFlx::CabFx_Fon() {
    FonSel();
}

void SupFlx::CabFx_Ord(int col) {
    HourGlass hourGlass;
    // The column from MouLC with base 2 is counted from 1. Subtracting 1 and passing base 0 gives
    // the grid column: mouse column 3 becomes 4 here and then OrdCol(0, 3).
    OrdCol(0, col - 1);
}

void SupFlx::gridMouseDown(int button, int /*shift*/, double /*x*/, double /*y*/,
                           bool& /*cancel*/) {
    // A press beside the last column or below the last row is on no cell: no command.
    if (gr().mouseCol() < 0 || gr().mouseRow() < 0) return;
    int row = 0, col = 0;
    // Base 2 counts only the column from 1, so the header row stays 0 for CabPos.
    MouLC(row, col, 2);
    QString action;
    CabFx(row, button, action);
    if (action == u"FON")
        CabFx_Fon();
    else if (action == u"ORD")
        CabFx_Ord(col);
}

void SupFlx::UsaFon(int& res) {
    const int resizing = gr().allowUserResizing();
    // Resizing modes 1, 3 and 4, or the option opcUsaFon_ set to 1, allow the font dialog.
    res = (resizing == 1 || resizing == 3 || resizing == 4 || opcUsaFon_ == 1) ? 1 : 0;
}

void SupFlx::FonSel() {
    GridWidget& g = gr();
    SupFon font;
    QString opt;
    // The grid's font seeds the dialog. After a confirmed choice, the font is applied and then
    // read back, so the header gets the size the grid actually took.
    font.FonObCon(kFontKeys, &g, opt);
    font.FonOpcReg(kFontKeys, opt);
    int ok = 0;
    font.SelFon(ok);
    if (ok != 1) return;
    font.FonOpcCon(kFontKeys, opt);
    font.FonObReg(kFontKeys, &g, opt);
    font.FonObCon(kFontKeys, &g, opt);
    FonAspExe(opt);
}

void SupFlx::FonAspExe(const QString& opt) {
    Variant size{0.0};
    int found = 0;
    PrmCon(opt, QStringLiteral("TAM"), size, found);
    const double points = CDbl(size);
    // A missing or zero size leaves the header as it was.
    if (points <= 0) return;
    GridWidget& g = gr();
    // Each header cell is reached by moving the cursor, which is left on row 0 in the last column.
    g.setRow(0);
    for (int c = 0; c < g.cols(); ++c) {
        g.setCol(c);
        g.setCellFontBold(true);
        g.setCellFontSize(points);
    }
}

// ---- The host's grid events ----

void SupFlx::GrEveKeyDown(int /*key*/, int /*shift*/) {}

void SupFlx::GrEveBeforeInsert(int& /*cancel*/) {}

void SupFlx::GrEveAfterInsert() {
    vbTrap([&] {
        if (!records_) return;
        records_->moveLast();
        // The callback runs only when column 1 is of kind CBK.
        if (callback_ && ColTab(1).kind == u"CBK")
            callback_->GrvVl(QStringLiteral("VDEF"), records_);
    });
}

void SupFlx::GrEveAfterUpdate() {
    if (dataKind_ == u"TAB") gr().viewport()->update();
}

void SupFlx::GrEveFormatText(int col, Variant& value) {
    vbTrap([&] {
        // The event's column counts from 0, while ColTab counts from 1.
        const ColDef& def = ColTab(col + 1);
        if (def.kind == u"CBK") {
            if (!callback_) throw VbError(err::ObjectNotSet);
            callback_->FrmVl(def.type, def.number, value);
        } else {
            // The value is formatted in a copy and then written back.
            Variant v = value;
            TxTipFmt(def.type, QString::number(def.number), v);
            value = v;
        }
    });
}

} // namespace zv
