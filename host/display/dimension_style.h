// The dimension variables that hold for one DIMENSION or LEADER, and the text that they give a measurement.
#pragma once

#include "host/drawing/database.h"

namespace host {

// The groups of a DIMSTYLE.
// clang-format off
enum DimVar {
    DIMPOST = 3, DIMSCALE = 40, DIMASZ, DIMEXO, DIMEXE = 44, DIMRND, DIMDLE, DIMTP, DIMTM,
    DIMTOL = 71, DIMLIM, DIMTIH, DIMTOH, DIMSE1, DIMSE2, DIMTAD, DIMZIN, DIMAZIN,
    DIMTXT = 140, DIMTSZ = 142, DIMLFAC = 144, DIMTFAC = 146, DIMGAP,
    DIMTOFL = 172, DIMSAH, DIMTIX, DIMSOXD, DIMCLRD, DIMCLRE, DIMCLRT, DIMADEC,
    DIMDEC = 271, DIMTDEC, DIMAUNIT = 275, DIMDSEP = 278, DIMSD1 = 281, DIMSD2, DIMTZIN = 284,
    DIMTXSTY = 340, DIMLDRBLK, DIMBLK, DIMBLK1, DIMBLK2, DIMLWD = 371, DIMLWE,
};
// clang-format on

class DimensionStyle {
public:
    DimensionStyle(const Database& drawing, const Record& entity);

    int Int(DimVar variable) const { return m_values.Int(variable); }
    bool IsOn(DimVar variable) const { return Int(variable) != 0; }
    // A length on paper, as it is in the drawing.
    double Size(DimVar variable) const;
    // The text style or arrow block; null for the standard one.
    const Object* Target(DimVar variable) const;

    // `symbol` stands before the number unless DIMPOST has a prefix of its own.
    std::string LengthText(double length, std::string_view symbol) const;
    std::string AngleText(double radians) const;

private:
    std::string Number(double value, int decimals, int zeroRule) const;
    std::string WithTolerance(double value, const std::function<std::string(double)>& format,
                              std::string_view unit) const;

    const Database& m_drawing;
    Record m_values;
};

} // namespace host
