#include "modulekit/string_table.h"

#include "platform/ui/boxes.h"

CString LoadResString(unsigned id)
{
    for (const StringResource& resource : ModuleStrings()) {
        if (resource.id == id)
            return resource.text;
    }
    MessageBox("loadstring error! check string id is right!");
    return {};
}
