#pragma once
#include <cstdint>

namespace Doll {

// The course, its effects and cameras, and the cookie station's parts.

enum class CookiePieceType : uint8_t { In = 0, Out = 1 };
enum class BakeType : uint8_t { Square = 0, Star = 1, Triangle = 2, Umbrella = 3 };
enum class EffectType : uint8_t {
    HitCake = 0, BreakGlass = 1, Smoke = 2, Ashe = 3, Fire = 4, Blood = 5, Jump = 6, Push = 7, Disappear = 8,
    Glow = 9, Slow = 10, DisappearRoll = 11
};
// The camera views of the game, each a placed virtual camera of the rig.
enum class CameraState : uint8_t { Home = 0, Running = 1, Cake = 2, Fall = 3, End = 4, Review = 5, ReviewEnd = 6 };
enum class ModuleType : uint8_t { Easy = 0, Hard = 1 };
// The camera spots of a mini-game station, by what the game is showing.
enum class CamCakeState : uint8_t { None = 0, Playing = 1, Lose = 2, Win = 3 };
// The two kinds of tug-of-war puller, each pooled apart: the rival team's and the player team's fillers.
enum class NPCTugType : uint8_t { EnemyTug = 0, NPCTug = 1 };

}  // namespace Doll
