/*
 * Classifies group codes, turns handles into hexadecimal and back, and settles the kind of value
 * that a group holds. The Group constructor relies on KindOfCode, which reads a table built at
 * compile time and asks sds_kindof only about codes outside 0 to 1071.
 */
#include "host/drawing/group.h"

#include "platform/system/text.h"

#include <array>
#include <charconv>

namespace host {
namespace {

constexpr int kLastFileCode = 1071;

constexpr auto kKindsOfFileCodes = [] {
    std::array<sds_kind, kLastFileCode + 1> kinds{};
    for (int code = 0; code <= kLastFileCode; ++code)
        kinds[code] = sds_kindof(code);
    return kinds;
}();

} // namespace

sds_kind KindOfCode(int code)
{
    return code >= 0 && code <= kLastFileCode ? kKindsOfFileCodes[code] : sds_kindof(code);
}

std::string ToString(Handle handle)
{
    char digits[16];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), handle.value, 16);
    return ToUpper({digits, written.ptr});
}

Handle ParseHandle(std::string_view text)
{
    Handle handle;
    const char* end = text.data() + text.size();
    // The whole text must be used up, so "12G" gives null. Empty or overflowing text leaves the
    // value at zero, which is null as well.
    return std::from_chars(text.data(), end, handle.value, 16).ptr == end ? handle : Handle{};
}

bool Value::IsFinite() const
{
    return Holds<Vec3>() ? host::IsFinite(Point()) : std::isfinite(Real());
}

const std::string& Value::Text() const
{
    static const std::string none;
    const std::string* text = std::get_if<std::string>(&m_value);
    return text ? *text : none;
}

Group::Group(int groupCode, Value groupValue, bool flatPoint)
    : code(static_cast<std::int16_t>(groupCode)), flat(flatPoint), value(std::move(groupValue))
{
    // Values of different kinds never compare equal, so without this a real group given 1 would
    // differ from one given 1.0.
    if (value.Holds<std::int64_t>() && KindOfCode(code) == sds_kind::real)
        value = value.Real();
}

} // namespace host
