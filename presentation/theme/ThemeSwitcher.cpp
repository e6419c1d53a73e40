#include "presentation/theme/ThemeSwitcher.h"

#include "core/events/EventManager.h"

namespace Doll {

void ThemeSwitcher::Awake() {
    Tamsort::Core::Runtime::EventManager::Instance().AddListener<ThemeEvent, ThemeSwitcher>(this, &ThemeSwitcher::OnTheme);
}

void ThemeSwitcher::OnDestroy() {
    Tamsort::Core::Runtime::EventManager::Instance().RemoveListener<ThemeEvent, ThemeSwitcher>(this,
                                                                                            &ThemeSwitcher::OnTheme);
}

}  // namespace Doll
