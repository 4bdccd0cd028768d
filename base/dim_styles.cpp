#include "base/dim_styles.h"

#include "base/style_keys.h"
#include "base/text_styles.h"
#include "hostlib/resbuf_list.h"
#include "modulekit/config_records.h"
#include "modulekit/entities.h"
#include "modulekit/guards.h"
#include "modulekit/module_frame.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"

#include <set>

namespace {

constexpr int kDimScale = 40;

// Defines the block from its file in LDRBLK, and leaves no reference to it.
void LoadLeaderBlock(const CString& name)
{
    const CString path = ModuleFile("LDRBLK\\" + name + ".dwg");
    if (!IsPlainFileName(name) || !FileExists(path))
        return;
    const CSysVarGuard<short> attReq("ATTREQ", 0);
    if (sds_command(RTSTR, "-INSERT", RTSTR, path, RT3DPOINT, sds_point{}, RTSTR, "1", RTSTR, "1", RTANG,
                    0.0) == RTNORM)
        sds_entdel(LastEntity());
}

ResbufList PointerTo(int code, const CString& table, const CString& name)
{
    sds_name record;
    return ResbufList(sds_tblobjname(table, name, record) == RTNORM ? sds_buildlist(code, record) : nullptr);
}

ResbufList GroupOfLine(int code, const CString& value, const CString& textStyle)
{
    if (code == kDimTextStyle)
        return PointerTo(kDimTextStyle, "STYLE", textStyle);
    if (code == kDimLeaderBlock) {
        if (!TableHasRecord("BLOCK", value))
            LoadLeaderBlock(value);
        return PointerTo(kDimLeaderBlock, "BLOCK", value);
    }
    return MakeTypedValue(code, value);
}

} // namespace

int CreateDimStyle(const StyleBlock& block)
{
    CString textStyle;
    CreateDimTextStyle(block, textStyle);
    ResbufList record(sds_buildlist(RTDXF0, "DIMSTYLE"));
    // A key that a block gives twice keeps its first value, the one that an update reads, so that the record
    // holds each group once.
    std::set<int> given;
    for (const CString& line : block) {
        const auto [key, value] = SplitKeyValue(line).value_or(KeyValue{});
        const std::optional<int> code = GetStyleKeyCode(key, DimensionKeys());
        if (!code || given.contains(*code))
            continue;
        if (ResbufList group = GroupOfLine(*code, value, textStyle)) {
            given.insert(*code);
            AppendResbuf(record, group.release());
        }
    }
    // A style whose block leaves the scale open takes the drawing's own.
    if (!given.contains(kDimScale))
        AppendResbuf(record, sds_buildlist(kDimScale, ReadDrawScale()));
    return sds_entmake(record.get());
}

int UpdateDimStyle(const StyleBlock& block)
{
    CString textStyle;
    CreateDimTextStyle(block, textStyle);
    return UpdateStyleRecord("DIMSTYLE", ValueAt(block, kDimStyleFile.nameKey), block, DimensionKeys());
}
