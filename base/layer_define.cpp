/*
 * Keeps the layer definitions in one static dictionary from tag to tagLayerInfo, shared by all
 * callers. ReadDefineFile replaces its contents and SaveDefineFile writes them out in file order.
 * In between, the accessors by tag read through Definition and change through Set, while those by
 * layer name go through FindByName.
 */
#include "base/layer_define.h"

#include "platform/system/files.h"

#include <sstream>

std::map<CString, tagLayerInfo> CLayerDefine::ArchLayerDict;

int CLayerDefine::ReadDefineFile(const CString& path)
{
    const std::optional<CString> text = ReadTextFile(path);
    if (!text)
        return 0;

    // Clearing before the check above would lose the old definitions when a read fails.
    ClearDict();
    int index = 0;
    for (const CString& line : SplitLines(*text)) {
        // Writes only when the field is there, so a short line keeps the defaults: T1 WALL 3 gives
        // colour 3, linetype CONTINUOUS, lineweight -3 and flag 0.
        const auto readNumber = [&line](int n, int& number) {
            if (const CString field = GetIndexSubstring(line, n); !field.empty())
                number = LeadingInt(field);
        };
        tagLayerInfo info;
        info.name = GetIndexSubstring(line, 2);
        // Blank lines and lines with a tag alone have no second field; they are skipped and use up
        // no index.
        if (info.name.empty())
            continue;
        readNumber(3, info.color);
        if (const CString lineTypeName = GetIndexSubstring(line, 4); !lineTypeName.empty())
            info.lineTypeName = lineTypeName;
        readNumber(5, info.lineWeight);
        readNumber(6, info.layerFlag);
        info.index = index++;
        // A tag that occurs twice keeps its last line, index included.
        ArchLayerDict[GetIndexSubstring(line, 1)] = info;
    }
    return 1;
}

int CLayerDefine::SaveDefineFile(const CString& path)
{
    // The dictionary is sorted by tag, so the lines are collected by index first to come out in
    // the order in which they were read.
    std::map<int, CString> linesByIndex;
    for (const auto& [tag, info] : ArchLayerDict)
        linesByIndex[info.index] = Format("%s %s %d %s %d\n", tag.c_str(), info.name.c_str(), info.color,
                                          info.lineTypeName.c_str(), info.lineWeight);
    CString text;
    for (const auto& [index, line] : linesByIndex)
        text += line;
    return WriteTextFile(path, text);
}

void CLayerDefine::ClearDict()
{
    ArchLayerDict.clear();
}

CString CLayerDefine::GetIndexSubstring(const CString& line, int n)
{
    if (n == 0)
        return Trim(line);
    std::istringstream fields(line);
    CString field;
    while (n > 0 && fields >> field)
        --n;
    // Each field read lowers n, so it reaches 0 only if the n-th field exists. For the line A B
    // and n = 3 it stops at 1, and the answer is empty instead of B.
    return n == 0 ? field : "";
}

// Gives a copy, so changing the result does not change the dictionary.
tagLayerInfo CLayerDefine::Definition(const CString& tag)
{
    const auto found = ArchLayerDict.find(tag);
    return found != ArchLayerDict.end() ? found->second : tagLayerInfo{};
}

// Takes the first match in tag order when several tags share a layer name. The pointer leads into
// the dictionary and is invalid after ClearDict or the next successful read.
tagLayerInfo* CLayerDefine::FindByName(const CString& name)
{
    for (auto& [tag, info] : ArchLayerDict) {
        if (info.name == name)
            return &info;
    }
    return nullptr;
}

// The member pointer picks the field, so one body serves the five setters by tag. Looking up with
// find keeps an unknown tag from being added, which operator[] would do.
template <class Value>
void CLayerDefine::Set(const CString& tag, Value LayerProperties::*property, const Value& value)
{
    if (const auto found = ArchLayerDict.find(tag); found != ArchLayerDict.end())
        found->second.*property = value;
}

CString CLayerDefine::GetName(const CString& tag)
{
    return Definition(tag).name;
}

void CLayerDefine::SetName(const CString& tag, const CString& name)
{
    Set(tag, &LayerProperties::name, name);
}

int CLayerDefine::GetColor(const CString& tag)
{
    return Definition(tag).color;
}

void CLayerDefine::SetColor(const CString& tag, int color)
{
    Set(tag, &LayerProperties::color, color);
}

CString CLayerDefine::GetLineTypeName(const CString& tag)
{
    return Definition(tag).lineTypeName;
}

void CLayerDefine::SetLineTypeName(const CString& tag, const CString& lineTypeName)
{
    Set(tag, &LayerProperties::lineTypeName, lineTypeName);
}

int CLayerDefine::GetLineWeight(const CString& tag)
{
    return Definition(tag).lineWeight;
}

void CLayerDefine::SetLineWeight(const CString& tag, int lineWeight)
{
    Set(tag, &LayerProperties::lineWeight, lineWeight);
}

int CLayerDefine::GetLayerFlag(const CString& tag)
{
    return Definition(tag).layerFlag;
}

void CLayerDefine::SetLayerFlag(const CString& tag, int layerFlag)
{
    Set(tag, &LayerProperties::layerFlag, layerFlag);
}

int CLayerDefine::GetColorByName(const CString& name)
{
    const tagLayerInfo* info = FindByName(name);
    return info ? info->color : -1;
}

void CLayerDefine::SetColorByName(const CString& name, int color)
{
    if (tagLayerInfo* info = FindByName(name))
        info->color = color;
}
