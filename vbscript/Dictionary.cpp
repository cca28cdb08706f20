/*
 * Keeps key/item pairs in entries_ in the order they were added, and maps a text form of each key
 * to its position in index_. Every lookup goes through lookupKey, so two values are one key
 * exactly when their text forms match. Script calls reach these methods through the member table;
 * assignments to Item and Key receive the key first and the value assigned last. Each change must
 * keep index_ and entries_ in step, which is why a removal shifts the positions stored after it.
 */
#include "Dictionary.h"

#include "Binder.h"
#include "Text.h"

namespace zv::vbs {

namespace {

// The key and the value of an assignment to a member that takes one argument (Item, Key).
std::pair<const Variant*, const Variant*> keyAndValue(Args args) {
    // An assignment to a one-argument member arrives as the key plus the assigned value, so
    // exactly two arguments are expected.
    checkArgCount(args, 2, 2);
    return {args[0], args[1]};
}

} // namespace

Dictionary::Dictionary() : BoundDispatch(memberTable()) {}

const MemberTable& Dictionary::memberTable() {
    static const MemberTable table = [] {
        MemberTable t(QStringLiteral("Dictionary"));
        Members<Dictionary>(t)
            .method(QStringLiteral("Add"), &Dictionary::add)
            .propertyWithArgs(
                QStringLiteral("Item"),
                [](Dictionary& d, Args a) {
                    checkArgCount(a, 1, 1);
                    return d.item(*a[0]);
                },
                [](Dictionary& d, Args a) {
                    auto [key, value] = keyAndValue(a);
                    d.setItem(*key, *value);
                })
            .method(QStringLiteral("Exists"), &Dictionary::exists)
            .method(QStringLiteral("Remove"), &Dictionary::remove)
            .method(QStringLiteral("RemoveAll"), &Dictionary::removeAll)
            .property<int32_t>(QStringLiteral("Count"), &Dictionary::count)
            .method(QStringLiteral("Keys"), &Dictionary::keys)
            .method(QStringLiteral("Items"), &Dictionary::items)
            .property<int32_t>(QStringLiteral("CompareMode"), &Dictionary::compareMode,
                               &Dictionary::setCompareMode)
            .defaultMember(QStringLiteral("Item"));
        // Key can only be assigned.
        MemberTable::Member& key = t.add(QStringLiteral("Key"));
        // Let and Set share one handler, so Set d.Key(k) = x renames just as Let does; only
        // assignment handlers are given.
        key.let = key.set = [](Dispatch& self, Args a) {
            auto [oldKey, newKey] = keyAndValue(a);
            static_cast<Dictionary&>(self).renameKey(*oldKey, *newKey);
            return Variant();
        };
        return t;
    }();
    return table;
}

// The leading letter keeps kinds apart: the text "1" gives "S1" and the number 1 gives "N1", so
// they are different keys.
QString Dictionary::lookupKey(const Variant& key) const {
    switch (key.varType()) {
    case vbEmpty:
        return QStringLiteral("E");
    case vbNull:
        return QStringLiteral("Z");
    case vbString:
        // Any mode other than 0 upper-cases, so under text compare "abc" and "ABC" both give
        // "SABC".
        return u'S' + (compareMode_ == 0 ? key.rawString() : UCase(key.rawString()));
    case vbBoolean:
        return key.rawBoolean() ? QStringLiteral("B1") : QStringLiteral("B0");
    case vbObject:
        return u'O' + QString::number(quintptr(key.rawObject().get()), 16);
    case vbError:
        return u'X' + QString::number(key.rawError());
    default:
        // Numbers and dates alike.
        if (key.isArray()) throw VbError(err::TypeMismatch);
        // Seventeen significant digits tell any two different doubles apart, while 1, 1.0 and
        // CLng(1) all give "N1".
        return u'N' + QString::number(key.numericValue(), 'g', 17);
    }
}

qsizetype Dictionary::find(const Variant& key) const {
    return index_.value(lookupKey(key), -1);
}

void Dictionary::add(const Variant& key, const Variant& item) {
    const QString k = lookupKey(key);
    // The duplicate check comes before any insertion, so a failed Add leaves both containers
    // unchanged.
    if (index_.contains(k)) throw VbError(err::DuplicateKey);
    index_.insert(k, qsizetype(entries_.size()));
    entries_.push_back(Entry{key, item});
}

Variant Dictionary::item(const Variant& key) {
    const qsizetype at = find(key);
    if (at >= 0) return entries_[size_t(at)].item;
    // After reading d("x") for a missing key, Exists("x") is True and Count has grown by one.
    add(key, Variant());
    return Variant();
}

void Dictionary::setItem(const Variant& key, const Variant& item) {
    const qsizetype at = find(key);
    if (at >= 0)
        entries_[size_t(at)].item = item;
    else
        add(key, item);
}

bool Dictionary::exists(const Variant& key) const {
    return find(key) >= 0;
}

void Dictionary::remove(const Variant& key) {
    const qsizetype at = find(key);
    if (at < 0) throw VbError(err::ElementNotFound);
    // Erasing shifts every later entry down by one, so positions above the removed one are
    // decremented. For keys a, b, c at 0, 1, 2, removing b leaves a at 0 and c at 1.
    index_.remove(lookupKey(key));
    entries_.erase(entries_.begin() + at);
    for (auto it = index_.begin(); it != index_.end(); ++it)
        if (it.value() > at) --it.value();
}

void Dictionary::removeAll() {
    entries_.clear();
    index_.clear();
}

std::vector<Variant> Dictionary::column(Variant Entry::*field) const {
    std::vector<Variant> out;
    out.reserve(entries_.size());
    for (const Entry& e : entries_)
        out.push_back(e.*field);
    return out;
}

Variant Dictionary::keys() const {
    return Variant::list(column(&Entry::key));
}

Variant Dictionary::items() const {
    return Variant::list(column(&Entry::item));
}

void Dictionary::renameKey(const Variant& key, const Variant& newKey) {
    const qsizetype at = find(key);
    if (at < 0) throw VbError(err::ElementNotFound);
    // newKey is checked before anything changes. Renaming a key to itself, or under text compare
    // "a" to "A", raises DuplicateKey because that text is already indexed.
    const QString k = lookupKey(newKey);
    if (index_.contains(k)) throw VbError(err::DuplicateKey);
    index_.remove(lookupKey(key));
    index_.insert(k, at);
    // The position is kept, so the renamed key keeps its place in the order.
    entries_[size_t(at)].key = newKey;
}

void Dictionary::setCompareMode(int32_t mode) {
    // The stored lookup keys were built under the current mode, so the mode changes only while
    // there are none. Any integer is stored as given.
    if (!entries_.empty()) throw VbError(err::InvalidCall);
    compareMode_ = mode;
}

std::unique_ptr<Enumerator> Dictionary::enumerate() {
    // The enumerator gets its own vector of the keys taken now, so adding or removing during For
    // Each does not change the walk.
    return std::make_unique<ListEnumerator>(column(&Entry::key));
}

void addDictionaryClass(ObjectRegistry& registry) {
    // Each creation yields a new, empty dictionary.
    registry.add(QStringLiteral("Scripting.Dictionary"),
                 [] { return std::make_shared<Dictionary>(); });
}

} // namespace zv::vbs
