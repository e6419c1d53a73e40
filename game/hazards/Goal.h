#pragma once
#include <vector>

#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Platform {
class ParticleSystem;
}

namespace Doll {

class Character;
class DailyChallengeProfile;
class Player;
class PlayerInfo;

// The goal line: every runner crossing it gets the next finishing rank and walks to its podium row; the
// player's finish stops the crowd and ends the run as a win with the gold for his rank.
class Goal : public Platform::Component {
public:
    std::vector<Platform::ObjRef<Platform::ParticleSystem>> moneyEffects;
    int rank = 0;  // runners finished so far

    void OnTriggerEnter(Platform::Collider& other) override;

    // The runners in finishing order.
    const std::vector<Platform::ObjRef<Character>>& finishers() const { return finishers_; }

    // The player's finish counts for the day's challenges: the level, a top-three place, the mini-games won in
    // the run, and the runners pushed. Only a finish counts: a mini-game won in a lost run counts nothing.
    static void CreditChallenges(DailyChallengeProfile& challenges, const PlayerInfo& run, int finishRank);

private:
    Platform::Routine Finish(Player* player, int finishRank);

    // A runner carries several colliders: it is ranked by the first that crosses.
    std::vector<Platform::ObjRef<Character>> finishers_;
};

}  // namespace Doll
