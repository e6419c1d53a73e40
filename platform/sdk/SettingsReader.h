#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/util/Json.h"
#include "platform/util/Log.h"

namespace Platform {

// Reads the members of one object of a settings file into fields that keep their defaults when a member is
// absent. A member with the wrong kind of value is logged by its path (the prefix given, then the names of
// the objects leading to it) and leaves its field alone.
class SettingsReader {
public:
    SettingsReader(const Json& object, std::string path) : object_(object), path_(std::move(path)) {}

    SettingsReader Child(const char* name) const {
        static const Json kEmpty = Json::object();
        const Json* child = Find(name, &Json::is_object, "an object");
        return SettingsReader(child ? *child : kEmpty, path_ + name + ".");
    }
    void Read(const char* name, bool& out) const {
        if (const Json* v = Find(name, &Json::is_boolean, "true or false")) out = v->get<bool>();
    }
    void Read(const char* name, double& out) const {
        if (const Json* v = Find(name, &Json::is_number, "a number")) out = v->get<double>();
    }
    void Read(const char* name, float& out) const {
        if (const Json* v = Find(name, &Json::is_number, "a number")) out = v->get<float>();
    }
    void Read(const char* name, std::string& out) const {
        if (const Json* v = Find(name, &Json::is_string, "a string")) out = v->get<std::string>();
    }
    void Read(const char* name, std::optional<std::string>& out) const {
        if (const Json* v = Find(name, &Json::is_string, "a string")) out = v->get<std::string>();
    }
    void Read(const char* name, std::filesystem::path& out) const {
        if (const Json* v = Find(name, &Json::is_string, "a string")) out = v->get<std::string>();
    }
    // A value named by one of a few words.
    template <class T, class Parse>
    void ReadWord(const char* name, T& out, Parse parse) const {
        const Json* v = Find(name, &Json::is_string, "a string");
        if (!v) return;
        if (auto parsed = parse(v->get<std::string>())) out = *parsed;
        else Bad(name, "a known name");
    }
    template <class T, class Parse>
    void ReadWords(const char* name, std::vector<T>& out, Parse parse) const {
        const Json* v = Find(name, &Json::is_array, "a list");
        if (!v) return;
        std::vector<T> words;
        for (const Json& item : *v) {
            auto parsed = item.is_string() ? parse(item.get<std::string>()) : std::nullopt;
            if (!parsed) return Bad(name, "a list of known names");
            words.push_back(*parsed);
        }
        out = std::move(words);
    }

private:
    const Json* Find(const char* name, bool (Json::*is)() const noexcept, const char* expected) const {
        const auto found = object_.find(name);
        if (found == object_.end()) return nullptr;
        if (((*found).*is)()) return &*found;
        Bad(name, expected);
        return nullptr;
    }
    void Bad(const char* name, const char* expected) const {
        Log::Warning(path_ + name + " must be " + expected + "; the default is kept");
    }

    const Json& object_;
    std::string path_;
};

}  // namespace Platform
