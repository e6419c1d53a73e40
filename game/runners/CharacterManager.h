#pragma once
#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Doll {

class Character;

// The runners of the current race: ranked by progress every half second (crowns on the leaders, rows of the
// ranking panel), plus two race-wide switches from the tuning (dead NPCs respawn, names hidden).
class CharacterManager : public Platform::Component {
public:
    static constexpr float kRankingInterval = 0.5f;
    static constexpr int kRankingRows = 6;

    std::vector<Platform::ObjRef<Character>> characters;  // sorted by progress after each ranking
    glm::vec3 startPoint{0.0f};
    float coolDown = 0.0f;
    bool canSpawn = true;
    bool hideName = false;
    // A row of the in-race ranking panel: index, name, flag, whether it is the player's own row.
    std::function<void(int, const std::string&, const std::string&, bool)> onRankRow;

    void Awake() override;
    void Update() override;

    // Empties the list for a new level and takes the switches from the tuning.
    void SetInfo();
    void SetStartPoint(const glm::vec3& point) { startPoint = point; }
    void Add(Character* character);
    void Remove(Character* character);
    bool Contains(const Character* character) const;
    void Ranking();
    void SetActiveNameCharacters(bool active);
    // Hides the tags of the NPCs only.
    void TurnOffNameNPCs();
};

}  // namespace Doll
