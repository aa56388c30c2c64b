#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// A 4x4 transform acting on column vectors (p' = M * p), stored column-major so that
// data() goes to OpenGL as is.
//
// Camera convention: a camera looks along its +z in the world, but view space follows
// OpenGL and looks down -z, so the view matrix flips z:
//     view = Scale(1, 1, -1) * TRS(cameraPosition, cameraRotation, one).inverse()
// (CameraView gives exactly that). Perspective and Ortho then map view space to OpenGL
// clip space, depth -1 at the near plane and +1 at the far plane.
struct Matrix4x4 {
    float m[16] = {};

    static Matrix4x4 zero() { return {}; }
    static Matrix4x4 identity();

    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 offset);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 scale);
    // fovDegrees is the vertical field of view; aspect is width / height.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // The placement of an object at from facing to: TRS(from, LookRotation(to - from, up), one).
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up = Vector3::up());
    // World to OpenGL view space for a camera at position facing its rotation's forward.
    static Matrix4x4 CameraView(Vector3 position, Quaternion rotation);

    float& operator()(int row, int column) { return m[column * 4 + row]; }
    float operator()(int row, int column) const { return m[column * 4 + row]; }
    const float* data() const { return m; }

    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, Vector4 column);
    void SetRow(int index, Vector4 row);

    // The zero matrix when this one has no inverse.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;

    // With the perspective divide.
    Vector3 MultiplyPoint(Vector3 point) const;
    // For affine matrices: rotation, scale and translation, no divide.
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    // Rotation and scale only.
    Vector3 MultiplyVector(Vector3 vector) const;

    // The rotation of a TRS matrix (scale removed from the axes).
    Quaternion rotation() const;
    // The lengths of the axes of a TRS matrix; x turns negative for a mirroring matrix.
    Vector3 lossyScale() const;
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, Vector4 v);
// Exact, element by element.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);
inline bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

}  // namespace engine
