// What the base module exports to the others: standard layers, standard styles and the drawing scale.
#pragma once

#include "platform/system/loader.h"
#include "platform/system/text.h"

// The standard layers by role. A getter makes the layer when the drawing lacks it, gives the current
// layer for a role that LayerDef.dat does not define, and answers 1.
class VELDA_EXPORT CMechLayerMgr {
public:
    CMechLayerMgr() = delete;

    static int GetThickContinousLayer(CString& name);
    static int GetThinContinuousLayer(CString& name);
    static int GetThickDashLayer(CString& name);
    static int GetThinDashLayer(CString& name);
    static int GetCenterLayer(CString& name);
    static int GetDoublePointLayer(CString& name);
    static int GetDimLayer(CString& name);
    static int GetHatchLayer(CString& name);
    static int GetTextLayer(CString& name);
    static int GetSymbolLayer(CString& name);
    static int GetTuKuangLayer(CString& name);
    static int GetInvisibleLayer(CString& name);

    // Properties of a layer of the drawing; 0, and the value unchanged, when there is no such layer.
    static int GetLayerColor(const CString& layer, int& color);
    static int GetLayerLinetype(const CString& layer, CString& linetype);
    static int GetLayerLineWeight(const CString& layer, int& lineWeight);
};

// The standard styles. A getter gives the current style when the drawing lacks the standard one.
class VELDA_EXPORT CMechStyleMgr {
public:
    CMechStyleMgr() = delete;

    static int GetVLGBDimStyle(CString& name);
    // The text style of the GB dimension style.
    static int GetVLDimGBTxtStyle(CString& name);
    static int GetTxtStyle(CString& name);
    // The text style of item balloons.
    static int GetXuHaoTxtStyle(CString& name);
};

class VELDA_EXPORT CMechConfig {
public:
    CMechConfig() = delete;

    static int GetVLDrawScale(double& scale);
};

// The layer of any tag of LayerDef.dat. 0 for an empty tag or an unreadable file.
VELDA_EXPORT int GetLayerNameByTag(const char* tag, CString& name);

// The style of a section of mech.dim or txtstyle.dat, made when the drawing lacks it. The caller's name is
// the default. 0 when the file names no style there.
VELDA_EXPORT int GetDimStyleNameByTag(const char* section, CString& name);
VELDA_EXPORT int GetTextStyleNameByTag(const char* section, CString& name);

// The value of a tag in a section of a text file in the suite folder. The caller's value is the default.
VELDA_EXPORT int GetSectionTagName(const CString& file, const char* section, const char* tag, CString& value);
