/*
 * Spins a wheel to a segment chosen beforehand and draws it. StartSpinning works out the end
 * angle, Advance eases angle_ towards it, and both the rotor transform and the wedges in Draw
 * follow angle_, which keeps the segment views over their colours. Build has to run before
 * AddItem, because the views hang under the rotor. The pointer hangs under the wheel itself, so it
 * stays at the top, and reads its flick back from the wheel when it draws.
 */
#include "platform/ui/UiPrizeWheel.h"

#include <array>
#include <cmath>
#include <numbers>

#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiRect.h"

namespace Platform {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kHalfPi = 0.5f * std::numbers::pi_v<float>;
constexpr float kRimPart = 0.92f;  // the coloured face inside the rim
constexpr float kHubPart = 0.16f;
constexpr int kArcSteps = 24;      // per segment
constexpr float kTickFlick = 0.45f;
// The decay is exponential, so it comes out the same at any frame rate: after 0.1 s a flick of
// 0.45 is down to 0.45 * exp(-1.4), about 0.11 radians.
constexpr float kFlickDecay = 14.0f;  // per second

// fmod keeps the sign of its input, so negative angles get a full turn added: -90 degrees becomes
// 270.
float Wrap(float radians) {
    const float w = std::fmod(radians, kTwoPi);
    return w < 0.0f ? w + kTwoPi : w;
}

float EaseOutCubic(float t) {
    const float u = 1.0f - t;
    return 1.0f - u * u * u;
}

// The pointer over the rotor: a pin at the top pointing down, flicked by the passing segment edges.
class PrizeWheelPointer : public UiGraphic {
public:
    ObjRef<UiPrizeWheel> wheel;

    void Draw(UiPainter& painter, const UiRect& rect) override {
        const UiPrizeWheel* w = wheel.Get();
        if (!w) return;
        const glm::vec2 h = rect.layoutSize() * 0.5f;
        // Turned about its top around the flick angle.
        const float c = std::cos(w->pointerAngle()), s = std::sin(w->pointerAngle());
        // Shifts the top edge to the origin, rotates, and shifts back, so the pin swings from its
        // top and the tip moves the most.
        auto turned = [&](glm::vec2 p) {
            p.y -= h.y;
            return glm::vec2(p.x * c - p.y * s, p.x * s + p.y * c + h.y);
        };
        const glm::vec2 shade[3] = {turned({0, -h.y - 10}), turned({h.x + 6, h.y - 6}), turned({-h.x - 6, h.y - 6})};
        painter.ConvexPolygon(shade, 3, Color{0, 0, 0, 0.35f});
        const glm::vec2 pin[3] = {turned({0, -h.y}), turned({h.x, h.y}), turned({-h.x, h.y})};
        painter.ConvexPolygon(pin, 3, w->pointerColor);
        painter.Circle(turned({0, h.y * 0.45f}), h.x * 0.35f, w->rimColor);
    }
};

}  // namespace

void UiPrizeWheel::Build() {
    Transform& self = transform();
    GameObject* rotor = GameObject::Create("Rotor");
    rotor->transform().SetParent(&self, false);
    rotor->AddComponent<UiRect>()->fillParent = true;
    rotor_ = rotor;
    const UiRect* rect = gameObject()->GetComponent<UiRect>();
    // Uses the set size, since layoutSize is still zero before the first layout pass.
    const float radius = rect ? 0.5f * std::min(rect->size.x, rect->size.y) : 100.0f;
    GameObject* pointer = GameObject::Create("Pointer");
    pointer->transform().SetParent(&self, false);
    pointer->transform().SetLocalPosition({0.0f, radius * 0.98f, 0.0f});
    auto* pointerRect = pointer->AddComponent<UiRect>();
    pointerRect->size = {radius * 0.2f, radius * 0.28f};
    auto* pin = pointer->AddComponent<PrizeWheelPointer>();
    pin->raycastTarget = false;
    pin->wheel = this;
    pointer_ = pointer;
}

Transform* UiPrizeWheel::rotor() const {
    GameObject* r = rotor_.Get();
    return r ? &r->transform() : nullptr;
}

UiPrizeWheelItem* UiPrizeWheel::AddItem() {
    Transform* parent = rotor();
    if (!parent) return nullptr;
    GameObject* view = GameObject::Create("Segment" + std::to_string(items.size()));
    view->transform().SetParent(parent, false);
    view->AddComponent<UiRect>()->size = {10.0f, 10.0f};
    auto* item = view->AddComponent<UiPrizeWheelItem>();
    GameObject* content = GameObject::Create("Content");
    content->transform().SetParent(&view->transform(), false);
    content->AddComponent<UiRect>()->fillParent = true;
    item->content = content;
    items.push_back(item);
    // One more view narrows every segment, so all views are placed again, not just the new one.
    Layout();
    return item;
}

// An empty wheel counts as one full-circle segment, which keeps the divisions by this width valid.
float UiPrizeWheel::SegmentWidth() const { return items.empty() ? kTwoPi : kTwoPi / static_cast<float>(items.size()); }

