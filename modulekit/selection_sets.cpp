#include "modulekit/selection_sets.h"

#include "hostlib/geometry.h"
#include "hostlib/group_codes.h"
#include "modulekit/entities.h"
#include "modulekit/matrix.h"
#include "modulekit/ucs.h"

#include <cmath>

int EraseSelectionSet(const SelectionSet& set)
{
    if (long length = 0; sds_sslength(set.Name(), length) != RTNORM)
        return RTERROR;
    for (const sds_name& member : set.Members()) {
        // sds_entdel would bring an erased member back.
        if (ReadEntity(member))
            sds_entdel(member);
    }
    return RTNORM;
}

void AppendSelectionSet(const SelectionSet& source, SelectionSet& destination)
{
    for (const sds_name& member : source.Members())
        destination.Add(member);
}

int MoveSelectionSet(const SelectionSet& set, const sds_point& vector)
{
    sds_matrix translation;
    SetTranslationMatrix(vector, translation);
    return sds_xformss(set.Name(), translation);
}

int MoveSelectionSetBetween(const SelectionSet& set, const sds_point& from, const sds_point& to)
{
    return MoveSelectionSet(set, to - from);
}

int ScaleSelectionSet(const SelectionSet& set, const sds_point& base, double factor)
{
    if (set.IsEmpty())
        return RTNORM;
    if (!std::isfinite(factor) || factor <= 0)
        return RTERROR;
    return sds_command(RTSTR, "_SCALE", RTPICKS, set.Name(), RTSTR, "", RT3DPOINT, WorldToUcs(base), RTREAL,
                       factor);
}

std::vector<sds_name> MembersOfType(const SelectionSet& set, std::string_view type)
{
    std::vector<sds_name> members = set.Members();
    std::erase_if(members,
                  [type](const sds_name& member) { return !HasType(ReadEntity(member).get(), type); });
    return members;
}

sds_name FirstOfType(const SelectionSet& set, std::string_view type)
{
    const std::vector<sds_name> members = MembersOfType(set, type);
    return members.empty() ? sds_name{} : members.front();
}

std::vector<sds_name> GroupsOf(const sds_name& entity)
{
    sds_name groups;
    return sds_findGroupByEnt(entity, groups) ? SelectionSet(groups).Members() : std::vector<sds_name>();
}

SelectionSet MembersOf(const sds_name& group)
{
    return SelectionSet::OfGroup(group).value_or(SelectionSet());
}

CString DescriptionOf(const sds_name& group)
{
    return TextOf(ReadEntity(group).get(), dxf::kDescription);
}
