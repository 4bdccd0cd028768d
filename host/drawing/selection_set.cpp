/*
 * Ranks only ever rise, so the member list stays sorted by rank and a removal can find its place
 * by binary search.
 */
#include "host/drawing/selection_set.h"

#include <algorithm>

namespace host {

SelectionSet::SelectionSet(std::span<const Handle> entities)
{
    m_ranks.reserve(entities.size());
    for (const Handle entity : entities)
        Add(entity);
}

bool SelectionSet::Add(Handle entity)
{
    // A duplicate still uses up a rank, which leaves a harmless gap.
    const bool isNew = m_ranks.try_emplace(entity, m_nextRank++).second;
    if (isNew)
        m_members.push_back(entity);
    return isNew;
}

bool SelectionSet::Remove(Handle entity)
{
    const auto found = m_ranks.find(entity);
    if (found == m_ranks.end())
        return false;
    // The search reads members' ranks, so the map entry goes last.
    m_members.erase(
        std::ranges::lower_bound(m_members, found->second, {}, [this](Handle h) { return m_ranks.at(h); }));
    m_ranks.erase(found);
    return true;
}

} // namespace host
