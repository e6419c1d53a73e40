#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/render/Texture.h"

namespace Doll {

// The screens' icons, each drawn in code the first time it is asked for.
enum class Icon : uint8_t {
    Play, Shirt, Hat, Paw, Gift, Target, Wheel, Dice, Trophy, Video, Heart, Retry, Skull, Saw, Laser, DollEye,
    Fall, Star, Burst, Lock, Close, Hand, Person, Crown, Check, Flag, Gear, Speaker, Note, Vibrate
};
// The number of icons: one past the last above.
inline constexpr size_t kIconCount = static_cast<size_t>(Icon::Vibrate) + 1;

Platform::TexturePtr IconTexture(Icon icon);

}  // namespace Doll
