/*
 * Shows a quarter of the secret, at most four characters: 86 characters show 4, 10 show 2.
 */
#include "platform/sdk/SdkSecret.h"

#include <algorithm>

namespace Platform {

std::string MaskSecret(std::string_view secret) {
    if (secret.empty()) return "(empty)";
    const std::size_t shown = std::min<std::size_t>(4, secret.size() / 4);
    return std::string(secret.substr(0, shown)) + "... (" + std::to_string(secret.size()) + " characters)";
}

}  // namespace Platform
