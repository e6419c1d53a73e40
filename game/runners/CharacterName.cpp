/*
 * Stores a runner's flag and name and places its tag. SetName writes the label and then shifts
 * parent sideways through ChangePos, which reads _teamType, so the team has to be set before the
 * name.
 */
#include "game/runners/CharacterName.h"

#include "platform/ui/WorldLabel.h"

namespace Doll {

void CharacterName::SetName(const std::string& _flag, const std::string& _name) {
    flag = _flag;
    name_ = _name;
    if (tx_name) tx_name->text = _name;
    ChangePos();
}

const std::string& CharacterName::GetName() const { return name_; }

void CharacterName::ChangeState(bool ison) {
    if (parent) parent->SetActive(ison);
}

bool CharacterName::IsShown() const { return parent && parent->activeSelf(); }

void CharacterName::ChangePos() {
    if (!parent) return;
    const auto n = static_cast<float>(name_.size());
    // Short names go back to zero, so a reused tag loses its old shift; an enemy name of size 10
    // gives -0.143.
    float x = 0.0f;
    if (_teamType == TeamType::Enemy && name_.size() >= 5)
        x = -0.0143f * n;
    else if (_teamType == TeamType::Player && name_.size() >= 4)
        x = -0.031f * n;
    Platform::Transform& t = parent->transform();
    const glm::vec3 p = t.localPosition();
    t.SetLocalPosition({x, p.y, p.z});
}

}  // namespace Doll
