/*
 * Runs the listeners synchronously, so they have finished when Click returns true.
 */
#include "platform/ui/UiButton.h"

namespace Platform {

bool UiButton::Click() {
    if (!IsInteractable()) return false;
    onClick.Invoke();
    return true;
}

}  // namespace Platform
