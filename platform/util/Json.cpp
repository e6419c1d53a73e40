/*
 * Parses JSON with two styles of failure, an empty optional or a JsonFileError; loading from disk
 * builds on the throwing one.
 */
#include "platform/util/Json.h"

#include <cstdint>
#include <fstream>
#include <sstream>

namespace Platform {

std::optional<Json> TryParseJson(std::string_view text) {
    Json value = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    // A failed parse gives a discarded value, which differs from JSON null, so the text "null"
    // still counts as valid.
    if (value.is_discarded()) return std::nullopt;
    return value;
}

Json ParseJsonText(std::string_view text, const std::string& source) {
    try {
        return Json::parse(text.begin(), text.end(), nullptr, true, /*ignore_comments=*/true);
    } catch (const Json::exception& e) {  // a syntax error, or a number beyond a double (out_of_range)
        throw JsonFileError(source + ": " + e.what());
    }
}

Json LoadJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw JsonFileError(file.string() + ": cannot open file");
    std::stringstream buffer;
    buffer << in.rdbuf();
    return ParseJsonText(buffer.str(), file.string());
}

bool IsInt32(const Json& value) {
    // Unsigned values go first because is_number_integer accepts them too: 18446744073709551615
    // read as int64_t would become -1 and pass.
    if (value.is_number_unsigned()) return value.get<uint64_t>() <= static_cast<uint64_t>(INT32_MAX);
    if (!value.is_number_integer()) return false;
    const auto n = value.get<int64_t>();
    return n >= INT32_MIN && n <= INT32_MAX;
}

}  // namespace Platform
