#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace Platform {

// The 32 physics layers by name (the engine's LayerMask). Names are a project setting shared by every world:
// layers 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water" and 5 "UI" are built in, the game names
// the others at start-up with SetLayerName. A mask has bit n set for layer n.
class LayerMask {
public:
    static constexpr int kLayerCount = 32;
    static constexpr int kAllLayers = ~0;
    // Every layer but "Ignore Raycast": the default mask of ray and shape casts.
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);

    // The layer with this name, or -1.
    static int NameToLayer(std::string_view name);
    // The layer's name, or "" for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // Names (or, with "", unnames) a layer; out-of-range layers are refused with a logged error.
    static void SetLayerName(int layer, std::string name);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
};

}  // namespace Platform
