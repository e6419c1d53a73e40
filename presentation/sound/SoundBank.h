#pragma once
#include "presentation/sound/SoundData.h"

namespace Doll::SoundBank {

// The game's effects and music, made by the synthesizer. Each clip is synthesized when it is first loaded,
// so start-up pays for none of them and a run that never hears one never makes it.
const SoundData& Effects();
const SoundData& Music();

}  // namespace Doll::SoundBank
