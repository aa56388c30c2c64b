/*
 * Creates, combines and interpolates rotations held as quaternions. Work runs on half angles: the
 * vector part is the axis times the sine, w the cosine. LookRotation builds an orthonormal basis
 * and converts it through FromBasis, falling back on FromToRotation when no side axis exists.
 * Since q and -q turn alike, comparing and blending allow for the sign. Products, Dot and rotating
 * a vector don't normalise their inputs, so callers must keep quaternions at unit length.
 */
#include "engine/math/Quaternion.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace engine {
namespace {

// The quaternion of an orthonormal basis given as matrix elements mRowCol.
Quaternion FromBasis(double m00, double m01, double m02, double m10, double m11, double m12, double m20, double m21,
                     double m22) {
    const double trace = m00 + m11 + m22;
    double qx = 0.0;
    double qy = 0.0;
    double qz = 0.0;
    double qw = 1.0;
    // The trace equals 4w² - 1, so this branch means |w| > 0.5, a sound divisor. Otherwise the
    // largest diagonal element picks the largest of x, y and z. In each branch s is four times the
    // chosen component: identity has trace 3, s = 4 and w = 1. Dividing by a component near zero
    // would magnify rounding errors.
    if (trace > 0.0) {
        const double s = std::sqrt(trace + 1.0) * 2.0;
        qw = 0.25 * s;
        qx = (m21 - m12) / s;
        qy = (m02 - m20) / s;
        qz = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        const double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        qw = (m21 - m12) / s;
        qx = 0.25 * s;
        qy = (m01 + m10) / s;
        qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        const double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        qw = (m02 - m20) / s;
        qx = (m01 + m10) / s;
        qy = 0.25 * s;
        qz = (m12 + m21) / s;
    } else {
        const double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        qw = (m10 - m01) / s;
        qx = (m02 + m20) / s;
        qy = (m12 + m21) / s;
        qz = 0.25 * s;
    }
    return Quaternion::Normalize(
        {static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz), static_cast<float>(qw)});
}

// Radians to degrees in [0, 360), staying below 360 after rounding to float.
float ToWrappedDegrees(double radians) {
    double degrees = radians * (180.0 / std::numbers::pi);
    degrees = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its input, so -90 becomes 270 here.
    if (degrees < 0.0) {
        degrees += 360.0;
    }
    // Adding 0.0f turns -0 into 0. A tiny negative angle such as -1e-9 wraps to just under 360 and
    // rounds up to 360 as a float, hence the second check.
    const float result = static_cast<float>(degrees) + 0.0f;
    return result >= 360.0f ? 0.0f : result;
}

// Scaled and Sum work on raw components, so their results are generally not unit length; the
// blends normalise afterwards.
Quaternion Scaled(Quaternion q, float s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }
Quaternion Sum(Quaternion a, Quaternion b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    // Dividing by 360 rather than 180 converts to radians and halves the angle in one step.
    const double hx = x * (std::numbers::pi / 360.0);
    const double hy = y * (std::numbers::pi / 360.0);
    const double hz = z * (std::numbers::pi / 360.0);
    const double sx = std::sin(hx);
    const double cx = std::cos(hx);
    const double sy = std::sin(hy);
    const double cy = std::cos(hy);
    const double sz = std::sin(hz);
    const double cz = std::cos(hz);
    // qY * qX * qZ multiplied out.
    return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
            static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Vector3 Quaternion::eulerAngles() const {
    double qx = x;
    double qy = y;
    double qz = z;
    double qw = w;
    const double length = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    if (length == 0.0) {
        return Vector3::zero();
    }
    qx /= length;
    qy /= length;
    qz /= length;
    qw /= length;
    // Rotation matrix elements mRowCol of qY * qX * qZ; m12 = -sin(pitch).
    const double m12 = 2.0 * (qy * qz - qw * qx);
    const double m10 = 2.0 * (qx * qy + qw * qz);
    const double m11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    // m10 and m11 are the sine and cosine of roll, each times the cosine of pitch, so the root
    // recovers that cosine, never negative. This confines pitch to -90..90 before wrapping, and
    // atan2 stays accurate near the poles, where asin would not.
    const double cosPitch = std::sqrt(m10 * m10 + m11 * m11);
    const double pitch = std::atan2(-m12, cosPitch);
    // Near a pole these elements are almost zero and atan2 would turn rounding noise into angles.
    if (cosPitch > 1e-6) {
        const double m02 = 2.0 * (qx * qz + qw * qy);
        const double m22 = 1.0 - 2.0 * (qx * qx + qy * qy);
        return {ToWrappedDegrees(pitch), ToWrappedDegrees(std::atan2(m02, m22)),
                ToWrappedDegrees(std::atan2(m10, m11))};
    }
    // Looking straight up or down: yaw and roll share an axis, so all of it goes to yaw.
    const double m00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double m20 = 2.0 * (qx * qz - qw * qy);
    // With roll taken as 0, the first column holds the cosine and negated sine of yaw. Euler(90,
    // 30, 10) comes back as about (90, 20, 0), the same rotation.
    return {ToWrappedDegrees(pitch), ToWrappedDegrees(std::atan2(-m20, m00)), 0.0f};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 n = axis.normalized();
    // Without an axis the result would be (0, 0, 0, cos), which is not a unit quaternion in
    // general.
    if (n == Vector3::zero()) {
        return identity();
    }
    const double half = degrees * (std::numbers::pi / 360.0);
    const float s = static_cast<float>(std::sin(half));
    return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(half))};
}

