// Makers of single entities and records. They answer RTNORM or RTERROR, and those whose name ends in X also
// give the new entity's name. Angles are radians.
#pragma once

#include "host/include/sds.h"
#include "platform/system/text.h"

// ---- These report a failure on the command line ----------------------------------------------------------

int MakeLine(const sds_point& p1, const sds_point& p2);
int MakeLineX(const sds_point& p1, const sds_point& p2, sds_name& made);
int MakeCircle(const sds_point& centre, double radius);
int MakeText(const sds_point& point, double height, double rotation, const CString& text);
int MakeArc(const sds_point& centre, double radius, double start, double end);
int MakeArcX(const sds_point& centre, double radius, double start, double end, sds_name& made);

// What is made between these two becomes the block's definition. A name that begins with * is anonymous.
int MakeBlockHeader(const CString& name, const sds_point& base);
int MakeBlockEnd(CString& name);
int MakeInsert(const CString& block, const sds_point& point, double rotation, int attributesFollow);

// ---- These are silent ------------------------------------------------------------------------------------

int MakeLineOnLayer(const sds_point& p1, const sds_point& p2, const CString& layer, int color);
int MakeLineOnLayerX(sds_name& made, const sds_point& p1, const sds_point& p2, const CString& layer,
                     int color);
int MakeArcOnLayer(const sds_point& centre, double radius, double start, double end, const CString& layer,
                   int color);
int MakeArcOnLayerX(sds_name& made, const sds_point& centre, double radius, double start, double end,
                    const CString& layer, int color);

// The arc runs counter-clockwise from p1 to p2; p3 only fixes the circle.
int MakeArcThrough3Points(const sds_point& p1, const sds_point& p2, const sds_point& p3, const CString& layer,
                          int color);
int MakeArcThrough3PointsX(sds_name& made, const sds_point& p1, const sds_point& p2, const sds_point& p3,
                           const CString& layer, int color);

// Whether a layer was made: false for one that exists and for one that the host refuses.
bool CreateLayerIfMissing(const CString& name, int color, const CString& linetype, int lineweight, int flags);
