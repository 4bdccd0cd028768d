/*
 * Keeps the order and the texts apart: m_order holds the lower-case keys in sequence, m_items the
 * text of each, and every change must leave both with the same keys.
 */
#include "blocklib/browser/keyed_collection.h"

#include <algorithm>

std::optional<CString> KeyedCollection::Find(std::string_view key) const
{
    const auto entry = m_items.find(ToLower(key));
    return entry == m_items.end() ? std::nullopt : std::optional(entry->second);
}

int KeyedCollection::PositionOf(std::string_view item) const
{
    for (int position = 1; position <= Count(); ++position) {
        if (Item(position) == item)
            return position;
    }
    return 0;
}

void KeyedCollection::Add(std::string_view key, const CString& item)
{
    if (const auto [entry, isNew] = m_items.try_emplace(ToLower(key), item); isNew)
        m_order.push_back(entry->first);
}

void KeyedCollection::Remove(std::string_view key)
{
    if (m_items.erase(ToLower(key)) > 0)
        std::erase(m_order, ToLower(key));
}

void KeyedCollection::MoveBefore(std::string_view key, std::string_view beforeKey)
{
    // A key moved before itself would be erased, then not found, and so land at the end.
    if (!Find(key) || !Find(beforeKey) || EqualsNoCase(key, beforeKey))
        return;
    std::erase(m_order, ToLower(key));
    // The target is looked up after the erasure, which may have shifted it: in a, b, c, moving a
    // before c gives b, a, c.
    m_order.insert(std::ranges::find(m_order, ToLower(beforeKey)), ToLower(key));
}

void KeyedCollection::Clear()
{
    m_order.clear();
    m_items.clear();
}
