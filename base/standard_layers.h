// The table of the 24 standard layers, and making them in the drawing.
#pragma once

#include "base/layer_define.h"

#include <vector>

// A standard layer; one without a name is not defined.
struct CMechLayerItem : LayerProperties {
    CString tag = {};
};

class CMechLayerTable {
public:
    static CMechLayerTable& Instance();

    void FillFromDefinitions();
    const std::vector<CMechLayerItem>& Entries() const { return m_entries; }
    // The tag must be a standard one.
    CMechLayerItem& Entry(const CString& tag);

private:
    CMechLayerTable();

    std::vector<CMechLayerItem> m_entries;
};

// The switches of Mechcofig.ini: whether a drawing is prepared when it is opened, or only on demand.
bool IsAutoInitLayer();
bool IsAutoInitStyle();

int InitStandardLayers();
// Makes the standard layers where opening the drawing has not.
void InitStandardLayersOnDemand();

// Reads the tag's definition anew. False, and the entry unchanged, for no tag or no file.
bool LoadLayerEntry(const char* tag, CMechLayerItem& entry);
// Makes the layer when the drawing lacks it. False for an entry without a name.
bool EnsureLayer(const CMechLayerItem& entry);
// Whether the drawing has the linetype afterwards.
bool LoadLinetype(const CString& name);
