/*
 * Turns the tuning asset into checked values and keeps one copy for the whole program. Load opens
 * the JSON and hands it to Read, which reports a bad field as it meets it. Shared and SetShared
 * work on the same slot, which stays empty until one of them fills it.
 */
#include "game/runners/RunnerTuning.h"

#include <memory>

#include "model/data/ContentReader.h"

namespace Doll {
namespace {

std::unique_ptr<RunnerTuning>& SharedSlot() {
    static std::unique_ptr<RunnerTuning> tuning;
    return tuning;
}

float Positive(const ContentReader& r, const std::string& field) {
    const float value = r.Float(field);
    // Negated so that NaN, for which every comparison is false, is refused along with zero and
    // negatives.
    if (!(value > 0.0f)) r.Fail(field, "must be above 0");
    return value;
}

}  // namespace

Platform::Color RunnerTuning::SuitColor(const std::string& materialId) const {
    auto it = suits.find(materialId);
    return it == suits.end() ? Platform::Colors::White : it->second;
}

RunnerTuning RunnerTuning::Read(const ContentReader& r) {
    RunnerTuning t;
    const ContentReader body = r.Object("body");
    t.body.mass = Positive(body, "mass");
    t.body.radius = Positive(body, "radius");
    t.body.height = Positive(body, "height");
    // The height includes both round caps of the capsule: a radius of 0.3 needs at least 0.6.
    if (t.body.height < 2.0f * t.body.radius) body.Fail("height", "must be at least twice the radius");
    t.body.footLift = body.Float("footLift");
    if (t.body.footLift < 0.0f) body.Fail("footLift", "must not be negative");
    t.body.triggerRadius = Positive(body, "triggerRadius");
    for (const ContentReader& suit : r.ObjectList("suits", /*nonEmpty=*/true)) t.suits[suit.String("id")] = suit.Color("color");
    t.freezeTint = r.Color("freezeTint");
    return t;
}

RunnerTuning RunnerTuning::Load() {
    Platform::Json storage;
    return Read(ContentReader::Open("runner_tuning.json", storage));
}

const RunnerTuning& RunnerTuning::Shared() {
    auto& slot = SharedSlot();
    if (!slot) slot = std::make_unique<RunnerTuning>(Load());
    return *slot;
}

// Destroys the previous tuning, so a reference got earlier from Shared must not be used after
// this.
void RunnerTuning::SetShared(RunnerTuning tuning) { SharedSlot() = std::make_unique<RunnerTuning>(std::move(tuning)); }

}  // namespace Doll
