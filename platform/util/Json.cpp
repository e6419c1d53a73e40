#include "platform/util/Json.h"

#include <fstream>
#include <sstream>

namespace Platform {

std::optional<Json> TryParseJson(std::string_view text) {
    Json value = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

Json LoadJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw JsonFileError(file.string() + ": cannot open file");
    std::stringstream buffer;
    buffer << in.rdbuf();
    try {
        return Json::parse(buffer.str(), nullptr, true, /*ignore_comments=*/true);
    } catch (const Json::parse_error& e) {
        throw JsonFileError(file.string() + ": " + e.what());
    }
}

}  // namespace Platform
