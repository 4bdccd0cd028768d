// The colours of the colour index.
#pragma once

#include <cstdint>

namespace host {

// 0xRRGGBB
using Rgb = std::uint32_t;

// The index that shows white on a dark background and black on a light one.
constexpr int kForegroundColor = 7;

// White for a number outside 1 to 255.
Rgb IndexedColor(int index);
// The same, but the foreground colour stands out from the background.
Rgb ColorOnBackground(int index, Rgb background);
// The index from 1 to 255 whose colour lies nearest.
int NearestIndexedColor(Rgb color);
// `from` for a share of 0, `to` for 1, and between them channel by channel.
Rgb Blend(Rgb from, Rgb to, double share);

} // namespace host
