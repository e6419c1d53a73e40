/*
 * Loads the wheel from an asset, validates it and answers which hat a prize names and how long the
 * next free spin must wait. Segments and replacement rewards go through the same type and hat
 * readers, and HatClassOf is the one place that maps a prize type to its video class. Segment i
 * and replacement i belong together by position, which is why Read compares the two lengths once
 * both lists are filled.
 */
#include "model/data/LuckySpinData.h"

#include <algorithm>

#include "model/data/ContentReader.h"

namespace Doll {
namespace {

// Matches the exact text, so "hat2" is refused. The enum's None is not in the table, so an asset
// cannot ask for it.
RewardLuckySpinType ReadType(const ContentReader& r, const char* field) {
    static constexpr std::pair<const char*, RewardLuckySpinType> kNames[] = {
        {"Gold", RewardLuckySpinType::Gold}, {"Hat2", RewardLuckySpinType::Hat2},
        {"Hat3", RewardLuckySpinType::Hat3}, {"Hat5", RewardLuckySpinType::Hat5}};
    const std::string name = r.String(field);
    for (const auto& [text, type] : kNames)
        if (name == text) return type;
    r.Fail(field, "\"" + name + "\" is not Gold, Hat2, Hat3 or Hat5");
    // Fail does not return, so this line only gives the function a value on its last path.
    return RewardLuckySpinType::None;
}

// A hat named by its enumerator name; absent or "None" is no hat.
HatType ReadHat(const ContentReader& r, const char* field) {
    if (!r.Has(field)) return HatType::None;
    const std::string name = r.String(field);
    if (name == "None") return HatType::None;
    // The loop runs over the kinds below None, so the index whose name matches is the enum value
    // itself. A new hat is found here once kHatKinds and SkinName both cover it.
    for (int i = 0; i < kHatKinds; ++i)
        if (SkinName(SkinType::Hat, i) == name) return static_cast<HatType>(i);
    r.Fail(field, "\"" + name + "\" is no hat");
    return HatType::None;
}

// The hat named for each video class.
void ReadHats(const ContentReader& r, HatType& hat2, HatType& hat3, HatType& hat5) {
    // All three fields are read whatever the prize's type, so a misspelt hat in a field the type
    // does not use still fails the load.
    hat2 = ReadHat(r, "hat2Type");
    hat3 = ReadHat(r, "hat3Type");
    hat5 = ReadHat(r, "hat5Type");
}

// Shared by both HatOfClass methods, whose structs hold the same three hats but are separate
// types. Gold has class 0 and falls through to None.
HatType OfClass(RewardLuckySpinType type, HatType h2, HatType h3, HatType h5) {
    switch (HatClassOf(type)) {
        case 2: return h2;
        case 3: return h3;
        case 5: return h5;
        default: return HatType::None;
    }
}

}  // namespace

int HatClassOf(RewardLuckySpinType type) {
    switch (type) {
        case RewardLuckySpinType::Hat2: return 2;
        case RewardLuckySpinType::Hat3: return 3;
        case RewardLuckySpinType::Hat5: return 5;
        default: return 0;
    }
}

HatType LuckySpinItemData::HatOfClass() const { return OfClass(type, hat2Type, hat3Type, hat5Type); }

HatType LuckySpinClickRewardInfo::HatOfClass() const { return OfClass(rewardItemType, hat2Type, hat3Type, hat5Type); }

int LuckySpinData::GetNextFreeSpinCoolDown(int spinCount) const {
    if (nextFreeSpinTimeList.empty()) return 0;
    // Counts start at 1 and the list at 0. With {300, 600}, counts 0 and 1 give 300, 2 gives 600
    // and 3 gives 0.
    const int i = std::max(0, spinCount - 1);
    return i < static_cast<int>(nextFreeSpinTimeList.size()) ? nextFreeSpinTimeList[static_cast<size_t>(i)] : 0;
}

int LuckySpinData::LongestCoolDown() const {
    // For an empty list max_element returns the end iterator, which must not be dereferenced,
    // hence the check first.
    return nextFreeSpinTimeList.empty() ? 0 : *std::max_element(nextFreeSpinTimeList.begin(), nextFreeSpinTimeList.end());
}

LuckySpinData LuckySpinData::Read(const ContentReader& r) {
    LuckySpinData d;
    d.nextFreeSpinTimeList = r.IntList("nextFreeSpinTimeList", true);
    // A cooldown of 0 could not be told from the 0 that GetNextFreeSpinCoolDown returns for a
    // used-up list.
    if (std::any_of(d.nextFreeSpinTimeList.begin(), d.nextFreeSpinTimeList.end(), [](int s) { return s <= 0; }))
        r.Fail("nextFreeSpinTimeList", "every cooldown must be positive");
    for (const ContentReader& s : r.ObjectList("itemDataList", true)) {
        LuckySpinItemData item;
        item.type = ReadType(s, "type");
        ReadHats(s, item.hat2Type, item.hat3Type, item.hat5Type);
        item.coin = s.Int("coin");
        item.rate = s.Int("rate");
        if (item.rate <= 0) s.Fail("rate", "must be positive");
        // The coin amount is checked for Gold alone; a hat segment may carry 0.
        if (item.type == RewardLuckySpinType::Gold && item.coin <= 0) s.Fail("coin", "a gold segment pays gold");
        // Only the hat of the segment's own class counts: a Hat3 segment with just hat2Type set is
        // refused.
        if (HatClassOf(item.type) != 0 && item.HatOfClass() == HatType::None)
            s.Fail("type", "a hat segment names a hat for its class");
        d.itemDataList.push_back(item);
    }
    for (const ContentReader& s : r.ObjectList("rewardReplaceInfoDict", true)) {
        LuckySpinClickRewardInfo rep;
        rep.rewardItemType = ReadType(s, "rewardItemType");
        ReadHats(s, rep.hat2Type, rep.hat3Type, rep.hat5Type);
        rep.gold = s.Int("gold");
        if (rep.gold <= 0) s.Fail("gold", "must be positive: it is paid when the reward has no hat left");
        d.rewardReplaceInfoDict.push_back(rep);
    }
    if (d.rewardReplaceInfoDict.size() != d.itemDataList.size())
        r.Fail("rewardReplaceInfoDict", "must hold one replacement reward per segment");
    return d;
}

}  // namespace Doll
