#pragma once
#include <string>

#include "platform/scene/ObjRef.h"
#include "ui/framework/BaseUI.h"
#include "ui/framework/Icons.h"

namespace Platform {
class Transform;
}

namespace Doll {

// The panel a home button opens while its feature has not joined the game yet: the feature's name and icon,
// "COMING SOON", and a close button back to the home screen.
class ComingSoonCanvas : public BaseUI {
public:
    // Whether closing it may be followed by an interstitial, as closing the real feature's panel is.
    bool interOnClose = false;

    static ComingSoonCanvas* Create(Platform::Transform& parent, std::string name, std::string title, Icon icon,
                                    bool interOnClose);

    // Hides the home screen and shows this one.
    void Open();
    // Back to the home screen.
    void BtnClose();
};

}  // namespace Doll
