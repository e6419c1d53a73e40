#pragma once
#include <array>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Platform {
class BoxCollider;
class MeshRenderer;
}  // namespace Platform

namespace Doll {

class Character;
class JumpToGlass;

// One tile of the glass bridge. A solid tile (isHighQuality) carries the runners that land on it; a fake one
// shatters under the first and drops him into the gap. At start a tile finds its neighbours (ahead, left,
// right) by casting along the bridge's glass layer, and switches on the jump triggers of the sides that have
// glass, which throw runners coming from there onto this tile.
class GlassFloor : public Platform::Component {
public:
    // The directions searched for neighbours: forward, left, right, back.
    static constexpr std::array<glm::vec3, 4> listDirectionRay{{{0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, 0, -1}}};
    // How far a neighbour may be: farther than the next tile's edge, short of the tile after it.
    static constexpr float kNeighbourReach = 3.0f;

    Platform::ObjRef<Platform::GameObject> glass;
    Platform::ObjRef<Platform::MeshRenderer> meshRenderer;
    Platform::ObjRef<Platform::BoxCollider> boxCollider;
    std::array<Platform::ObjRef<JumpToGlass>, 3> jumpToGlass;  // left, right, back
    Platform::MaterialPtr fakeMat, realMat;
    Platform::ObjRef<Platform::GameObject> broken;  // the cracks that give a fake tile away
    std::vector<Platform::ObjRef<Character>> holdingCharacters;
    std::vector<Platform::ObjRef<GlassFloor>> neighbours;
    bool isBreak = false;
    bool isLastBlock = false;
    bool isHighQuality = true;

    // Authoring: the renderer of `glass`, the tile's box and its jump triggers (children, left, right, back).
    void Init();
    bool CheckHolding(const Character& runner) const;
    // The tile an NPC hops to next: a random unshattered neighbour other than skipFloor; skipFloor when it is
    // the only unshattered one; any neighbour when all are shattered; none from the last row or with no
    // neighbours.
    GlassFloor* FindNextBlock(GlassFloor* skipFloor);
    void RemoveCharacter(Character& runner);
    void BreakGlass();

    void Start() override;
    void OnCollisionEnter(const Platform::Collision& collision) override;
    void OnCollisionExit(const Platform::Collision& collision) override;

private:
    void GetNeighbours();
    void ChangeMat();
    void Land(Character& runner);
};

}  // namespace Doll
