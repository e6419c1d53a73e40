// A data asset's text read by every asset reader: a faulty asset is refused with an error naming the file
// (ContentError, or JsonFileError for the remote parameter list), never a crash or another exception.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/flow/ModuleCollection.h"
#include "game/runners/RunnerTuning.h"
#include "model/data/BoosterData.h"
#include "model/data/ColorDatabase.h"
#include "model/data/ContentReader.h"
#include "model/data/GoldRewardData.h"
#include "model/data/NameData.h"
#include "model/data/RawLevelNPCData.h"
#include "model/data/SpriteCollection.h"
#include "platform/util/Json.h"
#include "services/remoteconfig/RemoteConfigData.h"

namespace {

constexpr const char* kFile = "fuzz.json";

template <class Asset>
void ReadAs(const Platform::Json& json) {
    try {
        (void)Asset::Read(Doll::ContentReader(kFile, json));
    } catch (const Doll::ContentError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Platform::Json json;
    try {
        json = Platform::ParseJsonText(std::string_view(reinterpret_cast<const char*>(data), size), kFile);
    } catch (const Platform::JsonFileError&) {
        return 0;
    }
    ReadAs<Doll::ColorDatabase>(json);
    ReadAs<Doll::GoldRewardData>(json);
    ReadAs<Doll::NameData>(json);
    ReadAs<Doll::RawLevelNPCData>(json);
    ReadAs<Doll::SpriteCollection>(json);
    ReadAs<Doll::ModuleCollection>(json);
    ReadAs<Doll::RunnerTuning>(json);
    ReadAs<Doll::BoosterData>(json);
    try {
        (void)Tamsort::RemoteConfig::RemoteConfigData::Read(json, kFile);
    } catch (const Platform::JsonFileError&) {
    }
    return 0;
}
