#pragma once

namespace Doll {

// Template paths of the runners (registered by RegisterRunnerTemplates, assembly/runners/RunnerBuilders.h).
struct RunnerTemplates {
    static constexpr const char* NPC = "Runners/NPC";
    static constexpr const char* PlayerImposter = "Runners/PlayerImposter";
    static constexpr const char* PlayerPoppy = "Runners/PlayerPoppy";
    // Pets by PetType value: "Runners/Pet0" ... "Runners/Pet7".
    static constexpr const char* PetPrefix = "Runners/Pet";
    // The skin shop's turning runner with every hat, body and pet, and the camera that pictures it.
    static constexpr const char* SkinPreview = "Runners/SkinPreview";
};

}  // namespace Doll
