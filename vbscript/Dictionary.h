#pragma once
// Scripting.Dictionary, the keyed table scripts create with CreateObject: items under unique
// keys, kept in the order they were added. The one Windows class the engine offers; a host
// makes it creatable by registering it (addDictionaryClass).
//
// Members (TypeName "Dictionary"):
//   Add key, item: 457 when the key is there already;
//   Item(key), the default member: the item of a key (reading a key that is not there adds it
//     with an Empty item, as assigning adds it with the value assigned); Set works as Let;
//   Exists(key): True when the key is there;
//   Remove key: 32811 when the key is not there; RemoveAll;
//   Count; Keys() and Items(): arrays (from 0) in the order of the keys;
//   Key(key) = newKey: renames a key (32811 when it is not there, 457 when newKey is);
//   CompareMode: 0 binary (the first), 1 text, 2 database (any other value as text, as it is
//     kept); it may change only while the dictionary is empty (5 otherwise);
//   For Each walks the keys as they were when the walk began.
// Keys: a String compares exactly, or case-blind with the Windows-1252 rules under text compare;
// numbers and dates by value (1, 1.0, CLng(1) and the Date 31/12/1899 are one key); a Boolean,
// Empty and Null each by their own value; an object by identity. An array is no key (13).

#include "Dispatch.h"
#include "ObjectRegistry.h"

#include <QHash>
#include <vector>

namespace zv::vbs {

class Dictionary : public BoundDispatch {
public:
    Dictionary();

    void add(const Variant& key, const Variant& item);
    // The item of a key, which is added with an Empty item when it is not there.
    Variant item(const Variant& key);
    // Replaces the item of a key, or adds the key.
    void setItem(const Variant& key, const Variant& item);
    bool exists(const Variant& key) const;
    void remove(const Variant& key);
    void removeAll();
    int32_t count() const { return int32_t(entries_.size()); }
    Variant keys() const;
    Variant items() const;
    void renameKey(const Variant& key, const Variant& newKey);
    int32_t compareMode() const { return compareMode_; }
    void setCompareMode(int32_t mode);

    std::unique_ptr<Enumerator> enumerate() override;

private:
    struct Entry {
        Variant key;
        Variant item;
    };
    static const MemberTable& memberTable();
    // The text under which a key is found (13 for an array).
    QString lookupKey(const Variant& key) const;
    // The position of a key in entries_, -1 when it is not there.
    qsizetype find(const Variant& key) const;
    // The keys or the items, in order.
    std::vector<Variant> column(Variant Entry::*field) const;

    std::vector<Entry> entries_;
    QHash<QString, qsizetype> index_; // lookup key -> position in entries_
    int32_t compareMode_ = 0;
};

// Makes "Scripting.Dictionary" creatable through the registry (CreateObject, GetObject with an
// empty path).
void addDictionaryClass(ObjectRegistry& registry);

} // namespace zv::vbs
