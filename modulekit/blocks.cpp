#include "modulekit/blocks.h"

#include "hostlib/group_codes.h"
#include "hostlib/resbuf_access.h"
#include "modulekit/entities.h"
#include "modulekit/guards.h"
#include "modulekit/module_frame.h"
#include "platform/system/paths.h"

namespace {

int RunInsertCommand(const CString& path, const BlockPlacement& placement, double pi)
{
    const CString name = BlockNameOfTitle(FileTitleOf(path));
    const CString block = TableHasRecord("BLOCK", name) ? name : name + "=" + path;
    const CSysVarGuard<short> attReq("ATTREQ", 0);
    const CSysVarGuard<short> osMode("OSMODE", 0);
    return sds_command(RTSTR, ".-INSERT", RTSTR, block, RT3DPOINT, placement.point, RTREAL, placement.xScale,
                       RTREAL, placement.yScale, RTANG, placement.rotation * 180 / pi);
}

int SetScalesAndLayer(const sds_name& reference, const BlockPlacement& placement)
{
    const ResbufList list = ReadEntity(reference);
    SetRealByCode(list.get(), dxf::kXScale, placement.xScale);
    SetRealByCode(list.get(), dxf::kYScale, placement.yScale);
    SetRealByCode(list.get(), dxf::kZScale, placement.zScale);
    if (SetStringByCode(list.get(), dxf::kLayer, placement.layer) == RTERROR)
        return RTERROR;
    sds_entmod(list.get());
    return 1;
}

} // namespace

CString BlockNameOfTitle(std::string_view title)
{
    constexpr std::string_view kRefused = "<>/\\\":;?*|=`";
    CString name(title);
    for (char& c : name) {
        if (static_cast<unsigned char>(c) < ' ' || kRefused.find(c) != kRefused.npos)
            c = '_';
    }
    return Trim(name).empty() ? "_" + name : name;
}

int InsertBlockFile(sds_name& reference, const CString& path, const BlockPlacement& placement,
                    const InsertVariant& variant)
{
    const sds_name lastBefore = LastEntity();
    const int status = RunInsertCommand(path, placement, variant.pi);
    if (status == RTCAN)
        return RTCAN;
    if (status != RTNORM || LastEntity() == lastBefore)
        return 0;
    reference = LastEntity();
    return variant.setsScalesAndLayer ? SetScalesAndLayer(reference, placement) : 1;
}

int EnsureDotBlock()
{
    return EnsureDotBlockFrom(ModuleFile(""), kPlugInInsert);
}

int EnsureDotBlockFrom(const CString& folder, const InsertVariant& variant)
{
    sds_name reference;
    if (!TableHasRecord("BLOCK", "_DOT") && InsertBlockFile(reference, folder + "_DOT.DWG", {}, variant) == 1)
        sds_entdel(reference);
    return RTNORM;
}

CString GetFreeBlockName(const CString& prefix)
{
    for (int number = 0;; ++number) {
        CString name = prefix + std::to_string(number);
        if (!TableHasRecord("BLOCK", name))
            return name;
    }
}
