#include "modulekit/tagged_xdata.h"

#include "hostlib/group_codes.h"
#include "hostlib/resbuf_list.h"
#include "modulekit/entities.h"

namespace {

constexpr int kFirstHandleTag = 10004;
constexpr int kSecondHandleTag = 10005;
constexpr int kHandleListTag = 10006;

CString OrDefault(const CString& application)
{
    return application.empty() ? "_VELDA_MECHANICAL" : application;
}

void ReportTagWithoutValue()
{
    sds_prompt("\n\a\a\a严重错误: 实体数据中 tag 与 tag_data 不配对 !\n");
}

// The last node of the value that starts here; a group that is never closed runs to the end of the list.
template <class Node>
Node* EndOfValue(Node* node)
{
    for (int depth = 0;; node = node->rbnext) {
        if (node->restype == dxf::kXBrace)
            depth += node->resval.rstring[0] == '{' ? 1 : -1;
        if (depth <= 0 || !node->rbnext)
            return node;
    }
}

// The last node of what starts here: a tag with its value, a group, or a lone node.
template <class Node>
Node* EndOfItem(Node* node)
{
    return EndOfValue(node->restype == dxf::kXShort && node->rbnext ? node->rbnext : node);
}

// Releases the nodes after `node` up to and including `last`.
void ReleaseAfter(resbuf* node, resbuf* last)
{
    resbuf* rest = std::exchange(last->rbnext, nullptr);
    sds_relrb(std::exchange(node->rbnext, rest));
}

ResbufList CopyGroupTexts(const resbuf* group)
{
    resbuf* texts = nullptr;
    const resbuf* end = EndOfValue(group)->rbnext;
    for (const resbuf* node = group; node != end; node = node->rbnext) {
        if (node->restype == dxf::kXString || node->restype == dxf::kXHandle)
            AppendResbuf(texts, sds_buildlist(RTSTR, node->resval.rstring));
    }
    return ResbufList(texts);
}

ResbufList CopyValue(const resbuf* value)
{
    switch (value->restype) {
    case dxf::kXString:
    case dxf::kXHandle:
        return ResbufList(sds_buildlist(RTSTR, value->resval.rstring));
    case dxf::kXShort:
        return ResbufList(sds_buildlist(RTSHORT, value->resval.rint));
    case dxf::kXLong:
        return ResbufList(sds_buildlist(RTLONG, value->resval.rlong));
    case dxf::kXReal:
        return ResbufList(sds_buildlist(RTREAL, value->resval.rreal));
    case dxf::kXPoint:
        return ResbufList(sds_buildlist(RT3DPOINT, value->resval.rpoint));
    case dxf::kXBrace:
        return CopyGroupTexts(value);
    default:
        return nullptr;
    }
}

short XDataCodeOf(short resultType)
{
    switch (resultType) {
    case RTREAL:
        return dxf::kXReal;
    case RTPOINT:
    case RT3DPOINT:
        return dxf::kXPoint;
    case RTSHORT:
        return dxf::kXShort;
    case RTSTR:
        return dxf::kXString;
    case RTLONG:
        return dxf::kXLong;
    default:
        return resultType;
    }
}

ResbufList ToHandleList(ResbufList value)
{
    resbuf* handles = value.release();
    for (resbuf* node = handles; node;) {
        if (node->restype == dxf::kXString) {
            node->restype = dxf::kXHandle;
            node = node->rbnext;
        } else {
            RemoveResbuf(handles, node);
        }
    }
    if (handles)
        WrapXDataInBraces(handles);
    else
        sds_prompt("\n\a\a\aCrit-Error: 007");
    return ResbufList(handles);
}

ResbufList ToXDataValue(ResbufList value, int tag)
{
    for (resbuf* node = value.get(); node; node = node->rbnext)
        node->restype = XDataCodeOf(node->restype);
    if (value && tag == kHandleListTag)
        return ToHandleList(std::move(value));
    if (value && value->restype == dxf::kXString && (tag == kFirstHandleTag || tag == kSecondHandleTag))
        value->restype = dxf::kXHandle;
    return value;
}

} // namespace

