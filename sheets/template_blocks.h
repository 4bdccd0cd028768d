// Template drawings as blocks. Their paths come without the extension, and points are in world coordinates.
#pragma once

#include "hostlib/owners.h"
#include "platform/system/text.h"

// Defines the block afresh from the drawing and inserts it. 0 when that fails, or the old block is in use.
int InsertDrawingAsBlock(const CString& name, const CString& path, const sds_point& point,
                         sds_name& reference);
// Names the block after the file, with a number added when the draftsman has a block of that name.
// On success the answer is 1 and `path` becomes the block's name.
int InsertDrawingKeepName(CString& path, const sds_point& point, sds_name& reference);
// Whether the drawing can be read in as a block. The block is tried under a name of its own, and removed.
bool CanDefineDrawingAsBlock(const CString& path);

// Defines a block from copies of the members and inserts it. RTNORM or RTERROR.
int MakeBlockFromSet(const SelectionSet& set, const sds_point& base, const sds_point& point,
                     const CString& name, sds_name& reference);

// Answers the command's status; a block in use stays.
int PurgeBlock(const CString& name);
