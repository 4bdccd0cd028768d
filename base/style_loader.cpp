/*
 * Brings the blocks of both style files into the drawing: a style that is missing is created, and
 * one that exists is updated only with `overwrite`. Text styles go first, since a dimension style
 * refers to its text style by name. A text style file that cannot be read does not keep the
 * dimension styles from loading.
 */
#include "base/style_loader.h"

#include "base/dim_styles.h"
#include "base/text_styles.h"
#include "modulekit/entities.h"

namespace {

void LoadTextStyles(const std::vector<StyleBlock>& blocks, bool overwrite)
{
    for (const StyleBlock& block : blocks) {
        if (!TableHasRecord("STYLE", ValueAt(block, kTextStyleFile.nameKey)))
            CreateTextStyle(block);
        else if (overwrite)
            UpdateTextStyle(block);
    }
    // The place in the file decides: the first block is the general text style, the second the one
    // for numbers. With fewer blocks the earlier name stays.
    if (!blocks.empty())
        CachedTextStyleName = ValueAt(blocks[0], kTextStyleFile.nameKey);
    if (blocks.size() > 1)
        CachedNumberTextStyleName = ValueAt(blocks[1], kTextStyleFile.nameKey);
}

void LoadDimStyles(const std::vector<StyleBlock>& blocks, bool overwrite)
{
    for (const StyleBlock& block : blocks) {
        if (!TableHasRecord("DIMSTYLE", ValueAt(block, kDimStyleFile.nameKey)))
            CreateDimStyle(block);
        else if (overwrite)
            UpdateDimStyle(block);
    }
    if (!blocks.empty())
        CachedGbDimStyleName = ValueAt(blocks[0], kDimStyleFile.nameKey);
}

} // namespace

int LoadMechStyles(bool overwrite)
{
    if (!sds_getviewhwnd())
        return RTERROR;
    if (const auto blocks = ReadTextStyleBlocks())
        LoadTextStyles(*blocks, overwrite);
    const auto blocks = ReadDimStyleBlocks();
    if (!blocks)
        return RTERROR;
    LoadDimStyles(*blocks, overwrite);
    return RTNORM;
}
