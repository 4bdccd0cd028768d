// A list of texts, each under a key of its own. Keys ignore case, and positions count from 1.
#pragma once

#include "platform/system/text.h"

#include <optional>
#include <unordered_map>

class KeyedCollection {
public:
    int Count() const { return static_cast<int>(m_order.size()); }
    const CString& Item(int position) const { return m_items.at(Key(position)); }
    // In lower case.
    const CString& Key(int position) const { return m_order.at(position - 1); }
    std::optional<CString> Find(std::string_view key) const;
    // Of the first item that is exactly this text; 0 when there is none.
    int PositionOf(std::string_view item) const;

    // A key that is already present keeps its item.
    void Add(std::string_view key, const CString& item);
    void Remove(std::string_view key);
    // Does nothing unless both keys are present.
    void MoveBefore(std::string_view key, std::string_view beforeKey);
    void Clear();

private:
    CStringArray m_order;
    std::unordered_map<CString, CString> m_items;
};
