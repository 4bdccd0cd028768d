// Brings the annotations of a drawing from one drawing scale to another. Most families come from modules
// outside the suite and are known only by block names, group descriptions and extended data. Whatever is
// damaged or incomplete is passed over.
#pragma once

#include "hostlib/owners.h"

// Runs the steps below in their order.
void RescaleAnnotations(double oldScale, double newScale);

// Chamfer annotations, datum symbols and their like, with the loose pieces of their groups. It, the parts
// list and the balloons take the drawing's references, which rescaling moves and sizes but neither makes nor
// erases.
void RescaleSymbolInserts(const SelectionSet& inserts, double newScale);

// These four take the sheet's ratio, which is 1 / scale, and answer RTNORM.
int RescaleLeaderGroups(double oldRatio, double newRatio);
int RescaleTextGroups(double oldRatio, double newRatio);
int RescaleRequirementNotes(double oldRatio, double newRatio);
int RescaleDetailLabels(double oldRatio, double newRatio);

void RescalePartsList(const SelectionSet& inserts, double oldScale, double newScale);
void RescaleBalloons(const SelectionSet& inserts, double oldScale, double newScale);
// Puts each arc sign back beside the text of its dimension, which has been regenerated already.
void RescaleArcLengthSymbols();
void RescaleBreakSymbols(double oldScale, double newScale);
