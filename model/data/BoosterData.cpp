/*
 * Loads the booster tuning and keeps the set of chosen boosters beside it in one shared object.
 * Read checks each number through Positive, Load feeds it the asset file, and Shared keeps the
 * result for the whole run of the game. Resetting empties only the chosen set, so the tuning stays
 * loaded.
 */
#include "model/data/BoosterData.h"

#include "model/data/ContentReader.h"

namespace Doll {
namespace {

float Positive(const ContentReader& r, const std::string& field) {
    const float value = r.Float(field);
    // Tested after the conversion to float, so a tiny value such as 1e-50, which rounds to 0,
    // fails too.
    if (!(value > 0.0f)) r.Fail(field, "must be above 0");
    return value;
}

}  // namespace

void BoosterData::Addbooster(BoosterType type) { booster[type] = true; }

bool BoosterData::CheckBooster(BoosterType type) const { return booster.contains(type); }

void BoosterData::ResetBooster() { booster.clear(); }

BoosterData BoosterData::Read(const ContentReader& r) {
    BoosterData d;
    d.basePushRange = Positive(r, "basePushRange");
    d.boostPushRange = Positive(r, "boostPushRange");
    d.boostSpeed = Positive(r, "boostSpeed");
    d.baseForce = Positive(r, "baseForce");
    d.boostForce = Positive(r, "boostForce");
    d.boostFreezeRange = Positive(r, "boostFreezeRange");
    d.speedDownEnemyFreeze = Positive(r, "speedDownEnemyFreeze");  // a divisor
    return d;
}

BoosterData BoosterData::Load() {
    Platform::Json storage;
    return Read(ContentReader::Open("booster_data.json", storage));
}

BoosterData& BoosterData::Shared() {
    // If Load throws, the static stays uninitialised and the next call reads the file again.
    static BoosterData data = Load();
    return data;
}

const char* BoosterName(BoosterType type) {
    switch (type) {
        case BoosterType::SpeedRun: return "SpeedRun";
        case BoosterType::Push: return "Push";
        case BoosterType::FreezeEnemy: return "FreezeEnemy";
        case BoosterType::FreeGold: return "FreeGold";
        case BoosterType::PushHarder: return "PushHarder";
        case BoosterType::NumberOfType: return "NumberOfType";
        case BoosterType::None: return "None";
    }
    // Reached only by a number that matches no enumerator, such as 7.
    return "None";
}

}  // namespace Doll
