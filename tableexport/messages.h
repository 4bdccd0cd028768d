// The ids of the table export's texts.
#pragma once

#include "modulekit/string_table.h"

enum StringId : unsigned {
    kDiameterSign = 1,
    kDegreeSign,
    kPlusMinusSign,
    kSelectTablePrompt,
    kExportFileTitle,
    kExporting,
    kCannotStartExcel,
    kUnknownExcelVersion,
    kExportDone,
    kRowOrderPrompt,
    kNoTableLines,
    kTextsOutsideTable,
};

// Shows the text on the command line.
void PrintResString(StringId id);
