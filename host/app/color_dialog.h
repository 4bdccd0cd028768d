// The dialog in which the user picks a colour of the colour index.
#pragma once

#include <optional>

namespace host {

// 0 is BYBLOCK and 256 BYLAYER. Nothing when cancelled.
std::optional<int> AskColorIndex(int current);

} // namespace host
