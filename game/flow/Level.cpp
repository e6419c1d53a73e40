#include "game/flow/Level.h"

namespace Doll {

void Level::SetNPCRate(int uglyRate, int smartRate, int superSmartRate) {
    NPCUglyTypeRate = static_cast<float>(uglyRate);
    NPCSmartTypeRate = static_cast<float>(smartRate);
    NPCSuperSmartTypeRate = static_cast<float>(superSmartRate);
}

void Level::StartLevel() { SetInfor(); }

void Level::SetInfor() { SetTotalPlayers(1); }

void Level::Play() {}

void Level::StopAllNPCs() {}

void Level::DestroyAllNPCs() {}

}  // namespace Doll
