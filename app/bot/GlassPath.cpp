#include "app/bot/GlassPath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "app/bot/HazardMap.h"
#include "assembly/hazards/BridgeGatePieces.h"
#include "game/hazards/GlassFloor.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Doll {
namespace {

namespace L = GlassBridgeLayout;

constexpr float kApproach = 4.5f;    // how far short of the first row the bridge begins for the bot
constexpr float kSameRow = 0.5f;     // tiles this close in z are one row
constexpr float kAligned = 0.35f;    // close enough to a column's middle to walk on
constexpr float kNearHop = 1.2f;     // this close to the next hop the runner lines up before going on

struct Tile {
    const GlassFloor* floor;
    glm::vec3 centre;
};
using Row = std::vector<Tile>;  // left to right

// The rows of the bridge at or ahead of z (the first row not behind it, and the rows that follow it without a
// break), nearest first.
std::vector<Row> BridgeAhead(const HazardMap& map, float z) {
    std::vector<Tile> all;
    for (const auto& ref : map.tiles)
        if (const GlassFloor* t = ref.Get(); t && t->transform().position().z > z - kSameRow)
            all.push_back({t, t->transform().position()});
    std::sort(all.begin(), all.end(), [](const Tile& a, const Tile& b) {
        return std::abs(a.centre.z - b.centre.z) < kSameRow ? a.centre.x < b.centre.x : a.centre.z < b.centre.z;
    });
    std::vector<Row> rows;
    for (const Tile& t : all) {
        if (!rows.empty() && std::abs(rows.back().front().centre.z - t.centre.z) < kSameRow) {
            rows.back().push_back(t);
            continue;
        }
        if (!rows.empty() && t.centre.z - rows.back().front().centre.z > L::kPitch + kSameRow) break;  // the next bridge
        rows.push_back({t});
    }
    return rows;
}

// The tile of `row` in the column of x, if any.
int ColumnOf(const Row& row, float x) {
    for (size_t i = 0; i < row.size(); ++i)
        if (std::abs(row[i].centre.x - x) < L::kPitch * 0.5f) return static_cast<int>(i);
    return -1;
}

}  // namespace

GlassPath::Look GlassPath::Judge(const GlassFloor& tile, bool seenHoldingRunner) {
    const Platform::GameObject* cracks = tile.broken.Get();
    if (tile.isBreak || (cracks && cracks->activeInHierarchy())) return Look::Unsafe;
    return seenHoldingRunner || !tile.holdingCharacters.empty() ? Look::SeenSafe : Look::Unknown;
}

bool GlassPath::SeenSafe(const GlassFloor* tile) const {
    return std::any_of(seenSafe_.begin(), seenSafe_.end(), [tile](const auto& ref) { return ref.Get() == tile; });
}

GlassPath::Look GlassPath::JudgeSeen(const GlassFloor& tile) const {
    if (readsPanes_) return Judge(tile, SeenSafe(&tile));
    if (tile.isBreak) return Look::Unsafe;
    return tile.holdingCharacters.empty() ? Look::Unknown : Look::SeenSafe;
}

void GlassPath::Watch(const HazardMap& map) {
    if (!readsPanes_) return;
    for (const auto& ref : map.tiles) {
        const GlassFloor* tile = ref.Get();
        if (!tile || tile->isBreak || tile->holdingCharacters.empty() || SeenSafe(tile)) continue;
        seenSafe_.push_back(ref);
    }
}

