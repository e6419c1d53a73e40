#pragma once
#include "platform/scene/Component.h"

namespace Doll {

// A loaded level: start area, course and goal, and the NPC runners racing it.
class Level : public Platform::Component {
public:
    int TotalPlayers() const { return totalPlayers; }
    void SetTotalPlayers(int value) { totalPlayers = value; }

    void SetNPCRate(int uglyRate, int smartRate, int superSmartRate);
    // Builds a generated course when the level is generated, spawns the NPCs and deals out their intelligence.
    void StartLevel();
    void SetInfor();
    // Every NPC starts running.
    void Play();
    void StopAllNPCs();
    void DestroyAllNPCs();

    float NPCUglyTypeRate = 0.0f;
    float NPCSmartTypeRate = 0.0f;
    float NPCSuperSmartTypeRate = 0.0f;

private:
    int totalPlayers = 0;
};

}  // namespace Doll
