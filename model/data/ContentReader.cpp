/*
 * Reads typed fields out of JSON content files and turns every problem into a ContentError that
 * names the file and the field. Open loads a file and wraps its root; Object and ObjectList hand
 * out readers for nested objects, each carrying its path for messages. Typed getters go through
 * Field, which throws when the field is missing, then check the type before converting. Readers
 * point into the JSON without copying it, so the loaded document must outlive them all.
 */
#include "model/data/ContentReader.h"

#include <cstdio>

#include "platform/util/Paths.h"

namespace Doll {

using Platform::Json;

namespace {
constexpr const char* kOutOfRange = "is out of range (a whole number from -2147483648 to 2147483647)";
}  // namespace

ContentReader::ContentReader(std::string file, const Json& object, std::string path)
    : file_(std::move(file)), object_(&object), path_(std::move(path)) {
    // Uses the members because the parameters have already been moved from. An empty path means
    // the root.
    if (!object.is_object()) throw ContentError(file_ + ": " + (path_.empty() ? "the file" : path_) + " must be an object");
}

Json ContentReader::LoadAsset(const std::string& name) {
    try {
        return Platform::LoadJsonFile(Platform::Paths::AssetsDir() / "data" / name);
    } catch (const Platform::JsonFileError& e) {
        // Callers then have one exception type to catch for both unreadable files and bad fields.
        throw ContentError(e.what());
    }
}

ContentReader ContentReader::Open(const std::string& name, Json& storage) {
    // The caller owns the storage; it must stay alive and unchanged while this reader or any
    // reader made from it is in use.
    storage = LoadAsset(name);
    return ContentReader(name, storage);
}

std::string ContentReader::Where(const std::string& field) const {
    // With path "levels[2]" and field "gold", the message names 'levels[2].gold'.
    return file_ + ": field '" + (path_.empty() ? field : path_ + "." + field) + "'";
}

// Always throws, so code after a failed check never runs with the bad value.
void ContentReader::Fail(const std::string& field, const std::string& problem) const {
    throw ContentError(Where(field) + " " + problem);
}

// Asks without throwing, for optional fields. A field holding null still counts as present.
bool ContentReader::Has(const std::string& field) const { return object_->contains(field); }

const Json& ContentReader::Field(const std::string& field) const {
    auto it = object_->find(field);
    if (it == object_->end()) Fail(field, "is missing");
    return *it;
}

int ContentReader::Int(const std::string& field) const {
    const Json& v = Field(field);
    // A number written as 3.0 is stored as floating point and fails here.
    if (!v.is_number_integer()) Fail(field, "must be a whole number");
    // Must precede the conversion: 3000000000 is a whole number but does not fit an int.
    if (!Platform::IsInt32(v)) Fail(field, kOutOfRange);
    return v.get<int>();
}

float ContentReader::Float(const std::string& field) const {
    const Json& v = Field(field);
    if (!v.is_number()) Fail(field, "must be a number");
    return v.get<float>();
}

bool ContentReader::Bool(const std::string& field) const {
    const Json& v = Field(field);
    if (!v.is_boolean()) Fail(field, "must be true or false");
    return v.get<bool>();
}

std::string ContentReader::String(const std::string& field) const {
    const Json& v = Field(field);
    if (!v.is_string()) Fail(field, "must be text");
    return v.get<std::string>();
}

glm::vec4 ContentReader::Color(const std::string& field) const {
    const Json& v = Field(field);
    if (v.is_string()) {
        const std::string s = v.get<std::string>();
        unsigned r = 0, g = 0, b = 0, a = 255;
        // The length check keeps the six-digit pattern from accepting just the front of a longer
        // text. "#ff8000" gives 255, 128, 0 and leaves alpha at 255, so the result is about (1,
        // 0.502, 0, 1).
        const bool ok = (s.size() == 7 && std::sscanf(s.c_str(), "#%02x%02x%02x", &r, &g, &b) == 3) ||
                        (s.size() == 9 && std::sscanf(s.c_str(), "#%02x%02x%02x%02x", &r, &g, &b, &a) == 4);
        if (!ok) Fail(field, "must be a colour \"#rrggbb\" or \"#rrggbbaa\"");
        return glm::vec4(r, g, b, a) / 255.0f;
    }
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
        // Starting from 1 makes a list of three numbers opaque. List values are kept as written,
        // not divided by 255.
        glm::vec4 c(1.0f);
        for (size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number()) Fail(field, "must hold numbers");
            c[static_cast<int>(i)] = v[i].get<float>();
        }
        return c;
    }
    Fail(field, "must be a colour \"#rrggbb\" or [r, g, b, a]");
}

