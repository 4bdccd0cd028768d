// The names by which a sheet and its parts are found in a drawing, also by modules outside the suite.
#pragma once

constexpr const char* kSheetGroup = "VL_PAPER_DIC";
constexpr const char* kUnderlineGroup = "VELDA_BTL_UNDERLINE_GROUP";

constexpr const char* kFrameBlock = "VL_TUKUANG_BLK";
constexpr const char* kTitleBlock = "VL_BTL_BLK";
constexpr const char* kAddColumnBlock = "VL_FJL_BLK";
constexpr const char* kCodeColumnBlock = "VL_DHL_BLK";
constexpr const char* kParamColumnBlock = "VL_CSL_BLK";
constexpr const char* kPartsListHeaderBlock = "VL_MXBTITLE_BLK";
constexpr const char* kPartsListBodyBlock = "VL_MXB_BLK";
