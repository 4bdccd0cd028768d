#include "hostlib/resbuf_dump.h"

#include "hostlib/group_codes.h"
#include "platform/system/text.h"

#include <algorithm>

namespace {

bool InRange(int type, int first, int last)
{
    return first <= type && type <= last;
}

// The string in quotes; binary data is shown in hexadecimal.
CString Quoted(const resbuf& node)
{
    CString text;
    if (sds_kindof(node.restype) == sds_kind::binary) {
        for (int i = 0; i < node.resval.rbinary.length; ++i)
            text += Format("%02X", static_cast<unsigned char>(node.resval.rbinary.bytes[i]));
    } else if (node.resval.rstring) {
        text = node.resval.rstring;
    }
    return '"' + text + '"';
}

CString DottedValue(const resbuf& node)
{
    const int type = node.restype;
    const sds_value& value = node.resval;
    if (InRange(type, 0, 9) || InRange(type, 100, 105) || InRange(type, 1000, 1005))
        return Quoted(node);
    if (InRange(type, 10, 19) || InRange(type, 210, 239) || InRange(type, 1010, 1023))
        return Format("%0.3f %0.3f %0.3f", value.rpoint.x, value.rpoint.y, value.rpoint.z);
    if (InRange(type, 38, 59) || InRange(type, 1040, 1042))
        return Format("%0.3f", value.rreal);
    if (InRange(type, 60, 79) || type == dxf::kXShort)
        return std::to_string(value.rint);
    if (type == 90 || type == dxf::kXLong)
        return std::to_string(value.rlong);
    return type < 0 ? "" : "Unknown type";
}

struct DumpForm {
    int type;
    const char* label;
    const char* fixedValue = nullptr;
};

constexpr DumpForm kDumpForms[] = {
    {999, "DXF-999"},
    {dxf::kEntityName, "DXF [-1] : "},
    {dxf::kFirstEntity, "DXF [-2] : (Reference of Ent-Name)"},
    {dxf::kXString, "(xdata-1000)...ascii string"},
    {dxf::kXApplication, "(xdata-1001).......APP NAME"},
    {dxf::kXBrace, "(xdata-1002) control string"},
    {dxf::kXLayer, "(xdata-1003).....layer name"},
    {dxf::kXBinary, "(xdata-1004)...ascii string"},
    {dxf::kXHandle, "(xdata-1005).........HANDLE"},
    {dxf::kXPoint, "(xdata-1010).......3D point"},
    {dxf::kXWorldPosition, "(xdata-1011)....3D position"},
    {dxf::kXWorldDisplacement, "(xdata-1012)....3D displace"},
    {dxf::kXWorldDirection, "(xdata-1013)...3D direction"},
    {dxf::kXReal, "(xdata-1040)....real number"},
    {dxf::kXDistance, "(xdata-1041).......distance"},
    {dxf::kXScaleFactor, "(xdata-1042) xdata's  scale"},
    {dxf::kXShort, "(xdata-1070) 16-bit integer"},
    {dxf::kXLong, "(xdata-1071) 32-bit integer"},
    {RTNONE, "RTNONE   ", "none"},
    {RTREAL, "RTREAL   "},
    {RTPOINT, "RTPOINT  "},
    {RTSHORT, "RTSHORT  "},
    {RTANG, "RTANG    "},
    {RTSTR, "RTSTR    "},
    {RTENAME, "RTENAME  "},
    {RTPICKS, "RTPICKS  "},
    {RTORINT, "RTORINT  "},
    {RT3DPOINT, "RT3DPOINT"},
    {RTLONG, "RTLONG   "},
    {RTVOID, "RTVOID   ", "void"},
    {RTLB, "RTLB     ", "("},
    {RTLE, "RTLE     ", "  )"},
    {RTDOTE, "RTDOTE   ", "I don't know this value !"},
    {RTNIL, "RTNIL    ", "nil of AutoLISP"},
    {RTDXF0, "RTDXF0   "},
    {RTT, "RTT      ", "T of AutoLISP"},
};

CString NameText(const resbuf& node)
{
    const auto [first, second] = node.resval.rlname.words;
    return node.restype < 0 ? Format("<Entity name: %x>", first) : Format("(%x %x)", first, second);
}

CString DumpValue(const resbuf& node)
{
    const sds_value& value = node.resval;
    if (CString degrees; node.restype == RTANG) {
        sds_angtos(value.rreal, 0, 3, degrees);
        return '"' + degrees + '"';
    }
    if (node.restype == RTPOINT)
        return Format("(%f %f)", value.rpoint.x, value.rpoint.y);
    if (node.restype == RTDXF0)
        return Format("%4d", value.rint);

    switch (InRange(node.restype, 210, 239) ? sds_kind::point : sds_kindof(node.restype)) {
    case sds_kind::point:
        return Format("(%f %f %f)", value.rpoint.x, value.rpoint.y, value.rpoint.z);
    case sds_kind::real:
        return Format("%f", value.rreal);
    case sds_kind::int16:
        return std::to_string(value.rint);
    case sds_kind::int32:
        return std::to_string(value.rlong);
    case sds_kind::name:
        return NameText(node);
    default:
        return Quoted(node);
    }
}

} // namespace

int PrintDottedPair(const resbuf* node)
{
    if (!node)
        return RTNONE;
    if (node->restype > dxf::kXData)
        sds_printf("(%d . %s)\n", node->restype, DottedValue(*node).c_str());
    return node->restype;
}

void PrintResbufList(const resbuf* chain)
{
    for (; chain; chain = chain->rbnext) {
        PrintDottedPair(chain);
        if (sds_usrbrk())
            return;
    }
}

void DumpResbuf(const resbuf* node)
{
    if (!node)
        return;
    const int type = node->restype;
    const auto* form = std::ranges::find(kDumpForms, type, &DumpForm::type);
    if (form != std::end(kDumpForms))
        sds_printf("Type: %s\t: %s\n", form->label,
                   form->fixedValue ? form->fixedValue : DumpValue(*node).c_str());
    else if (InRange(type, 0, 19) || InRange(type, 38, 79) || InRange(type, 210, 239))
        sds_printf("Type: DXF-%4d\t: %s\n", type, DumpValue(*node).c_str());
    else if (type == dxf::kXData)
        sds_printf("Type: DXF [-3] : \tPrefix-Header of Registed Application's XDATA\n");
    else
        sds_printf("\n\aSorry, Type-code: %4d\n", type);
}

int DumpResbufList(const resbuf* chain)
{
    sds_textscr();
    sds_printf("\n");
    for (; chain; chain = chain->rbnext) {
        if (chain->restype == dxf::kXData)
            sds_printf("\n");
        DumpResbuf(chain);
        if (sds_usrbrk())
            return RTCAN;
    }
    return RTNORM;
}
