/*
 * Holds the text names of the skin kinds and the range checks for their numbers. SkinName relies
 * on KindCount to bound the index before it reads a name table.
 */
#include "model/data/SkinKinds.h"

#include <array>

namespace Doll {
namespace {

// Position is the enumerator's value, so a new kind needs its name at the same place and a higher
// count. Too many names fail to compile; too few leave empty ones at the end.
constexpr std::array<std::string_view, kHatKinds> kHatNames = {
    "Captain", "Hard", "Backward", "Plunger", "ToiletPaper", "MedicalMask", "Egg",
    "SkiGoggle", "XmasGift", "ReindeerHorn", "XmasHat", "Snowman", "Pine", "Nian"};
constexpr std::array<std::string_view, kBodyKinds> kBodyNames = {
    "Tracksuit", "Captain", "Mechanic", "Military", "Doctor", "BlackSuit", "WhiteSuit", "Santa", "Nian", "Poppy"};
constexpr std::array<std::string_view, kPetKinds> kPetNames = {"BrainSlug", "Crew", "CrewSanta", "Dog",
                                                               "ReinDeer",  "Robo", "StickMan",  "UFO"};

}  // namespace

bool IsValidHat(int value) { return (value >= 0 && value < kHatKinds) || value == 99; }
bool IsValidBody(int value) { return (value >= 0 && value < kBodyKinds) || value == 99; }
bool IsValidPet(int value) { return (value >= 0 && value < kPetKinds) || value == 99; }

int KindCount(SkinType type) {
    switch (type) {
        case SkinType::Hat: return kHatKinds;
        case SkinType::Body: return kBodyKinds;
        case SkinType::Pet: return kPetKinds;
    }
    // Reached only by a number cast to SkinType that names no type; the count of 0 then makes
    // SkinName return an empty name.
    return 0;
}

std::string_view SkinName(SkinType type, int index) {
    if (index < 0 || index >= KindCount(type)) return {};
    const auto i = static_cast<size_t>(index);
    switch (type) {
        case SkinType::Hat: return kHatNames[i];
        case SkinType::Body: return kBodyNames[i];
        case SkinType::Pet: return kPetNames[i];
    }
    return {};
}

}  // namespace Doll
