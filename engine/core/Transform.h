#pragma once
// Position, rotation and scale of an object, relative to its parent, and the ordered children.

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform : public Component {
public:
    Transform* parent() const { return parentPtr; }
    // Keeps the world pose by default, like re-parenting in the editor.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const { return children.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& Children() const { return children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;
    // A direct child by name, or a path of names separated by "/"; inactive ones included.
    Transform* Find(std::string_view nameOrPath) const;
    // Any descendant by name, depth first.
    Transform* FindDeep(std::string_view name) const;
    void DetachChildren();

    const Vector3& localPosition() const { return localPos; }
    void SetLocalPosition(const Vector3& value);
    const Quaternion& localRotation() const { return localRot; }
    void SetLocalRotation(const Quaternion& value);
    // For a rotation already of unit length (the animation step's): not normalised again.
    void SetLocalRotationUnit(const Quaternion& value);
    const Vector3& localScale() const { return localScl; }
    void SetLocalScale(const Vector3& value);
    Vector3 localEulerAngles() const { return localRot.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& value) { SetLocalRotation(Quaternion::Euler(value)); }

    Vector3 position() const;
    void SetPosition(const Vector3& value);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& value);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& value) { SetRotation(Quaternion::Euler(value)); }
    void SetPositionAndRotation(const Vector3& pos, const Quaternion& rot);
    // The world scale as far as a scale can express it (exact without skewed rotations).
    Vector3 lossyScale() const;

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    void SetForward(const Vector3& value) { SetRotation(Quaternion::LookRotation(value)); }

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(const Vector3& point) const { return localToWorldMatrix().MultiplyPoint3x4(point); }
    Vector3 InverseTransformPoint(const Vector3& point) const;
    Vector3 TransformDirection(const Vector3& direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    Vector3 TransformVector(const Vector3& vector) const { return localToWorldMatrix().MultiplyVector(vector); }
    Vector3 InverseTransformVector(const Vector3& vector) const;

    void Translate(const Vector3& delta, bool relativeToSelf = true);
    void Rotate(const Vector3& eulers, bool relativeToSelf = true);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());

    // Grows on every change of this transform or an ancestor; lets followers skip work.
    uint64_t version() const;

private:
    friend class GameObject;
    friend class World;
    void MarkDirty();
    void MarkDescendantsDirty();
    void RemoveChild(Transform* child);

    Vector3 localPos;
    Quaternion localRot;
    Vector3 localScl = Vector3::one();
    Transform* parentPtr = nullptr;
    std::vector<Transform*> children;
    mutable Matrix4x4 worldMatrix;
    // A dirty transform's descendants are all dirty too, so marking stops at a dirty child.
    mutable bool worldDirty = true;
    // The stamp of this transform's own last change; versions are the newest stamp up the chain.
    uint64_t ownStamp = 0;
    // While clean: the version when the world matrix was last built.
    mutable uint64_t cleanVersion = 0;
};

}  // namespace engine
