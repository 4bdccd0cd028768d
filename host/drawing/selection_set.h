// A set of entities that remembers the order of their adding.
#pragma once

#include "host/drawing/group.h"

#include <deque>
#include <span>
#include <unordered_map>

namespace host {

// Adding, testing and indexing take constant time, and so does removing near either end.
class SelectionSet {
public:
    SelectionSet() = default;
    explicit SelectionSet(std::span<const Handle> entities);

    // Each is false when it changes nothing.
    bool Add(Handle entity);
    bool Remove(Handle entity);

    bool Contains(Handle entity) const { return m_ranks.contains(entity); }
    std::size_t Size() const { return m_members.size(); }
    bool IsEmpty() const { return m_members.empty(); }
    Handle operator[](std::size_t index) const { return m_members[index]; }
    auto begin() const { return m_members.begin(); }
    auto end() const { return m_members.end(); }
    std::vector<Handle> Handles() const { return {begin(), end()}; }

private:
    std::deque<Handle> m_members;
    std::unordered_map<Handle, std::size_t> m_ranks; // rise along m_members
    std::size_t m_nextRank = 0;
};

} // namespace host
