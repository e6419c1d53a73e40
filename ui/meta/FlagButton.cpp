/*
 * Draws one flag with its selection frame, and on a click makes itself the chosen one and reports
 * its index to the owning screen.
 */
#include "ui/meta/FlagButton.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/UiImage.h"
#include "ui/framework/Pictures.h"
#include "ui/framework/Shown.h"
#include "ui/meta/RenameUI.h"

namespace Doll {

void FlagButton::SetInfo(int index, bool use, const std::string& flag) {
    SetUse(use);
    flagIndex = index;
    if (Platform::UiImage* image = flagSprite.Get()) image->texture = PictureTexture(flag);
}

void FlagButton::SetUse(bool use) {
    isUse = use;
    SetShown(cover, use);
}

void FlagButton::OnClick() {
    RenameUI* screen = owner.Get();
    if (!screen) return;
    // The reset runs first, so this button's own mark is set last.
    screen->ResetButton();
    SetUse(true);
    screen->SetFlag(flagIndex);
}

}  // namespace Doll
