/*
 * Turns the parameter asset into a checked list of entries and fills the typed dictionary from
 * their defaults. Load parses the file and hands the JSON to Read, which builds the entries in
 * list order, throws on the first malformed one and runs IsValidRemoteConfigList before returning.
 * Read leaves RemoteConfigDict empty, so SetDefaultValue has to run before a lookup by key can
 * find anything. The check and the filling use the same parsers, so a list that passes gets a
 * value for every key.
 */
#include "services/remoteconfig/RemoteConfigData.h"

#include "platform/util/Json.h"

namespace Tamsort::RemoteConfig {
namespace {

// The match is exact, so "bool" is refused. A missing type arrives as an empty Json, equals none
// of the three words and ends in the same error.
RemoteConfigType ParseType(const Platform::Json& type, const std::string& where) {
    if (type == "BOOL") return RemoteConfigType::BOOL;
    if (type == "INT") return RemoteConfigType::INT;
    if (type == "STRING") return RemoteConfigType::STRING;
    throw Platform::JsonFileError(where + ".type must be \"BOOL\", \"INT\" or \"STRING\"");
}

// An optional field that is absent gives empty text, but one that is present with another JSON
// type throws even when it is optional.
std::string Text(const Platform::Json& entry, const char* field, const std::string& where, bool required) {
    const auto found = entry.find(field);
    if (found == entry.end()) {
        if (required) throw Platform::JsonFileError(where + "." + field + " is missing");
        return {};
    }
    if (!found->is_string()) throw Platform::JsonFileError(where + "." + field + " must be a string");
    return found->get<std::string>();
}

}  // namespace

void RemoteConfigData::SetDefaultValue() {
    // Emptied first, so a key whose default no longer parses cannot keep a value from an earlier
    // call.
    RemoteConfigDict.clear();
    for (RemoteConfigEntry& entry : RemoteConfigList) {
        switch (entry.type) {
            case RemoteConfigType::BOOL:
                if (const auto v = ParseBoolDefault(entry.defaultValue)) {
                    entry.SetValue(*v);
                    RemoteConfigDict.insert_or_assign(entry.key, *v);
                }
                break;
            case RemoteConfigType::INT:
                if (const auto v = ParseIntDefault(entry.defaultValue)) {
                    entry.SetValue(*v);
                    RemoteConfigDict.insert_or_assign(entry.key, *v);
                }
                break;
            case RemoteConfigType::STRING: {
                // Strings are stored without their outer blanks: "  hi " becomes "hi". The entry
                // takes its copy before the text is moved into the dictionary.
                std::string trimmed(TrimText(entry.defaultValue));
                entry.SetValue(trimmed);
                RemoteConfigDict.insert_or_assign(entry.key, std::move(trimmed));
                break;
            }
        }
    }
}

std::string RemoteConfigData::IsValidRemoteConfigList() const {
    for (std::size_t i = 0; i < RemoteConfigList.size(); ++i) {
        const RemoteConfigEntry& entry = RemoteConfigList[i];
        // This also refuses a STRING default made only of blanks, which IsValidDefaultValue would
        // accept. The index in the message counts from 0.
        if (TrimText(entry.key).empty() || TrimText(entry.defaultValue).empty())
            return "element " + std::to_string(i) + " : name or default value MUST NOT EMPTY";
        if (!entry.IsValidDefaultValue()) return "element " + std::to_string(i) + " : default value IS INVALID";
    }
    return {};
}

RemoteConfigData RemoteConfigData::Load(const std::filesystem::path& file) {
    return Read(Platform::LoadJsonFile(file), file.string());
}

RemoteConfigData RemoteConfigData::Read(const Platform::Json& json, const std::string& file) {
    const auto list = json.is_object() ? json.find("RemoteConfigList") : json.end();
    // The tests run left to right, so list is dereferenced only once it is known to point at a
    // member.
    if (!json.is_object() || list == json.end() || !list->is_array())
        throw Platform::JsonFileError(file + ": RemoteConfigList must be a list");
    RemoteConfigData data;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Platform::Json& item = (*list)[i];
        const std::string where = file + ": RemoteConfigList[" + std::to_string(i) + "]";
        if (!item.is_object()) throw Platform::JsonFileError(where + " must be an object");
        RemoteConfigEntry entry;
        entry.key = Text(item, "key", where, true);
        entry.type = ParseType(item.contains("type") ? item["type"] : Platform::Json(), where);
        entry.defaultValue = Text(item, "defaultValue", where, true);
        entry.category = Text(item, "category", where, false);
        // Keys are compared exactly, so "level" and "Level" may stand side by side. Without this
        // check the later of two equal keys would silently replace the earlier one in the
        // dictionary.
        for (const RemoteConfigEntry& earlier : data.RemoteConfigList)
            if (earlier.key == entry.key) throw Platform::JsonFileError(where + ": key \"" + entry.key + "\" is listed twice");
        data.RemoteConfigList.push_back(std::move(entry));
    }
    // Runs after the whole list has been read, so a wrong shape in a late entry is reported before
    // an empty default in an early one.
    if (const std::string problem = data.IsValidRemoteConfigList(); !problem.empty())
        throw Platform::JsonFileError(file + ": RemoteConfigList " + problem);
    return data;
}

}  // namespace Tamsort::RemoteConfig
