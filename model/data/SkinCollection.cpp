/*
 * Builds the skin catalogue from content rows and answers which skins a player can be given. Read
 * places each row at the position of its enumerator, so that Find and the profile's ownership test
 * can share one index, and collects the skins tied to a level in a sorted list for the progress
 * bar. The reward getters all go through Pick and differ only in the test they pass. The catalogue
 * is not changed by these queries; the player's level and owned skins come from the profile on
 * each call.
 */
#include "model/data/SkinCollection.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/utils/IListExtensions.h"
#include "model/data/ContentReader.h"
#include "model/profile/PlayerProfile.h"

namespace Doll {
namespace {

// The sizes are compared first, which keeps std::equal from reading past the end of b.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values other than EOF, and a plain char
               // may be negative, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::optional<SkinType> ParseSkinType(std::string_view text) {
    for (SkinType t : {SkinType::Hat, SkinType::Body, SkinType::Pet}) {
        // Indexed by the SkinType value, so the order must stay Hat = 0, Body = 1, Pet = 2.
        static constexpr const char* kNames[] = {"Hat", "Body", "Pet"};
        if (SameIgnoringCase(text, kNames[static_cast<int>(t)])) return t;
    }
    return std::nullopt;
}

// The position found is the enumerator's value, because SkinName is indexed by it. "toiletpaper"
// as a Hat gives 4.
std::optional<int> ParseKind(SkinType type, std::string_view text) {
    for (int i = 0; i < KindCount(type); ++i)
        if (SameIgnoringCase(text, SkinName(type, i))) return i;
    return std::nullopt;
}

}  // namespace

bool LevelReached(const SkinData& skin, int storedLevel) {
    // In 64 bits: the highest stored level plus one still compares.
    return static_cast<long long>(storedLevel) + 1 >= skin.levelUnlock;
}

// Progress runs from the previous unlock level to the next one. With unlocks at 3 and 7, stored
// level 4 is shown as 5 and gives (5 - 3) / (7 - 3) = 0.5; stored level 6 gives 1, and stored
// level 7 finds no skin. When several skins share a level, the first in the list is reported.
SkinReceive GetSkinReceive(const std::vector<SkinData>& skinUnlock, int storedLevel) {
    // The first skin not passed yet: its progress is exactly 1 when LevelReached first holds for it.
    const long long shown = static_cast<long long>(storedLevel) + 1;
    const auto next = std::find_if(skinUnlock.begin(), skinUnlock.end(),
                                   [shown](const SkinData& s) { return s.levelUnlock >= shown; });
    if (next == skinUnlock.end()) return {};
    // The entry before `next` lies below `shown` and `next` does not, so the divisor is positive;
    // for the first entry this holds as long as the stored level is not negative.
    const int previous = next == skinUnlock.begin() ? 0 : std::prev(next)->levelUnlock;
    return {static_cast<float>(shown - previous) / static_cast<float>(next->levelUnlock - previous), *next};
}

const std::vector<SkinData>& SkinCollection::Of(SkinType type) const {
    return type == SkinType::Hat ? HatDatas : type == SkinType::Body ? BodyDatas : PetDatas;
}

