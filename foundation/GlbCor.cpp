// GlbCor: colour texts, the classic palette and colours applied to objects.

#include "GlbCor.h"

#include "Convert.h"
#include "GlbVar.h"
#include "ModuleState.h"
#include "NumFxd.h"
#include "Text.h"
#include "TxtGlb.h"

namespace zv {

namespace {

// The classic 16-colour palette as red, green, blue.
constexpr int kPalette[16][3] = {
    {0, 0, 0},     {0, 0, 128},     {0, 128, 0},     {0, 128, 128},   {128, 0, 0}, {128, 0, 128},
    {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255},     {0, 255, 0}, {0, 255, 255},
    {255, 0, 0},   {255, 0, 255},   {255, 255, 0},   {255, 255, 255},
};

// As the language's CLng: rounded half to even, an error beyond the 32-bit range; the callers here
// run inside vbTrap, so such a number gives no colour.
int32_t colourOfNumber(double v) {
    return CLng(Variant(v));
}

// One part of RGB: rounded half to even as the language's Integer argument, negative refused,
// above 255 taken as 255.
int rgbPart(double v) {
    // CInt rounds half to even before the cap: 2.5 gives 2, 255.5 gives 256 and then 255.
    const int16_t n = CInt(Variant(v));
    if (n < 0) throw VbError(err::InvalidCall);
    return n > 255 ? 255 : n;
}

void applyColour(const DispatchPtr& obj, const QString& member, const Variant& colour) {
    // the object keeps its colour when the value gives none or the object refuses it
    vbTrap([&] {
        if (!obj) return;
        int32_t c = 0;
        if (colour.isString()) {
            const QString& text = colour.rawString();
            if (text == u"-") return;
            QString kind;
            CorTxCnv(text, c, kind);
        } else {
            c = CLng(colour);
        }
        // An error from CLng or from the object's put is trapped, so the member is then not
        // written.
        obj->put(member, Variant(c));
    });
}

QString textOf(const Variant& v) {
    QString t;
    TxCnvPrp(v, t);
    return t;
}

} // namespace

GlbCorState& glbCorState() {
    return moduleState<GlbCorState>();
}

void glbCorReset() {
    resetModuleState<GlbCorState>();
}

int32_t QBColor(int n) {
    if (n < 0 || n > 15) throw VbError(err::InvalidCall);
    // Example: QBColor(12) gives RGB(255, 0, 0), which is 255.
    return RGB(kPalette[n][0], kPalette[n][1], kPalette[n][2]);
}

int32_t RGB(double red, double green, double blue) {
    const int r = rgbPart(red);
    const int g = rgbPart(green);
    const int b = rgbPart(blue);
    // Red is the low byte and blue the third: RGB(0, 128, 255) gives 128 * 256 + 255 * 65536 =
    // 16744448.
    return int32_t(r | (g << 8) | (b << 16));
}

namespace {

// CorTxCnv reporting whether the text gave a colour (false: colour and kind as they were).
bool colourOfText(const QString& text, int32_t& colour, QString& kind) {
    // vbTrap answers true for a trapped error, so the result is true when every step succeeded.
    // Only H, RGB, QB and NC set kind; W and "-" leave it.
    return !vbTrap([&] {
        // An empty text matches no case and reaches the number branch: Val gives 0, so colour 0
        // with kind "NC".
        const QChar first = text.isEmpty() ? QChar() : ucaseChar(text.at(0));
        if (first == u'W') {
            colour = colourOfNumber(Val(QStringView(text).mid(1)));
        } else if (first == u'-') {
            colour = colourOfNumber(Val(text));
        } else if (first == u'H') {
            double v = Val(QString(u'&' + text));
            // A four-digit hex text reads back negative: "HFFFF" gives -1, moved to 65535.
            if (v < 0) v += 65536;
            colour = colourOfNumber(v);
            kind = QStringLiteral("H");
        } else if (text.contains(u',')) {
            const QStringList parts = text.split(u',');
            // Missing parts count as 0 and parts past the third are ignored: "255,128" gives
            // RGB(255, 128, 0).
            auto part = [&](int i) { return i < parts.size() ? Val(parts.at(i)) : 0.0; };
            colour = RGB(part(0), part(1), part(2));
            kind = QStringLiteral("RGB");
        } else {
            const double v = Val(text);
            // Only 1 to 15 index the palette: 1.5 rounds to entry 2, while 15.4 is above the range
            // and becomes colour 15 through CLng.
            if (v >= 1 && v <= 15) {
                colour = QBColor(CInt(Variant(v)));
                kind = QStringLiteral("QB");
            } else {
                colour = colourOfNumber(v);
                kind = QStringLiteral("NC");
            }
        }
    });
}

} // namespace

void CorTxCnv(const QString& text, int32_t& colour, QString& kind) {
    // a text that gives no colour that fits leaves colour (and kind) as they were
    colourOfText(text, colour, kind);
}

void CorVal(const Variant& value, int32_t& colour, int& ok) {
    if (value.isString()) {
        QString kind;
        const bool read = colourOfText(value.rawString(), colour, kind);
        // The text "-" sets colour to 0 through Val, yet reports ok 0.
        ok = read && value.rawString() != u"-" ? 1 : 0;
        return;
    }
    // A value that gives no 32-bit colour (beyond 32 bits, Null, an array) leaves colour as
    // it was.
    ok = vbTrap([&] {
        const double v = toDouble(value);
        // Numbers 0 to 15, fractions included, index the palette here: 15.4 rounds to entry 15,
        // while 15.6 goes through CLng to 16.
        if (v >= 0 && v <= 15)
            colour = QBColor(CInt(Variant(v)));
        else
            colour = CLng(value);
    })
             ? 0
             : 1;
}

int32_t CorValCon(const Variant& value) {
    int32_t colour = 0;
    int ok = 0;
    CorVal(value, colour, ok);
    return colour;
}

void CorRgbSep(int32_t colour, int& red, int& green, int& blue) {
    // The unsigned view keeps the shifts free of sign and the top byte is ignored: 16744448 gives
    // 0, 128, 255.
    const uint32_t c = uint32_t(colour);
    red = int(c & 0xFF);
    green = int((c >> 8) & 0xFF);
    blue = int((c >> 16) & 0xFF);
}

void CorTxRgb(int32_t colour, Variant& target) {
    int r = 0, g = 0, b = 0;
    CorRgbSep(colour, r, g, b);
    QString tr, tg, tb;
    const QString zero = QStringLiteral("0");
    NumTxPad(Variant(int32_t(r)), 3, zero, tr);
    NumTxPad(Variant(int32_t(g)), 3, zero, tg);
    NumTxPad(Variant(int32_t(b)), 3, zero, tb);
    // Each part is padded to three places with "0": 16744448 gives "000,128,255".
    VarAtr(Variant(tr + u',' + tg + u',' + tb), target);
}

void CorNomVal(const QString& name, QString& spec, int& found) {
    int code = 0;
    // The key is trimmed and upper-cased, so " red " and "Red" find the same entry; found is 1
    // only for a code above 0.
    IdxArrCon(glbCorState().CorNomIdx, UCase(Trim(name)), spec, code);
    found = code > 0 ? 1 : 0;
}

void CorParSep(const QString& text, QString& back, QString& fore) {
    // Only the first "+" splits: "8+15" gives back "8" and fore "15".
    const qsizetype plus = text.indexOf(u'+');
    if (plus < 0) {
        back = text;
        fore.clear();
        return;
    }
    back = text.left(plus);
    fore = text.mid(plus + 1);
}

void CorObBgAct(const DispatchPtr& obj, const Variant& colour) {
    applyColour(obj, QStringLiteral("BackColor"), colour);
}

void CorObFgAct(const DispatchPtr& obj, const Variant& colour) {
    applyColour(obj, QStringLiteral("ForeColor"), colour);
}

void CorObAct(const DispatchPtr& obj, const Variant& back, const Variant& fore) {
    // A fore colour given outright wins: both are applied as they stand and back is not looked up
    // by name.
    if (!Trim(textOf(fore)).isEmpty()) {
        CorObBgAct(obj, back);
        CorObFgAct(obj, fore);
        return;
    }
    QString spec;
    int found = 0;
    // Otherwise a text back may name an index entry whose spec holds back and fore joined by "+".
    if (back.isString()) CorNomVal(back.rawString(), spec, found);
    if (found) {
        QString b, f;
        CorParSep(spec, b, f);
        CorObBgAct(obj, Variant(b));
        CorObFgAct(obj, Variant(f));
        return;
    }
    // A back that names no entry is applied alone; the fore colour is not written.
    CorObBgAct(obj, back);
}

} // namespace zv
