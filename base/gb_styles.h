// Putting the GB styles to use, for the base module and those that link against it.
#pragma once

#include "base/corvane.h"
#include "modulekit/styles.h"

inline CString GbDimStyle()
{
    CString name;
    CMechStyleMgr::GetVLGBDimStyle(name);
    return name;
}

inline CString GbTextStyle()
{
    CString name;
    CMechStyleMgr::GetTxtStyle(name);
    return name;
}

// Empty where mech.dim has none: the current style, which the getter gives then, may be the draftsman's own.
inline CString BalloonDimStyle()
{
    CString name;
    return GetDimStyleNameByTag("XUHAO", name) ? name : "";
}

inline void ActivateGbStyles()
{
    const CString dimStyle = GbDimStyle();
    ActivateStyles(GbTextStyle(), dimStyle);
}

// Gives the GB and the balloon dimension style the drawing scale as their DIMSCALE.
inline void SetGbDimScale(double scale)
{
    // The balloon style comes first, for asking its name makes the styles in a drawing that has none yet.
    SetDimStyleScale(BalloonDimStyle(), scale);
    SetDimStyleScale(GbDimStyle(), scale);
}
