/*
 * Holds the table of the system variables, with the scope, initial value and group codes of each,
 * and finds an entry by name. The entries are static and never move, so pointers to them stay
 * valid, and the position of an entry is also the index under which a Database keeps the value.
 * The type of the initial value decides which values a variable accepts later: 0.0 makes it a
 * real, 0 a whole number.
 */
#include "host/drawing/variables.h"
#include "platform/system/text.h"

namespace host {
namespace {

using enum VariableScope;

// Dimension variables have two codes, one for the drawing's header and one for a DIMSTYLE record.
// The first follows from the type of the initial value: DIMASZ with 2.5 gets 40 there and keeps 41
// for the style. DIMTXSTY gets 7, which marks it as the name of a text style.
VariableInfo Dim(std::string_view name, int styleCode, const Value& initial)
{
    const int headerCode = initial.Holds<double>() ? 40 : initial.Holds<std::string>() ? 1 : 70;
    return {name, Drawing, initial, name == "DIMTXSTY" ? 7 : headerCode, styleCode};
}

// The flag is for callers to heed. Database::SetVariable doesn't test it, and SetUcs and
// RestoreDimStyle depend on that to set UCSORG, DIMSTYLE and the like.
VariableInfo ReadOnly(VariableInfo variable)
{
    variable.readOnly = true;
    return variable;
}

// A derived variable is read-only too, and SetVariable keeps its changes out of the journal.
VariableInfo Derived(VariableInfo variable)
{
    variable.derived = true;
    return ReadOnly(variable);
}

} // namespace

std::span<const VariableInfo> AllVariables()
{
    // The initial extents are inside out, with the minimum at 1e20 and the maximum at -1e20, so
    // that the first point taken in by minimum and maximum replaces both.
    constexpr Vec3 kFar{1e20, 1e20, 1e20};
    // clang-format off
    static const VariableInfo variables[] = {
        {"ANGBASE", Drawing, 0.0, 50},          {"ANGDIR", Drawing, 0, 70},
        {"ATTMODE", Drawing, 1, 70},            {"AUNITS", Drawing, 0, 70},
        {"AUPREC", Drawing, 0, 70},             {"CECOLOR", Drawing, "BYLAYER", 62},
        {"CELTSCALE", Drawing, 1.0, 40},        {"CELTYPE", Drawing, "ByLayer", 6},
        {"CELWEIGHT", Drawing, -1, 370},        {"CLAYER", Drawing, "0", 8},
        {"FILLMODE", Drawing, 1, 70},           {"INSBASE", Drawing, Vec3{}, 10},
        {"INSUNITS", Drawing, 4, 70},           {"LTSCALE", Drawing, 1.0, 40},
        {"LUNITS", Drawing, 2, 70},             {"LUPREC", Drawing, 4, 70},
        {"LWDISPLAY", Drawing, 1, 290},         {"MEASUREMENT", Drawing, 1, 70},
        {"ORTHOMODE", Drawing, 0, 70},          {"PDMODE", Drawing, 0, 70},
        {"PDSIZE", Drawing, 0.0, 40},           {"TEXTSIZE", Drawing, 2.5, 40},
        {"TEXTSTYLE", Drawing, "Standard", 7},
        Derived({"EXTMIN", Drawing, kFar, 10}),       Derived({"EXTMAX", Drawing, -kFar, 10}),
        ReadOnly({"UCSORG", Drawing, Vec3{}, 10}),    ReadOnly({"UCSXDIR", Drawing, kXAxis, 10}),
        ReadOnly({"UCSYDIR", Drawing, kYAxis, 10}),   ReadOnly({"DIMSTYLE", Drawing, "Standard", 2}),

        {"CTAB", Transient, "Model"},           {"HANDLES", Transient, 1},
        {"LASTPOINT", Transient, Vec3{}},
        ReadOnly({"DWGNAME", Transient, "Drawing1.dwg"}), ReadOnly({"DWGPREFIX", Transient, ""}),
        ReadOnly({"DWGTITLED", Transient, 0}),            ReadOnly({"VIEWDIR", Transient, kZAxis}),

        {"APERTURE", Session, 10},  {"ATTDIA", Session, 0},     {"ATTREQ", Session, 1},
        {"AUTOSNAP", Session, 63},  {"BLIPMODE", Session, 0},   {"CMDECHO", Session, 1},
        {"ERRNO", Session, 0},      {"FILEDIA", Session, 1},    {"HPSCALE", Session, 1.0},
        {"HPSPACE", Session, 1.0},  {"LWDEFAULT", Session, 25}, {"LWUNITS", Session, 1},
        {"OSMODE", Session, 7},     {"PICKBOX", Session, 4},    {"PICKFIRST", Session, 1},
        {"PICKSTYLE", Session, 1},  {"EDGEMODE", Session, 0},   {"VLCMDLINE", Session, 1},

        Dim("DIMPOST", 3, ""),        Dim("DIMAPOST", 4, ""),      Dim("DIMSCALE", 40, 1.0),
        Dim("DIMASZ", 41, 2.5),       Dim("DIMEXO", 42, 0.625),    Dim("DIMDLI", 43, 3.75),
        Dim("DIMEXE", 44, 1.25),      Dim("DIMRND", 45, 0.0),      Dim("DIMDLE", 46, 0.0),
        Dim("DIMTP", 47, 0.0),        Dim("DIMTM", 48, 0.0),       Dim("DIMTOL", 71, 0),
        Dim("DIMLIM", 72, 0),         Dim("DIMTIH", 73, 0),        Dim("DIMTOH", 74, 0),
        Dim("DIMSE1", 75, 0),         Dim("DIMSE2", 76, 0),        Dim("DIMTAD", 77, 1),
        Dim("DIMZIN", 78, 8),         Dim("DIMAZIN", 79, 0),       Dim("DIMTXT", 140, 2.5),
        Dim("DIMCEN", 141, 2.5),      Dim("DIMTSZ", 142, 0.0),     Dim("DIMALTF", 143, 1 / 25.4),
        Dim("DIMLFAC", 144, 1.0),     Dim("DIMTVP", 145, 0.0),     Dim("DIMTFAC", 146, 1.0),
        Dim("DIMGAP", 147, 0.625),    Dim("DIMALTRND", 148, 0.0),  Dim("DIMALT", 170, 0),
        Dim("DIMALTD", 171, 3),       Dim("DIMTOFL", 172, 1),      Dim("DIMSAH", 173, 0),
        Dim("DIMTIX", 174, 0),        Dim("DIMSOXD", 175, 0),      Dim("DIMCLRD", 176, 0),
        Dim("DIMCLRE", 177, 0),       Dim("DIMCLRT", 178, 0),      Dim("DIMADEC", 179, 0),
        Dim("DIMUNIT", 270, 2),       Dim("DIMDEC", 271, 2),       Dim("DIMTDEC", 272, 2),
        Dim("DIMALTU", 273, 2),       Dim("DIMALTTD", 274, 3),     Dim("DIMAUNIT", 275, 0),
        Dim("DIMFRAC", 276, 0),       Dim("DIMLUNIT", 277, 2),     Dim("DIMDSEP", 278, '.'),
        Dim("DIMTMOVE", 279, 0),      Dim("DIMJUST", 280, 0),      Dim("DIMSD1", 281, 0),
        Dim("DIMSD2", 282, 0),        Dim("DIMTOLJ", 283, 0),      Dim("DIMTZIN", 284, 8),
        Dim("DIMALTZ", 285, 0),       Dim("DIMALTTZ", 286, 0),     Dim("DIMFIT", 287, 3),
        Dim("DIMUPT", 288, 0),        Dim("DIMATFIT", 289, 3),     Dim("DIMTXSTY", 340, "Standard"),
        Dim("DIMLDRBLK", 341, ""),    Dim("DIMBLK", 342, ""),      Dim("DIMBLK1", 343, ""),
        Dim("DIMBLK2", 344, ""),      Dim("DIMLWD", 371, -2),      Dim("DIMLWE", 372, -2),
    };
    // clang-format on
    return variables;
}

const VariableInfo* FindVariable(std::string_view name)
{
    // Built once, at the first call. The keys are views of the names in the table, which lasts as
    // long as the program.
    static const auto byName = [] {
        std::unordered_map<std::string_view, const VariableInfo*> index;
        for (const VariableInfo& variable : AllVariables())
            index.emplace(variable.name, &variable);
        return index;
    }();
    // The names in the table must be in capitals, since the name sought is turned into capitals
    // and compared exactly. Thus "osmode" finds OSMODE, and an unknown name gives null.
    const auto found = byName.find(ToUpper(name));
    return found == byName.end() ? nullptr : found->second;
}

} // namespace host
