/*
 * Keeps a list of players and one flag for their name tags. Both name methods just write
 * namesShown, so the later call wins, and no tag object is touched here.
 */
#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Doll {

class Player;

// The roster of every runner of the level.
class CharactorManager : public Platform::Component {
public:
    bool hideName = false;

    void AddPlayer(Player* player);
    void RemovePlayer(Player* player);
    bool Contains(const Player* player) const;
    void SetActiveNameCharactors(bool active) { namesShown = active; }
    void TurnOffNameNPCs() { namesShown = false; }

    bool namesShown = true;

private:
    std::vector<Platform::ObjRef<Player>> players_;
};

}  // namespace Doll
