#pragma once

namespace Tamsort::Core::Runtime {

enum class DeviceType { Phone = 0, Tablet = 1 };

class DeviceUtils {
public:
    // Tablet for a screen diagonal over 6.5 inches with sides in a ratio under 1.6; Phone otherwise, and when
    // the screen's size or dots per inch are unknown (0).
    static DeviceType GetDeviceType(int width, int height, float dpi);
};

}  // namespace Tamsort::Core::Runtime