void Quaternion::ToAngleAxis(float& degrees, Vector3& axis) const {
    const Quaternion q = normalized();
    // Rounding can leave w slightly beyond 1, which would make both acos and the square root below
    // return NaN.
    const float clampedW = Mathf::Clamp(q.w, -1.0f, 1.0f);
    degrees = 2.0f * std::acos(clampedW) * Mathf::Rad2Deg;
    const float s = std::sqrt(1.0f - clampedW * clampedW);
    // s is the sine of the half angle and the length of (x, y, z). Near zero the axis can't be
    // recovered, so a fixed one is given.
    if (s < 1e-6f) {
        axis = Vector3::right();
        return;
    }
    axis = Vector3(q.x / s, q.y / s, q.z / s);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero()) {
        return identity();
    }
    Vector3 r = Vector3::Cross(upwards, f);
    // Also catches a zero upwards. The length is squared, so for a unit upwards the limit is a
    // sine of 1e-6.
    if (r.sqrMagnitude() < 1e-12f) {
        return FromToRotation(Vector3::forward(), f);
    }
    r.Normalize();
    // Already unit length, as f and r are perpendicular unit vectors. The basis columns r, u and f
    // are where right, up and forward end up; FromBasis takes them row by row.
    const Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r.x, u.x, f.x, r.y, u.y, f.y, r.z, u.z, f.z);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.normalized();
    const Vector3 b = to.normalized();
    if (a == Vector3::zero() || b == Vector3::zero()) {
        return identity();
    }
    const float d = Vector3::Dot(a, b);
    if (d >= 1.0f - 1e-6f) {
        return identity();
    }
    // Handled apart because both the cross product and 1 + d vanish here, leaving nothing to
    // normalise below.
    if (d <= -1.0f + 1e-6f) {
        // Opposite: any axis at right angles to from will do.
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        // The first cross product vanishes when from lies along x; up is then at right angles to
        // it.
        if (axis.sqrMagnitude() < 1e-6f) {
            axis = Vector3::Cross(Vector3::up(), a);
        }
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // This is (axis * sin, cos) of the half angle, times a common factor that normalising removes.
    // For a right angle d = 0 and c has length 1, so w becomes 0.7071, the cosine of 45 degrees.
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::Inverse(Quaternion q) {
    const float sqrMag = Dot(q, q);
    if (sqrMag == 0.0f) {
        return identity();
    }
    // Dividing by the squared length makes this a true inverse for non-unit input too; for a unit
    // q it just negates the vector part.
    return {-q.x / sqrMag, -q.y / sqrMag, -q.z / sqrMag, q.w / sqrMag};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The dot product of unit quaternions is the cosine of half the angle between them; the
    // absolute value picks the shorter way. Differences below about 0.16 degrees read as 0.
    const float dot = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    return dot > 0.999999f ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    // Negating b keeps its rotation but puts it on the same side as a, so the blend doesn't take
    // the long way round.
    if (Dot(a, b) < 0.0f) {
        b = Scaled(b, -1.0f);
    }
    return Normalize(Sum(Scaled(a, 1.0f - t), Scaled(b, t)));
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    a = Normalize(a);
    b = Normalize(b);
    float dot = Dot(a, b);
    if (dot < 0.0f) {
        b = Scaled(b, -1.0f);
        dot = -dot;
    }
    // Reached when the rotations are less than about 3.6 degrees apart. It also keeps a dot
    // rounded above 1 away from acos.
    if (dot > 0.9995f) {
        // Too close for a stable sine: a straight blend is as good.
        return Normalize(Sum(Scaled(a, 1.0f - t), Scaled(b, t)));
    }
    const double theta = std::acos(static_cast<double>(dot));
    const double sinTheta = std::sin(theta);
    const float wa = static_cast<float>(std::sin((1.0 - t) * theta) / sinTheta);
    const float wb = static_cast<float>(std::sin(t * theta) / sinTheta);
    return Normalize(Sum(Scaled(a, wa), Scaled(b, wb)));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Prevents a division by zero below. For rotations 90 degrees apart and a step of 30, t is
    // 1/3; the cap at 1 stops at to. A negative step turns away from to.
    if (angle == 0.0f) {
        return to;
    }
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Normalize(Quaternion q) {
    const float mag = std::sqrt(Dot(q, q));
    if (mag < 1e-30f) {
        return identity();
    }
    return Scaled(q, 1.0f / mag);
}

float& Quaternion::operator[](int i) {
    switch (i) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        case 3: return w;
        default: throw std::out_of_range("Quaternion index");
    }
}

// Casting away const is harmless here, since the shared switch only selects a component and the
// value is returned as a copy.
float Quaternion::operator[](int i) const { return const_cast<Quaternion&>(*this)[i]; }

Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(Quaternion q, Vector3 v) {
    // v + 2w(q x v) + 2 q x (q x v), for a unit q.
    const Vector3 u(q.x, q.y, q.z);
    // With q a 90 degree turn about up and v forward, t is (1.414, 0, 0); w * t adds (1, 0, 0) and
    // the last cross product (0, 0, -1), giving right.
    const Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}

// A tolerance, not exact equality: a equal to b and b equal to c doesn't imply a equal to c. It
// presumes unit length; a zero quaternion doesn't even equal itself.
bool operator==(Quaternion a, Quaternion b) { return std::fabs(Quaternion::Dot(a, b)) > 0.999999f; }

}  // namespace engine
