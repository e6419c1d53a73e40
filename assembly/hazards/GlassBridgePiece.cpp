/*
 * Turns a text pattern of S and F tiles into a glass bridge running along local z: entry pad, rows
 * of tiles, exit pad. The pattern is parsed first, since the number of rows fixes the length, and
 * the z marks derived from that length place everything else. Movement over the glass goes through
 * trigger boxes in the gaps, each holding the landing point it leads to and, where that is a tile,
 * the tile itself. The tiles are therefore built before the hops onto the first row, which look up
 * their landings. A fall-out volume lies below the stretch between the pads.
 */
#include <algorithm>
#include <array>
#include <string>

#include "assembly/course/CourseKit.h"
#include "assembly/hazards/BridgeGatePieces.h"
#include "game/course/PieceKit.h"
#include "game/hazards/EntryPoint.h"
#include "game/hazards/GlassFloor.h"
#include "game/hazards/JumpToGlass.h"
#include "model/data/SceneConstants.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/util/Log.h"
#include "presentation/art/ArtKit.h"

namespace Doll {
namespace {

using Art::AddPart;
using Platform::GameObject;
using Platform::Transform;
namespace L = GlassBridgeLayout;

// A tile sees the next tile's edge, but not the tile after it.
static_assert(L::kPitch - L::kTile * 0.5f < GlassFloor::kNeighbourReach);
static_assert(2.0f * L::kPitch - L::kTile * 0.5f > GlassFloor::kNeighbourReach);

constexpr const char* kDefaultTiles = "SS SS SS SS SS SS";
constexpr float kTriggerHeight = 1.6f;  // the jump triggers stand this tall above the glass
constexpr float kPitDepth = 6.0f;

struct BridgeMaterials {
    Platform::MaterialPtr real, fake, crack, frame, pit;
};

const BridgeMaterials& Materials() {
    static const BridgeMaterials m = [] {
        BridgeMaterials b;
        b.real = ArtKit::Shared().materials.glass;
        b.fake = ArtKit::Shared().materials.glassFake;
        b.crack = Platform::Material::Create("GlassCrack", Platform::Colors::Hex(0xFFFFFF, 0.9f));
        b.crack->blend = Platform::BlendMode::Transparent;
        // Unlit, so the cracks stay equally bright whatever the light on the bridge.
        b.crack->lit = false;
        b.frame = ArtKit::Shared().materials.steelDark;
        b.pit = Platform::Material::Create("BridgePit", Platform::Colors::Hex(0x2E4A7A));
        return b;
    }();
    return m;
}

GameObject* NewChild(Transform& parent, std::string name, const glm::vec3& position = {}) {
    GameObject* g = GameObject::Create(std::move(name));
    g->transform().SetParent(&parent, false);
    g->transform().SetLocalPosition(position);
    return g;
}

// A box that sends the runner to `destination`. `tile` is the glass being landed on, or null when
// the landing is on the exit pad.
JumpToGlass* Trigger(Transform& parent, std::string name, const glm::vec3& centre, const glm::vec3& size,
                     GameObject* destination, GlassFloor* tile) {
    GameObject* g = NewChild(parent, std::move(name), centre);
    auto* box = g->AddComponent<Platform::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize(size);
    auto* jump = g->AddComponent<JumpToGlass>();
    jump->destination = destination;
    jump->glassFloor = tile;
    return jump;
}

// Three thin cracks across the pane, turned per tile so that no two fakes look alike.
GameObject* Cracks(Transform& tile, int seed) {
    const BridgeMaterials& m = Materials();
    const ArtKit& kit = ArtKit::Shared();
    GameObject* broken = NewChild(tile, "Broken", {0, L::kThickness * 0.5f + 0.004f, 0});
    static constexpr std::array<float, 3> kTurns{25.0f, 80.0f, 140.0f};
    for (size_t i = 0; i < kTurns.size(); ++i) {
        // The seed adds 0 to 59 degrees to the whole set: seeds 0, 1 and 2 add 0, 37 and 14, so
        // neighbouring tiles differ clearly while the cracks keep their angles to each other.
        const float turn = kTurns[i] + static_cast<float>(seed * 37 % 60);
        const float shift = (static_cast<float>(i) - 1.0f) * 0.35f;
        AddPart(broken->transform(), "Crack", kit.meshes.cube, m.crack, {shift, 0, shift * 0.5f}, {0, turn, 0},
                {1.5f - 0.3f * static_cast<float>(i), 0.004f, 0.035f});
    }
    return broken;
}

// One tile, centred on `centre` (the middle of its box, the glass's top a half thickness above).
GlassFloor* Tile(Transform& parent, const glm::vec3& centre, bool solid, int seed) {
    const BridgeMaterials& m = Materials();
    const ArtKit& kit = ArtKit::Shared();
    GameObject* g = NewChild(parent, "GlassFloor", centre);
    g->SetTag(Tags::BlockGlass);
    g->SetLayer(Layers::Glass);
    g->AddComponent<Platform::BoxCollider>()->SetSize({L::kTile, L::kThickness, L::kTile});
    auto* tile = g->AddComponent<GlassFloor>();
    // The only thing set here that tells a real tile from a fake one: both kinds get the same
    // glass material, frame, cracks and triggers below.
    tile->isHighQuality = solid;
    tile->realMat = m.real;
    tile->fakeMat = m.fake;
    Transform& t = g->transform();
    tile->glass =
        AddPart(t, "Glass", kit.meshes.cube, m.real, {}, {}, {L::kTile, L::kThickness, L::kTile})->gameObject();
    // The frame stays when the glass is gone: an empty frame shows where a fake tile was.
    const float edge = L::kTile * 0.5f - 0.04f;
    for (float s : {-1.0f, 1.0f}) {
        AddPart(t, "Frame", kit.meshes.cube, m.frame, {s * edge, 0, 0}, {}, {0.08f, 0.14f, L::kTile});
        AddPart(t, "Frame", kit.meshes.cube, m.frame, {0, 0, s * edge}, {}, {L::kTile, 0.14f, 0.08f});
    }
    tile->broken = Cracks(t, seed);

    // On the glass's top face, because the tile's origin is the middle of its box.
    GameObject* landing = NewChild(t, "Landing", {0, L::kThickness * 0.5f, 0});
    // The boxes stand in the gaps around this tile and lead onto it, not off it. Going forward
    // from a tile thus means entering the JumpBack of the tile in the next row, which is why there
    // is no box in front. Two neighbours in a row share a gap, with one box leading to each of
    // them.
    const float y = L::kThickness * 0.5f + kTriggerHeight * 0.5f;
    // Half a tile plus half a gap: the middle of the gap beside the tile.
    const float side = (L::kTile + L::kGap) * 0.5f;
    // Left, right, back: the order GlassFloor::Init reads them in.
    Trigger(t, "JumpLeft", {-side, y, 0}, {L::kGap, kTriggerHeight, L::kTile}, landing, tile);
    Trigger(t, "JumpRight", {side, y, 0}, {L::kGap, kTriggerHeight, L::kTile}, landing, tile);
    Trigger(t, "JumpBack", {0, y, -side}, {L::kTile, kTriggerHeight, L::kGap}, landing, tile);
    // Has to come after the triggers are created, as it reads them from the tile's children.
    tile->Init();
    return tile;
}

}  // namespace

// Splits the pattern at spaces, a run of them counting as one, so "SF  FS" gives the rows "SF" and
// "FS". The result is empty when the rows differ in length, when a character other than S or F
// appears, or when the text is empty or blank. A caller thus has a single failure to test for, and
// a result that isn't empty is a full rectangle.
std::vector<std::string> ParseGlassTiles(std::string_view pattern) {
    std::vector<std::string> rows;
    size_t i = 0;
    while (i < pattern.size()) {
        if (pattern[i] == ' ') {
            ++i;
            continue;
        }
        // After the last row find returns npos; the min turns that into the end of the text.
        const size_t end = std::min(pattern.find(' ', i), pattern.size());
        rows.emplace_back(pattern.substr(i, end - i));
        i = end;
    }
    for (const std::string& row : rows)
        if (row.size() != rows.front().size() || row.find_first_not_of("SF") != std::string::npos) return {};
    return rows;
}

// Each row takes one kPitch, the gap before it and the tile itself; the extra kGap is the one
// between the last row and the exit pad. BuildGlassBridge lays out its marks by the same sum, so
// the two must change together.
float GlassBridgeLayout::Length(float entry, float exit, int rows) {
    return entry + static_cast<float>(rows) * kPitch + kGap + exit;
}

GameObject* BuildGlassBridge(const PieceParams& p, Transform& parent) {
    const float width = p.Float("width", CourseKit::kTrackWidth);
    const float entry = p.Float("entry", 4.0f);
    const float exit = p.Float("exit", 4.0f);
    const std::string pattern = p.String("tiles", kDefaultTiles);
    std::vector<std::string> rows = ParseGlassTiles(pattern);
    if (rows.empty()) {
        Platform::Log::Error("GlassBridge tiles \"" + pattern + "\" are no pattern; built with \"" + kDefaultTiles +
                             "\"");
        // The default pattern parses to six rows of two, so rows.front() below has something to
        // read.
        rows = ParseGlassTiles(kDefaultTiles);
    }
    const int rowCount = static_cast<int>(rows.size());
    const int columns = static_cast<int>(rows.front().size());
    const float length = L::Length(entry, exit, rowCount);
    // The piece is centred on its origin, so it reaches half its length to either side along z.
    const float start = -length * 0.5f;
    const float padEnd = start + entry;
    const float tilesEnd = padEnd + static_cast<float>(rowCount) * L::kPitch;  // the last row's far edge
    const float exitStart = tilesEnd + L::kGap;
    // The columns have one gap fewer than there are tiles, hence the kGap taken off.
    const float gridWidth = static_cast<float>(columns) * L::kPitch - L::kGap;

    GameObject* root = NewChild(parent, "GlassBridge");
    Transform& t = root->transform();
    const BridgeMaterials& m = Materials();
    const ArtKit& kit = ArtKit::Shared();

    // The water far below, the piece's ground: a module made of a bridge takes its length from it.
    GameObject* pit =
        AddPart(t, "Pit", kit.meshes.cube, m.pit, {0, -kPitDepth, 0}, {90, 0, 0}, {width + 4.0f, length, 0.2f})
            ->gameObject();
    // The quarter turn about x laid the box's y size along z, so the pit is exactly as long as the
    // whole piece.
    pit->SetTag(Tags::Ground);

    GameObject* entryPad = CourseKit::Track(t, width, entry, 0.5f, true);
    entryPad->transform().SetLocalPosition({0, 0, start + entry * 0.5f});
    GameObject* exitPad = CourseKit::Track(t, width, exit, 0.5f, true);
    exitPad->transform().SetLocalPosition({0, 0, exitStart + exit * 0.5f});

    // The checkpoint as the entry pad begins; a revive puts the player just short of the first hop.
    GameObject* checkpoint = NewChild(t, "EntryGlassPoint", {0, 1.5f, start + 0.6f});
    auto* box = checkpoint->AddComponent<Platform::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({width + 2.0f, 3.0f, 0.6f});
    auto* entryPoint = checkpoint->AddComponent<EntryGlassPoint>();
    entryPoint->revivePos = NewChild(t, "RevivePos", {0, 0, padEnd - 1.5f});

    std::vector<GlassFloor*> firstRow, lastRow;
    for (int r = 0; r < rowCount; ++r) {
        // The row's centre: row 0 lies one gap and half a tile past the entry pad, and each later
        // row one pitch further.
        const float z = padEnd + L::kGap + L::kTile * 0.5f + static_cast<float>(r) * L::kPitch;
        for (int c = 0; c < columns; ++c) {
            // Centres the columns on the track: two columns sit at -0.5 and 0.5 pitches, three at
            // -1, 0 and 1.
            const float x = (static_cast<float>(c) - static_cast<float>(columns - 1) * 0.5f) * L::kPitch;
            const bool solid = rows[static_cast<size_t>(r)][static_cast<size_t>(c)] == 'S';
            // Lowered by half its thickness, the glass has its top at y 0, the height of the
            // landings on the exit pad. The seed numbers the tiles row by row, so with two columns
            // row 1 starts at 2.
            GlassFloor* tile = Tile(t, {x, -L::kThickness * 0.5f, z}, solid, r * columns + c);
            if (r == 0) firstRow.push_back(tile);
            if (r == rowCount - 1) lastRow.push_back(tile);
        }
    }

    // The hops onto the first row and off the last, one per column, together as wide as the pads so that
    // nobody walks off a pad's end without being thrown onto the glass or past it.
    const float y = kTriggerHeight * 0.5f;
    for (int c = 0; c < columns; ++c) {
        const float centre = (static_cast<float>(c) - static_cast<float>(columns - 1) * 0.5f) * L::kPitch;
        // The outer columns stretch to the edges of the pads and inner borders lie midway between
        // columns. With two columns the boxes run from -width / 2 to 0 and from 0 to width / 2; a
        // single column gets the full width.
        const float left = c == 0 ? -width * 0.5f : centre - L::kPitch * 0.5f;
        const float right = c == columns - 1 ? width * 0.5f : centre + L::kPitch * 0.5f;
        const glm::vec3 size{right - left, kTriggerHeight, L::kGap};
        GlassFloor* first = firstRow[static_cast<size_t>(c)];
        // Finds the landing by the name Tile gave it, so the two names must match. This box lies
        // in the same gap as the first row's JumpBack and shares its landing, but the outer ones
        // reach further sideways.
        Trigger(t, "JumpOn", {(left + right) * 0.5f, y, padEnd + L::kGap * 0.5f}, size,
                first->transform().Find("Landing")->gameObject(), first);
        GameObject* off = NewChild(t, "Landing", {centre, 0, exitStart + 1.2f});
        Trigger(t, "JumpOff", {(left + right) * 0.5f, y, tilesEnd + L::kGap * 0.5f}, size, off, nullptr);
    }

    // tilesEnd + kGap is exitStart, so the volume runs exactly from the end of one pad to the
    // beginning of the other, and is centred between them below.
    GameObject* fallOut = CourseKit::FallOut(t, {width + 10.0f, 2.0f, tilesEnd - padEnd + L::kGap});
    fallOut->transform().SetLocalPosition({0, -CourseKit::kFallOutDepth - 1.0f, (padEnd + exitStart) * 0.5f});
    // Side girders under the outer edges, for the look of a bridge (nothing to stand on).
    for (float s : {-1.0f, 1.0f})
        AddPart(t, "Girder", kit.meshes.cube, m.frame,
                {s * (gridWidth * 0.5f + 0.15f), -0.3f, (padEnd + exitStart) * 0.5f}, {},
                {0.2f, 0.3f, exitStart - padEnd});
    return root;
}

}  // namespace Doll
