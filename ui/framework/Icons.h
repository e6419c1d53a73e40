#pragma once
#include <cstdint>

#include "platform/render/Texture.h"

namespace Doll {

// The screens' icons, each drawn in code the first time it is asked for.
enum class Icon : uint8_t {
    Play, Shirt, Hat, Paw, Gift, Target, Wheel, Dice, Trophy, Video, Heart, Retry, Skull, Saw, Laser, DollEye,
    Fall, Star, Burst, Lock, Close, Hand, Person, Crown, Check, Flag
};

Platform::TexturePtr IconTexture(Icon icon);

}  // namespace Doll
