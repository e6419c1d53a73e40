#pragma once
#include <optional>

#include "app/Autoplay.h"
#include "app/ScreenStage.h"
#include "platform/sdk/SdkSettings.h"

namespace Platform {
class Engine;
}

namespace Doll {

// What the program's systems are made with.
struct SystemsSetup {
    bool audible = false;  // sound through the device; otherwise silence
    Platform::SdkSettings sdk;
    std::optional<Autoplay::Settings> bot;     // the bot plays
    std::optional<ScreenStage::Screen> screen;  // the game is driven to this screen
};

// Adds every system of the program to a new engine, in the order the loop calls them at each of its hooks.
void AddEngineSystems(Platform::Engine& engine, SystemsSetup setup);

}  // namespace Doll
