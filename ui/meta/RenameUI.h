#pragma once
#include <vector>

#include "platform/scene/ObjRef.h"
#include "ui/framework/BaseUI.h"

namespace Platform {
class Transform;
class UiImage;
class UiTextInput;
}  // namespace Platform

namespace Doll {

class FlagButton;

// Asks a new player for a display name and a country flag before the first home screen.
class RenameUI : public BaseUI {
public:
    Platform::ObjRef<Platform::UiImage> mainFlag;
    Platform::ObjRef<Platform::UiTextInput> nameField;
    Platform::ObjRef<Platform::GameObject> flagContent;
    int flagIndex = 0;
    std::vector<Platform::ObjRef<FlagButton>> flagButtons;

    static RenameUI* Create(Platform::Transform& parent);

    // Once, when the screen is made: the flag grid with the first flag chosen, and the default name.
    void SetInfo();
    void LoadData();
    void SetFlag(int index);
    void ResetButton();
    // The confirm button: a usable name and the flag go to the profile and are saved; then the home screen.
    void Done();
};

}  // namespace Doll
