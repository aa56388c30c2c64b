/*
 * Keeps a tree of local poses and derives world poses from it on demand. Setters write the local
 * value, converting from world space through the parent where needed, and call MarkDirty, which
 * flags the subtree; localToWorldMatrix rebuilds a flagged matrix from the parent's when it is
 * next read. Changes also take a stamp from one shared counter, from which version() works out the
 * newest change up the chain. SetParent keeps the child lists, the World's root lists and the
 * active state in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// Stamps every change with a number never handed out before, so versions only grow.
uint64_t changeStamps = 0;

// Dividing by a zero parent scale would give infinity or NaN, so that axis keeps the world value
// as its local one.
float SafeDivide(float value, float by) { return by == 0.0f ? value : value / by; }
}  // namespace

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parentPtr) {
        return;
    }
    // A cycle would make the upward walks in root, rotation and IsChildOf run without end.
    if (newParent && (newParent == this || newParent->IsChildOf(this))) {
        throw std::invalid_argument("A transform cannot become a child of itself or of its own descendant");
    }
    // The world pose and the active state are read before parentPtr changes, since they are
    // computed through the old parent.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    const bool wasActive = gameObject().activeInHierarchy();

    Transform* oldParent = parentPtr;
    if (oldParent) {
        oldParent->RemoveChild(this);
    }
    parentPtr = newParent;
    if (newParent) {
        newParent->children.push_back(this);
    }
    World::Get().OnRootChanged(this, oldParent);

    if (worldPositionStays) {
        if (newParent) {
            // A world scale of 2 under a parent scale of 0.5 becomes a local scale of 4.
            const Vector3 parentScale = newParent->lossyScale();
            localScl = Vector3(SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                               SafeDivide(worldScale.z, parentScale.z));
            localRot = Quaternion::Inverse(newParent->rotation()) * worldRot;
            MarkDirty();
            localPos = newParent->InverseTransformPoint(worldPos);
        } else {
            localScl = worldScale;
            localRot = worldRot;
            localPos = worldPos;
        }
    }
    MarkDirty();
    if (wasActive != gameObject().activeInHierarchy()) {
        World::Get().OnHierarchyActiveChanged(&gameObject(), wasActive);
    }
}

Transform* Transform::root() {
    Transform* node = this;
    while (node->parentPtr) {
        node = node->parentPtr;
    }
    return node;
}

int Transform::GetSiblingIndex() const {
    if (!parentPtr) {
        const auto& roots = World::Get().Roots(gameObject().sceneIndex());
        auto it = std::find(roots.begin(), roots.end(), this);
        return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
    }
    auto it = std::find(parentPtr->children.begin(), parentPtr->children.end(), this);
    return static_cast<int>(it - parentPtr->children.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parentPtr) {
        return;
    }
    auto& list = parentPtr->children;
    list.erase(std::find(list.begin(), list.end(), this));
    // The range is taken after the removal: of three children two remain, so index 3 is clamped to
    // 2, the last place. SetAsLastSibling relies on this.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parentPtr) {
        SetSiblingIndex(static_cast<int>(parentPtr->children.size()));
    }
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* node = this; node; node = node->parentPtr) {
        if (node == other) {
            return true;
        }
    }
    return false;
}

// Each step takes the first live child with the name and does not go back to try a sibling of the
// same name. An empty text gives this transform, and "a/" gives the same result as "a".
Transform* Transform::Find(std::string_view nameOrPath) const {
    const Transform* node = this;
    while (!nameOrPath.empty()) {
        const size_t slash = nameOrPath.find('/');
        const std::string_view part = nameOrPath.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : node->children) {
            if (child->IsAlive() && child->name() == part) {
                next = child;
                break;
            }
        }
        if (!next) {
            return nullptr;
        }
        node = next;
        nameOrPath = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    }
    return const_cast<Transform*>(node);
}

Transform* Transform::FindDeep(std::string_view name) const {
    for (Transform* child : children) {
        if (child->name() == name) {
            return child;
        }
        if (Transform* found = child->FindDeep(name)) {
            return found;
        }
    }
    return nullptr;
}

void Transform::DetachChildren() {
    // SetParent erases from children, so the loop walks a copy.
    const std::vector<Transform*> list = children;
    for (Transform* child : list) {
        child->SetParent(nullptr);
    }
}

void Transform::RemoveChild(Transform* child) {
    children.erase(std::remove(children.begin(), children.end(), child), children.end());
}

void Transform::SetLocalPosition(const Vector3& value) {
    localPos = value;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& value) {
    localRot = value.normalized();
    MarkDirty();
}

void Transform::SetLocalRotationUnit(const Quaternion& value) {
    localRot = value;
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& value) {
    localScl = value;
    MarkDirty();
}

Vector3 Transform::position() const { return parentPtr ? parentPtr->TransformPoint(localPos) : localPos; }

void Transform::SetPosition(const Vector3& value) {
    localPos = parentPtr ? parentPtr->InverseTransformPoint(value) : value;
    MarkDirty();
}

Quaternion Transform::rotation() const { return parentPtr ? parentPtr->rotation() * localRot : localRot; }

void Transform::SetRotation(const Quaternion& value) {
    localRot = (parentPtr ? Quaternion::Inverse(parentPtr->rotation()) * value : value).normalized();
    MarkDirty();
}

void Transform::SetPositionAndRotation(const Vector3& pos, const Quaternion& rot) {
    SetRotation(rot);
    SetPosition(pos);
}

Vector3 Transform::lossyScale() const {
    return parentPtr ? Vector3::Scale(parentPtr->lossyScale(), localScl) : localScl;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    if (worldDirty) {
        const Matrix4x4 local = Matrix4x4::TRS(localPos, localRot, localScl);
        worldMatrix = parentPtr ? parentPtr->localToWorldMatrix() * local : local;
        // The parent's cleanVersion is current here because the line above has just brought the
        // parent's matrix up to date.
        cleanVersion = parentPtr ? std::max(parentPtr->cleanVersion, ownStamp) : ownStamp;
        worldDirty = false;
    }
    return worldMatrix;
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return worldToLocalMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    return worldToLocalMatrix().MultiplyVector(vector);
}

void Transform::Translate(const Vector3& delta, bool relativeToSelf) {
    // TransformDirection applies rotation but not scale, so a delta of length 1 moves 1 world unit
    // even under a scale of 3.
    SetPosition(position() + (relativeToSelf ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulers, bool relativeToSelf) {
    const Quaternion turn = Quaternion::Euler(eulers);
    if (relativeToSelf) {
        // Multiplied on the right, the turn acts about the transform's own axes; on the left, as
        // below, about the world's.
        SetLocalRotation(localRot * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    // A half turn about the y axis around (2,0,0) takes (3,0,0) to (1,0,0): the offset (1,0,0)
    // becomes (-1,0,0).
    SetPosition(point + turn * (position() - point));
    SetRotation(turn * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 direction = worldPosition - position();
    // At the target itself there is no direction to look in, so the rotation stays as it is.
    if (direction.sqrMagnitude() > 0.0f) {
        SetRotation(Quaternion::LookRotation(direction, worldUp));
    }
}

uint64_t Transform::version() const {
    // Up to the first clean ancestor, whose version covers everything above it.
    uint64_t newest = 0;
    const Transform* node = this;
    // With the parent clean at version 7 and a change here stamped 9, the answer is 9, and no
    // matrix is built to find it.
    for (; node && node->worldDirty; node = node->parentPtr) {
        newest = std::max(newest, node->ownStamp);
    }
    return node ? std::max(newest, node->cleanVersion) : newest;
}

void Transform::MarkDirty() {
    // The stamp is renewed even when the transform is already dirty, so version() still grows on a
    // second change before the matrix is read. Descendants need no stamp of their own, as
    // version() looks up the chain.
    ownStamp = ++changeStamps;
    if (worldDirty) {
        return;
    }
    worldDirty = true;
    for (Transform* child : children) {
        child->MarkDescendantsDirty();
    }
}

void Transform::MarkDescendantsDirty() {
    if (worldDirty) {
        return;
    }
    worldDirty = true;
    for (Transform* child : children) {
        child->MarkDescendantsDirty();
    }
}

}  // namespace engine
