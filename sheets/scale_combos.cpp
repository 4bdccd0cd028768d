#include "sheets/scale_combos.h"

namespace {

void ResetOnInput(const CControl& input, const CControl& other)
{
    for (const Notification notification : {Notification::Edited, Notification::Selected})
        input.On(notification, [other] { other.SetCurSel(0); });
}

} // namespace

void SetUpScaleCombos(const CControl& drawD, const CControl& realD)
{
    drawD.AddStrings({"1", "2", "2.5", "4", "5", "10", "20", "30", "40"});
    realD.AddStrings({"1", "1.5", "2", "3", "4", "5", "10", "15", "20", "25", "30", "40", "50", "100", "200",
                      "250", "300", "400", "500"});
    ResetOnInput(drawD, realD);
    ResetOnInput(realD, drawD);
}
