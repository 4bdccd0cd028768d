// Transforms as the host takes them: a point p becomes M x (x, y, z, 1).
#pragma once

#include "host/include/sds.h"

constexpr sds_matrix kIdentityMatrix{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

enum class Axis { X, Y, Z };

void SetIdentityMatrix(sds_matrix& matrix);
void SetTranslationMatrix(const sds_point& vector, sds_matrix& matrix);
void SetNegTranslationMatrix(const sds_point& point, sds_matrix& matrix);
void SetRotationMatrix(double angle, Axis axis, sds_matrix& matrix);

// The transform that applies b and then a.
sds_matrix MultiplyMatrix(const sds_matrix& a, const sds_matrix& b);
// These add a move, or a turn about the origin, after what the matrix does.
void TranslateMatrix(sds_matrix& matrix, const sds_point& vector);
void RotateMatrix(sds_matrix& matrix, Axis axis, double angle);

sds_point TransformPoint(const sds_matrix& matrix, const sds_point& point);
