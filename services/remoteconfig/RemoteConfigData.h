#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/util/Json.h"
#include "services/remoteconfig/RemoteConfigEntry.h"

namespace Tamsort::RemoteConfig {

using RemoteValue = std::variant<bool, int, std::string>;

// The designer's list of remote parameters, and the current typed value of each.
struct RemoteConfigData {
    std::vector<RemoteConfigEntry> RemoteConfigList;
    std::map<std::string, RemoteValue, std::less<>> RemoteConfigDict;

    // Fills RemoteConfigDict anew from the defaults, in list order; a default that does not read as its type
    // gives its key no value.
    void SetDefaultValue();
    // The editor's check: empty when the list is valid, else the message for the first bad entry.
    std::string IsValidRemoteConfigList() const;

    // Reads the asset: {"RemoteConfigList": [{"key", "type": "BOOL"|"INT"|"STRING", "defaultValue",
    // "category"}...]}. Throws Platform::JsonFileError naming the file and the entry when it is malformed.
    static RemoteConfigData Load(const std::filesystem::path& file);
    // The same from the asset's JSON; `file` names it in errors.
    static RemoteConfigData Read(const Platform::Json& json, const std::string& file);
};

}  // namespace Tamsort::RemoteConfig
