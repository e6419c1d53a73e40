#pragma once
#include <string>

#include "model/data/RunnerKinds.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Platform {
class WorldLabel;
}

namespace Doll {

// The name tag above a runner: a flag and a name. Hiding `parent` hides the tag.
class CharacterName : public Platform::Component {
public:
    TeamType _teamType = TeamType::Enemy;
    Platform::ObjRef<Platform::GameObject> parent;
    std::string flag;  // picture id of the flag (SpriteCollection)
    Platform::ObjRef<Platform::WorldLabel> tx_name;

    void SetName(const std::string& _flag, const std::string& _name);
    const std::string& GetName() const;
    const std::string& GetFlag() const { return flag; }
    void ChangeState(bool ison);
    bool IsShown() const;

private:
    // Long names are shifted left so the tag looks centred over the runner.
    void ChangePos();
    std::string name_;
};

}  // namespace Doll
