// The small steps from which a sheet is made. Points are in world coordinates, and unless stated otherwise
// the answer is 1, or 0 after a failure has been reported on the command line.
#pragma once

#include "hostlib/owners.h"
#include "platform/system/text.h"

int CreateSheetLine(const sds_point& start, const sds_point& end, sds_name& line, const CString& layer);
// The corners are lower left, lower right, upper left and upper right.
int MakeRectangleLines(const sds_point& p1, const sds_point& p2, const sds_point& p3, const sds_point& p4,
                       SelectionSet& set, const CString& layer);
int CreateSheetText(const CString& text, const sds_point& point, int justification, sds_name& made,
                    const CString& layer, double height, const CString& style);
// A layer that exists stays as it is. A refusal is not reported on the command line.
int MakeSheetLayer(const CString& name, int color, const CString& linetype);

// Answers the status of sds_entmod, or 0.
int SetVisibilityFlag(const sds_name& entity, short invisible);
int SetEntitiesColor(const SelectionSet& set, int color);

int AddToSet(const sds_name& entity, SelectionSet& set);
// Always RTNORM.
int AddSetToSet(const SelectionSet& source, SelectionSet& target);
