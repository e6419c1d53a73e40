#pragma once
#include <string_view>

namespace Doll {

// What the smashing-hammer stage shows in 3D, done by its art: the character swinging the hammer, the
// strength tester's puck, its gauge and lamps. The rules say what happens; the view plays it.
class HammerStageView {
public:
    virtual ~HammerStageView() = default;

    // The stage as it opens: lamps off, gauge empty, the character idle with the hammer.
    virtual void ResetStage() = 0;
    virtual void PlayCharacter(std::string_view state) = 0;
    virtual void PlayMachine(std::string_view state) = 0;
    // Seconds of the character's clip of that name; 0 for none.
    virtual float ClipLength(std::string_view clip) const = 0;
    // Gauge segment `index` grows to `height` (0..1 of the column), with its burst of sparks.
    virtual void FillGauge(int index, float height) = 0;
    // Lamps up to and including `index` lit.
    virtual void LightLamps(int index) = 0;
    // The stage closes: the sparks stop.
    virtual void StopEffects() = 0;
};

}  // namespace Doll
