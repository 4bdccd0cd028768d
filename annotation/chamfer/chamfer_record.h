// What a chamfer annotation says, and the record of it that its block reference carries.
#pragma once

#include "modulekit/tagged_xdata.h"

// In the order in which the dialog cycles through them.
enum class SymbolMode {
    Plain,        // 230
    Times,        // 2×30
    TimesDegrees, // 2×30°
    LetterC,      // C2
};
constexpr int kSymbolModeCount = 4;

struct ChamferTexts {
    CString length = {};
    CString angle = {};
    CString remark = {};
    CString underText = {};
    SymbolMode mode = SymbolMode::TimesDegrees;

    // The text above the shelf.
    CString ResultText() const;
};

using DaoJiaoRecord = TaggedXData;

constexpr const char* kChamferApplication = "VL_DJBZ";

enum ChamferTag : int { kLengthTag = 1, kAngleTag, kRemarkTag, kUnderTextTag, kModeTag, kDirectionTag };

// A missing tag is an empty text, and a mode that does not exist is the plain one.
ChamferTexts TextsOfRecord(DaoJiaoRecord record);
void PutTextsInRecord(const ChamferTexts& texts, DaoJiaoRecord& record);

// Adds the entity's tags to the record. Always RTNORM.
int ReadDaoJiaoRecord(const CString& application, const sds_name& entity, DaoJiaoRecord& record);
// Sets the record's tags on the entity and keeps its others. 1 when they were written, else 0.
int WriteDaoJiaoRecord(const CString& application, const sds_name& entity, const DaoJiaoRecord& record);