int GetAppXData(const sds_name& entity, const CString& application, ResbufList& list, resbuf** section)
{
    list = ReadEntityWithXData(entity, OrDefault(application));
    if (section)
        *section = FindXDataMarker(list.get());
    return list ? RTNORM : RTERROR;
}

resbuf* FindXDataMarker(resbuf* list, resbuf** before)
{
    resbuf* previous = list;
    resbuf* node = list;
    while (node && node->restype != dxf::kXData)
        previous = std::exchange(node, node->rbnext);
    if (before)
        *before = previous;
    return node;
}

resbuf* FindXDataTag(resbuf* section, int tag, resbuf** before)
{
    resbuf* previous = section;
    resbuf* node = section;
    while (node && !(node->restype == dxf::kXShort && node->resval.rint == tag)) {
        previous = EndOfItem(node);
        node = previous->rbnext;
    }
    if (before)
        *before = previous;
    return node;
}

ResbufList GetXDataValueByTag(resbuf* list, int tag)
{
    const resbuf* tagNode = FindXDataTag(FindXDataMarker(list), tag);
    if (tagNode && tagNode->rbnext)
        return CopyValue(tagNode->rbnext);
    if (tagNode)
        ReportTagWithoutValue();
    return nullptr;
}

void ParseTaggedXData(const resbuf* section, TaggedXData& values)
{
    for (const resbuf* node = section; node; node = EndOfItem(node)->rbnext) {
        if (node->restype != dxf::kXShort)
            continue;
        if (!node->rbnext)
            ReportTagWithoutValue();
        else if (node->rbnext->restype == dxf::kXString)
            values[node->resval.rint] = node->rbnext->resval.rstring;
    }
}

int ReadTaggedXData(const sds_name& entity, TaggedXData& values, const CString& application)
{
    ResbufList list;
    resbuf* section = nullptr;
    const int status = GetAppXData(entity, application, list, &section);
    ParseTaggedXData(section, values);
    return status;
}

void WrapXDataInBraces(resbuf*& list)
{
    AddResbuf(list, sds_buildlist(dxf::kXBrace, "{"), false);
    AppendResbuf(list, sds_buildlist(dxf::kXBrace, "}"));
}

void ReplaceXDataTagValue(resbuf*& section, int tag, ResbufList value, const CString& application)
{
    if (!section)
        section = sds_buildlist(dxf::kXData, dxf::kXApplication, OrDefault(application));

    resbuf* before = nullptr;
    if (resbuf* old = FindXDataTag(section, tag, &before))
        ReleaseAfter(before, EndOfItem(old));
    if (value) {
        resbuf* item = sds_buildlist(dxf::kXShort, tag);
        AppendResbuf(item, value.release());
        InsertAfterFirstResbuf(before, item);
    }
}

int SetXDataValueByTag(resbuf*& list, int tag, ResbufList value, const CString& application)
{
    resbuf* section = FindXDataMarker(list);
    const bool isNew = !section;
    ReplaceXDataTagValue(section, tag, ToXDataValue(std::move(value), tag), application);
    if (isNew)
        AppendResbuf(list, section);
    return 1;
}

int AppendXDataToEntity(const sds_name& entity, resbuf* section)
{
    const ResbufList list = ReadEntity(entity);
    if (!list)
        return RTERROR;
    resbuf* last = nullptr;
    FindXDataMarker(list.get(), &last);
    last->rbnext = section;
    const int status = sds_entmod(list.get());
    last->rbnext = nullptr;
    return status;
}

int WriteTaggedXData(const sds_name& entity, const TaggedXData& values, const CString& application)
{
    sds_regapp(OrDefault(application));
    ResbufList list;
    if (GetAppXData(entity, application, list) != RTNORM)
        return RTERROR;
    resbuf* head = list.get();
    for (const auto& [tag, text] : values)
        SetXDataValueByTag(head, tag, ResbufList(sds_buildlist(RTSTR, text)), application);
    return AppendXDataToEntity(entity, FindXDataMarker(head));
}
