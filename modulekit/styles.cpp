#include "modulekit/styles.h"

#include "hostlib/group_codes.h"
#include "hostlib/resbuf_access.h"
#include "hostlib/resbuf_list.h"
#include "hostlib/sysvars.h"
#include "modulekit/entities.h"

namespace {

constexpr int kDimScale = 40;
constexpr const char* kOverrideApplication = "ACAD";

// The node that holds the variable's code in a run of (1070 code) (value) pairs.
resbuf* FindOverride(resbuf* xdata, int variable)
{
    for (resbuf* code = FindDxfGroup(xdata, dxf::kXShort); code && code->rbnext;
         code = code->rbnext->rbnext) {
        if (code->restype == dxf::kXShort && code->resval.rint == variable)
            return code;
    }
    return nullptr;
}

int SetOverride(const sds_name& entity, int variable, ResbufList value)
{
    const ResbufList list = ReadEntityWithXData(entity, kOverrideApplication);
    if (!list) {
        sds_prompt("获取尺寸属性失败");
        return RTERROR;
    }
    if (resbuf* head = list.get(); !FindDxfGroup(head, dxf::kXData))
        AppendResbuf(head, sds_buildlist(dxf::kXData, dxf::kXApplication, kOverrideApplication, dxf::kXString,
                                         "DSTYLE", dxf::kXBrace, "{", dxf::kXBrace, "}"));

    resbuf* xdata = FindDxfGroup(list.get(), dxf::kXData);
    resbuf* code = FindOverride(xdata, variable);
    if (code) {
        resbuf* oldValue = code->rbnext;
        RemoveResbuf(code, oldValue);
    } else if (resbuf* brace = FindDxfGroup(xdata, dxf::kXBrace)) {
        code = sds_buildlist(dxf::kXShort, variable);
        InsertAfterFirstResbuf(brace, code);
    } else {
        return RTERROR;
    }
    InsertAfterFirstResbuf(code, value.release());
    return sds_entmod(list.get());
}

} // namespace

void ActivateStyles(const CString& textStyle, const CString& dimStyle)
{
    SetSysVarString("TEXTSTYLE", textStyle);
    sds_command(RTSTR, "-DIMSTYLE", RTSTR, "R", RTSTR, dimStyle);
}

void SetDimStyleScale(const CString& dimStyle, double scale)
{
    const ResbufList record = ReadTableRecord("DIMSTYLE", dimStyle);
    if (SetRealByCode(record.get(), kDimScale, scale))
        sds_entmod(record.get());
}

int SetDimVarOverride(const sds_name& entity, int variable, double value)
{
    return SetOverride(entity, variable, ResbufList(sds_buildlist(dxf::kXReal, value)));
}

int SetShortDimVarOverride(const sds_name& entity, int variable, int value)
{
    return SetOverride(entity, variable, ResbufList(sds_buildlist(dxf::kXShort, value)));
}
