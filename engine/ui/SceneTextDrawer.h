#pragma once
// Draws the scene's text meshes with the interface's fonts: glyph quads on the glyph atlas,
// laid out like labels (markup, alignment, lines). The toolkit installs it when it starts.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/TextMesh.h"

namespace engine {

class Mesh;

class GlyphTextDrawer final : public SceneTextDrawer {
public:
    static GlyphTextDrawer& Instance();
    void AppendTextMesh(const TextMesh& text, DrawList& list) override;

private:
    struct Entry {
        std::shared_ptr<Mesh> mesh;
        std::string key;
        uint64_t glyphs = 0;
        int64_t frame = 0;
    };
    void Fill(const TextMesh& text, Mesh& mesh) const;
    std::unordered_map<uint64_t, Entry> entries;
    int64_t prunedFrame = -1;
};

}  // namespace engine
