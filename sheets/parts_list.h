// The anchors of the parts list, which a module outside the suite fills: invisible references to its header
// and to its body.
#pragma once

#include "hostlib/owners.h"
#include "platform/system/text.h"

// Inserts those of the two templates that exist, `path`.dwt and `path`.dwg, and adds them to the sheet.
bool InsertPartsListReferences(const CString& path, const sds_point& point, SelectionSet& sheet);

// What the parts-list module has drawn for these references.
SelectionSet LinkedEntities(const SelectionSet& references);

// The link of a sheet's body anchor, with where the anchor stood and at what scale.
struct PartsListLink {
    ResbufList data;
    resbuf* section = nullptr; // in `data`; null when the anchor had no link
    sds_point point{};
    double scale = 1;
};
PartsListLink ReadPartsListLink(const sds_name& anchor);
// Gives the new anchor the old one's link, and brings what it links to along: scaled about the old anchor as
// the anchor was, and moved with it.
void CarryPartsListLink(const PartsListLink& link, const sds_name& anchor);
// Erases what the link pointed to, and forgets the link.
void EraseLinked(PartsListLink& link);

// Erases all such references in the drawing, and the entities that they link to.
void ErasePartsList();
