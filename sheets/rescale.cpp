#include "sheets/rescale.h"

void RescaleAnnotations(double oldScale, double newScale)
{
    RescaleSymbolInserts(newScale);
    RescaleLeaderGroups(1 / oldScale, 1 / newScale);
    RescaleTextGroups(1 / oldScale, 1 / newScale);
    RescaleRequirementNotes(1 / oldScale, 1 / newScale);
    RescaleDetailLabels(1 / oldScale, 1 / newScale);
    RescalePartsList(oldScale, newScale);
    RescaleBalloons(oldScale, newScale);
    RescaleArcLengthSymbols();
    RescaleBreakSymbols(oldScale, newScale);
}
