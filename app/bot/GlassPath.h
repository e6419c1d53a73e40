#pragma once
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/ObjRef.h"

namespace Doll {

class GlassFloor;
class HazardMap;

// The way over a glass bridge, chosen as a player can: a tile that shows its cracks or has shattered is never
// stepped on; the way over is the one with the fewest tiles not yet seen to carry another runner (guesses),
// then the shortest. A player who does not read the panes sees neither cracks nor remembers; he guesses. The bridge's
// hops do the walking: forward off a tile hops onto the one ahead, sideways onto the one beside it, so the bot lines up
// with the chosen column before it walks on.
class GlassPath {
public:
    // A player who does not read the panes goes by what stands on them and the holes, nothing else.
    explicit GlassPath(bool readsPanes = true) : readsPanes_(readsPanes) {}

    // How a player judges a tile from what he can see.
    enum class Look { Unsafe, Unknown, SeenSafe };
    static Look Judge(const GlassFloor& tile, bool seenHoldingRunner);

    // Notes the tiles that carry runners now (once per frame).
    void Watch(const HazardMap& map);
    // Forgets what it saw (a new level).
    void Clear() { seenSafe_.clear(); }

    // The joystick value, or standing still.
    struct Move {
        bool stand = false;
        glm::vec2 stick{0.0f};
    };
    // How to move while the runner at `p` is at or on a bridge (standing on `on`, or none); none when no bridge
    // is near.
    std::optional<Move> Steer(const glm::vec3& p, const GlassFloor* on, const HazardMap& map) const;

private:
    bool SeenSafe(const GlassFloor* tile) const;
    Look JudgeSeen(const GlassFloor& tile) const;

    bool readsPanes_;
    std::vector<Platform::ObjRef<GlassFloor>> seenSafe_;
};

}  // namespace Doll
