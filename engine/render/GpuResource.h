#pragma once
// What a drawing backend keeps for a mesh or texture (buffers, texture names). The asset owns
// it, so it goes when the asset goes.

namespace engine {

class GpuResource {
public:
    virtual ~GpuResource() = default;
};

}  // namespace engine
