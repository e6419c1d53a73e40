#pragma once

namespace Doll {

// The player's settings: sound effects, music and vibration on or off. Saved with the profile, and at once
// when the player changes one.
class SettingsProfile {
public:
    bool isSoundOn = true;
    bool isMusicOn = true;
    bool isVibrationOn = false;

    // A switch that is missing or not 0 or 1 falls back to its default.
    void Load();
    // Writes the switches; the profile's save flushes them.
    void Save() const;
};

}  // namespace Doll
