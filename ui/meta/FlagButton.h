#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Platform {
class UiImage;
}

namespace Doll {

class RenameUI;

// One selectable flag of the rename screen's grid.
class FlagButton : public Platform::Component {
public:
    int flagIndex = 0;
    Platform::ObjRef<Platform::UiImage> flagSprite;
    bool isUse = false;
    Platform::ObjRef<Platform::GameObject> cover;  // the selection frame
    Platform::ObjRef<RenameUI> owner;

    // `flag` is the picture id of the flag.
    void SetInfo(int index, bool use, const std::string& flag);
    // Makes this the only selected flag and the screen's choice.
    void OnClick();
    void SetUse(bool use);
};

}  // namespace Doll
