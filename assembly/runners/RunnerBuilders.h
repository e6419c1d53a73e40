#pragma once

namespace Platform {
class TemplateStore;
class Transform;
}  // namespace Platform

namespace Doll {

class PlayerFreeze;

// Registers the NPC, the two player models and the pets (RunnerTemplates names their paths).
void RegisterRunnerTemplates(Platform::TemplateStore& store);

// Builds the aura under the player's root, hidden until a freeze booster shows it.
PlayerFreeze* BuildFreezeAura(Platform::Transform& playerRoot);

}  // namespace Doll
