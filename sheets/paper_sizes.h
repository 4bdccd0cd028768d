// paper.txt: the standard and the lengthened sheet sizes.
#pragma once

#include "platform/system/text.h"

#include <optional>
#include <vector>

// Landscape, in millimetres. The margins are those of a sheet with a binding margin.
struct PaperSize {
    CString name;
    int length = 0;
    int width = 0;
    int marginA = 0;
    int marginC = 0;
    bool lengthened = false;
};

// The sizes in the order of the folder's paper.txt; nothing when it cannot be opened.
std::optional<std::vector<PaperSize>> ReadPaperSizes(const CString& folder);
