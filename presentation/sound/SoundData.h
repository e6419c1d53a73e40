#pragma once
#include <vector>

#include "model/data/SoundType.h"
#include "platform/audio/AudioClip.h"

namespace Doll {

// Clips by sound identifier: entry i is the clip of the SoundType of value i (none where a collection has no
// clip for it, as the effects have no music).
struct SoundData {
    std::vector<Platform::AudioClipPtr> soundCollection;

    // The clip, or none (logged when the identifier is past the list).
    Platform::AudioClipPtr GetSound(SoundType soundType) const;
};

}  // namespace Doll
