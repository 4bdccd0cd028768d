// What the parts of the chamfer module share: its commands, the ids of its texts and its layers.
#pragma once

#include "host/include/sds.h"
#include "platform/system/loader.h"

// c:djbz and c:djedit
int PlaceChamferCommand(resbuf* args);
int EditChamferCommand(resbuf* args);

// Edits a placed annotation at once. The host calls it for a double click.
extern "C" VELDA_EXPORT int DaoJiaoEdit(const sds_name& insert);

enum StringId : unsigned {
    kPickChamferLine = 1,
    kPickBaseLine,
    kPickSecondLine,
    kPlaceText,
    kLengthCaption,
    kAngleCaption,
    kPickAnnotation,
    kAnnotationDamaged,
    kAnnotationNotRebuilt,
    kLabelNotMade,
};

// As the running command had them from the base module.
struct AnnotationLayers {
    CString TextLayerName = "6文字层";
    CString DimLayerName = "7标注层";
};
AnnotationLayers& Layers();
// Every command asks at its start, for the site may name its layers otherwise.
void AskForLayers();
