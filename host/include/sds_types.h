// The values that pass between the host and its modules.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

// Statuses
constexpr int RTNORM = 5100;
constexpr int RTERROR = -5001;
constexpr int RTCAN = -5002;
constexpr int RTKWORD = -5005;

// Result types; RTNONE is also the status of an empty input.
constexpr int RTNONE = 5000;
constexpr int RTREAL = 5001;
constexpr int RTPOINT = 5002;
constexpr int RTSHORT = 5003;
constexpr int RTANG = 5004;
constexpr int RTSTR = 5005;
constexpr int RTENAME = 5006;
constexpr int RTPICKS = 5007;
constexpr int RTORINT = 5008;
constexpr int RT3DPOINT = 5009;
constexpr int RTLONG = 5010;
constexpr int RTVOID = 5014;
constexpr int RTLB = 5016;
constexpr int RTLE = 5017;
constexpr int RTDOTE = 5018;
constexpr int RTNIL = 5019;
constexpr int RTDXF0 = 5020;
constexpr int RTT = 5021;

// Requests of the host, and a module's replies
constexpr int RQXLOAD = 100;
constexpr int RQXUNLD = 101;
constexpr int RQSUBR = 102;
constexpr short RSRSLT = 1;
constexpr short RSERR = 3;

struct sds_point {
    double x = 0;
    double y = 0;
    double z = 0;

    bool operator==(const sds_point&) const = default;
};

struct sds_pixel {
    int x = 0;
    int y = 0;
};

// The name of an entity, table record, object or selection set. All zero names nothing.
struct sds_name {
    std::array<std::int32_t, 2> words{};

    explicit operator bool() const { return *this != sds_name{}; }
    auto operator<=>(const sds_name&) const = default;
};

// Rows of four, with the translation in the last column.
using sds_matrix = std::array<std::array<double, 4>, 4>;

struct sds_binary {
    int length;
    char* bytes;
};

union sds_value {
    sds_point rpoint{};
    double rreal;
    short rint;
    std::int32_t rlong;
    char* rstring;
    sds_name rlname;
    sds_binary rbinary;
};

// One node of a list. Its type is a result type or a DXF group code.
struct resbuf {
    resbuf* rbnext = nullptr;
    short restype = RTNONE;
    sds_value resval{};
};

enum class sds_kind { none, point, real, int16, int32, string, name, binary };

// Which member of sds_value a node of this type holds.
constexpr sds_kind sds_kindof(int type)
{
    using enum sds_kind;
    const auto in = [type](int first, int last) { return first <= type && type <= last; };

    if (in(10, 19) || in(110, 112) || in(210, 219) || in(1010, 1019) || type == RTPOINT || type == RT3DPOINT)
        return point;
    if (in(20, 59) || in(113, 149) || in(220, 239) || in(460, 469) || in(1020, 1059) || type == RTREAL ||
        type == RTANG || type == RTORINT)
        return real;
    if (in(60, 79) || in(170, 179) || in(270, 299) || in(370, 389) || in(400, 409) || in(1060, 1070) ||
        type == RTSHORT)
        return int16;
    if (in(80, 99) || in(160, 169) || in(420, 429) || in(440, 459) || type == 1071 || type == RTLONG)
        return int32;
    if (in(310, 319) || type == 1004)
        return binary;
    if (in(0, 9) || in(100, 105) || in(300, 309) || in(320, 329) || in(410, 419) || in(430, 439) ||
        in(470, 479) || in(999, 1009) || type == -4 || type == RTSTR || type == RTDXF0)
        return string;
    if (in(-2, -1) || in(330, 369) || in(390, 399) || in(480, 481) || type == RTENAME || type == RTPICKS)
        return name;
    return none;
}

// One argument of sds_buildlist or sds_command: a type or a value. It borrows strings and binary data.
struct sds_arg {
    template <std::integral Integer>
    sds_arg(Integer number) : value(static_cast<long>(number))
    {
    }
    sds_arg(double real) : value(real) {}
    sds_arg(const char* text) : value(text) {}
    sds_arg(const std::string& text) : value(text.c_str()) {}
    sds_arg(const sds_point& point) : value(point) {}
    sds_arg(const sds_name& name) : value(name) {}
    sds_arg(const sds_binary& data) : value(data) {}

    std::variant<long, double, const char*, sds_point, sds_name, sds_binary> value;
};
