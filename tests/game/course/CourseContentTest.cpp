/*
 * Checks that the shipped courses can be played, chiefly by asking where a runner could walk.
 * CourseMap samples the built scene through physics queries into a grid of open and closed cells,
 * then floods it from one end to see whether the other is reached. One test feeds it small
 * hand-made courses with known answers; the level and module tests rely on it. Others read course
 * pieces or the dolls' view directly. A map keeps asking the live scene, so its course has to stay
 * until the last question.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "assembly/hazards/BridgeGatePieces.h"
#include "game/course/CourseBuilder.h"
#include "game/course/CourseFile.h"
#include "game/course/PieceKit.h"
#include "game/flow/GameData.h"
#include "game/flow/Level.h"
#include "game/flow/LevelDatabase.h"
#include "game/flow/Module.h"
#include "game/hazards/FieldOfView.h"
#include "game/hazards/GlassFloor.h"
#include "game/hazards/JumpToGlass.h"
#include "game/hazards/SawTrap.h"
#include "game/minigames/tug/TugController.h"
#include "model/data/SceneConstants.h"
#include "platform/physics/Physics.h"
#include "platform/scene/World.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SimulationSystems.h"

using namespace Doll;
using Platform::Physics;
using Platform::QueryTriggerInteraction;

namespace {

// Where a runner can go on a built course, on a grid of cells a quarter unit apart: a cell is open where its
// centre stands on ground or on solid glass and a runner's body there meets no obstacle, no laser and no saw
// blade (a moving blade anywhere on its rail). A runner walks between open neighbouring cells and is thrown
// by a bridge's jump trigger to its landing point. A tug of war's hole is crossed after the tug, closed.
class CourseMap {
public:
    static constexpr float kCell = 0.25f;
    static constexpr float kHalfWidth = 5.0f;
    static constexpr float kRunnerRadius = 0.3f;
    static constexpr float kBladeRadius = 0.5f;

    // Samples whatever is in the scene, so no other course may be present. z from -10 to 20 gives
    // 30 / 0.25 + 1 = 121 rows, and the fixed width gives 41 columns from x = -5 to 5; both ends
    // count as cells.
    CourseMap(float zFrom, float zTo) : z0_(zFrom), columns_(Index(kHalfWidth) + 1), rows_(Row(zTo) + 1) {
        // Closing the holes moves objects of the scene, so it has to come before the sync and the
        // sampling.
        for (TugController* tug : Platform::FindObjectsOfType<TugController>())
            if (Platform::GameObject* lid = tug->groundUp.Get()) lid->transform().SetLocalPosition(glm::vec3(0.0f));
        Physics::SyncTransforms();
        // Gathered before the cells, because Open tests each cell against blades_. A saw that does
        // not move is kept as a rail of no length.
        for (SawTrap* saw : Platform::FindObjectsOfType<SawTrap>()) {
            if (saw->isMoving && saw->tran_points.size() >= 2)
                blades_.push_back({saw->tran_points[0]->position(), saw->tran_points[1]->position()});
            else if (saw->saw)
                blades_.push_back({saw->saw->position(), saw->saw->position()});
        }
        open_.resize(static_cast<size_t>(columns_ * rows_));
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < columns_; ++c) open_[static_cast<size_t>(r * columns_ + c)] = Open(X(c), Z(r));
        // The objects stay the scene's, so the course must outlive the questions put to the map.
        for (JumpToGlass* jump : Platform::FindObjectsOfType<JumpToGlass>()) hops_.push_back(jump);
    }

    // Is there a way from an open cell with z in [from, from + 1] to one at z >= to?
    bool Reaches(float from, float to) const {
        std::vector<char> seen(open_.size(), 0);
        std::deque<int> queue;
        // Every open cell of the first unit is a start, so one blocked spot there does not decide
        // the answer.
        for (int r = Row(from); r <= Row(from + 1.0f); ++r)
            for (int c = 0; c < columns_; ++c)
                if (IsOpen(c, r)) {
                    seen[static_cast<size_t>(r * columns_ + c)] = 1;
                    queue.push_back(r * columns_ + c);
                }
        while (!queue.empty()) {
            const int cell = queue.front();
            queue.pop_front();
            const int c = cell % columns_, r = cell / columns_;
            if (Z(r) >= to) return true;
            auto visit = [&](int nc, int nr) {
                if (!IsOpen(nc, nr) || seen[static_cast<size_t>(nr * columns_ + nc)]) return;
                // Marked when queued rather than when taken out, so that no cell enters the queue
                // twice.
                seen[static_cast<size_t>(nr * columns_ + nc)] = 1;
                queue.push_back(nr * columns_ + nc);
            };
            visit(c + 1, r);
            visit(c - 1, r);
            visit(c, r + 1);
            visit(c, r - 1);
            // A hop leads one way, to the cell nearest the landing point, and that cell has to be
            // open like any other.
            for (const JumpToGlass* jump : hops_)
                if (Throws(*jump, X(c), Z(r))) {
                    const glm::vec3 land = jump->destination->transform().position();
                    visit(Index(land.x), Row(land.z));
                }
        }
        return false;
    }

private:
    struct Blade {
        glm::vec3 from, to;
    };

    // Rounds to the nearest cell centre: x = -4.4 gives 0.6 / 0.25 = 2.4, so column 2, whose
    // centre X gives back as -4.5.
    int Index(float x) const { return static_cast<int>(std::lround((x + kHalfWidth) / kCell)); }
    int Row(float z) const { return static_cast<int>(std::lround((z - z0_) / kCell)); }
    float X(int c) const { return -kHalfWidth + static_cast<float>(c) * kCell; }
    float Z(int r) const { return z0_ + static_cast<float>(r) * kCell; }
    bool IsOpen(int c, int r) const {
        // The bounds come before the lookup, so callers may ask for neighbours beyond the rim,
        // which count as closed.
        return c >= 0 && c < columns_ && r >= 0 && r < rows_ && open_[static_cast<size_t>(r * columns_ + c)];
    }

    // The collider a runner standing at (x, z) stands on, if it stands.
    static const Platform::Collider* Floor(float x, float z) {
        Platform::RaycastHit hit;
        if (!Physics::Raycast({x, 1.0f, z}, {0, -1, 0}, hit, 2.0f, Physics::kAllLayers,
                              QueryTriggerInteraction::Ignore))
            return nullptr;
        // The floor is expected at height 0. A hit further off, such as the top of something
        // standing on the track, is no floor.
        if (std::abs(hit.point.y) > 0.1f) return nullptr;
        Platform::GameObject* g = hit.collider->gameObject();
        if (g->CompareTag(Tags::Ground)) return hit.collider;
        const auto* tile = g->GetComponent<GlassFloor>();
        // Glass that is not high quality counts as a hole, as does a surface with neither the tag
        // nor the component.
        return tile && tile->isHighQuality ? hit.collider : nullptr;
    }

    bool Open(float x, float z) const {
        if (!Floor(x, z)) return false;
        // The box spans y = 0.15 to 1.65, clear of the floor it stands on, which would otherwise
        // block the cell.
        const glm::vec3 body{x, 0.9f, z};
        const glm::vec3 half{kRunnerRadius, 0.75f, kRunnerRadius};
        if (!Physics::OverlapBox(body, half, glm::quat(1, 0, 0, 0), Physics::kAllLayers,
                                 QueryTriggerInteraction::Ignore)
                 .empty())
            return false;
        // The first query closes the cell for whatever is solid. This one sees triggers too, and
        // of them only lasers and saws close it.
        for (Platform::Collider* c : Physics::OverlapBox(body, half, glm::quat(1, 0, 0, 0), Physics::kAllLayers,
                                                         QueryTriggerInteraction::Collide))
            if (c->gameObject()->CompareTag(Tags::Laser_Fence) || c->gameObject()->CompareTag(Tags::SawTrap))
                return false;
        for (const Blade& b : blades_) {
            const glm::vec2 p{x, z}, a{b.from.x, b.from.z}, d = glm::vec2{b.to.x, b.to.z} - a;
            // t is the nearest point of the rail, from 0 at one end to 1 at the other; a rail of
            // no length takes 0 and avoids the division. For a rail from (-4, 5) to (4, 5) and a
            // runner at (1, 5.5), t = 40 / 64 = 0.625, the point is (1, 5), and the distance 0.5
            // is below 0.8, so the cell is closed.
            const float t = glm::dot(d, d) > 0.0f ? std::clamp(glm::dot(p - a, d) / glm::dot(d, d), 0.0f, 1.0f) : 0.0f;
            if (glm::distance(p, a + d * t) < kBladeRadius + kRunnerRadius) return false;
        }
        return true;
    }

    // A runner at (x, z) is in the trigger, and not standing on the trigger's own tile.
    static bool Throws(const JumpToGlass& jump, float x, float z) {
        const auto* box = jump.gameObject()->GetComponent<Platform::BoxCollider>();
        // The box is taken as unturned and unscaled, and widened below by the runner's radius
        // because his body touches it before his centre does. The trigger's object needs a
        // BoxCollider.
        const glm::vec3 centre = jump.transform().position(), half = box->size() * 0.5f;
        if (std::abs(x - centre.x) > half.x + kRunnerRadius || std::abs(z - centre.z) > half.z + kRunnerRadius)
            return false;
        const Platform::Collider* under = Floor(x, z);
        const GlassFloor* own = jump.glassFloor.Get();
        // Where no floor is found or the trigger names no tile, being inside the box is enough.
        return !own || !under || under->gameObject() != own->gameObject();
    }

    // Has to stay ahead of rows_: members are initialised in the order of declaration, and Row
    // reads z0_.
    float z0_;
    int columns_, rows_;
    std::vector<char> open_;
    std::vector<Blade> blades_;
    std::vector<const JumpToGlass*> hops_;
};

class CourseContent : public DollTest::EngineFixture {
protected:
    void SetUp() override {
        DollTest::AddSimulationSystems(engine());
        (void)GameData::Shared();
        RegisterCourseTemplates(world().templates());
    }
    Platform::GameObject* Build(const std::string& path) {
        Platform::GameObject* g = Platform::Instantiate(path);
        Physics::SyncTransforms();
        return g;
    }
    static const LevelDatabase& Levels() { return GameData::Shared().dataCollection.levelDatabases.front(); }
    // The pointers lead into the shared library, which has to know the path, and hold only while
    // its pieces stay in place.
    static std::vector<const CoursePiece*> PiecesOf(const std::string& path) {
        std::vector<const CoursePiece*> out;
        for (const CoursePiece& p : CourseLibrary::Shared().Find(path)->pieces) out.push_back(&p);
        return out;
    }
    static bool Has(const std::string& path, const std::string& kind) {
        const auto pieces = PiecesOf(path);
        return std::any_of(pieces.begin(), pieces.end(), [&](const CoursePiece* p) { return p->kind == kind; });
    }
};

TEST_F(CourseContent, TheMapFindsAWayOnlyWhereARunnerCouldGo) {
    struct Case {
        const char* name;
        std::vector<CoursePiece> pieces;  // after a track from z = -10 to 0
        bool reaches;
    };
    auto piece = [](std::string kind, glm::vec3 at, Platform::Json params, glm::vec3 rotation = {}) {
        CoursePiece p;
        p.kind = kind;
        p.name = kind;
        p.position = at;
        p.rotation = rotation;
        p.params = std::move(params);
        return p;
    };
    const Platform::Json track20 = {{"length", 20}};
    // The bridges are centred at half this length to start at z = 0, where the first track ends,
    // and the track after them begins where they end.
    const float bridge = GlassBridgeLayout::Length(4, 4, 3);
    // The gap is 4 units: a track of 16 centred at 12 starts at z = 4. The half fence covers x
    // from -4.0 to 0.4 and the half rail 0.25 to 3.75, each leaving a side open. "SF FS SS" fails
    // because the solid tiles of its first two rows meet only at a corner, while "SF SS FS" goes
    // ahead, sideways and ahead again.
    const Case cases[] = {
        {"a clear track", {piece("Track", {0, 0, 10}, track20)}, true},
        {"a gap", {piece("Track", {0, 0, 12}, {{"length", 16}})}, false},
        {"a table wall",
         {piece("Track", {0, 0, 10}, track20), piece("Table", {-3, 0, 5}, {}), piece("Table", {-1.5, 0, 5}, {}),
          piece("Table", {0, 0, 5}, {}), piece("Table", {1.5, 0, 5}, {}), piece("Table", {3, 0, 5}, {})},
         false},
        {"a laser fence across the track",
         {piece("Track", {0, 0, 10}, track20), piece("LaserFence", {0, 0, 5}, {{"length", 9.6}})},
         false},
        {"a laser fence over half of it",
         {piece("Track", {0, 0, 10}, track20), piece("LaserFence", {-1.8, 0, 5}, {{"length", 4.4}})},
         true},
        {"a blade running across the track",
         {piece("Track", {0, 0, 10}, track20), piece("SawRail", {0, 0, 5}, {{"length", 8.0}}, {0, 90, 0})},
         false},
        {"a blade running across half of it",
         {piece("Track", {0, 0, 10}, track20), piece("SawRail", {2, 0, 5}, {{"length", 3.5}}, {0, 90, 0})},
         true},
        {"a bridge whose solid tiles do not join",
         {piece("GlassBridge", {0, 0, bridge * 0.5f}, {{"tiles", "SF FS SS"}}),
          piece("Track", {0, 0, bridge + 5}, {{"length", 10}})},
         false},
        {"a bridge of fakes",
         {piece("GlassBridge", {0, 0, bridge * 0.5f}, {{"tiles", "FF FF FF"}}),
          piece("Track", {0, 0, bridge + 5}, {{"length", 10}})},
         false},
        {"a winding bridge",
         {piece("GlassBridge", {0, 0, bridge * 0.5f}, {{"tiles", "SF SS FS"}}),
          piece("Track", {0, 0, bridge + 5}, {{"length", 10}})},
         true},
    };
    for (const Case& c : cases) {
        Platform::GameObject* root = Platform::GameObject::Create("Course");
        PieceKit::Shared().Build(piece("Track", {0, 0, -5}, {{"length", 10}}), root->transform());
        for (const CoursePiece& p : c.pieces) PieceKit::Shared().Build(p, root->transform());
        Physics::SyncTransforms();
        const CourseMap map(-10.0f, 20.0f);
        EXPECT_EQ(map.Reaches(-9.0f, 19.0f), c.reaches) << c.name;
        Platform::DestroyImmediate(root);
    }
}

TEST_F(CourseContent, EveryDesignedLevelHasAStartAGoalAndAWayFromTheOneToTheOther) {
    const auto& levels = Levels().levels;
    ASSERT_GE(levels.size(), 10u);
    for (const std::string& path : levels) {
        Platform::GameObject* g = Build(path);
        auto* level = g->GetComponent<Level>();
        ASSERT_NE(level, nullptr) << path;
        ASSERT_TRUE(level->startPoint) << path;
        ASSERT_TRUE(level->goalModule) << path;
        EXPECT_TRUE(Has(path, "StartArea")) << path;
        EXPECT_GT(level->totalPlayers, 0) << path;
        const float goal = level->goalModule->transform().position().z;
        // Ends past the goal line so that the row at goal + 0.5 exists; without it no level could
        // pass.
        const CourseMap map(-2.0f, goal + 1.0f);
        EXPECT_TRUE(map.Reaches(-0.5f, goal + 0.5f)) << path << ": the goal line at z = " << goal;
        Platform::DestroyImmediate(g);
    }
}

// Two dolls that watch the same ground can turn in turn, one's red light beginning as the other's ends, for as long
// as their random pauses keep them so: a runner standing where both see him cannot move at all meanwhile.
TEST_F(CourseContent, NoGroundOfADesignedLevelIsWatchedByTwoDolls) {
    // Judges on the plane only and ignores whatever stands between, so ground hidden by an
    // obstacle counts as watched too.
    auto sees = [](const FieldOfView& fov, const glm::vec3& p) {
        const glm::vec3 eye = fov.transform().position();
        const glm::vec3 to{p.x - eye.x, 0.0f, p.z - eye.z};
        const float dst = glm::length(to);
        // At the eye itself there is no direction, so the point counts as seen before to / dst
        // would divide by zero.
        if (dst > fov.viewRadius || dst < 1e-3f) return dst < 1e-3f;
        glm::vec3 forward = fov.transform().forward();
        forward.y = 0.0f;
        // A larger cosine is a smaller angle. A view angle of 90 reaches 45 to each side, so a
        // product of about 0.707 or more is inside.
        return glm::dot(glm::normalize(forward), to / dst) >= std::cos(glm::radians(fov.viewAngle * 0.5f));
    };
    for (const std::string& path : Levels().levels) {
        Platform::GameObject* g = Build(path);
        const std::vector<FieldOfView*> dolls = Platform::FindObjectsOfType<FieldOfView>();
        const float goal = g->GetComponent<Level>()->goalModule->transform().position().z;
        bool reported = false;  // one report a level
        for (float z = 0.0f; z <= goal && dolls.size() > 1 && !reported; z += 0.5f)
            for (float x = -4.0f; x <= 4.0f && !reported; x += 1.0f) {
                const auto watching = std::count_if(dolls.begin(), dolls.end(), [&](const FieldOfView* fov) {
                    return sees(*fov, {x, 0.0f, z});
                });
                EXPECT_LE(watching, 1) << path << " at x = " << x << ", z = " << z;
                reported = watching > 1;
            }
        Platform::DestroyImmediate(g);
    }
}

TEST_F(CourseContent, EveryModuleCanBeCrossedFromItsStartToItsEnd) {
    const ModuleCollection& modules = *CourseLibrary::Shared().FindCollection("modules_main");
    for (const auto* list : {&modules.easyModules, &modules.hardModules}) {
        for (const auto& templ : *list) {
            Platform::GameObject* g = Build(templ.path);
            const float half = g->GetComponent<Module>()->length * 0.5f;
            // A module lies centred on the origin, so it runs from -half to half. The extra 0.1 in
            // the question below still rounds to the first row.
            const CourseMap map(-half, half);
            EXPECT_TRUE(map.Reaches(-half + 0.1f, half - 0.5f)) << templ.path;
            Platform::DestroyImmediate(g);
        }
    }
}

TEST_F(CourseContent, SixEasyAndSixHardModulesAtLeastBetweenThemUseEveryHazard) {
    const ModuleCollection& modules = *CourseLibrary::Shared().FindCollection("modules_main");
    EXPECT_GE(modules.easyModules.size(), 6u);
    EXPECT_GE(modules.hardModules.size(), 6u);
    // Each kind has to occur in both lists, so a hazard found in hard modules alone fails for the
    // easy ones.
    for (const auto* list : {&modules.easyModules, &modules.hardModules})
        for (const char* kind : {"Doll", "Saw", "SawRail", "LaserFence", "GlassBridge", "CookieStation", "BoosterPickup"}) {
            const bool used = std::any_of(list->begin(), list->end(), [&](const auto& t) { return Has(t.path, kind); });
            EXPECT_TRUE(used) << kind << " in the " << (list == &modules.easyModules ? "easy" : "hard") << " modules";
        }
}

TEST_F(CourseContent, TheDesignedLevelsIntroduceTheDollSawsLasersBridgeAndGatesInThatOrder) {
    const auto& levels = Levels().levels;
    const std::vector<std::vector<std::string>> order = {
        {"Doll"}, {"Saw", "SawRail"}, {"LaserFence"}, {"GlassBridge"}, {"CookieStation"}};
    int previous = -1;
    for (const auto& kinds : order) {
        // Stays -1 when no level has the kind, which is never greater than previous, so a missing
        // hazard fails as well. Two hazards first met in the same level fail too.
        int first = -1;
        for (size_t i = 0; i < levels.size() && first < 0; ++i)
            for (const std::string& kind : kinds)
                if (Has(levels[i], kind)) first = static_cast<int>(i);
        EXPECT_GT(first, previous) << kinds.front() << " is met first in level " << first;
        previous = first;
    }
}

TEST_F(CourseContent, EveryBridgeOfTheShippedContentHasASolidPathAcrossIt) {
    for (const auto& [path, file] : CourseLibrary::Shared().files()) {
        for (const CoursePiece& piece : file->pieces) {
            if (piece.kind != "GlassBridge") continue;
            const std::vector<std::string> rows = ParseGlassTiles(piece.params.value("tiles", ""));
            ASSERT_FALSE(rows.empty()) << path << ": a tile pattern";
            // Rows joined by hops ahead, left and right.
            const int columns = static_cast<int>(rows.front().size());
            std::set<std::pair<int, int>> seen;
            std::deque<std::pair<int, int>> queue;
            for (int c = 0; c < columns; ++c)
                if (rows[0][static_cast<size_t>(c)] == 'S') queue.push_back({0, c});
            bool across = false;
            while (!queue.empty() && !across) {
                const auto [r, c] = queue.front();
                queue.pop_front();
                // A tile can be queued by several neighbours; all but its first turn end here.
                if (!seen.insert({r, c}).second) continue;
                across = r == static_cast<int>(rows.size()) - 1;
                // Hops back to an earlier row are not tried, so a path that needs one is not
                // found. "SF SS FS" goes (0,0), (1,0), (1,1), (2,1) and is across.
                for (const auto& [nr, nc] : {std::pair{r + 1, c}, std::pair{r, c - 1}, std::pair{r, c + 1}})
                    if (nr < static_cast<int>(rows.size()) && nc >= 0 && nc < columns &&
                        rows[static_cast<size_t>(nr)][static_cast<size_t>(nc)] == 'S')
                        queue.push_back({nr, nc});
            }
            EXPECT_TRUE(across) << path << ": " << piece.params.value("tiles", "");
        }
    }
}

}  // namespace
