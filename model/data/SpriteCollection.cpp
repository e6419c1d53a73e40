/*
 * Loads the sets of picture ids and hands out skin and flag pictures. The checks in Read are what
 * let other code index these lists directly by kind or by flag number.
 */
#include "model/data/SpriteCollection.h"

#include "model/data/ContentReader.h"
#include "platform/util/Random.h"

namespace Doll {

// Hats and bodies share one bounds check through the chosen list; a pet leaves the pointer null
// and gives an empty id. Hat 4 gives hats[4].
std::string SpriteCollection::GetSkin(SkinType type, int index) const {
    const std::vector<std::string>* list = type == SkinType::Hat ? &hats : type == SkinType::Body ? &bodys : nullptr;
    if (!list || index < 0 || index >= static_cast<int>(list->size())) return {};
    return (*list)[static_cast<size_t>(index)];
}

int SpriteCollection::GetRandomFlagIndex() const { return Platform::Random::Range(0, static_cast<int>(flags.size())); }

// The index is drawn from the length of `flags` but used on `gamePlayflags`, so both must have the
// same length, as Read requires.
std::string SpriteCollection::GetRandomFlag() const {
    return gamePlayflags[static_cast<size_t>(GetRandomFlagIndex())];
}

SpriteCollection SpriteCollection::Read(const ContentReader& r) {
    SpriteCollection s;
    s.playerFlag = r.String("playerFlag");
    s.matAI = r.String("matAI");
    s.matbody = r.StringList("matbody", true);
    s.hats = r.StringList("hats");
    s.bodys = r.StringList("bodys");
    s.pets = r.StringList("pets");
    if (s.hats.size() != kHatKinds) r.Fail("hats", "must have one picture per hat kind (" + std::to_string(kHatKinds) + ")");
    if (s.bodys.size() != kBodyKinds) r.Fail("bodys", "must have one picture per body kind (" + std::to_string(kBodyKinds) + ")");
    if (s.pets.size() != kPetKinds) r.Fail("pets", "must have one picture per pet kind (" + std::to_string(kPetKinds) + ")");
    s.flags = r.StringList("flags", true);
    s.gamePlayflags = r.StringList("gamePlayflags", true);
    if (s.gamePlayflags.size() != s.flags.size()) r.Fail("gamePlayflags", "must have one entry per entry of flags");
    s.gold = r.String("gold");
    const auto boosters = r.StringList("boosterTextures");
    // Checked before the copy below, which would otherwise write past the fixed array when the
    // content lists more textures.
    if (boosters.size() != s.boosterTextures.size()) r.Fail("boosterTextures", "must have one texture per booster kind (5)");
    for (size_t i = 0; i < boosters.size(); ++i) s.boosterTextures[i] = boosters[i];
    return s;
}

}  // namespace Doll
