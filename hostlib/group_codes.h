// Names for the group codes that the suite reads and writes. A code has a name for each of its meanings.
#pragma once

namespace dxf {

// Negative codes belong to the host's lists in memory and are not written to a DXF file.
constexpr int kEntityName = -1;
constexpr int kFirstEntity = -2;
constexpr int kXData = -3;
constexpr int kFilterOperator = -4;

constexpr int kType = 0;
constexpr int kText = 1;
constexpr int kName = 2;
constexpr int kAttributeTag = 2;
constexpr int kHandle = 5;
constexpr int kLinetype = 6;
constexpr int kTextStyle = 7;
constexpr int kLayer = 8;

// For a LINE the start, for an ARC the centre, and in an LWPOLYLINE one for each vertex, so it can
// occur many times in a list.
constexpr int kPoint = 10;
constexpr int kSecondPoint = 11;
constexpr int kAlignmentPoint = 11;

constexpr int kElevation = 38;
constexpr int kHeight = 40;
// The same number as kHeight, so the entity's type must be known before 40 is read or changed.
constexpr int kRadius = 40;
constexpr int kWidthFactor = 41;
constexpr int kXScale = 41;
constexpr int kYScale = 42;
constexpr int kZScale = 43;
constexpr int kBulge = 42;

constexpr int kRotation = 50;
constexpr int kStartAngle = 50;
constexpr int kEndAngle = 51;
constexpr int kObliqueAngle = 51;

constexpr int kInvisible = 60;
constexpr int kColor = 62;
constexpr int kAttributesFollow = 66;
// A set of bits whose meaning depends on the entity; in a POLYLINE, 8, 16 and 64 tell its variants
// apart.
constexpr int kFlags = 70;
constexpr int kClosedFlag = 1; // among the flags of a polyline
constexpr int kHorizontalJustification = 72;
constexpr int kVerticalJustification = 73;
constexpr int kVertexCount = 90;

constexpr int kSubclass = 100;
constexpr int kNormal = 210;
constexpr int kDescription = 300;
constexpr int kOwner = 330;
constexpr int kLineWeight = 370;

// Extended data
constexpr int kXString = 1000;
constexpr int kXApplication = 1001;
// Holds an opening or a closing brace, and the two must balance within an application's data.
constexpr int kXBrace = 1002;
constexpr int kXLayer = 1003;
constexpr int kXBinary = 1004;
constexpr int kXHandle = 1005;
constexpr int kXPoint = 1010;
constexpr int kXWorldPosition = 1011;
constexpr int kXWorldDisplacement = 1012;
constexpr int kXWorldDirection = 1013;
constexpr int kXReal = 1040;
constexpr int kXDistance = 1041;
constexpr int kXScaleFactor = 1042;
constexpr int kXShort = 1070;
constexpr int kXLong = 1071;

} // namespace dxf
