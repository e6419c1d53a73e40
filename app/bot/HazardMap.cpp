#include "app/bot/HazardMap.h"

#include "game/hazards/Boss.h"
#include "game/hazards/GlassFloor.h"
#include "game/hazards/LaserFence.h"
#include "game/hazards/PickableBooster.h"
#include "game/hazards/SawTrap.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Doll {

namespace {

bool Lit(const LaserFence& fence) {
    const Platform::GameObject* beams = fence.lineGroup.Get();
    return beams && beams->activeSelf();
}

}  // namespace

void HazardMap::Scan(Platform::GameObject* course) {
    fences.clear();
    saws.clear();
    dolls.clear();
    tiles.clear();
    boosters.clear();
    if (!course) return;
    Platform::GameObject& root = *course;
    for (LaserFence* fence : root.GetComponentsInChildren<LaserFence>())
        if (fence->leftFence && fence->rightFence)
            fences.push_back({fence, fence->leftFence->position(), fence->rightFence->position(), Lit(*fence)});
    for (SawTrap* trap : root.GetComponentsInChildren<SawTrap>()) {
        if (!trap->saw) continue;
        Saw saw;
        saw.trap = trap;
        saw.blade = trap->saw->position();
        saw.railA = saw.railB = saw.blade;
        if (trap->isMoving && trap->tran_points.size() >= 2) {
            saw.railA = trap->tran_points[0]->position();
            saw.railB = trap->tran_points[1]->position();
        }
        saws.push_back(saw);
    }
    for (Boss* doll : root.GetComponentsInChildren<Boss>()) dolls.emplace_back(doll);
    for (GlassFloor* tile : root.GetComponentsInChildren<GlassFloor>()) tiles.emplace_back(tile);
    for (PickableBooster* booster : root.GetComponentsInChildren<PickableBooster>()) boosters.emplace_back(booster);
}

void HazardMap::Update(float dt) {
    for (Fence& f : fences) {
        const LaserFence* fence = f.fence.Get();
        f.lit = fence && Lit(*fence);
    }
    for (Saw& saw : saws) {
        const SawTrap* trap = saw.trap.Get();
        if (!trap || !trap->saw) continue;
        const glm::vec3 now = trap->saw->position();
        if (dt > 0.0f) saw.velocity = (now - saw.blade) / dt;
        saw.blade = now;
    }
}

}  // namespace Doll
