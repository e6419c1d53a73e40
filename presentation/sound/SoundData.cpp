/*
 * Looks up a clip by its type's value; an index outside the list is logged, while an empty entry
 * within it is returned silently.
 */
#include "presentation/sound/SoundData.h"

#include "platform/util/Log.h"

namespace Doll {

Platform::AudioClipPtr SoundData::GetSound(SoundType soundType) const {
    const auto index = static_cast<int32_t>(soundType);
    if (index >= 0 && static_cast<size_t>(index) < soundCollection.size())
        return soundCollection[static_cast<size_t>(index)];
    Platform::Log::Error("SoundCollection does not have " + SoundTypeName(soundType));
    return nullptr;
}

}  // namespace Doll
