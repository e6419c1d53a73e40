#pragma once
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/util/Json.h"

namespace Doll {

// A content fault in a data asset: a build fault, not player data. The message names the file and field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the fields of one JSON object of a data asset, naming file and field in every error.
class ContentReader {
public:
    ContentReader(std::string file, const Platform::Json& object, std::string path = "");

    // Loads assets/data/<name>; throws ContentError naming the file when missing or malformed.
    static Platform::Json LoadAsset(const std::string& name);
    static ContentReader Open(const std::string& name, Platform::Json& storage);

    const std::string& file() const { return file_; }
    bool Has(const std::string& field) const;

    int Int(const std::string& field) const;
    float Float(const std::string& field) const;
    bool Bool(const std::string& field) const;
    std::string String(const std::string& field) const;
    // "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1.
    glm::vec4 Color(const std::string& field) const;
    std::vector<int> IntList(const std::string& field, bool nonEmpty = false) const;
    std::vector<float> FloatList(const std::string& field, bool nonEmpty = false) const;
    std::vector<std::string> StringList(const std::string& field, bool nonEmpty = false) const;
    ContentReader Object(const std::string& field) const;
    // The objects of a list field, each with its index in error messages.
    std::vector<ContentReader> ObjectList(const std::string& field, bool nonEmpty = false) const;
    // An object whose keys are the names of an enumeration's values, each mapped to a number.
    std::map<std::string, float> FloatMap(const std::string& field) const;

    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const;

private:
    const Platform::Json& Field(const std::string& field) const;
    std::string Where(const std::string& field) const;

    std::string file_;
    const Platform::Json* object_;
    std::string path_;
};

}  // namespace Doll
