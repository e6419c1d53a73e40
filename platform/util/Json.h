#pragma once
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Platform {

using Json = nlohmann::json;

// A data file that is missing or malformed; the message names the file.
class JsonFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses text that may carry // and /* */ comments; nullopt when malformed.
std::optional<Json> TryParseJson(std::string_view text);

// Parses the text of a data file (comments allowed); throws JsonFileError naming `source` when malformed.
Json ParseJsonText(std::string_view text, const std::string& source);

// Reads a data file (comments allowed); throws JsonFileError naming the file on any failure.
Json LoadJsonFile(const std::filesystem::path& file);

// A whole number that a 32-bit signed integer holds (the parser keeps larger ones, signed or unsigned).
bool IsInt32(const Json& value);

}  // namespace Platform
