// The suite's numeric codes for the kinds of entity.
#pragma once

#include "host/include/sds.h"

// The numbers are set one by one and are not consecutive above 27, so they cannot serve directly
// as indexes into a compact array.
enum EntityType : int {
    kEntityOther = 0,
    kEntityLine = 1,
    kEntityLwPolyline = 2,
    kEntityArc = 3,
    kEntityCircle = 4,
    kEntityEllipse = 5,
    kEntityPolyline = 6,
    // Shares the type name POLYLINE with kEntityPolyline, kEntityPolygonMesh and
    // kEntityPolyfaceMesh; only the flags tell them apart.
    kEntityPolyline3d = 7,
    kEntitySpline = 8,
    kEntityPoint = 9,
    kEntityFace3d = 10,
    kEntityPolygonMesh = 11,
    kEntitySolid3d = 12,
    kEntityRegion = 13,
    kEntityBody = 14,
    kEntityInsert = 15,
    kEntityText = 16,
    kEntityAttdef = 17,
    kEntityAttrib = 18,
    kEntityPolyfaceMesh = 19,
    kEntityHatch = 20,
    kEntityDimension = 21,
    kEntityTrace = 22,
    kEntitySolid = 23,
    kEntityMText = 24,
    kEntityVertex = 25,
    kEntitySeqend = 26,
    kEntityPlant = 27,
    kEntityMLine = 101,
    kEntityXLine = 102,
    kEntityViewport = 201,
};

// Neither is 0, so the value can also be used as a condition.
enum LineOrArcKind : int { kKindNeither = 0, kKindLine = 1, kKindArc = 2 };

// An entity that cannot be read is kEntityOther and kKindNeither.
EntityType GetEntityType(const sds_name& entity);
LineOrArcKind GetLineOrArcKind(const sds_name& entity);
