// Blocks that come from drawing files, and names for new ones.
#pragma once

#include "hostlib/angles.h"
#include "platform/system/text.h"

// How the base module's insertion differs from that of the other modules.
struct InsertVariant {
    double pi;               // with which the rotation becomes degrees
    bool setsScalesAndLayer; // of the new reference, afterwards
};
constexpr InsertVariant kBaseInsert{kPi, false};
constexpr InsertVariant kPlugInInsert{kCoarsePi, true};

struct BlockPlacement {
    sds_point point{};
    double xScale = 1;
    double yScale = 1;
    double zScale = 1;
    double rotation = 0;
    CString layer = "0";
};

// A file's title as a block name: each character that a name cannot hold becomes "_".
CString BlockNameOfTitle(std::string_view title);

// Inserts the file as the block named after its title; a block of that name that exists is used as it is.
// Answers 1 when a reference was made, RTCAN when cancelled, RTERROR when memory ran out, and else 0.
int InsertBlockFile(sds_name& reference, const CString& path, const BlockPlacement& placement,
                    const InsertVariant& variant = kPlugInInsert);

// Defines the block _DOT when it is missing, from the file in the suite folder.
// Always RTNORM.
int EnsureDotBlock();
// The same from a given folder, which ends in a backslash.
int EnsureDotBlockFrom(const CString& folder, const InsertVariant& variant);

// The prefix and the first number from 0 that no block has.
CString GetFreeBlockName(const CString& prefix);
