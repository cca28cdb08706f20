/*
 * Turns a font property into a script object of type StdFont that keeps no font of its own. Each
 * getter calls the read callback afresh. Each setter goes through change, which reads the current
 * font, edits one attribute and writes the whole font back. Every instance shares one member
 * table, built on first use. assignedFont separately turns a value assigned to a font property
 * into a QFont.
 */
#include "VbFont.h"

#include "Binder.h"
#include "VbError.h"

#include <cmath>

namespace zv {

VbFont::VbFont(Read read, Write write)
    : BoundDispatch(memberTable()), read_(std::move(read)), write_(std::move(write)) {}

const MemberTable& VbFont::memberTable() {
    // Built once, on the first call, and handed to BoundDispatch by every constructor, so all font
    // objects expose the same members.
    static const MemberTable table = [] {
        MemberTable t(QStringLiteral("StdFont"));
        Members<VbFont>(t)
            .property<QString>(QStringLiteral("Name"), &VbFont::name, &VbFont::setName)
            .defaultMember(QStringLiteral("Name"))
            .property<Measure>(QStringLiteral("Size"), &VbFont::size, &VbFont::setSize)
            .property<bool>(QStringLiteral("Bold"), &VbFont::bold, &VbFont::setBold)
            .property<bool>(QStringLiteral("Italic"), &VbFont::italic, &VbFont::setItalic)
            .property<bool>(QStringLiteral("Underline"), &VbFont::underline, &VbFont::setUnderline)
            .property<bool>(QStringLiteral("Strikethrough"), &VbFont::strikethrough,
                            &VbFont::setStrikethrough);
        return t;
    }();
    return table;
}

// The font is read again on every change, so only the edited attribute differs from what the
// property holds now; a change made to the property elsewhere between two sets is kept.
void VbFont::change(const std::function<void(QFont&)>& edit) {
    QFont f = read_();
    edit(f);
    write_(f);
}

QString VbFont::name() const {
    return read_().family();
}

void VbFont::setName(const QString& name) {
    // A blank name such as "  " raises before anything is written, so the font stays as it was.
    if (name.trimmed().isEmpty()) throw VbError(err::InvalidPropertyValue);
    change([&](QFont& f) { f.setFamily(name); });
}

double VbFont::size() const {
    return read_().pointSizeF();
}

void VbFont::setSize(double points) {
    // NaN, infinity, 0, -1 and 2049 all raise; 0.5 and 2048 itself are accepted.
    if (!std::isfinite(points) || points <= 0 || points > 2048)
        throw VbError(err::InvalidPropertyValue);
    change([&](QFont& f) { f.setPointSizeF(points); });
}

bool VbFont::bold() const {
    return read_().bold();
}

void VbFont::setBold(bool on) {
    change([&](QFont& f) { f.setBold(on); });
}

bool VbFont::italic() const {
    return read_().italic();
}

void VbFont::setItalic(bool on) {
    change([&](QFont& f) { f.setItalic(on); });
}

bool VbFont::underline() const {
    return read_().underline();
}

void VbFont::setUnderline(bool on) {
    change([&](QFont& f) { f.setUnderline(on); });
}

bool VbFont::strikethrough() const {
    return read_().strikeOut();
}

void VbFont::setStrikethrough(bool on) {
    change([&](QFont& f) { f.setStrikeOut(on); });
}

QFont VbFont::assignedFont(const Variant& value, const QFont& current) {
    // A font object gives its whole font through its own read callback; any other object is a type
    // mismatch.
    if (value.isObject()) {
        const auto* font = dynamic_cast<const VbFont*>(value.rawObject().get());
        if (!font) throw VbError(err::TypeMismatch);
        return font->font();
    }
    const QString name = CStr(value);
    if (name.trimmed().isEmpty()) throw VbError(err::InvalidPropertyValue);
    // The current font is the base, so assigning "Arial" to a bold 12-point font gives a bold
    // 12-point Arial.
    QFont f = current;
    f.setFamily(name);
    return f;
}

} // namespace zv
