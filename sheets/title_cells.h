// The cells of a title block or column, which its template describes by attribute definitions: each spans
// its cell from point 10 to point 11, and its tagged extended data gives alignment, value type and role.
#pragma once

#include "host/include/sds.h"
#include "platform/system/text.h"

// Formats the numbers among the reference's values and squeezes those that are too wide into their cells.
void FitInsertAttributes(const sds_name& reference);

// Rewrites the first number in the text with that many decimals.
void FormatNumberText(CString& text, int decimals);

// Sets `tag` to that of the block's first attribute definition with the role. Otherwise it stays, and the
// answer is RTERROR, or RTNONE when the block is missing or empty.
int FindAttDefTagByRole(CString& tag, const CString& blockName, const CString& role,
                        const CString& application, int dataTag);