const SkinData* SkinCollection::Find(SkinType type, int index) const {
    const std::vector<SkinData>& list = Of(type);
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

// Shuffles pointers to the skins offered at the player's level, then returns the first one that is
// unowned and passes the test. Working on pointers leaves the catalogue's own order, which is the
// index, untouched.
template <class Test>
int SkinCollection::Pick(SkinType type, const PlayerProfile& profile, Test test) const {
    std::vector<const SkinData*> candidates;
    for (const SkinData& s : Of(type))
        if (LevelReached(s, profile.level)) candidates.push_back(&s);
    Tamsort::Core::Runtime::IListExtensions::Shuffle(candidates);
    for (const SkinData* s : candidates)
        if (!profile.Owns(type, s->index) && test(*s)) return s->index;
    // Equals None in both HatType and BodyType, so the callers can cast the result directly.
    return 99;
}

HatType SkinCollection::GetHat(const PlayerProfile& profile, int numRwd) const {
    return static_cast<HatType>(Pick(SkinType::Hat, profile, [&](const SkinData& s) { return s.video == numRwd; }));
}

BodyType SkinCollection::GetBody(const PlayerProfile& profile, int numRwd) const {
    return static_cast<BodyType>(Pick(SkinType::Body, profile, [&](const SkinData& s) { return s.video == numRwd; }));
}

// Passing 99 as `id` excludes nothing, since no skin has that index.
HatType SkinCollection::GetHat2(const PlayerProfile& profile, int numRwd, int id) const {
    return static_cast<HatType>(
        Pick(SkinType::Hat, profile, [&](const SkinData& s) { return s.video == numRwd && s.index != id; }));
}

BodyType SkinCollection::GetBody2(const PlayerProfile& profile, int numRwd, int id) const {
    return static_cast<BodyType>(
        Pick(SkinType::Body, profile, [&](const SkinData& s) { return s.video == numRwd && s.index != id; }));
}

HatType SkinCollection::GetHatAll(const PlayerProfile& profile, int id) const {
    return static_cast<HatType>(
        Pick(SkinType::Hat, profile, [&](const SkinData& s) { return s.video >= 2 && s.index != id; }));
}

BodyType SkinCollection::GetBodyAll(const PlayerProfile& profile, int id) const {
    return static_cast<BodyType>(
        Pick(SkinType::Body, profile, [&](const SkinData& s) { return s.video >= 2 && s.index != id; }));
}

// `value` has two meanings, told apart by `type`: an amount of gold with GoldReplace, a skin index
// with Hat.
SkinReward SkinCollection::HatOrGold(const PlayerProfile& profile, int numRwd, int goldReplace) const {
    const HatType hat = GetHat(profile, numRwd);
    if (hat == HatType::None) return {RewardItemType::GoldReplace, goldReplace};
    return {RewardItemType::Hat, static_cast<int>(hat)};
}

SkinReward SkinCollection::BodyOrGold(const PlayerProfile& profile, int numRwd, int goldReplace) const {
    const BodyType body = GetBody(profile, numRwd);
    if (body == BodyType::None) return {RewardItemType::GoldReplace, goldReplace};
    return {RewardItemType::Body, static_cast<int>(body)};
}

SkinCollection SkinCollection::Read(const ContentReader& r) {
    SkinCollection c;
    // One empty slot per kind: a slot already filled reveals a duplicate row, and one still empty
    // at the end reveals a missing kind.
    std::vector<std::optional<SkinData>> found[3] = {std::vector<std::optional<SkinData>>(kHatKinds),
                                                     std::vector<std::optional<SkinData>>(kBodyKinds),
                                                     std::vector<std::optional<SkinData>>(kPetKinds)};
    std::vector<SkinData> unlocks;
    for (const ContentReader& row : r.ObjectList("rawSkins", true)) {
        const std::string typeName = row.String("skintype");
        const std::optional<SkinType> type = ParseSkinType(typeName);
        // The code below relies on Fail not returning, since it dereferences `type` and then
        // `kind`.
        if (!type) row.Fail("skintype", "\"" + typeName + "\" is not Hat, Body or Pet");
        const std::string name = row.String("name");
        const std::optional<int> kind = ParseKind(*type, name);
        if (!kind) row.Fail("name", "\"" + name + "\" is no " + typeName + " kind");
        auto& slot = found[static_cast<int>(*type)][static_cast<size_t>(*kind)];
        if (slot) row.Fail("name", "\"" + name + "\" is listed twice");
        // The values follow SkinData's field order: "price" fills gold and "ads" fills video.
        SkinData s{*type, *kind, row.Int("price"), row.Int("ads"), row.Int("levelUnlock")};
        if (s.gold < 0) row.Fail("price", "must not be negative");
        if (s.video < 0) row.Fail("ads", "must not be negative");
        if (s.levelUnlock < 0) row.Fail("levelUnlock", "must not be negative");
        slot = s;
        // A skin with level 0 is offered from the start, so there is no progress towards it to
        // show.
        if (s.levelUnlock > 0) unlocks.push_back(s);
    }
    // Same order as `found` and as the SkinType values, because `t` indexes both and is cast to
    // SkinType for the message.
    std::vector<SkinData>* lists[3] = {&c.HatDatas, &c.BodyDatas, &c.PetDatas};
    for (int t = 0; t < 3; ++t) {
        for (size_t i = 0; i < found[t].size(); ++i) {
            if (!found[t][i])
                r.Fail("rawSkins",
                       "has no row for " + std::string(SkinName(static_cast<SkinType>(t), static_cast<int>(i))));
            lists[t]->push_back(*found[t][i]);
        }
    }
    // GetSkinReceive takes the first entry at or above the shown level and its neighbour before
    // it, which is only right on an ascending list.
    std::stable_sort(unlocks.begin(), unlocks.end(),
                     [](const SkinData& a, const SkinData& b) { return a.levelUnlock < b.levelUnlock; });
    c.skinUnlock = std::move(unlocks);
    return c;
}

}  // namespace Doll
