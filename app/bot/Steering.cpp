#include "app/bot/Steering.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "app/bot/HazardMap.h"
#include "app/bot/LaneSense.h"
#include "game/hazards/SawTrap.h"

namespace Doll::Steering {
namespace {

constexpr float kHalfLane = 0.75f;     // the runner's half width and a margin
constexpr float kBladeRadius = 0.5f;   // the blade's deadly sphere
constexpr float kSolidLook = 3.0f;     // ... for solid things, which a runner can slide along
constexpr float kLaneStep = 0.5f;
constexpr int kLaneSteps = 16;         // lanes each side: as far as a track is wide
constexpr float kWaitLine = 1.2f;      // how far short of a blade's rail a runner waits
constexpr float kPushReach = 2.5f;
constexpr float kPushSide = 1.0f;
constexpr float kPickupReach = 8.0f;
constexpr float kPickupSide = 2.0f;
constexpr float kFenceWait = 1.5f;     // how far short of a lit fence across the whole way a runner waits

bool Overlap(float aLo, float aHi, float bLo, float bHi) { return aLo < bHi && bLo < aHi; }

// The blade `t` seconds on, running along its rail at `speed` in direction `sign`, turning at the ends.
glm::vec3 BladeAt(const HazardMap::Saw& saw, float speed, float sign, float t) {
    const glm::vec3 axis = saw.railB - saw.railA;
    const float length = glm::length(axis);
    if (length < 1e-4f) return saw.blade;
    const glm::vec3 u = axis / length;
    float s = glm::dot(saw.blade - saw.railA, u) + sign * speed * t;
    s = std::fmod(s, 2.0f * length);
    if (s < 0.0f) s += 2.0f * length;
    if (s > length) s = 2.0f * length - s;
    return saw.railA + u * s;
}

bool Moving(const HazardMap::Saw& saw) { return glm::distance(saw.railA, saw.railB) > 1e-3f; }

// The ground a moving blade sweeps, widened by the blade and the runner.
struct Band {
    float xLo, xHi, zLo, zHi;
};
Band SweptBand(const HazardMap::Saw& saw) {
    const float r = kBladeRadius + kHalfLane;
    return {std::min(saw.railA.x, saw.railB.x) - r, std::max(saw.railA.x, saw.railB.x) + r,
            std::min(saw.railA.z, saw.railB.z) - r, std::max(saw.railA.z, saw.railB.z) + r};
}

struct Lane {
    float x = 0.0f;
    Shut shut = Shut::Closed;
};

bool Usable(float x, const glm::vec3& p, const HazardMap& map, float look, Shut& shut) {
    shut = HazardShut(x, p, look, map);
    return shut != Shut::Closed && LaneSense::GoodLane(x, p, kSolidLook);
}

// The lane to take: straight on when that is open; else the lane kept from before while it is open; else the
// nearest open lane, nearer the middle first on a tie; else the nearest one shut only for a while.
std::optional<Lane> ChooseLane(const glm::vec3& p, const HazardMap& map, float look, std::optional<float> kept) {
    Shut shut = Shut::Closed;
    if (Usable(p.x, p, map, look, shut) && shut == Shut::Open) return Lane{p.x, shut};
    if (kept && std::abs(*kept - p.x) <= kLaneStep * kLaneSteps && Usable(*kept, p, map, look, shut) &&
        shut == Shut::Open)
        return Lane{*kept, shut};
    std::optional<Lane> timed;
    for (int step = 0; step <= kLaneSteps; ++step) {
        const float off = kLaneStep * static_cast<float>(step);
        const float towardsMiddle = p.x > 0.0f ? -off : off;
        for (float candidate : {towardsMiddle, -towardsMiddle}) {
            const float x = p.x + candidate;
            if (Usable(x, p, map, look, shut)) {
                if (shut == Shut::Open) return Lane{x, shut};
                if (!timed) timed = Lane{x, shut};
            }
            if (step == 0) break;
        }
    }
    return timed;
}

// A target off the chosen lane worth going for: the nearest within reach and open.
std::optional<float> Detour(const glm::vec3& p, std::span<const glm::vec3> targets, float reach, float side,
                            float nearest, const HazardMap& map, float look) {
    std::optional<float> best;
    float bestDz = reach;
    for (const glm::vec3& t : targets) {
        const float dz = t.z - p.z;
        if (dz < 0.2f || dz > bestDz || std::abs(t.x - p.x) > side) continue;
        // Never farther from the lane found than the lane search itself would go.
        if (std::abs(t.x - nearest) > side + kLaneStep) continue;
        if (HazardShut(t.x, p, look, map) != Shut::Open || !LaneSense::GoodLane(t.x, p, std::min(dz, kSolidLook)))
            continue;
        best = t.x;
        bestDz = dz;
    }
    return best;
}

}  // namespace

Shut HazardShut(float x, const glm::vec3& p, float reach, const HazardMap& map) {
    const float xLo = x - kHalfLane, xHi = x + kHalfLane;
    const float zLo = p.z - 0.3f, zHi = p.z + reach;
    Shut shut = Shut::Open;
    for (const HazardMap::Fence& f : map.fences) {
        if (!f.lit) continue;
        const float fz = (f.left.z + f.right.z) * 0.5f;
        if (Overlap(xLo, xHi, std::min(f.left.x, f.right.x), std::max(f.left.x, f.right.x)) &&
            Overlap(zLo, zHi, fz - kHalfLane, fz + kHalfLane))
            return Shut::Closed;
    }
    for (const HazardMap::Saw& saw : map.saws) {
        if (!Moving(saw)) {
            const float r = kBladeRadius + kHalfLane;
            if (Overlap(xLo, xHi, saw.blade.x - kBladeRadius, saw.blade.x + kBladeRadius) &&
                Overlap(zLo, zHi, saw.blade.z - r, saw.blade.z + r))
                return Shut::Closed;
            continue;
        }
        const Band band = SweptBand(saw);
        if (Overlap(xLo, xHi, band.xLo + kHalfLane, band.xHi - kHalfLane) && Overlap(zLo, zHi, band.zLo, band.zHi))
            shut = Shut::Timed;
    }
    return shut;
}

bool FenceAhead(float x, const glm::vec3& p, float reach, const HazardMap& map) {
    for (const HazardMap::Fence& f : map.fences) {
        const float fz = (f.left.z + f.right.z) * 0.5f - p.z;
        if (f.lit && fz > -kHalfLane && fz < reach + kHalfLane &&
            Overlap(x - kHalfLane, x + kHalfLane, std::min(f.left.x, f.right.x), std::max(f.left.x, f.right.x)))
            return true;
    }
    return false;
}

bool BladeInTheWay(float x, const glm::vec3& p, float speed, const HazardMap& map, float clearance) {
    for (const HazardMap::Saw& saw : map.saws) {
        if (!Moving(saw)) continue;
        const Band band = SweptBand(saw);
        if (x < band.xLo || x > band.xHi) continue;
        const float toBand = band.zLo - p.z;
        // Under the rail already, or still far from it.
        if (toBand < 0.0f || toBand > kWaitLine || p.z > band.zHi) continue;
        const SawTrap* trap = saw.trap.Get();
        const float bladeSpeed = trap ? trap->speed : glm::length(saw.velocity);
        const glm::vec3 u = saw.railB - saw.railA;
        const float along = glm::dot(saw.velocity, u);
        // A blade not yet seen moving may be going either way.
        const float ahead = along < 0.0f ? -1.0f : 1.0f;
        const float signs[] = {ahead, -ahead};
        const int ways = std::abs(along) > 1e-4f ? 1 : 2;
        const float crossing = (toBand + (band.zHi - band.zLo)) / std::max(speed, 0.5f) + 0.2f;
        for (int way = 0; way < ways; ++way)
            for (float t = 0.0f; t <= crossing; t += 0.05f) {
                const glm::vec3 blade = BladeAt(saw, bladeSpeed, signs[way], t);
                const glm::vec2 runner{x, p.z + speed * t};
                if (glm::distance(glm::vec2(blade.x, blade.z), runner) < clearance) return true;
            }
    }
    return false;
}

std::optional<glm::vec2> Pilot::Steer(const RunnerView& runner, const HazardMap& map,
                                      std::span<const glm::vec3> pushTargets, std::span<const glm::vec3> pickups) {
    const glm::vec3& p = runner.position;
    const std::optional<Lane> lane = ChooseLane(p, map, look_, lane_);
    lane_.reset();
    if (!lane) {
        // Shut everywhere: a lit fence across the whole way is waited for; anything else is met straight on.
        if (FenceAhead(p.x, p, kFenceWait, map)) return std::nullopt;
        return glm::vec2(0.0f, 1.0f);
    }
    float target = lane->x;
    bool detour = false;
    if (lane->shut == Shut::Open) {
        std::optional<float> chase;
        if (runner.pushReady) chase = Detour(p, pushTargets, kPushReach, kPushSide, lane->x, map, look_);
        if (!chase) chase = Detour(p, pickups, kPickupReach, kPickupSide, lane->x, map, look_);
        if (chase) {
            target = *chase;
            detour = true;
        }
    }
    const float dx = target - p.x;
    if (std::abs(lane->x - p.x) > 1e-3f) lane_ = lane->x;
    if (lane->shut == Shut::Timed && std::abs(dx) < kLaneStep &&
        BladeInTheWay(p.x, p, runner.speed, map, bladeClearance_))
        return std::nullopt;
    // Drift back towards the middle when the way ahead is clear.
    if (!detour && std::abs(dx) < 1e-3f) return glm::normalize(glm::vec2(std::clamp(-p.x * 0.1f, -0.2f, 0.2f), 1.0f));
    const float side = dx < 0.0f ? -1.0f : 1.0f;
    // Right in front of something, pressing on towards it only sticks there: step sideways (a little back).
    const bool blockedHere = LaneSense::ClearAhead(p.x, p.y, p.z, 0.7f) < 0.7f ||
                             HazardShut(p.x, p, 0.6f, map) == Shut::Closed;
    if (blockedHere) return glm::normalize(glm::vec2(side, -0.15f));
    return glm::normalize(glm::vec2(std::clamp(dx * 0.9f, -0.9f, 0.9f), 1.0f));
}

}  // namespace Doll::Steering
