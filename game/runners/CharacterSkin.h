#pragma once
#include <vector>

#include "model/data/RunnerKinds.h"
#include "model/data/SkinKinds.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Platform {
class MeshRenderer;
}

namespace Doll {

// The hat and body a runner model wears. Hats and body extras are objects shown by kind (an empty entry is a
// kind without one); the body renderers take the colour of the body's material.
class CharacterSkin : public Platform::Component {
public:
    std::vector<Platform::ObjRef<Platform::GameObject>> hat;         // by HatType
    std::vector<Platform::ObjRef<Platform::GameObject>> hatextend;   // by HatType
    std::vector<Platform::ObjRef<Platform::GameObject>> bodyextend;  // by BodyType
    std::vector<Platform::ObjRef<Platform::MeshRenderer>> bodyup;
    std::vector<Platform::ObjRef<Platform::MeshRenderer>> bodydown;
    Platform::ObjRef<Platform::MeshRenderer> hair;

    // NPCs wear the NPC suit and never hair; the player wears the body's suit, and hair when hatless.
    void SetInfo(TeamType team, HatType h, BodyType b);
    void ChangeHat(HatType h);
    void ChangeBody(BodyType b);

private:
    void ShowHat(HatType h);
    void ShowBodyExtra(BodyType b);
    void PaintBody(const std::string& materialId);
};

// The stand-alone player model of the reward screens: dressed as the player whenever it is shown.
class SkinPlayer : public CharacterSkin {
public:
    void OnEnable() override;
};

}  // namespace Doll
