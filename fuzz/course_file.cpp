// A designed level's or course module's text: a faulty file is refused with a ContentError naming it, never a
// crash or another exception.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "game/course/CourseFile.h"
#include "game/course/PieceKit.h"
#include "model/data/ContentReader.h"
#include "platform/util/Json.h"
#include "platform/util/Paths.h"

namespace {

// Reading a course only asks whether a piece kind is known, so the kinds the shipped courses use stand in
// for the game's registry, which would bring the whole game into this target; nothing is ever built.
void RegisterShippedKinds(Doll::PieceKit& kit) {
    for (const auto& entry : std::filesystem::directory_iterator(Platform::Paths::AssetsDir() / "levels")) {
        const Platform::Json course = Platform::LoadJsonFile(entry.path());
        for (const Platform::Json& piece : course.at("pieces")) kit.Register(piece.at("kind"), {});
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = (RegisterShippedKinds(Doll::PieceKit::Shared()), true);
    (void)registered;
    constexpr const char* kFile = "levels/Fuzz.json";
    Platform::Json json;
    try {
        json = Platform::ParseJsonText(std::string_view(reinterpret_cast<const char*>(data), size), kFile);
    } catch (const Platform::JsonFileError&) {
        return 0;
    }
    try {
        (void)Doll::CourseFile::Read("Levels/Fuzz", kFile, json);
    } catch (const Doll::ContentError&) {
    }
    return 0;
}
