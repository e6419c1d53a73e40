#pragma once
#include <functional>
#include <vector>

#include "core/singleton/Singleton.h"
#include "platform/loop/Routine.h"
#include "platform/scene/ObjRef.h"

namespace Platform {
class Transform;
class UiFlyTo;
}  // namespace Platform

namespace Doll {

// The flying coins: sprites burst from a point of the screen (a UI element or a world object) and fly to
// the gold counter. Each request's callback runs once, 1 s after that request, whatever else is in flight.
// Payments made through Pay are credited exactly once even when the game stops first: losing focus,
// quitting or tearing the scene down credits (and saves) whatever is still in the air.
class ParticleAttractorManager : public Tamsort::Core::Runtime::Singleton<ParticleAttractorManager> {
public:
    static constexpr float kFlightSeconds = 1.0f;
    static constexpr int kCoins = 14;

    Platform::ObjRef<Platform::UiFlyTo> _attractor;
    Platform::ObjRef<Platform::GameObject> destination;  // the gold counter's coin

    void Spawn(Platform::Transform* source, std::function<void()> _complete);
    // The coins from the last source, with no callback.
    void Spawn();
    // Coins from `source`; when they land `gold` is added to the player's gold and saved, then `then` runs.
    void Pay(Platform::Transform* source, int gold, std::function<void()> then = {});
    // Gold paid but not landed yet.
    int pendingGold() const;

    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

protected:
    void Init() override {}

private:
    struct Payment {
        int id;
        int gold;
    };
    void Fly(Platform::Transform* source);
    Platform::Routine Land(std::function<void()> complete);
    // Credits one payment if it is still pending; false when it was credited already.
    bool Credit(int id);
    void CreditAll();

    Platform::ObjRef<Platform::GameObject> source_;
    std::vector<Payment> pending_;
    int nextPayment_ = 0;
};

}  // namespace Doll