namespace {
// Shared by the list getters: each element passes the check before it is converted, and a failure
// names its position, counted from 0.
template <class T, class Check>
std::vector<T> ReadList(const ContentReader& r, const Json& v, const std::string& field, bool nonEmpty, Check check,
                        const char* kind) {
    if (!v.is_array()) r.Fail(field, std::string("must be a list of ") + kind);
    if (nonEmpty && v.empty()) r.Fail(field, "must not be empty");
    std::vector<T> out;
    out.reserve(v.size());
    for (size_t i = 0; i < v.size(); ++i) {
        if (!check(v[i])) r.Fail(field + "[" + std::to_string(i) + "]", std::string("must be ") + kind);
        out.push_back(v[i].template get<T>());
    }
    return out;
}
}  // namespace

std::vector<int> ContentReader::IntList(const std::string& field, bool nonEmpty) const {
    const Json& v = Field(field);
    // The range scan comes first because ReadList checks only the kind of number. Elements that
    // are not whole numbers, or a field that is no list, are left for ReadList to report.
    if (v.is_array())
        for (size_t i = 0; i < v.size(); ++i)
            if (v[i].is_number_integer() && !Platform::IsInt32(v[i]))
                Fail(field + "[" + std::to_string(i) + "]", kOutOfRange);
    return ReadList<int>(*this, v, field, nonEmpty, [](const Json& j) { return j.is_number_integer(); },
                         "whole numbers");
}

std::vector<float> ContentReader::FloatList(const std::string& field, bool nonEmpty) const {
    return ReadList<float>(*this, Field(field), field, nonEmpty, [](const Json& j) { return j.is_number(); }, "numbers");
}

std::vector<std::string> ContentReader::StringList(const std::string& field, bool nonEmpty) const {
    return ReadList<std::string>(*this, Field(field), field, nonEmpty, [](const Json& j) { return j.is_string(); },
                                 "text");
}

ContentReader ContentReader::Object(const std::string& field) const {
    const Json& v = Field(field);
    if (!v.is_object()) Fail(field, "must be an object");
    // The child points at the nested object inside the same document and extends the path.
    return ContentReader(file_, v, path_.empty() ? field : path_ + "." + field);
}

std::vector<ContentReader> ContentReader::ObjectList(const std::string& field, bool nonEmpty) const {
    const Json& v = Field(field);
    if (!v.is_array()) Fail(field, "must be a list of objects");
    if (nonEmpty && v.empty()) Fail(field, "must not be empty");
    std::vector<ContentReader> out;
    for (size_t i = 0; i < v.size(); ++i) {
        const std::string at = (path_.empty() ? field : path_ + "." + field) + "[" + std::to_string(i) + "]";
        // Thrown directly because the text already holds the full path; Fail would put the path in
        // front a second time.
        if (!v[i].is_object()) throw ContentError(file_ + ": field '" + at + "' must be an object");
        out.emplace_back(file_, v[i], at);
    }
    return out;
}

std::map<std::string, float> ContentReader::FloatMap(const std::string& field) const {
    const Json& v = Field(field);
    if (!v.is_object()) Fail(field, "must be an object of numbers");
    std::map<std::string, float> out;
    // Any key is accepted, and an empty object gives an empty map; checking the names is left to
    // the caller, as ReadIntelligenceTable does.
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (!it.value().is_number()) Fail(field + "." + it.key(), "must be a number");
        out[it.key()] = it.value().get<float>();
    }
    return out;
}

}  // namespace Doll
