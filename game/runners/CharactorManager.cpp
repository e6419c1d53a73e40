#include "game/runners/CharactorManager.h"

#include <algorithm>

#include "game/runners/Player.h"

namespace Doll {

void CharactorManager::AddPlayer(Player* player) {
    if (player && !Contains(player)) players_.emplace_back(player);
}

void CharactorManager::RemovePlayer(Player* player) {
    std::erase_if(players_, [&](const Platform::ObjRef<Player>& p) { return p.Get() == player || !p; });
}

bool CharactorManager::Contains(const Player* player) const {
    return std::any_of(players_.begin(), players_.end(), [&](const auto& p) { return p.Get() == player; });
}

}  // namespace Doll
