/*
 * Reads single values from the preferences store and logs those that cannot be used as saved.
 * ReadFlag, ReadChecked and ReadClamped all go through ReadInt, so a value of the wrong kind is
 * reported there before any range check.
 */
#include "model/profile/SavedValues.h"

#include <algorithm>
#include <cstdint>
#include <variant>

#include "platform/prefs/PlayerPrefs.h"
#include "platform/util/Log.h"

namespace Doll::SavedValues {
namespace {

using Platform::PlayerPrefs;

// Only logs; the value itself comes from the getter called afterwards. A missing key is normal, as
// on a first start, and gives no warning.
template <class Kind>
void WarnOfOtherKind(const std::string& key, const char* kindName, const std::string& fallback) {
    const Platform::PrefsValue* saved = PlayerPrefs::Value(key);
    if (!saved || std::holds_alternative<Kind>(*saved)) return;
    Platform::Log::Warning("Saved \"" + key + "\" is not " + kindName + "; using " + fallback);
}

}  // namespace

int ReadInt(const std::string& key, int fallback) {
    WarnOfOtherKind<std::int32_t>(key, "a whole number", std::to_string(fallback));
    return PlayerPrefs::GetInt(key, fallback);
}

std::string ReadString(const std::string& key, const char* fallback) {
    WarnOfOtherKind<std::string>(key, "text", std::string("\"") + fallback + "\"");
    return PlayerPrefs::GetString(key, fallback);
}

bool ReadFlag(const std::string& key, bool fallback) { return ReadInt(key, fallback ? 1 : 0) != 0; }

int ReadChecked(const std::string& key, int fallback, const std::function<bool(int)>& valid) {
    const int value = ReadInt(key, fallback);
    // The fallback of a missing key passes through this check as well; one that `valid` rejects is
    // logged and still returned.
    if (valid(value)) return value;
    Platform::Log::Warning("Saved \"" + key + "\" = " + std::to_string(value) + " is out of range; using " +
                           std::to_string(fallback));
    return fallback;
}

int ReadClamped(const std::string& key, int fallback, int least, int most) {
    const int value = ReadInt(key, fallback);
    // Needs least <= most, as std::clamp does. With bounds 0 and 100, -5 gives 0 and 250 gives
    // 100.
    const int kept = std::clamp(value, least, most);
    if (kept != value)
        Platform::Log::Warning("Saved \"" + key + "\" = " + std::to_string(value) + " is out of range; using " +
                               std::to_string(kept));
    return kept;
}

}  // namespace Doll::SavedValues
