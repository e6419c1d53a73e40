#pragma once

namespace Platform {
class GameObject;
class TemplateStore;
class Transform;
}  // namespace Platform

namespace Doll {

class PlayerFreeze;
class SkinPlayer;

// Registers the NPC, the two player models and the pets (RunnerTemplates names their paths).
void RegisterRunnerTemplates(Platform::TemplateStore& store);

// Builds the aura under the player's root, hidden until a freeze booster shows it.
PlayerFreeze* BuildFreezeAura(Platform::Transform& playerRoot);

// A stand-alone player model under `parent`, facing +z, that wears the player's hat and body whenever shown.
SkinPlayer* BuildSkinPlayerModel(Platform::Transform& parent);

}  // namespace Doll
