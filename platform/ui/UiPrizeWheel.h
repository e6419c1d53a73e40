#pragma once
#include <vector>

#include "platform/render/Color.h"
#include "platform/scene/ObjRef.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/UiGraphic.h"

namespace Platform {

class GameObject;
class Transform;

// One segment view of a prize wheel. The wheel places it at its segment's angle on the rotor and turns it
// with the rotor; what it shows is built under `content` by its owner.
class UiPrizeWheelItem : public Component {
public:
    ObjRef<GameObject> content;
};

// A prize wheel: a rotor of coloured segments (one per segment view, colours from `segmentColors` in turn)
// under a fixed pointer at the top. StartSpinning turns it clockwise for `spinDuration` seconds, easing out,
// and stops with the forced segment centred under the pointer; onSpinFinished then reports the segment under
// the pointer. The pointer flicks each time a segment edge passes it (onTick). Runs on real time, so a paused
// game does not freeze the wheel.
class UiPrizeWheel : public UiGraphic {
public:
    UiPrizeWheel() { raycastTarget = false; }

    std::vector<ObjRef<UiPrizeWheelItem>> items;  // in wheel order, clockwise from the top
    std::vector<Color> segmentColors{Color{0.95f, 0.3f, 0.5f, 1.0f}, Color{1.0f, 0.8f, 0.25f, 1.0f}};
    Color rimColor{0.2f, 0.12f, 0.35f, 1.0f};
    Color pointerColor{1.0f, 1.0f, 1.0f, 1.0f};
    float spinDuration = 4.0f;
    int extraTurns = 5;
    float itemRadius = 0.62f;  // where segment views sit, as a part of the wheel's radius

    UiEvent<int> onSpinFinished;
    UiEvent<> onTick;

    // Builds the rotor under this element (call once, before adding segment views).
    void Build();
    Transform* rotor() const;
    // Adds a segment view with an empty content child, last in wheel order.
    UiPrizeWheelItem* AddItem();
    // Puts every segment view at its place on the rotor.
    void Layout();

    int segmentCount() const { return static_cast<int>(items.size()); }
    bool isSpinning() const { return spinning_; }
    // False (and nothing starts) while spinning or for an index the wheel does not have.
    bool StartSpinning(int forcedIndex);
    // The segment under the pointer now.
    int SegmentUnderPointer() const;
    // The rotor's turn, radians counter-clockwise (it spins towards negative values).
    float angle() const { return angle_; }
    // The pointer's flick, radians (0 at rest).
    float pointerAngle() const { return pointerKick_; }

    void Update() override;
    void Advance(float dt);
    void Draw(UiPainter& painter, const UiRect& rect) override;

private:
    float SegmentWidth() const;
    void ApplyAngle();
    int EdgesPassed(float angle) const;

    ObjRef<GameObject> rotor_;
    ObjRef<GameObject> pointer_;
    bool spinning_ = false;
    float angle_ = 0.0f;
    float from_ = 0.0f;
    float to_ = 0.0f;
    float elapsed_ = 0.0f;
    float pointerKick_ = 0.0f;
};

}  // namespace Platform
