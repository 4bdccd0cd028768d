// A record that has its place in a drawing: a handle, an owner and perhaps children of its own.
#pragma once

#include "host/drawing/record.h"

#include <memory>
#include <unordered_map>

namespace host {

// Who owns what:
//   Table       its records          BlockRecord  its main entities (the two spaces are blocks too)
//   Insert      ATTRIBs, SEQEND      Polyline     VERTEXes, SEQEND
//   Dictionary  its entries, each under its Key()
// An object keeps its address as long as its drawing lives, erased or not. Copying it into a Record gives
// its content alone.
class Object : public Record {
public:
    class Range;

    Object(Record record, Handle handle, std::uint32_t index)
        : Record(std::move(record)), m_handle(handle), m_index(index)
    {
    }

    Handle GetHandle() const { return m_handle; }
    // Counts the drawing's objects from 0 in the order of their making.
    std::uint32_t Index() const { return m_index; }
    const Object* Owner() const { return m_owner; }
    // Its place among its owner's children, which for an entity is the drawing order.
    std::uint32_t Position() const { return m_position; }
    // Whether it or one of its owners is erased.
    bool IsErased() const { return m_erased || (m_owner && m_owner->IsErased()); }
    // The INSERT or POLYLINE that it is a part of, or else itself.
    const Object& MainEntity() const { return m_owner && IsEntity(m_owner->type) ? *m_owner : *this; }
    // The name of a dictionary's entry.
    const std::string& Key() const;

    // These all pass over erased objects. A Range survives changes, and leaves out later additions.
    Range Children() const;
    const Object* FirstChild() const { return ChildFrom(0); }
    const Object* LastChild() const;
    const Object* NextSibling() const { return m_owner ? m_owner->ChildFrom(m_position + 1) : nullptr; }
    // The table record or dictionary entry of that name, without regard to case, in constant time.
    const Object* Child(std::string_view name) const;

    // The BLOCK (base point 10, flags 70) and ENDBLK of a BlockRecord. It owns them, but not as children.
    const Object& BlockBegin() const { return *m_family->begin; }
    const Object& BlockEnd() const { return *m_family->end; }

private:
    friend class Database;
    friend class Journal;
    friend class Loader;

    // What few objects need, kept apart so that a plain entity stays small.
    struct Family {
        std::vector<Object*> children;
        std::unordered_map<std::string, Object*> byName; // upper case, and none that is erased
        std::string key;
        Object* begin = nullptr;
        Object* end = nullptr;
    };

    Family& GetFamily();
    std::size_t ChildCount() const { return m_family ? m_family->children.size() : 0; }
    const Object* ChildFrom(std::size_t position) const;

    Handle m_handle;
    Object* m_owner = nullptr;
    std::unique_ptr<Family> m_family;
    std::uint32_t m_index;
    std::uint32_t m_position = 0;
    std::uint32_t m_journalledAt = 0;
    bool m_erased = false;
    bool m_unmade = false;
};

class Object::Range {
public:
    struct End {};

    class Iterator {
    public:
        Iterator(const Object* first, std::size_t count) : m_object(first), m_count(count) {}

        const Object& operator*() const { return *m_object; }
        void operator++() { m_object = m_object->NextSibling(); }
        bool operator==(End) const { return !m_object || m_object->m_position >= m_count; }

    private:
        const Object* m_object;
        std::size_t m_count;
    };

    explicit Range(const Object& owner) : m_owner(owner) {}

    Iterator begin() const { return {m_owner.FirstChild(), m_owner.ChildCount()}; }
    End end() const { return {}; }

private:
    const Object& m_owner;
};

inline Object::Range Object::Children() const
{
    return Range(*this);
}

} // namespace host
