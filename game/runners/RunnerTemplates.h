#pragma once

namespace Platform {
class TemplateStore;
}

namespace Doll {

// Template paths of the runners.
struct RunnerTemplates {
    static constexpr const char* NPC = "Runners/NPC";
    static constexpr const char* PlayerImposter = "Runners/PlayerImposter";
    static constexpr const char* PlayerPoppy = "Runners/PlayerPoppy";
    // Pets by PetType value: "Runners/Pet0" ... "Runners/Pet7".
    static constexpr const char* PetPrefix = "Runners/Pet";
};

// Registers the NPC, the two player models and the pets.
void RegisterRunnerTemplates(Platform::TemplateStore& store);

}  // namespace Doll
