/*
 * Finds an object's children by position or by name in a Family that is made on first need;
 * without one, the lookups answer with an empty key or null. Erased children may still stand in
 * the position list, so both walks step over them.
 */
#include "host/drawing/object.h"

#include "platform/system/text.h"

namespace host {

const std::string& Object::Key() const
{
    static const std::string none;
    return m_family ? m_family->key : none;
}

const Object* Object::LastChild() const
{
    // The test comes before the decrement, so the unsigned position ends cleanly: three children
    // give 2, 1, 0.
    for (std::size_t position = ChildCount(); position-- > 0;) {
        if (!m_family->children[position]->m_erased)
            return m_family->children[position];
    }
    return nullptr;
}

const Object* Object::Child(std::string_view name) const
{
    if (!m_family)
        return nullptr;
    const auto found = m_family->byName.find(ToUpper(name));
    return found == m_family->byName.end() ? nullptr : found->second;
}

Object::Family& Object::GetFamily()
{
    if (!m_family)
        m_family = std::make_unique<Family>();
    return *m_family;
}

const Object* Object::ChildFrom(std::size_t position) const
{
    for (const std::size_t count = ChildCount(); position < count; ++position) {
        if (!m_family->children[position]->m_erased)
            return m_family->children[position];
    }
    return nullptr;
}

} // namespace host
