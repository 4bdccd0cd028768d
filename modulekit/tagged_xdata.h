// The suite's layout of extended data. After (-3) (1001 application) come items of (1070 tag) and a value,
// which is one node or a group between (1002 "{") and (1002 "}"). A "section" is such a run from its (-3) on.
// Wherever the application's name is empty, the suite's default one is meant.
#pragma once

#include "hostlib/owners.h"
#include "platform/system/text.h"

#include <map>

// The text values of a section, by tag.
using TaggedXData = std::map<int, CString>;

// Reads the entity with one application's data. `section`, if given, points into `list`, or is null when
// the entity has no such data. RTERROR when the entity cannot be read.
int GetAppXData(const sds_name& entity, const CString& application, ResbufList& list,
                resbuf** section = nullptr);

// `before` gets the node before the marker: the head when the marker is first, the last when there is none.
resbuf* FindXDataMarker(resbuf* list, resbuf** before = nullptr);
// The tag's node; a (1070) inside a group is data, not a tag.
resbuf* FindXDataTag(resbuf* section, int tag, resbuf** before = nullptr);

// A copy of the tag's value in result types, a group as its texts. Null when there is none.
ResbufList GetXDataValueByTag(resbuf* list, int tag);
// Adds the section's text values to the map.
void ParseTaggedXData(const resbuf* section, TaggedXData& values);
int ReadTaggedXData(const sds_name& entity, TaggedXData& values, const CString& application);

void WrapXDataInBraces(resbuf*& list);
// Sets the tag's value, making the section when it is null. A null value removes the tag.
void ReplaceXDataTagValue(resbuf*& section, int tag, ResbufList value, const CString& application);
// The same on an entity's list and for a value in result types. Always 1.
int SetXDataValueByTag(resbuf*& list, int tag, ResbufList value, const CString& application);
// Writes a section, which stays the caller's, to the entity.
int AppendXDataToEntity(const sds_name& entity, resbuf* section);
// Sets the map's tags and keeps the others.
int WriteTaggedXData(const sds_name& entity, const TaggedXData& values, const CString& application);
