/*
 * Builds menus as plain data: File, Quit and Undo are fixed here, while ParseMenus reads further
 * ones from text. An item holds the text that choosing it puts on the command line.
 */
#include "host/app/menus.h"

namespace host {

Menu FileMenu()
{
    return {"文件(&F)",
            {{"新建(&N)", "NEW", "Ctrl+N"},
             {"打开(&O)...", "OPEN", "Ctrl+O", true},
             {"关闭(&C)", "CLOSE"},
             {},
             {"保存(&S)", "SAVE", "Ctrl+S", true},
             {"另存为(&A)...", "SAVEAS", "Ctrl+Shift+S", true},
             {},
             QuitItem()}};
}

MenuItem QuitItem()
{
    return {"退出(&X)", "QUIT", "Ctrl+Q"};
}

MenuItem UndoItem()
{
    return {"放弃(&U)", "U", "Ctrl+Z"};
}

std::vector<Menu> ParseMenus(std::string_view text)
{
    std::vector<Menu> menus;
    for (const std::string& rawLine : SplitLines(text)) {
        const std::string line = Trim(rawLine);
        const std::size_t equals = line.find('=');
        // Titles and comments are tested before the equals sign, so "[a=b]" is a title and "; a=b"
        // adds nothing. Items ahead of the first title are dropped.
        if (line.starts_with('[') && line.ends_with(']'))
            menus.push_back({line.substr(1, line.size() - 2)});
        else if (menus.empty() || line.starts_with(';'))
            continue;
        else if (line == "-")
            menus.back().items.emplace_back();
        else if (equals != std::string::npos)
            menus.back().items.push_back({Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))});
    }
    return menus;
}

} // namespace host
