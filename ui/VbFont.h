#pragma once
// VbFont: the font object of a font property (a control's Font, an option list's CapFont), as
// scripts reach it: Name (its default member), Size (points), Bold, Italic, Underline and
// Strikethrough. It holds no font of its own: each member reads the font of the property it
// came from and each change is written back through that property, so `lista.Font.Bold = True`
// changes the list. A font object whose control is gone raises what the property raises (364).
//
// The property itself takes a font object (with Set or without: the whole font is copied) or
// any other value as the font's name, its default member (assignedFont).

#include "Dispatch.h"

#include <QFont>
#include <functional>

namespace zv {

class VbFont : public BoundDispatch {
public:
    using Read = std::function<QFont()>;
    using Write = std::function<void(const QFont&)>;

    VbFont(Read read, Write write);

    QFont font() const { return read_(); }
    void setFont(const QFont& font) { write_(font); }

    QString name() const;
    void setName(const QString& name); // blank: 380
    double size() const;
    void setSize(double points); // not above 0 (or above 2048): 380
    bool bold() const;
    void setBold(bool on);
    bool italic() const;
    void setItalic(bool on);
    bool underline() const;
    void setUnderline(bool on);
    bool strikethrough() const;
    void setStrikethrough(bool on);

    // The font a font property takes from a value assigned to it: a font object's whole font,
    // or current with the value (as text) for its name. Another kind of object raises 13.
    static QFont assignedFont(const Variant& value, const QFont& current);

private:
    static const MemberTable& memberTable();
    void change(const std::function<void(QFont&)>& edit);

    Read read_;
    Write write_;
};

} // namespace zv
