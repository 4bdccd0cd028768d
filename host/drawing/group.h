// A group: one DXF code with its value, the unit that all drawing data is made of.
#pragma once

#include "host/drawing/geometry.h"
#include "host/include/sds_types.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace host {

// A change that the drawing refuses, with the reason in words for the user.
class DrawingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What identifies an object in its drawing, in memory and in files alike. It is never given out twice.
struct Handle {
    std::uint64_t value = 0;

    explicit operator bool() const { return value != 0; }
    auto operator<=>(const Handle&) const = default;
};

// Upper-case hexadecimal.
std::string ToString(Handle handle);
// The null handle when the text is no hexadecimal number.
Handle ParseHandle(std::string_view text);

// sds_kindof(code) says which alternative a group holds: every integer is an int64_t, binary data is its
// bytes in a string, and a pointer (330-369, 390-399, 480, 481) is the Handle of its target, which may be
// null, erased or unknown. The other handle codes (320-329, 1005) are texts.
class Value {
public:
    Value() = default;
    template <std::integral Integer>
    Value(Integer number) : m_value(static_cast<std::int64_t>(number))
    {
    }
    Value(double real) : m_value(real) {}
    Value(const Vec3& point) : m_value(point) {}
    Value(Handle pointer) : m_value(pointer) {}
    Value(std::string text) : m_value(std::move(text)) {}
    Value(std::string_view text) : m_value(std::string(text)) {}
    Value(const char* text) : m_value(std::string(text)) {}

    template <class T>
    bool Holds() const
    {
        return std::holds_alternative<T>(m_value);
    }
    bool IsEmpty() const { return Holds<std::monostate>(); }
    bool IsFinite() const;

    // Each gives zero or an empty text for another kind of value, but an integer counts as a real.
    int Int() const { return static_cast<int>(Int64()); }
    std::int64_t Int64() const { return Or<std::int64_t>(0); }
    double Real() const { return Or<double>(static_cast<double>(Int64())); }
    Vec3 Point() const { return Or<Vec3>({}); }
    Handle Pointer() const { return Or<Handle>({}); }
    const std::string& Text() const;

    bool operator==(const Value&) const = default;

private:
    template <class T>
    T Or(const T& otherwise) const
    {
        const T* held = std::get_if<T>(&m_value);
        return held ? *held : otherwise;
    }

    std::variant<std::monostate, std::int64_t, double, Vec3, Handle, std::string> m_value;
};

// As sds_kindof, but from a table for the codes that files hold, which a drawing has millions of.
sds_kind KindOfCode(int code);

// A point is one group under the code of its X.
struct Group {
    // An integer under the code of a real becomes a real.
    Group(int groupCode, Value groupValue, bool flatPoint = false);

    bool operator==(const Group&) const = default;

    std::int16_t code;
    bool flat; // a point that has no Z in a file
    Value value;
};

using Groups = std::vector<Group>;

// The codes that mean the same in many types.
namespace code {
constexpr int kText = 1;
constexpr int kName = 2;
constexpr int kHandle = 5;
constexpr int kLinetype = 6;
constexpr int kTextStyle = 7;
constexpr int kLayer = 8;
constexpr int kElevation = 38;
constexpr int kThickness = 39;
constexpr int kLinetypeScale = 48;
constexpr int kRotation = 50;
constexpr int kInvisible = 60;
constexpr int kColor = 62;
constexpr int kPartsFollow = 66;
constexpr int kPaperSpace = 67;
constexpr int kFlags = 70;
constexpr int kSubclass = 100;
constexpr int kEmbeddedObject = 101;
constexpr int kAttachment = 102;
constexpr int kNormal = 210;
constexpr int kOwner = 330;
constexpr int kLineweight = 370;
constexpr int kPlotStyleType = 380;
constexpr int kPlotStyle = 390;
constexpr int kTrueColor = 420;
constexpr int kColorName = 430;
constexpr int kTransparency = 440;
constexpr int kApplication = 1001;
} // namespace code

constexpr int kColorByBlock = 0;
constexpr int kColorByLayer = 256;
constexpr int kLineweightByLayer = -1;
constexpr int kLineweightByBlock = -2;
constexpr int kLineweightDefault = -3;

} // namespace host

template <>
struct std::hash<host::Handle> {
    std::size_t operator()(host::Handle handle) const noexcept { return handle.value; }
};
