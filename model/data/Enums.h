#pragma once
#include <cstdint>

namespace Doll {

// Shared enumerations. Stored values depend on these numbers; `None` is 99 where it marks "no item".

enum class TeamType : uint8_t { Player = 0, Enemy = 1, None = 99 };
enum class RunnerType : uint8_t { Imposter = 0, Poppy = 1, NPC = 2 };
enum class PiceType : uint8_t { In = 0, Out = 1 };
enum class BakeType : uint8_t { Square = 0, Star = 1, Triangle = 2, Umbrella = 3 };
enum class JoyStickType : uint8_t { JoyStick = 0, Key = 1 };
enum class SkinType : uint8_t { Hat = 0, Body = 1, Pet = 2 };

enum class HatType : uint8_t {
    Captain = 0, Hard = 1, Backward = 2, Plunger = 3, ToiletPaper = 4, MedicalMask = 5, Egg = 6,
    SkiGoggle = 7, XmasGift = 8, ReindeerHorn = 9, XmasHat = 10, Snowman = 11, Pine = 12, Nian = 13,
    None = 99
};

enum class BodyType : uint8_t {
    Varrow456 = 0, Captain = 1, Mechanic = 2, Military = 3, Doctor = 4, BlackSuit = 5, WhiteSuit = 6,
    Santa = 7, Nian = 8, Poppy = 9, None = 99
};

enum class PetType : uint8_t {
    BrainSlug = 0, Crew = 1, CrewSanta = 2, Dog = 3, ReinDeer = 4, Robo = 5, StickMan = 6, UFO = 7, None = 99
};

enum class BoosterType : uint8_t { SpeedRun = 0, Push = 1, FreezeEnemy = 2, FreeGold = 3, PushHarder = 4, NumberOfType = 5, None = 99 };

enum class EffectType : uint8_t {
    HitCake = 0, BreakGlass = 1, Smoke = 2, Ashe = 3, Fire = 4, Blood = 5, Jump = 6, Push = 7, Disappear = 8,
    Glow = 9, Slow = 10, DisappearRoll = 11
};

// The camera views of the game, each a placed virtual camera of the rig.
enum class CameraState : uint8_t { Home = 0, Running = 1, Cake = 2, Fall = 3, End = 4, Review = 5, ReviewEnd = 6 };

// Why a runner died. ByLaze is the doll's shot, ByLazeFence a laser fence's beam.
enum class CauseOfDead : uint8_t {
    ByFallOut = 0, BySaw = 1, ByLaze = 2, ByBake = 3, ByGlass = 4, Tug = 5, Marble = 6, ByLazeFence = 7, None = 99
};
enum class RewardItemType : uint8_t { None = 0, Gold = 1, Body = 2, Hat = 3, GoldReplace = 4 };
enum class IntelligenceType : uint8_t { Ugly = 0, Smart = 1, SuperSmart = 2 };
enum class ModuleType : uint8_t { Easy = 0, Hard = 1 };
enum class NameNPCType : uint8_t { GD = 0, MKT = 1 };
enum class TutorType : uint8_t {
    Move = 0, Doll_In = 1, Doll_Out = 2, Glass = 3, Bake_In = 4, Bake_Play = 5, Gate_In = 6, Push = 7, None = 8
};

// Kinds below None, the lengths of the per-kind lists.
inline constexpr int kHatKinds = 14;
inline constexpr int kBodyKinds = 10;
inline constexpr int kPetKinds = 8;
inline constexpr int kIntelligenceKinds = 3;

// The cause as the "revive" event sends it and the autoplay line prints it: both lasers are "ByLaze" there.
const char* ToString(CauseOfDead cause);
// The cause as the NPC "die" event sends it (its die_type): "Saw", "Laze_Fence", "Laze_Boss", "Fall" or "None".
const char* DieTypeName(CauseOfDead cause);

// True when `value` is a declared value of the enumeration (including its None).
bool IsValidHat(int value);
bool IsValidBody(int value);
bool IsValidPet(int value);
bool IsValidRunnerType(int value);

}  // namespace Doll
