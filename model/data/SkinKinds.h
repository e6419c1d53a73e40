#pragma once
#include <cstdint>
#include <string_view>

namespace Doll {

// The skins and rewards. Stored values depend on these numbers; `None` is 99 where it marks "no item".

enum class SkinType : uint8_t { Hat = 0, Body = 1, Pet = 2 };
enum class HatType : uint8_t {
    Captain = 0, Hard = 1, Backward = 2, Plunger = 3, ToiletPaper = 4, MedicalMask = 5, Egg = 6,
    SkiGoggle = 7, XmasGift = 8, ReindeerHorn = 9, XmasHat = 10, Snowman = 11, Pine = 12, Nian = 13,
    None = 99
};
enum class BodyType : uint8_t {
    Tracksuit = 0, Captain = 1, Mechanic = 2, Military = 3, Doctor = 4, BlackSuit = 5, WhiteSuit = 6,
    Santa = 7, Nian = 8, Poppy = 9, None = 99
};
enum class PetType : uint8_t {
    BrainSlug = 0, Crew = 1, CrewSanta = 2, Dog = 3, ReinDeer = 4, Robo = 5, StickMan = 6, UFO = 7, None = 99
};
enum class RewardItemType : uint8_t { None = 0, Gold = 1, Body = 2, Hat = 3, GoldReplace = 4 };

// Kinds below None, the lengths of the per-kind lists.
inline constexpr int kHatKinds = 14;
inline constexpr int kBodyKinds = 10;
inline constexpr int kPetKinds = 8;

// True when `value` is a declared value of the enumeration (including its None).
bool IsValidHat(int value);
bool IsValidBody(int value);
bool IsValidPet(int value);

// Kinds of a skin type below None (kHatKinds, kBodyKinds or kPetKinds).
int KindCount(SkinType type);
// The enumerator's name of a kind ("ToiletPaper"); empty for an index out of range.
std::string_view SkinName(SkinType type, int index);

}  // namespace Doll
