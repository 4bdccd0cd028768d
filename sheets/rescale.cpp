/*
 * Runs the rescaling steps on one shared selection of block references, taken before anything is
 * changed.
 */
#include "sheets/rescale.h"

#include "modulekit/selection_sets.h"

void RescaleAnnotations(double oldScale, double newScale)
{
    const SelectionSet inserts = SelectAll(RTDXF0, "INSERT");
    RescaleSymbolInserts(inserts, newScale);
    // Going from scale 1 to 2 passes the ratios 1 and 0.5, whose quotient, 2, is the growth.
    RescaleLeaderGroups(1 / oldScale, 1 / newScale);
    RescaleTextGroups(1 / oldScale, 1 / newScale);
    RescaleRequirementNotes(1 / oldScale, 1 / newScale);
    RescaleDetailLabels(1 / oldScale, 1 / newScale);
    RescalePartsList(inserts, oldScale, newScale);
    RescaleBalloons(inserts, oldScale, newScale);
    RescaleArcLengthSymbols();
    RescaleBreakSymbols(oldScale, newScale);
}
