/*
 * Turns a role or a tag into the name of a layer in the drawing. The role getters share the
 * entries of CMechLayerTable, while GetLayerNameByTag fills one of its own; both paths end in
 * LayerInDrawing, which has a missing layer made. The property getters only read the drawing's
 * LAYER table.
 */
#include "base/corvane.h"
#include "base/standard_layers.h"
#include "hostlib/group_codes.h"
#include "hostlib/resbuf_access.h"
#include "hostlib/sysvars.h"
#include "modulekit/entities.h"

namespace {

CString LayerInDrawing(const CMechLayerItem& entry)
{
    // A tag without a layer name falls back on the current layer.
    if (entry.name.empty())
        return GetSysVarString("CLAYER");
    if (!TableHasRecord("LAYER", entry.name))
        EnsureLayer(entry);
    return entry.name;
}

int GetLayerAlone(const char* tag, CString& name)
{
    // Taken by reference, so that LoadLayerEntry works on the shared entry and not on a copy.
    CMechLayerItem& entry = CMechLayerTable::Instance().Entry(tag);
    LoadLayerEntry(tag, entry);
    name = LayerInDrawing(entry);
    return 1;
}

int GetLayer(const char* tag, CString& name)
{
    // Has the standard layers set up on demand before the one asked for is looked up.
    InitStandardLayersOnDemand();
    return GetLayerAlone(tag, name);
}

} // namespace

int CMechLayerMgr::GetThickContinousLayer(CString& name)
{
    return GetLayer("ThickContinuous", name);
}

int CMechLayerMgr::GetThinContinuousLayer(CString& name)
{
    return GetLayer("ThinContinuous", name);
}

int CMechLayerMgr::GetThickDashLayer(CString& name)
{
    return GetLayer("ThickDash", name);
}

int CMechLayerMgr::GetThinDashLayer(CString& name)
{
    return GetLayer("ThinDash", name);
}

int CMechLayerMgr::GetCenterLayer(CString& name)
{
    // The tag need not resemble the method's name: centre lines are filed under ThinDot, and
    // symbols under Tolerance.
    return GetLayer("ThinDot", name);
}

int CMechLayerMgr::GetDoublePointLayer(CString& name)
{
    return GetLayer("DoubleDot", name);
}

int CMechLayerMgr::GetDimLayer(CString& name)
{
    // Dimension and text layers are fetched alone, without setting up the other standard layers.
    return GetLayerAlone("Dimension", name);
}

int CMechLayerMgr::GetHatchLayer(CString& name)
{
    return GetLayer("Hatch", name);
}

int CMechLayerMgr::GetTextLayer(CString& name)
{
    return GetLayerAlone("ThinText", name);
}

int CMechLayerMgr::GetSymbolLayer(CString& name)
{
    return GetLayer("Tolerance", name);
}

int CMechLayerMgr::GetTuKuangLayer(CString& name)
{
    return GetLayer("ThickContinuous2", name);
}

int CMechLayerMgr::GetInvisibleLayer(CString& name)
{
    return GetLayer("Invisible", name);
}

int CMechLayerMgr::GetLayerColor(const CString& layer, int& color)
{
    // The record is a temporary that lives until the end of this statement, so the pointer from
    // get() stays valid during the call.
    return GetShortByCode(ReadTableRecord("LAYER", layer).get(), dxf::kColor, color);
}

int CMechLayerMgr::GetLayerLinetype(const CString& layer, CString& linetype)
{
    return GetStringByCode(ReadTableRecord("LAYER", layer).get(), dxf::kLinetype, linetype);
}

int CMechLayerMgr::GetLayerLineWeight(const CString& layer, int& lineWeight)
{
    return GetShortByCode(ReadTableRecord("LAYER", layer).get(), dxf::kLineWeight, lineWeight);
}

int GetLayerNameByTag(const char* tag, CString& name)
{
    InitStandardLayersOnDemand();
    CMechLayerItem entry;
    const bool loaded = LoadLayerEntry(tag, entry);
    // The name is set even when the answer is 0.
    name = LayerInDrawing(entry);
    return loaded;
}
