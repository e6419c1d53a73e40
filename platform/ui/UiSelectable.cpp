/*
 * Decides whether an element takes input, and picks its tint from that.
 */
#include "platform/ui/UiSelectable.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/UiPanel.h"

namespace Platform {

bool UiSelectable::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    // The walk starts at the element itself, so a panel on the same object counts too.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (const UiPanel* panel = t->gameObject()->GetComponent<UiPanel>(); panel && !panel->acceptsInput()) return false;
    return true;
}

Color UiSelectable::StateTint() const {
    if (!IsInteractable()) return {0.62f, 0.62f, 0.66f, 0.85f};
    if (pressed_) return {0.82f, 0.82f, 0.82f, 1.0f};
    return Colors::White;
}

}  // namespace Platform
