// Reading, making and walking entities and table records, with the lists owned.
#pragma once

#include "hostlib/owners.h"
#include "platform/system/text.h"

#include <optional>
#include <vector>

// Null when the entity cannot be read.
ResbufList ReadEntity(const sds_name& entity);
ResbufList ReadEntityWithXData(const sds_name& entity, const CString& application);
ResbufList ReadTableRecord(const CString& table, const CString& name);
bool TableHasRecord(const CString& table, const CString& name);
// Whether a name from a file may be given to sds_command, where a lone backslash would wait for the user.
bool IsCommandAnswer(const CString& name);

// The value of the list's first group of that code; an empty text, no name or the fallback without one.
CString TextOf(const resbuf* list, int code);
sds_name NameOf(const resbuf* list, int code);
sds_point PointOf(const resbuf* list, int code, const sds_point& fallback = {});
double RealOf(const resbuf* list, int code, double fallback = 0);
int ShortOf(const resbuf* list, int code, int fallback = 0);

// Whether the list's entity type is that one, in any case.
bool HasType(const resbuf* list, std::string_view type);

// The n-th node (from 1) with that code, or the last one when there are fewer; null when there is none.
const resbuf* FindNthResbuf(const resbuf* list, int code, int n);

// Gives a node that holds a string another text. False, and nothing changed, when memory runs out.
bool SetNodeText(resbuf& node, const CString& text);

// Makes an entity from the arguments of sds_buildlist. No name when the host refuses it.
template <class... Args>
sds_name MakeEntity(const Args&... args)
{
    const ResbufList list(sds_buildlist(args...));
    sds_name made;
    return list && sds_entmakex(list.get(), made) == RTNORM ? made : sds_name{};
}

struct Extents {
    sds_point lowerLeft;
    sds_point upperRight;
};
std::optional<Extents> ExtentsOf(const sds_name& entity);

// No name in an empty drawing.
sds_name LastEntity();
// What sds_entnext gives after the entity, or from the drawing's start when there is none.
std::vector<sds_name> EntitiesAfter(const sds_name& entity = {});
// The ATTRIBs of a block reference; none for a reference without attributes.
std::vector<sds_name> AttributesOf(const sds_name& reference);
// The entities of a block definition; none when there is no such block.
std::vector<sds_name> EntitiesOfBlock(const CString& blockName);