std::optional<GlassPath::Move> GlassPath::Steer(const glm::vec3& p, const GlassFloor* on, const HazardMap& map) const {
    if (map.tiles.empty()) return std::nullopt;
    // The runner keeps the last tile he stood on after hopping off the bridge: only a tile under him counts.
    if (on) {
        const glm::vec3 c = on->transform().position();
        if (std::abs(c.x - p.x) > L::kPitch * 0.5f || std::abs(c.z - p.z) > L::kPitch * 0.5f) on = nullptr;
    }
    const std::vector<Row> rows = BridgeAhead(map, on ? on->transform().position().z : p.z + kSameRow);
    if (rows.empty() || (!on && rows.front().front().centre.z - p.z > kApproach)) return std::nullopt;
    const int here = on ? ColumnOf(rows.front(), on->transform().position().x) : -1;
    if (on && here < 0) return std::nullopt;

    // The cheapest way to the far side over tiles that show nothing wrong: a step onto a tile not yet seen to
    // hold anyone costs more than one onto a tile seen safe, so seen tiles are preferred and guesses are few.
    struct Node {
        int row, col;
    };
    constexpr int kUnreached = std::numeric_limits<int>::max();
    std::vector<std::vector<int>> cost(rows.size()), from(rows.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        cost[r].assign(rows[r].size(), kUnreached);
        from[r].assign(rows[r].size(), -1);  // the previous node, row * 16 + col; -1 for a start
    }
    auto stepCost = [&](const Tile& t) {
        switch (JudgeSeen(*t.floor)) {
            case Look::Unsafe: return kUnreached;
            case Look::Unknown: return 4;
            case Look::SeenSafe: return 1;
        }
        return kUnreached;
    };
    std::vector<Node> open;
    auto relax = [&](int r, int c, int viaCost, int via) {
        const int step = stepCost(rows[static_cast<size_t>(r)][static_cast<size_t>(c)]);
        if (step == kUnreached || viaCost + step >= cost[static_cast<size_t>(r)][static_cast<size_t>(c)]) return;
        cost[static_cast<size_t>(r)][static_cast<size_t>(c)] = viaCost + step;
        from[static_cast<size_t>(r)][static_cast<size_t>(c)] = via;
        open.push_back({r, c});
    };
    if (on) {
        cost[0][static_cast<size_t>(here)] = 0;
        open.push_back({0, here});
    } else {
        // From the pad any first tile can be walked to; the farther, the dearer.
        for (size_t c = 0; c < rows[0].size(); ++c)
            relax(0, static_cast<int>(c), static_cast<int>(std::abs(rows[0][c].centre.x - p.x) / L::kPitch), -1);
    }
    while (!open.empty()) {
        const auto next = std::min_element(open.begin(), open.end(), [&](const Node& a, const Node& b) {
            return cost[static_cast<size_t>(a.row)][static_cast<size_t>(a.col)] <
                   cost[static_cast<size_t>(b.row)][static_cast<size_t>(b.col)];
        });
        const Node n = *next;
        open.erase(next);
        const int at = cost[static_cast<size_t>(n.row)][static_cast<size_t>(n.col)];
        const Row& row = rows[static_cast<size_t>(n.row)];
        const float x = row[static_cast<size_t>(n.col)].centre.x;
        for (int side : {-1, 1})
            if (const int c = ColumnOf(row, x + static_cast<float>(side) * L::kPitch); c >= 0)
                relax(n.row, c, at, n.row * 16 + n.col);
        if (static_cast<size_t>(n.row) + 1 < rows.size())
            if (const int c = ColumnOf(rows[static_cast<size_t>(n.row) + 1], x); c >= 0)
                relax(n.row + 1, c, at, n.row * 16 + n.col);
    }
    const std::vector<int>& last = cost.back();
    const auto goal = std::min_element(last.begin(), last.end());
    // No way over shows itself (every way meets a tile that shows it is fake): wait rather than step on one.
    if (*goal == kUnreached) return Move{.stand = true};
    if (on && rows.size() == 1 && static_cast<int>(goal - last.begin()) == here) {
        // The last row: straight off it, keeping to the tile (a step sideways would hop onto its neighbour).
        const float dx = on->transform().position().x - p.x;
        return Move{.stick = glm::normalize(glm::vec2(std::clamp(dx, -0.5f, 0.5f), 1.0f))};
    }
    // Back along the way to its first step: the start itself from the pad, the node after it from a tile.
    Node step{static_cast<int>(rows.size()) - 1, static_cast<int>(goal - last.begin())};
    Node after = step;
    for (int via; (via = from[static_cast<size_t>(step.row)][static_cast<size_t>(step.col)]) >= 0;) {
        after = step;
        step = {via / 16, via % 16};
    }
    const Node first = on ? after : step;
    const Tile& target = rows[static_cast<size_t>(first.row)][static_cast<size_t>(first.col)];
    const float dx = target.centre.x - p.x;
    if (on && first.row == 0) return Move{.stick = glm::vec2(dx < 0.0f ? -1.0f : 1.0f, 0.0f)};  // onto the tile beside
    const float toHop = target.centre.z - L::kTile * 0.5f - L::kGap - p.z;
    if (std::abs(dx) > kAligned && toHop < kNearHop) return Move{.stick = glm::vec2(dx < 0.0f ? -1.0f : 1.0f, -0.1f)};
    return Move{.stick = glm::normalize(glm::vec2(std::clamp(dx * 0.9f, -0.9f, 0.9f), 1.0f))};
}

}  // namespace Doll
