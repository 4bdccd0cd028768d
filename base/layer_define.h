// The definitions of LayerDef.dat: which layer name, colour, linetype, lineweight and flags a tag stands for.
#pragma once

#include "platform/system/loader.h"
#include "platform/system/text.h"

#include <map>

struct LayerProperties {
    CString name = {};
    int color = 7;
    CString lineTypeName = "CONTINUOUS";
    int lineWeight = -3;
    int layerFlag = 0;
};

struct tagLayerInfo : LayerProperties {
    int index = 0; // among the file's definitions
};

// A getter gives the defaults above for a tag that is not defined, and a setter leaves it undefined.
class VELDA_EXPORT CLayerDefine {
public:
    // 0 when the file cannot be read; the definitions then stay as they were.
    static int ReadDefineFile(const CString& path);
    // Writes all but the flags.
    static int SaveDefineFile(const CString& path);
    static void ClearDict();

    static CString GetName(const CString& tag);
    static void SetName(const CString& tag, const CString& name);
    static int GetColor(const CString& tag);
    static void SetColor(const CString& tag, int color);
    static CString GetLineTypeName(const CString& tag);
    static void SetLineTypeName(const CString& tag, const CString& lineTypeName);
    static int GetLineWeight(const CString& tag);
    static void SetLineWeight(const CString& tag, int lineWeight);
    static int GetLayerFlag(const CString& tag);
    static void SetLayerFlag(const CString& tag, int layerFlag);

    // By layer name instead of tag; -1 when no definition has that name.
    static int GetColorByName(const CString& name);
    static void SetColorByName(const CString& name, int color);

protected:
    // The n-th run of characters other than white space, from 1; the whole trimmed line for 0.
    static CString GetIndexSubstring(const CString& line, int n);

    static std::map<CString, tagLayerInfo> ArchLayerDict;

private:
    static tagLayerInfo Definition(const CString& tag);
    static tagLayerInfo* FindByName(const CString& name);
    template <class Value>
    static void Set(const CString& tag, Value LayerProperties::*property, const Value& value);
};
