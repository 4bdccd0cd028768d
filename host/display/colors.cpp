/*
 * Turns colour indices into RGB values and back, and mixes two colours. Indices below 10 and from
 * 250 up come from tables, and those between are computed from their digits. IndexedColor serves
 * both directions: ColorOnBackground overrides it for the foreground index alone, and
 * NearestIndexedColor searches through it.
 */
#include "host/display/colors.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace host {
namespace {

constexpr int kFirstHue = 10;
constexpr int kFirstGrey = 250;
constexpr int kLastIndex = 255;
constexpr Rgb kWhite = 0xFFFFFF;

int Channel(Rgb color, int which)
{
    return static_cast<int>(color >> (16 - 8 * which) & 0xFF);
}

// Twenty-four hues, each in five shades, each shade in a full and a pale form.
Rgb HueColor(int index)
{
    constexpr std::array kShades{255, 204, 153, 127, 76};
    const int hue = (index - kFirstHue) / 10;
    const double sixths = hue / 4.0;
    const int shade = kShades[index % 10 / 2];
    const double saturation = index % 2 ? 0.5 : 1.0;
    Rgb color = 0;
    // Red, green and blue follow one curve around a wheel of six parts, each shifted by its phase.
    // For index 30, `sixths` is 0.5: red has no absence, green half and blue full, which gives
    // 0xFF7F00.
    for (const int phase : {5, 3, 1}) {
        const double position = std::fmod(phase + sixths, 6);
        const double absence = std::clamp(std::min(position, 4 - position), 0.0, 1.0);
        color = color << 8 | static_cast<Rgb>(shade * (1 - saturation * absence));
    }
    return color;
}

} // namespace

Rgb IndexedColor(int index)
{
    constexpr std::array<Rgb, kFirstHue> kNamed{kWhite,   0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF,
                                                0x0000FF, 0xFF00FF, kWhite,   0x808080, 0xC0C0C0};
    constexpr std::array<Rgb, 6> kGreys{0x333333, 0x5B5B5B, 0x848484, 0xADADAD, 0xD6D6D6, kWhite};
    if (index < 0 || index > kLastIndex)
        return kWhite;
    if (index < kFirstHue)
        return kNamed[index];
    return index < kFirstGrey ? HueColor(index) : kGreys[index - kFirstGrey];
}

Rgb ColorOnBackground(int index, Rgb background)
{
    // Pure yellow counts as 229 and turns the foreground black, while pure red counts as 76 and
    // leaves it white.
    const int brightness =
        (3 * Channel(background, 0) + 6 * Channel(background, 1) + Channel(background, 2)) / 10;
    return index == kForegroundColor && brightness > 127 ? 0 : IndexedColor(index);
}

int NearestIndexedColor(Rgb color)
{
    const auto distance = [&](int index) {
        int sum = 0;
        for (const int which : {0, 1, 2}) {
            const int difference = Channel(IndexedColor(index), which) - Channel(color, which);
            sum += difference * difference;
        }
        return sum;
    };
    // Only a strictly smaller distance wins, so equal colours give the lowest index: pure red is
    // 1, not 10.
    int nearest = 1;
    for (int index = 2; index <= kLastIndex; ++index) {
        if (distance(index) < distance(nearest))
            nearest = index;
    }
    return nearest;
}

Rgb Blend(Rgb from, Rgb to, double share)
{
    // clamp lets NaN through, and lround has no defined result for it. An infinite share also
    // gives `from`.
    share = std::isfinite(share) ? std::clamp(share, 0.0, 1.0) : 0.0;
    Rgb blend = 0;
    for (const int shift : {16, 8, 0}) {
        const double channel = std::lerp(static_cast<double>(from >> shift & 0xFF),
                                         static_cast<double>(to >> shift & 0xFF), share);
        blend |= static_cast<Rgb>(std::lround(channel)) << shift;
    }
    return blend;
}

} // namespace host
