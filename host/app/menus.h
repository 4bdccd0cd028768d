// The window's menus, each a list of commands.
#pragma once

#include "platform/system/text.h"

namespace host {

// A separator has no label.
struct MenuItem {
    std::string label = {};
    std::string command = {};
    std::string shortcut = {};
    // The command's question for a path is answered with Enter, which opens the file dialog.
    bool usesFileDialog = false;
};

struct Menu {
    std::string title;
    std::vector<MenuItem> items = {};
};

Menu FileMenu();
MenuItem QuitItem();
// Ctrl+Z, which no menu shows.
MenuItem UndoItem();

// Reads lines "[title]", "label=command", "-" for a separator and "; comment". Any other line is passed over.
std::vector<Menu> ParseMenus(std::string_view text);

} // namespace host
