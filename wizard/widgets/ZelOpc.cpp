/*
 * Implements the option-list control: a 3D frame stretched over the control's own widget, with
 * option buttons stacked above it, element 0 of which is a hidden template. Filling the list
 * (RegIni, RegOpc) sets busy_ around its changes, so clicks raised by selecting the template never
 * reach OpcSel. Placing (OpcPos, RegAsp, AjtPosY) sets positions in whole twips and hands each
 * option the held colours. AspPrp re-fits the frame and the option widths after every resize and
 * after caption, border or font changes, with laying_ blocking re-entry. Scripts reach the control
 * through the member table, which is built once.
 */
#include "ZelOpc.h"

#include "Convert.h"
#include "GlbVar.h"
#include "ProcessContext.h"
#include "Text.h"
#include "Twips.h"
#include "TxtGlb.h"
#include "VbColor.h"
#include "VbFont.h"
#include "VbForm.h"
#include "VbFrame3D.h"
#include "VbOptionButton.h"

#include <QFontMetrics>
#include <QRadioButton>
#include <QResizeEvent>
#include <cmath>
#include <optional>

namespace zv {

namespace {

// The text measured for an empty text: capitals with accents, so the height covers them.
const QString kSample = QStringLiteral("AÃÇ");
// The gap kept between an option's right edge and the control's, and at the frame's bottom.
constexpr double kRightGap = 60;
// AjtPosY takes this from the frame's height before it spreads the options.
constexpr double kBottomGap = 30;

// The control's own widget: tells the control when its size changes.
class OpcWidget : public QWidget {
public:
    explicit OpcWidget(QWidget* parent) : QWidget(parent) {}
    // The constructor sets this to AspPrp, so each resize of the control re-fits the frame and the
    // options.
    std::function<void()> resized;

protected:
    void resizeEvent(QResizeEvent* e) override {
        // The base handler runs first, so the widget's new size is in place when the callback
        // reads it.
        QWidget::resizeEvent(e);
        if (resized) resized();
    }
};

// A NaN or infinite length becomes 0 rather than reaching the rounding.
double wholeTwips(double twips) {
    return std::isfinite(twips) ? roundHalfEven(twips) : 0;
}

// Converts a palette colour to the colour number the control's setters take.
qint32 colourOf(const QWidget* w, QPalette::ColorRole role) {
    return qColorToVb(w->palette().color(role));
}

} // namespace

ZelOpc::ZelOpc(QWidget* parent) : VbControl(memberTable(), new OpcWidget(parent)) {
    QWidget* w = widget();
    w->setAutoFillBackground(true);
    static_cast<OpcWidget*>(w)->resized = [this] { AspPrp(); };

    // Created before the template; lowered so that every option widget stacks above it.
    frOpc_ = std::make_shared<VbFrame3D>(w, VbFrame3D::Look::Frame);
    frOpc_->widget()->lower();

    auto tmpl = std::make_shared<VbOptionButton>(w);
    QRadioButton* r = tmpl->radioButton();
    // The template's height follows its font's hint, and RegOpc copies the template's geometry to
    // each new option.
    r->resize(r->width(), r->sizeHint().height());
    r->hide();
    obOpc_.push_back(tmpl);
    // Clicks on the template report index 0.
    tmpl->setClickHandler([this] { optionClicked(0); });

    // A new instance: the form's colours, the ambient font, a caption named after the control.
    const qint32 formBack = parent ? colourOf(parent, QPalette::Window) : 0;
    frOpc_->setBackColor(formBack);
    // Options placed later take the form's colour as their back colour.
    dimBack_ = formBack;
    setCaption(QStringLiteral("ZelOpc"));
    // The border first, then the frame fitted to the widget's current size.
    applyBorder();
    AspPrp();
}

ZelOpc::~ZelOpc() = default;

const MemberTable& ZelOpc::memberTable() {
    // Static, so every ZelOpc shares one table, built on first use.
    static const MemberTable table = controlTable(
        QStringLiteral("ZelOpc"), kPosition | kEnabled | kHwnd | kBackColor, [](MemberTable& t) {
            Members<ZelOpc>(t)
                // A choice that is no number, or no option, is passed over.
                .property<Variant>(
                    QStringLiteral("opcUsa"),
                    [](ZelOpc& z) { return Variant(int16_t(z.opcUsa())); },
                    [](ZelOpc& z, const Variant& v) { vbTrap([&] { z.setOpcUsa(CInt(v)); }); })
                .property<QString>(QStringLiteral("TitAli"), &ZelOpc::TitAli, &ZelOpc::setTitAli)
                .property<QString>(QStringLiteral("Caption"), &ZelOpc::caption, &ZelOpc::setCaption)
                .property<int32_t>(QStringLiteral("CapColor"), &ZelOpc::capColor,
                                   &ZelOpc::setCapColor)
                .property<bool>(QStringLiteral("BorderVisible"), &ZelOpc::borderVisible,
                                &ZelOpc::setBorderVisible)
                .property<int32_t>(QStringLiteral("ForeColor"), &ZelOpc::optionForeColor,
                                   &ZelOpc::setOptionForeColor)
                // The options' font and the caption's, as font objects.
                .propertyWithArgs(
                    QStringLiteral("Font"),
                    [](ZelOpc& z, Args a) { return z.fontMember(false, a); },
                    [](ZelOpc& z, Args a) { z.setFontMember(false, a); })
                .propertyWithArgs(
                    QStringLiteral("CapFont"),
                    [](ZelOpc& z, Args a) { return z.fontMember(true, a); },
                    [](ZelOpc& z, Args a) { z.setFontMember(true, a); })
                // Kept for whoever reads them back; the options' font is the Font member.
                .property<bool>(QStringLiteral("FontBold"), &ZelOpc::FontBold,
                                [](ZelOpc& z, bool on) { z.fontBold_ = on; })
                .property<QString>(QStringLiteral("FontName"), &ZelOpc::FontName,
                                   [](ZelOpc& z, const QString& name) { z.fontName_ = name; })
                .property<float>(QStringLiteral("FontSize"), &ZelOpc::FontSize,
                                 [](ZelOpc& z, float size) { z.fontSize_ = size; })
                .method(QStringLiteral("CorTip"), &ZelOpc::CorTip)
                .method(QStringLiteral("RegIni"), &ZelOpc::RegIni)
                .method(QStringLiteral("RegOpc"), &ZelOpc::RegOpc)
                .method(QStringLiteral("ConOpc"),
                        [](ZelOpc& z, int16_t index, Variant& caption, Variant& text) {
                            // Script indexes arrive as int16_t and are widened to the int the
                            // methods take.
                            z.ConOpc(index, caption, text);
                        })
                .method(QStringLiteral("RegOpcPos"),
                        [](ZelOpc& z, int16_t index, double left, double top) {
                            z.RegOpcPos(index, left, top);
                        })
                .method(QStringLiteral("RegAsp"), &ZelOpc::RegAsp)
                .method(QStringLiteral("AjtPosY"),
                        [](ZelOpc& z, double top, double bottom, int16_t centre) {
                            z.AjtPosY(top, bottom, centre);
                        })
                .method(QStringLiteral("OpcNum"), &ZelOpc::OpcNum);
        });
    return table;
}

Variant ZelOpc::fontMember(bool caption, Args a) {
    checkArgCount(a, 0, 0);
    // The object reaches the list while it lives; after that, the list's own error.
    const std::weak_ptr<ZelOpc> self = std::static_pointer_cast<ZelOpc>(shared_from_this());
    // The list is locked again at each access, so a font object kept by a script reads and writes
    // the list's current font.
    const auto list = [self] {
        const std::shared_ptr<ZelOpc> z = self.lock();
        if (!z || !z->isAlive()) throw err::ObjectUnloaded();
        return z;
    };
    // The caption flag decides, at each call, whether the object works on the caption's font or on
    // the options' font.
    return Variant(DispatchPtr(std::make_shared<VbFont>(
        [list, caption] { return caption ? list()->capFont() : list()->optionFont(); },
        [list, caption](const QFont& f) {
            if (caption)
                list()->setCapFont(f);
            else
                list()->setOptionFont(f);
        })));
}

void ZelOpc::setFontMember(bool caption, Args a) {
    checkArgCount(a, 1, 1);
    // The current font goes to assignedFont together with the assigned value.
    const QFont current = caption ? capFont() : optionFont();
    const QFont font = VbFont::assignedFont(*a[0], current);
    if (caption)
        setCapFont(font);
    else
        setOptionFont(font);
}

// ---- choosing ----

int ZelOpc::opcUsa() const {
    // Scans from the template upward and returns the first chosen index, or -1 when no button
    // reports a value.
    for (int i = 0; i <= n(); ++i)
        if (obOpc_[i]->value()) return i;
    return -1;
}

void ZelOpc::setOpcUsa(int index) {
    // option() gives nullptr outside 0..n, so an out-of-range index does nothing.
    if (auto o = option(index)) o->setValue(true);
}

void ZelOpc::optionClicked(int index) {
    // Drops the clicks raised by setValue while RegIni or RegOpc runs.
    if (busy_ == 1) return;
    ProcessContext::current().pump().pump();
    if (opcSel_) opcSel_(index);
}

// ---- caption, border, fonts and colours ----

QString ZelOpc::TitAli() const {
    // The frame's alignments 0, 1 and 2 read back as "<", ">" and "|"; any other value reads as
    // empty.
    switch (frOpc_->alignment()) {
    case 0:
        return QStringLiteral("<");
    case 1:
        return QStringLiteral(">");
    case 2:
        return QStringLiteral("|");
    default:
        return QString();
    }
}

void ZelOpc::setTitAli(const QString& code) {
    // Only the first character counts, and the digits 7, 8 and 9 stand for "<", "|" and ">": " 9x"
    // gives "9" and alignment 1. Any other code leaves the alignment as it was but still
    // refreshes.
    const QString c = UCase(Trim(code)).left(1);
    if (c == u"<" || c == u"7")
        frOpc_->setAlignment(0);
    else if (c == u"|" || c == u"8")
        frOpc_->setAlignment(2);
    else if (c == u">" || c == u"9")
        frOpc_->setAlignment(1);
    AspRef();
}

void ZelOpc::setCaption(const QString& caption) {
    caption_ = caption;
    frOpc_->setCaption(caption);
    // The layout is fitted first, then the options repaint.
    AspPrp();
    AspRef();
}

QFont ZelOpc::capFont() const {
    return frOpc_->widget()->font();
}

void ZelOpc::setCapFont(const QFont& font) {
    frOpc_->setFont(font);
    AspPrp();
    AspRef();
}

void ZelOpc::setCapColor(qint32 colour) {
    // The colour is validated before the no-colour value is let through unchanged.
    checkVbColor(colour);
    if (colour == kNoColor) return;
    capColor_ = colour;
    frOpc_->setForeColor(colour);
}

void ZelOpc::setBorderVisible(bool on) {
    // applyBorder keeps borderFlag_ in step, and CapVer reads that flag.
    borderVisible_ = on;
    applyBorder();
    AspPrp();
    AspRef();
}

void ZelOpc::applyBorder() {
    borderFlag_ = borderVisible_ ? 1 : 0;
    frOpc_->setVisible(borderVisible_);
}

QFont ZelOpc::optionFont() const {
    // The template holds the options' font, and RegOpc copies it to each new option.
    return obOpc_[0]->widget()->font();
}

void ZelOpc::setOptionFont(const QFont& font) {
    obOpc_[0]->setFont(font);
    QRadioButton* r = obOpc_[0]->radioButton();
    // The template's height follows the new font, since options added later copy its geometry.
    r->resize(r->width(), r->sizeHint().height());
    AspPrp();
    AspRef();
}

qint32 ZelOpc::backColor() const {
    // The frame's colour is the control's back colour.
    return frOpc_->backColor();
}

void ZelOpc::setBackColor(qint32 colour) {
    checkVbColor(colour);
    if (colour == kNoColor) return;
    frOpc_->setBackColor(colour);
    dimBack_ = colour;
    VbControl::setBackColor(colour);
    applyFill();
    // Only the fore colour goes to the options now; options already placed keep their old back
    // colour until OpcPos places them again.
    recolourOptions(false);
}

void ZelOpc::setOptionForeColor(qint32 colour) {
    checkVbColor(colour);
    if (colour == kNoColor) return;
    foreColor_ = colour;
    dimFore_ = colour;
    recolourOptions(false);
}

// Covers every element, the template included; with back false only the fore colour changes.
void ZelOpc::recolourOptions(bool back) {
    for (auto& o : obOpc_) {
        if (back) o->setBackColor(dimBack_);
        o->setForeColor(dimFore_);
    }
}

// The see-through scheme shows the form's picture under the list: nothing of the list paints
// its own background then. Every other scheme fills with the colours.
void ZelOpc::applyFill() {
    // Only the "IP" scheme turns filling off: for the control, the frame and every option.
    const bool fill = scheme_ != u"IP";
    widget()->setAutoFillBackground(fill);
    frOpc_->widget()->setAutoFillBackground(fill);
    for (auto& o : obOpc_)
        o->widget()->setAutoFillBackground(fill);
}

void ZelOpc::CorTip(const QString& code) {
    vbTrap([&] {
        QString scheme, rest;
        // Only the part before the first "-" picks the scheme: "c-x" gives "C".
        TxSepDiv(UCase(Trim(code)), QStringLiteral("-"), scheme, rest);
        if (scheme == u"C" || scheme == u"P") {
            // The container's colours, or the form's.
            QWidget* source = nullptr;
            if (scheme == u"C")
                source = widget()->parentWidget();
            else
                source = form();
            // Without a container or a form, the scheme still changes but the frame keeps its
            // colours.
            if (source) {
                frOpc_->setBackColor(colourOf(source, QPalette::Window));
                frOpc_->setForeColor(colourOf(source, QPalette::WindowText));
            }
        } else if (scheme == u"IP") {
            scheme_ = QStringLiteral("IP");
            applyFill();
            widget()->update();
            // Returns before AspRef: the see-through scheme only repaints the control.
            return;
        } else {
            scheme = QStringLiteral("N");
        }
        scheme_ = scheme;
        applyFill();
        AspRef();
    });
}

// ---- the list ----

void ZelOpc::RegIni() {
    // Guards the template's setValue below from raising OpcSel.
    busy_ = 1;
    vbTrap([&] {
        // A released option takes its widget with it.
        while (obOpc_.size() > 1)
            obOpc_.pop_back();
        // With the template chosen, opcUsa reads 0 until the person picks an option.
        obOpc_[0]->setValue(true);
    });
    busy_ = 0;
}

void ZelOpc::RegOpc(const QString& caption, const QString& text) {
    busy_ = 1;
    vbTrap([&] {
        // Options are only ever appended, so k is the new option's index in obOpc_ and the click
        // reports it.
        const int k = n() + 1;
        auto o = std::make_shared<VbOptionButton>(widget());
        QRadioButton* r = o->radioButton();
        const QWidget* t = obOpc_[0]->widget();
        // The new option starts with the template's place, font, palette, fill and direction until
        // it is positioned.
        r->setGeometry(t->geometry());
        r->setFont(t->font());
        r->setPalette(t->palette());
        r->setAutoFillBackground(t->autoFillBackground());
        r->setLayoutDirection(t->layoutDirection());
        r->hide();
        o->setCaption(caption);
        o->setTag(text);
        o->setClickHandler([this, k] { optionClicked(k); });
        // Raised so that it stacks above the frame and the options before it.
        r->raise();
        obOpc_.push_back(o);
        // Re-chosen after each addition, so the list keeps reading opcUsa 0.
        obOpc_[0]->setValue(true);
    });
    busy_ = 0;
}

void ZelOpc::ConOpc(int index, Variant& caption, Variant& text) const {
    const auto o = option(index);
    if (!o) {
        VarIniTip(caption);
        VarIniTip(text);
        return;
    }
    VarAtr(Variant(o->caption()), caption);
    VarAtr(Variant(o->tag()), text);
}

void ZelOpc::RegOpcPos(int index, double left, double top) {
    // Delegates to OpcPos, which also gives the option its colours and width.
    OpcPos(index, left, top);
}

void ZelOpc::OpcPos(int index, double left, double top) {
    vbTrap([&] {
        const auto o = option(index);
        if (!o) return;
        // Whole twips; showing, colouring and sizing follow at each placement.
        o->setLeft(wholeTwips(left));
        o->setTop(wholeTwips(top));
        o->setVisible(true);
        o->setBackColor(dimBack_);
        o->setForeColor(dimFore_);
        OpcDim(index);
    });
}

void ZelOpc::OpcDim(int index) {
    const auto o = option(index);
    if (!o) return;
    // Width is the control's width less the option's left and the right gap, never below 0.
    o->setWidth(std::max(0.0, width() - o->left() - kRightGap));
}

void ZelOpc::TxDim(bool capFont, const QString& text, double& w, double& h) const {
    const QFont font = capFont ? this->capFont() : optionFont();
    const QFontMetrics fm(font);
    // The height is always the font's line height, whatever the text.
    h = pixelsToTwips(fm.height());
    if (!text.isEmpty()) {
        w = pixelsToTwips(fm.horizontalAdvance(text));
        return;
    }
    // The sample's width is measured once for a font at a resolution (a wizard's lists share
    // theirs, and measuring is the costly part).
    struct Sample {
        QFont font;
        qreal dpi = 0;
        int width = 0;
    };
    // One cached entry per thread, replaced whenever the font or the resolution differs from the
    // last one measured.
    static thread_local std::optional<Sample> last;
    if (!last || last->dpi != fm.fontDpi() || !(last->font == font))
        last = Sample{font, fm.fontDpi(), fm.horizontalAdvance(kSample)};
    w = pixelsToTwips(last->width);
}

void ZelOpc::RegAsp(double x, double y, const Variant& dx, const Variant& dy) {
    // The hidden template moves too, and AspPrp sizes its width from that left.
    obOpc_[0]->setLeft(wholeTwips(x));
    double w = 0, h = 0;
    TxDim(false, QString(), w, h);
    // Example: the sample's width is 400: dx "+30" gives steps of 430, dx 200 gives 200. Option i
    // is placed at x + (i - 1) * stepX.
    const double stepX = dx.isString() ? w + Val(dx.rawString()) : double(CLng(dx));
    const double stepY = dy.isString() ? h + Val(dy.rawString()) : double(CLng(dy));
    for (int i = 1; i <= n(); ++i) {
        OpcPos(i, x, y);
        x += stepX;
        y += stepY;
    }
}

bool ZelOpc::CapVer() const {
    // A caption takes up room only when it has text and the border is shown.
    return !caption_.isEmpty() && borderFlag_ == 1;
}

void ZelOpc::AjtPosY(double top, double bottom, int centre) {
    const int count = n();
    // Nothing to spread: no option, no division.
    if (count < 1) return;
    double c = 0, w = 0, h = 0;
    // Only the caption's height (c) is used; w is overwritten below.
    if (CapVer()) TxDim(true, caption_, w, c);
    const double b = frOpc_->height() - kBottomGap;
    TxDim(false, QString(), w, h);
    const double y1 = wholeTwips(top + c);
    const double y2 = wholeTwips(b - bottom);
    const double span = y2 - y1 - h;
    // Example: top 100, caption height 200, frame height 3000, bottom 100, option height 200, 3
    // options: y1 300, y2 2870, span 2370, step 790. With centre 1 the tops are 595, 1385, 2175;
    // otherwise 300, 1090, 1880.
    const double step = span / count;
    double y = centre == 1 ? y1 + step / 2 - h / 2 : y1;
    for (int i = 1; i <= count; ++i) {
        vbTrap([&] {
            // Only the written top is rounded; y itself stays fractional, so the rounding does not
            // add up over the options.
            obOpc_[i]->setTop(wholeTwips(y));
            obOpc_[i]->setVisible(true);
        });
        y += step;
    }
}

int16_t ZelOpc::OpcNum() const {
    // Kept within the int16_t range that scripts receive.
    return int16_t(std::clamp(n(), 0, 32767));
}

std::shared_ptr<VbOptionButton> ZelOpc::option(int index) const {
    if (index < 0 || index > n()) return nullptr;
    return obOpc_[index];
}

// ---- layout ----

void ZelOpc::AspPrp() {
    // Blocks re-entry while the frame and option widths are being set.
    if (laying_) return;
    laying_ = true;
    vbTrap([&] {
        QWidget* w = widget();
        if (!w) return;
        frOpc_->widget()->setGeometry(0, 0, w->width(), w->height());
        const double width = pixelsToTwips(w->width());
        for (auto& o : obOpc_)
            vbTrap([&] { o->setWidth(std::max(0.0, width - o->left() - kRightGap)); });
    });
    laying_ = false;
}

void ZelOpc::AspRef() {
    for (auto& o : obOpc_)
        vbTrap([&] { o->refresh(); });
}

void ZelOpc::contentChanged() {
    // Changed contents re-fit the frame and the options.
    AspPrp();
}

void ZelOpc::copyFrom(const VbControl& design) {
    VbControl::copyFrom(design);
    const auto* d = dynamic_cast<const ZelOpc*>(&design);
    if (!d) return;
    // Only the template's font, size and place are copied, so options the host adds later follow
    // the design; options 1..n are not copied.
    borderVisible_ = d->borderVisible_;
    capColor_ = d->capColor_;
    foreColor_ = d->foreColor_;
    fontBold_ = d->fontBold_;
    fontName_ = d->fontName_;
    fontSize_ = d->fontSize_;
    dimBack_ = d->dimBack_;
    dimFore_ = d->dimFore_;
    scheme_ = d->scheme_;
    frOpc_->setFont(d->capFont());
    frOpc_->setAlignment(d->frOpc_->alignment());
    frOpc_->setBackColor(d->frOpc_->backColor());
    frOpc_->setForeColor(d->frOpc_->foreColor());
    obOpc_[0]->setFont(d->optionFont());
    obOpc_[0]->widget()->resize(d->obOpc_[0]->widget()->size());
    obOpc_[0]->widget()->move(d->obOpc_[0]->widget()->pos());
    // The caption goes last, since setCaption fits and repaints with the copied fonts and
    // alignment.
    setCaption(d->caption_);
    applyBorder();
    applyFill();
    AspPrp();
}

} // namespace zv
