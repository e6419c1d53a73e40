/*
 * Tells a tablet from a phone by physical size and shape, worked out from pixels and density.
 */
#include "core/utils/DeviceUtils.h"

#include <algorithm>
#include <cmath>

namespace Tamsort::Core::Runtime {

DeviceType DeviceUtils::GetDeviceType(int width, int height, float dpi) {
    if (dpi <= 0.0f || width <= 0 || height <= 0) return DeviceType::Phone;
    const float inchesWide = static_cast<float>(width) / dpi;
    const float inchesHigh = static_cast<float>(height) / dpi;
    const float diagonal = std::sqrt(inchesWide * inchesWide + inchesHigh * inchesHigh);
    const float ratio = static_cast<float>(std::max(width, height)) / static_cast<float>(std::min(width, height));
    // 2048 x 1536 at 264 dpi gives about 9.7 inches and a ratio of 1.33: Tablet.
    return diagonal > 6.5f && ratio < 1.6f ? DeviceType::Tablet : DeviceType::Phone;
}

}  // namespace Tamsort::Core::Runtime
