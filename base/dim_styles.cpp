#include "base/dim_styles.h"

#include "base/style_keys.h"
#include "base/text_styles.h"
#include "hostlib/resbuf_list.h"
#include "modulekit/entities.h"
#include "modulekit/guards.h"
#include "modulekit/module_frame.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"

namespace {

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

ResbufList GroupOfLine(const CString& line, const CString& textStyle)
{
    const auto [key, value] = SplitKeyValue(line).value_or(KeyValue{});
    const std::optional<int> code = GetStyleKeyCode(key, DimensionKeys());
    if (code == kDimTextStyle)
        return PointerTo(kDimTextStyle, "STYLE", textStyle);
    if (code == kDimLeaderBlock) {
        if (!TableHasRecord("BLOCK", value))
            LoadLeaderBlock(value);
        return PointerTo(kDimLeaderBlock, "BLOCK", value);
    }
    return code ? MakeTypedValue(*code, value) : nullptr;
}

} // namespace

int CreateDimStyle(const StyleBlock& block)
{
    CString textStyle;
    CreateDimTextStyle(block, textStyle);
    ResbufList record(sds_buildlist(RTDXF0, "DIMSTYLE"));
    for (const CString& line : block)
        AppendResbuf(record, GroupOfLine(line, textStyle).release());
    return sds_entmake(record.get());
}

int UpdateDimStyle(const StyleBlock& block)
{
    CString textStyle;
    CreateDimTextStyle(block, textStyle);
    return UpdateStyleRecord("DIMSTYLE", ValueAt(block, kDimStyleFile.nameKey), block, DimensionKeys());
}
