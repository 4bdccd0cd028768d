#include "sheets/scale_combos.h"

void FillScaleLists(const CScaleComboBox& drawD, const CScaleComboBox& realD)
{
    drawD.AddStrings({"1", "2", "2.5", "4", "5", "10", "20", "30", "40"});
    realD.AddStrings({"1", "1.5", "2", "3", "4", "5", "10", "15", "20", "25", "30", "40", "50", "100", "200",
                      "250", "300", "400", "500"});
}
