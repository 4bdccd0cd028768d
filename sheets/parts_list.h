// The anchors of the parts list, which a module outside the suite fills: invisible references to its header
// and to its body.
#pragma once

#include "hostlib/owners.h"
#include "platform/system/text.h"

// Inserts those of the two templates that exist, `path`.dwt and `path`.dwg, and adds them to the sheet.
bool InsertPartsListReferences(const CString& path, const sds_point& point, SelectionSet& sheet);

// What the parts-list module has drawn for these references.
SelectionSet LinkedEntities(const SelectionSet& references);

// Erases all such references in the drawing, and the entities that they link to.
void ErasePartsList();
