// What each type of record consists of: its groups in file order, with their defaults.
#pragma once

#include "host/drawing/record.h"

namespace host {

struct LayoutRow {
    enum class Use {
        Marker,   // a subclass marker
        Required, // always stored
        Listed,   // stored unless it has its default, but always in the lists that modules get
        Optional, // stored as it is given
        Body,     // the place of all groups that no row claims: vertices, boundaries, what is unknown
    };

    Use use;
    int code = 0;
    Value initial = {};
};

using Layout = std::vector<LayoutRow>;

// The layout of a DIMENSION, POLYLINE or VERTEX depends on its flags.
const Layout& LayoutOf(const Record& record);
const LayoutRow* FindRow(const Layout& layout, int code);
// Whether it is one of the groups that every entity may have, such as the layer.
bool IsCommonEntityCode(int code);

// Brings the groups into the form that a drawing keeps: see Record.
void Conform(Record& record);
// The same without reordering, for a record that a file has laid out already.
void Simplify(Record& record);
// The groups in file order, with the default of each Listed one that is left out.
Groups CompleteGroups(const Record& record);
// Adds the groups of `stored` that `changed` says nothing about. The body counts as one piece.
void KeepUnmentionedGroups(Record& changed, const Record& stored);

} // namespace host
