// Questions and small edits addressed to one entity, mostly a LINE or an ARC. An int result is the host's
// status, and an output that cannot be read stays as it was.
#pragma once

#include "hostlib/entity_type.h"
#include "hostlib/vector3d.h"

// ---- Ends ------------------------------------------------------------------------------------------------

int GetLineEndPoints(const sds_name& entity, sds_point& start, sds_point& end);
int GetLineEndVectors(const sds_name& entity, CVector3d& start, CVector3d& end);
// The ends lie at the centre's Z, as their vectors do.
int GetArcEndPoints(const sds_name& entity, sds_point& centre, sds_point& start, sds_point& end);
int GetArcEndVectors(const sds_name& entity, CVector3d& centre, CVector3d& start, CVector3d& end);
// 0 for anything but a LINE or an ARC.
int GetEndPoints(const sds_name& entity, sds_point& p1, sds_point& p2);
int GetEndVectors(const sds_name& entity, CVector3d& p1, CVector3d& p2);
// Also knows the first and the last vertex of an LWPOLYLINE.
void GetCurveEndPoints(const sds_name& entity, sds_point& p1, sds_point& p2);

// False for anything but a LINE or an ARC. At equal distances all four give the second end.
bool GetNearerEndPoint(const sds_name& entity, const sds_point& point, sds_point& out);
bool GetFartherEndPoint(const sds_name& entity, const sds_point& point, sds_point& out);
bool GetNearerEndVector(const sds_name& entity, const CVector3d& point, CVector3d& out);
bool GetFartherEndVector(const sds_name& entity, const CVector3d& point, CVector3d& out);

// ---- Arcs ------------------------------------------------------------------------------------------------

int GetArcData(const sds_name& entity, sds_point& centre, double& radius, double& start, double& end);
int GetArcDataVec(const sds_name& entity, CVector3d& centre, double& radius, double& start, double& end);
// 0 when the entity has none.
double GetEntRadius(const sds_name& entity);
// False for anything but an ARC; the typed one wants the type name in capitals.
bool GetArcMidPoint(const sds_name& entity, sds_point& out);
bool GetArcMidPointTyped(const sds_name& entity, sds_point& out);

// ---- Projections -----------------------------------------------------------------------------------------

constexpr int kOnArcOrOpposite = 0; // the opposite point of the circle when the direction misses the arc
constexpr int kOnCircle = 1;        // the point of the circle in that direction

// In the XY plane, at Z 0.
void GetLinePerpendicularFoot(const sds_name& entity, const sds_point& point, sds_point& foot);
// 1, or 0 with the output unchanged for an entity that is no ARC, for an arc whose ends meet under
// kOnArcOrOpposite, and for another mode.
int GetArcPointToward(const sds_name& entity, const sds_point& point, sds_point& out, int mode);
sds_point& GetPointOnCurve(const sds_name& entity, const sds_point& point, sds_point& out, int mode);

// ---- Edits -----------------------------------------------------------------------------------------------

int SetArcStartAngle(const sds_name& entity, double angle);
int SetArcEndAngle(const sds_name& entity, double angle);
int SetEntRadius(const sds_name& entity, double radius);
int SetLineStart(const sds_name& entity, const sds_point& point);
int SetLineEnd(const sds_name& entity, const sds_point& point);
// A tie moves the start.
int MoveNearerLineEnd(const sds_name& entity, const sds_point& point);
// Moves the end that is nearer to that angle, the second one on a tie. 1, or 0 for an entity that is no ARC.
int MoveArcEndToAngle(const sds_name& entity, double angle);