void UiPrizeWheel::Layout() {
    const UiRect* rect = gameObject()->GetComponent<UiRect>();
    const float radius = rect ? 0.5f * std::min(rect->size.x, rect->size.y) : 100.0f;
    const float w = SegmentWidth();
    for (size_t i = 0; i < items.size(); ++i) {
        UiPrizeWheelItem* item = items[i].Get();
        if (!item) continue;
        // The middle of segment i, clockwise from the top. With 4 segments, w is 90 degrees, so
        // view 0 sits at 45 degrees and view 1 at -45. An empty handle is skipped but keeps its
        // slot.
        const float at = kHalfPi - (static_cast<float>(i) + 0.5f) * w;
        Transform& t = item->transform();
        t.SetLocalPosition({std::cos(at) * radius * itemRadius, std::sin(at) * radius * itemRadius, 0.0f});
        // Its up points out from the hub.
        t.SetLocalEulerAngles({0.0f, 0.0f, (at - kHalfPi) * 180.0f / std::numbers::pi_v<float>});
    }
    ApplyAngle();
}

void UiPrizeWheel::ApplyAngle() {
    if (Transform* r = rotor()) r->SetLocalEulerAngles({0.0f, 0.0f, angle_ * 180.0f / std::numbers::pi_v<float>});
}

// floor, not a plain cast: a cast rounds towards zero and would miss the edge at angle 0, as spins
// run from positive into negative angles.
int UiPrizeWheel::EdgesPassed(float angle) const { return static_cast<int>(std::floor(angle / SegmentWidth())); }

int UiPrizeWheel::SegmentUnderPointer() const {
    if (items.empty()) return -1;
    // The pointer sits `angle_` clockwise from the rotor's top.
    const int index = static_cast<int>(Wrap(angle_) / SegmentWidth());
    // Rounding can bring the quotient up to the segment count, so the index is held to the last
    // segment.
    return std::min(index, segmentCount() - 1);
}

bool UiPrizeWheel::StartSpinning(int forcedIndex) {
    if (spinning_ || forcedIndex < 0 || forcedIndex >= segmentCount()) return false;
    const float target = (static_cast<float>(forcedIndex) + 0.5f) * SegmentWidth();
    // Starting again from 0..2pi stops the angle from growing with each spin and losing float
    // precision.
    from_ = Wrap(angle_);
    angle_ = from_;
    // Whole turns plus the clockwise way to the target. With 4 segments, index 0, 5 extra turns
    // and a start at 0, the target is 45 degrees and to_ is -(1800 + 315) = -2115, which wraps
    // back to 45.
    to_ = from_ - (static_cast<float>(extraTurns) * kTwoPi + Wrap(from_ - target));
    elapsed_ = 0.0f;
    spinning_ = true;
    return true;
}

void UiPrizeWheel::Update() { Advance(Time::unscaledDeltaTime()); }

void UiPrizeWheel::Advance(float dt) {
    // Runs before the spinning check, so the last flick still settles after the wheel has stopped.
    pointerKick_ *= std::exp(-kFlickDecay * dt);
    if (!spinning_) return;
    elapsed_ += dt;
    const float t = spinDuration > 0.0f ? std::min(1.0f, elapsed_ / spinDuration) : 1.0f;
    const int edgesBefore = EdgesPassed(angle_);
    // The last step takes to_ itself, so no rounding from the easing shifts the resting place.
    angle_ = t >= 1.0f ? to_ : from_ + (to_ - from_) * EaseOutCubic(t);
    ApplyAngle();
    // Several edges passed in one step still make a single tick.
    if (EdgesPassed(angle_) != edgesBefore) {
        pointerKick_ = kTickFlick;
        onTick.Invoke();
    }
    if (t < 1.0f) return;
    // Cleared before the event, so a handler can start the next spin.
    spinning_ = false;
    onSpinFinished.Invoke(SegmentUnderPointer());
}

void UiPrizeWheel::Draw(UiPainter& painter, const UiRect& rect) {
    const float radius = 0.5f * std::min(rect.layoutSize().x, rect.layoutSize().y);
    painter.Circle({0, -radius * 0.04f}, radius * 1.02f, Color{0, 0, 0, 0.3f});
    painter.Circle({0, 0}, radius, rimColor);
    const int n = std::max(1, segmentCount());
    const float w = kTwoPi / static_cast<float>(n);
    const float face = radius * kRimPart;
    for (int i = 0; i < n; ++i) {
        // Segment i spans clockwise from the rotor's top, turned with the rotor.
        const float high = kHalfPi - static_cast<float>(i) * w + angle_;
        // The hub point plus kArcSteps + 1 arc points, as both ends of the arc are included.
        std::array<glm::vec2, kArcSteps + 2> wedge;
        wedge[0] = {0.0f, 0.0f};
        for (int k = 0; k <= kArcSteps; ++k) {
            const float a = high - w + w * static_cast<float>(k) / kArcSteps;
            wedge[static_cast<size_t>(k) + 1] = {std::cos(a) * face, std::sin(a) * face};
        }
        // Colours repeat in order: with two of them, segment 3 takes colour 3 % 2 = 1. An empty
        // list falls back to the graphic's own colour.
        const Color& colour = segmentColors.empty() ? color : segmentColors[static_cast<size_t>(i) % segmentColors.size()];
        painter.ConvexPolygon(wedge.data(), static_cast<int>(wedge.size()), colour);
        // A bulb on the rim at each edge.
        painter.Circle({std::cos(high) * (face + radius) * 0.5f, std::sin(high) * (face + radius) * 0.5f},
                       radius * 0.03f, Color{1.0f, 0.95f, 0.7f, 1.0f});
    }
    painter.Circle({0, 0}, radius * kHubPart, rimColor);
    painter.Circle({0, 0}, radius * kHubPart * 0.6f, pointerColor);
}

}  // namespace Platform
