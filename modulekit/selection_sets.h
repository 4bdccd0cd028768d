// What the modules do to a whole selection set. Points and vectors are in world coordinates.
#pragma once

#include "hostlib/owners.h"
#include "platform/system/text.h"

// The entities that pass a filter, which is written as for sds_buildlist.
template <class... Args>
SelectionSet SelectAll(const Args&... filter)
{
    return SelectionSet::All(ResbufList(sds_buildlist(filter...)).get());
}

// Erases those members that are not erased yet. RTERROR when there is no such set.
int EraseSelectionSet(const SelectionSet& set);
void AppendSelectionSet(const SelectionSet& source, SelectionSet& destination);

int MoveSelectionSet(const SelectionSet& set, const sds_point& vector);
int MoveSelectionSetBetween(const SelectionSet& set, const sds_point& from, const sds_point& to);
// Through the host's SCALE command, whose status it answers; RTNORM for an empty set, and RTERROR for a
// factor that is not positive.
int ScaleSelectionSet(const SelectionSet& set, const sds_point& base, double factor);

std::vector<sds_name> MembersOfType(const SelectionSet& set, std::string_view type);
// No name when the set has no entity of that type.
sds_name FirstOfType(const SelectionSet& set, std::string_view type);

// The groups that hold the entity.
std::vector<sds_name> GroupsOf(const sds_name& entity);
// Both are empty for what is no group.
SelectionSet MembersOf(const sds_name& group);
CString DescriptionOf(const sds_name& group);
