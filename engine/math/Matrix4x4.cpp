/*
 * Builds and applies 4x4 transforms, column-major, so element (row, column) sits at m[column * 4 +
 * row]. TRS is the base of the object transforms: Translate, Rotate, Scale and LookAt pass neutral
 * values for the parts they don't set, and CameraView inverts a TRS and flips z. Inversion and the
 * determinant share one cofactor routine. The readers rotation and lossyScale take a TRS matrix
 * apart again and belong together, since a mirroring is reported only as a negative x scale.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

// Guards the row and column accessors, which do pointer arithmetic on m. Index 4 would reach
// m[16], past the end. The call operator makes no such check.
void CheckIndex(int index) {
    if (index < 0 || index > 3) {
        throw std::out_of_range("Matrix4x4 row or column");
    }
}

// Cofactors of the 4x4 array a, laid out as a (the layout does not matter: the inverse of
// the transpose is the transpose of the inverse).
void Adjugate(const float* a, float* inv) {
    // Entries are not yet divided by the determinant; callers do that. inv must not overlap a,
    // because each entry is written while later ones still read a.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
}

}  // namespace

Matrix4x4 Matrix4x4::identity() {
    Matrix4x4 r;
    // Diagonal elements are 5 apart (4 per column plus 1 per row); the rest keep the zeros of the
    // member initializer.
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    // The quaternion-vector product below holds only for unit length, so a scaled quaternion would
    // otherwise distort the axes. A zero one becomes identity.
    const Quaternion q = rotation.normalized();
    // Each column is the image of a scaled unit axis, so a point is scaled first, then rotated,
    // then moved. Scale (2, 1, 1) with a turn taking right to up gives a first column of (0, 2,
    // 0).
    const Vector3 axisX = q * Vector3(scale.x, 0.0f, 0.0f);
    const Vector3 axisY = q * Vector3(0.0f, scale.y, 0.0f);
    const Vector3 axisZ = q * Vector3(0.0f, 0.0f, scale.z);
    Matrix4x4 r;
    r.SetColumn(0, Vector4(axisX, 0.0f));
    r.SetColumn(1, Vector4(axisY, 0.0f));
    r.SetColumn(2, Vector4(axisZ, 0.0f));
    r.SetColumn(3, Vector4(position, 1.0f));
    return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 offset) { return TRS(offset, Quaternion::identity(), Vector3::one()); }

Matrix4x4 Matrix4x4::Rotate(Quaternion rotation) { return TRS(Vector3::zero(), rotation, Vector3::one()); }

Matrix4x4 Matrix4x4::Scale(Vector3 scale) { return TRS(Vector3::zero(), Quaternion::identity(), scale); }

Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    // Cotangent of half the field of view: 90 degrees gives 1, so a point as high as it is far
    // away lands on the top edge.
    const float f = 1.0f / std::tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
    // Negative for zFar > zNear. With planes 1 and 3, the z row is -2z - 3: z = -1 gives -1 with w
    // = 1, and z = -3 gives 3 with w = 3, so the divide yields -1 and +1. Equal planes would
    // divide by zero.
    const float depth = zNear - zFar;
    Matrix4x4 r;
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    r(2, 2) = (zFar + zNear) / depth;
    r(2, 3) = 2.0f * zFar * zNear / depth;
    // Makes w equal to -z, the distance in front of the viewer, which the perspective divide then
    // uses. Element (3, 3) must stay 0 for this.
    r(3, 2) = -1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    // Starting from identity keeps w at 1, so depth stays linear. For left 0 and right 800, x is
    // scaled by 0.0025 and shifted by -1, taking 0 to -1 and 800 to +1.
    Matrix4x4 r = identity();
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    r(2, 2) = -2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
    // If from equals to, the direction is zero and LookRotation supplies identity.
    return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

Matrix4x4 Matrix4x4::CameraView(Vector3 position, Quaternion rotation) {
    // The inverse acts first: a point 5 units ahead of the camera gets z = +5, which the flip
    // turns into -5.
    return Scale({1.0f, 1.0f, -1.0f}) * TRS(position, rotation, Vector3::one()).inverse();
}

Vector4 Matrix4x4::GetColumn(int index) const {
    CheckIndex(index);
    const float* c = m + index * 4;
    return {c[0], c[1], c[2], c[3]};
}

Vector4 Matrix4x4::GetRow(int index) const {
    CheckIndex(index);
    return {m[index], m[index + 4], m[index + 8], m[index + 12]};
}

void Matrix4x4::SetColumn(int index, Vector4 column) {
    CheckIndex(index);
    float* c = m + index * 4;
    c[0] = column.x;
    c[1] = column.y;
    c[2] = column.z;
    c[3] = column.w;
}

void Matrix4x4::SetRow(int index, Vector4 row) {
    CheckIndex(index);
    m[index] = row.x;
    m[index + 4] = row.y;
    m[index + 8] = row.z;
    m[index + 12] = row.w;
}

Matrix4x4 Matrix4x4::inverse() const {
    Matrix4x4 r;
    Adjugate(m, r.m);
    // Expands along the first column of this matrix, m[0] to m[3], against the first row of the
    // adjugate, which lies 4 apart in r.m.
    const float det = m[0] * r.m[0] + m[1] * r.m[4] + m[2] * r.m[8] + m[3] * r.m[12];
    // An exact test, so small but invertible matrices pass: a uniform scale of 0.001 has a
    // determinant of only about 1e-9.
    if (det == 0.0f) {
        return zero();
    }
    const float invDet = 1.0f / det;
    for (float& e : r.m) {
        e *= invDet;
    }
    return r;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            r(row, column) = (*this)(column, row);
        }
    }
    return r;
}

float Matrix4x4::determinant() const {
    float cofactors[16];
    Adjugate(m, cofactors);
    return m[0] * cofactors[0] + m[1] * cofactors[4] + m[2] * cofactors[8] + m[3] * cofactors[12];
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    // w is 1 for an affine matrix and the divide changes nothing; after Perspective it is the view
    // distance, which must not be zero.
    const Vector4 p = *this * Vector4(point, 1.0f);
    return {p.x / p.w, p.y / p.w, p.z / p.w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 point) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * point.x + a(0, 1) * point.y + a(0, 2) * point.z + a(0, 3),
            a(1, 0) * point.x + a(1, 1) * point.y + a(1, 2) * point.z + a(1, 3),
            a(2, 0) * point.x + a(2, 1) * point.y + a(2, 2) * point.z + a(2, 3)};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 vector) const {
    const Matrix4x4& a = *this;
    // Column 3 is left out, so translation has no effect. The length is not restored: under a
    // scale of 2 a unit vector comes back with length 2.
    return {a(0, 0) * vector.x + a(0, 1) * vector.y + a(0, 2) * vector.z,
            a(1, 0) * vector.x + a(1, 1) * vector.y + a(1, 2) * vector.z,
            a(2, 0) * vector.x + a(2, 1) * vector.y + a(2, 2) * vector.z};
}

Quaternion Matrix4x4::rotation() const {
    // The axes may still carry scale; LookRotation normalises them. Column 0 is not read, so a
    // mirroring doesn't show here.
    const Vector3 forward = GetColumn(2).xyz();
    const Vector3 up = GetColumn(1).xyz();
    return Quaternion::LookRotation(forward, up);
}

Vector3 Matrix4x4::lossyScale() const {
    const float sx = GetColumn(0).xyz().magnitude();
    const float sy = GetColumn(1).xyz().magnitude();
    const float sz = GetColumn(2).xyz().magnitude();
    // Lengths can't tell which axis was mirrored, so x takes the sign. Scale(1, -1, 1) reads back
    // as (-1, 1, 1) with a half turn about z from rotation(), which together rebuild the same
    // matrix.
    return {determinant() < 0.0f ? -sx : sx, sy, sz};
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    // Summing into a separate result lets m = m * n work, as neither operand changes while it is
    // being read.
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += a(row, k) * b(k, column);
            }
            r(row, column) = sum;
        }
    }
    return r;
}

Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
            a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
            a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i) {
        // Float comparison: 0 equals -0, and a matrix holding a NaN differs even from itself.
        if (a.m[i] != b.m[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
