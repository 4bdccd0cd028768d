#include "modulekit/matrix.h"

#include <cmath>

void SetIdentityMatrix(sds_matrix& matrix)
{
    matrix = kIdentityMatrix;
}

void SetTranslationMatrix(const sds_point& vector, sds_matrix& matrix)
{
    SetIdentityMatrix(matrix);
    matrix[0][3] = vector.x;
    matrix[1][3] = vector.y;
    matrix[2][3] = vector.z;
}

void SetNegTranslationMatrix(const sds_point& point, sds_matrix& matrix)
{
    SetTranslationMatrix({-point.x, -point.y, -point.z}, matrix);
}

void SetRotationMatrix(double angle, Axis axis, sds_matrix& matrix)
{
    const int a = (static_cast<int>(axis) + 1) % 3;
    const int b = (static_cast<int>(axis) + 2) % 3;
    SetIdentityMatrix(matrix);
    matrix[a][a] = matrix[b][b] = std::cos(angle);
    matrix[b][a] = std::sin(angle);
    matrix[a][b] = -std::sin(angle);
}

sds_matrix MultiplyMatrix(const sds_matrix& a, const sds_matrix& b)
{
    sds_matrix product{};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            for (int k = 0; k < 4; ++k)
                product[row][column] += a[row][k] * b[k][column];
        }
    }
    return product;
}

void TranslateMatrix(sds_matrix& matrix, const sds_point& vector)
{
    sds_matrix translation;
    SetTranslationMatrix(vector, translation);
    matrix = MultiplyMatrix(translation, matrix);
}

void RotateMatrix(sds_matrix& matrix, Axis axis, double angle)
{
    sds_matrix rotation;
    SetRotationMatrix(angle, axis, rotation);
    matrix = MultiplyMatrix(rotation, matrix);
}

sds_point TransformPoint(const sds_matrix& matrix, const sds_point& point)
{
    const auto apply = [&](const auto& row) {
        return row[0] * point.x + row[1] * point.y + row[2] * point.z + row[3];
    };
    return {apply(matrix[0]), apply(matrix[1]), apply(matrix[2])};
}
