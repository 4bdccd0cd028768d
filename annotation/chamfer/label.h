// The label of a chamfer annotation: its texts and its shelf, kept at unit scale in a block of their own.
#pragma once

#include "annotation/chamfer/leader_shape.h"
#include "hostlib/owners.h"
#include "platform/system/text.h"

constexpr const char* kChamferBlockPrefix = "VELDA_DJBZ_";

struct Lettering {
    double gap = 0;
    double height = 3.5;
    CString style = {};

    // Where the baselines of the upper text and of the under-text lie, counted from the shelf along the axis
    // across it. The under-text hangs a text height below the gap, whatever letters it has, so that placing
    // and editing put it in the same place.
    double UpperOffset(TextDirection direction) const;
    double UnderOffset(TextDirection direction) const;
};

// The lettering of the GB dimension style. RTERROR when it, or its text style, cannot be read.
int GetGbDimTextData(Lettering& lettering);

// No name for an empty text.
sds_name MakeLabelText(const CString& text, const sds_point& point, double rotation,
                       const Lettering& lettering);

// Defines a block of copies of the members, named by the prefix and the first free number.
int MakeBlockFromSelection(const SelectionSet& set, const sds_point& base, CString& name,
                           const CString& prefix);
// Also inserts it, on the current layer.
int MakeBlockAndInsert(const SelectionSet& set, const sds_point& base, const sds_point& insertionPoint,
                       const CString& prefix, sds_name& insert);
