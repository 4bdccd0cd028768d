/*
 * Keeps one shared table of layer entries, fills it from LayerDef.dat through CLayerDefine, and
 * makes the layers in the drawing. The entries get their tags once, when the table is first used,
 * and the other fields with each successful read of the file. Creating a layer goes from
 * InitStandardLayers through EnsureLayer to LoadLinetype, because the linetype has to be settled
 * before the layer can refer to it.
 */
#include "base/standard_layers.h"

#include "hostlib/entity_builders.h"
#include "modulekit/entities.h"
#include "modulekit/guards.h"
#include "modulekit/ini_file.h"
#include "modulekit/module_frame.h"

#include <algorithm>

namespace {

constexpr const char* kStandardTags[] = {
    "ThickContinuous", "ThinContinuous", "ThickDash",   "ThinDash",    "ThinDot",          "ThickDot",
    "DoubleDot",       "Dimension",      "Reference",   "Hatch",       "ThinText",         "Tolerance",
    "ThickText",       "UserDefine1",    "UserDefine2", "UserDefine3", "UserDefine4",      "UserDefine5",
    "UserDefine6",     "UserDefine7",    "UserDefine8", "UserDefine9", "ThickContinuous2", "Invisible",
};

bool ReadDefinitions()
{
    return CLayerDefine::ReadDefineFile(ModuleFile("LayerDef.dat"));
}

void TakeDefinition(const CString& tag, CMechLayerItem& entry)
{
    entry.name = CLayerDefine::GetName(tag);
    entry.color = CLayerDefine::GetColor(tag);
    entry.lineTypeName = CLayerDefine::GetLineTypeName(tag);
    entry.lineWeight = CLayerDefine::GetLineWeight(tag);
    entry.layerFlag = CLayerDefine::GetLayerFlag(tag);
}

bool IsSwitchedOn(const char* key)
{
    // An empty value counts as on, just as "1" does; any other text, such as "0", is off.
    const CString value = CMechIniFile(kMechConfigFile).GetString("INITSET", key);
    return value.empty() || value == "1";
}

} // namespace

CMechLayerTable::CMechLayerTable()
{
    for (const char* tag : kStandardTags)
        m_entries.push_back({{}, tag});
}

CMechLayerTable& CMechLayerTable::Instance()
{
    static CMechLayerTable table;
    return table;
}

void CMechLayerTable::FillFromDefinitions()
{
    for (CMechLayerItem& entry : m_entries)
        TakeDefinition(entry.tag, entry);
}

CMechLayerItem& CMechLayerTable::Entry(const CString& tag)
{
    return *std::ranges::find(m_entries, tag, &CMechLayerItem::tag);
}

bool IsAutoInitLayer()
{
    return IsSwitchedOn("AutoInitLayer");
}

bool IsAutoInitStyle()
{
    return IsSwitchedOn("AutoInitStyle");
}

int InitStandardLayers()
{
    CMechLayerTable& table = CMechLayerTable::Instance();
    // When the file cannot be read, the entries keep what an earlier read gave them. Before any
    // read they have no names, so EnsureLayer passes over them all, and the answer is still 1.
    if (ReadDefinitions())
        table.FillFromDefinitions();
    for (const CMechLayerItem& entry : table.Entries())
        EnsureLayer(entry);
    return 1;
}

void InitStandardLayersOnDemand()
{
    if (!IsAutoInitLayer())
        InitStandardLayers();
}

bool LoadLayerEntry(const char* tag, CMechLayerItem& entry)
{
    if (!tag || !*tag || !ReadDefinitions())
        return false;
    TakeDefinition(tag, entry);
    return true;
}

bool EnsureLayer(const CMechLayerItem& entry)
{
    if (entry.name.empty())
        return false;
    // A linetype that cannot be had does not cost the drawing the layer: it is made with
    // Continuous instead.
    const CString linetype = LoadLinetype(entry.lineTypeName) ? entry.lineTypeName : "Continuous";
    CreateLayerIfMissing(entry.name, entry.color, linetype, entry.lineWeight, entry.layerFlag);
    return true;
}

bool LoadLinetype(const CString& name)
{
    if (!IsCommandAnswer(name))
        return false;
    // Asked first, so that the command runs only for a linetype the drawing lacks.
    if (TableHasRecord("LTYPE", name))
        return true;

    const CFileDiaGuard fileDia;
    // The closing empty string answers the prompt that returns after loading and so ends the
    // command.
    if (sds_command(RTSTR, "-linetype", RTSTR, "L", RTSTR, name, RTSTR, ModuleFile("Velda.LIN"), RTSTR, "") ==
        RTERROR) {
        sds_prompt("\nsds_command load linetype fail");
        return false;
    }
    // The command can run without loading anything, for instance when the file has no such
    // linetype, so the table decides.
    return TableHasRecord("LTYPE", name);
}
