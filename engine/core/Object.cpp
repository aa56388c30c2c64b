/*
 * Gives each object a process-wide id, counted up from 1, and a shared life flag that outlives it,
 * while requests to destroy go to the World.
 */
#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/World.h"

namespace engine {

namespace {
std::atomic<uint64_t> nextInstanceId{0};
}

Object::Object() : instanceId(++nextInstanceId), life(std::make_shared<ObjectLife>()) {}

Object::~Object() { life->alive = false; }

void Object::Destroy(Object* object, float delaySeconds) { World::Get().Destroy(object, delaySeconds); }

void Object::DestroyImmediate(Object* object) { World::Get().DestroyImmediate(object); }

}  // namespace engine
