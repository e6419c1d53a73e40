/*
 * Decides the wheel's prizes, runs the countdown to the next free spin and keeps what the segments
 * offer. StartSpin refreshes the segments, draws one through Spin or SpinVideo and books its prize
 * at once: a hat is unlocked, while gold waits in the profile's prizeGold until TakePrizeGold. A
 * free spin moves SpinState to VideoSpin and starts the countdown, and OnCoolDownFinished moves it
 * back. Init needs the loaded profile, since it brings the saved countdown, unclaimed gold and
 * ReplaceList up to date and builds ItemInfoList, which shares its indices with itemDataList.
 */
#include "meta/luckyspin/LuckySpin.h"

#include <algorithm>
#include <string>

#include "core/process/ProcessManager.h"
#include "core/utils/TimeUtils.h"
#include "model/data/Config.h"
#include "model/data/SkinCollection.h"
#include "model/profile/DayClock.h"
#include "model/profile/PlayerProfile.h"
#include "platform/util/Log.h"

namespace Doll {

using Tamsort::Core::Runtime::CountDownProcess;

LuckySpin::LuckySpin(PlayerProfile& owner, const LuckySpinData& data, const SkinCollection& skins,
                     const Config& config, Tamsort::Core::Runtime::ProcessManager& processes, Clock clock)
    : NextSpinCountDown(std::make_shared<CountDownProcess>()),
      owner_(owner),
      data_(data),
      skins_(skins),
      config_(config),
      processes_(processes),
      clock_(std::move(clock)),
      randomizer_(static_cast<int>(data.itemDataList.size())) {
    // The value drawn is the segment's index, so the result of GetRandom can index the item lists
    // directly.
    for (size_t i = 0; i < data_.itemDataList.size(); ++i)
        randomizer_.AddOrUpdateValue(static_cast<int>(i), data_.itemDataList[i].rate);
    NextSpinCountDown->TerminateCallback.Add([this] { OnCoolDownFinished(); });
    // Written to the profile as it ticks, so a save holds the seconds left and Init can take the
    // time away off them.
    NextSpinCountDown->TimeUpdateCallback.Add([this](int left) { profile().nextFreeSpinCountDown = left; });
}

LuckySpinProfile& LuckySpin::profile() const { return owner_.luckySpinProfile; }

std::int64_t LuckySpin::Now() const {
    return clock_ ? clock_() : Tamsort::Core::Runtime::TimeUtils::GetCurrentTimeInSecond();
}

void LuckySpin::Init() {
    LuckySpinProfile& p = profile();
    const std::int64_t now = Now();
    const std::int64_t last = owner_.LastOnlineTimeInSecs;
    isNextDay = false;
    if (DayClock::IsLaterDay(last, now)) {
        p.SpinCountInDay = 0;
        p.spinCount = 0;
        p.nextFreeSpinCountDown = 0;
        p.SpinState = LuckySpinState::FreeSpin;
    } else if (p.SpinState != LuckySpinState::VideoSpin) {
        p.SpinState = LuckySpinState::FreeSpin;
        p.nextFreeSpinCountDown = 0;
    } else {
        // Never longer than the cooldown that was started, nor past midnight, however the clock moved.
        const std::int64_t toMidnight = DayClock::NextMidnight(now) - now;
        const int designed = data_.GetNextFreeSpinCoolDown(p.spinCount);
        const std::int64_t cap = designed > 0 ? std::min<std::int64_t>(designed, toMidnight) : toMidnight;
        // With 600 seconds saved and 200 spent away, 400 are left. If the designed cooldown is 900
        // and midnight is 300 off, the cap is 300, so 300 remain and isNextDay is set; with
        // midnight 5000 off, the full 400 remain.
        const std::int64_t left = std::max<std::int64_t>(0, p.nextFreeSpinCountDown - DayClock::Elapsed(last, now));
        const int remaining = static_cast<int>(std::min(left, cap));
        isNextDay = remaining > 0 && remaining == toMidnight;
        p.nextFreeSpinCountDown = remaining;
        StartCountDown(remaining);
    }
    if (p.prizeGold > 0) {
        Platform::Log::Info("Lucky spin: paying " + std::to_string(p.prizeGold) + " gold left unclaimed");
        // TakePrizeGold zeroes the stored amount before ChangedGold receives it, so the same gold
        // is not paid twice. The save then records both changes together.
        owner_.ChangedGold(TakePrizeGold());
        owner_.SaveData();
    }
    GetItemInfos();
}

int LuckySpin::SecondsToFreeSpin() const {
    return FreeSpinReady() ? 0 : std::max(0, NextSpinCountDown->Current());
}

void LuckySpin::StartCountDown(int seconds) {
    // The same process is used again with the callbacks added in the constructor, so its range has
    // to be set before it is launched.
    NextSpinCountDown->SetInfo(seconds, 0);
    processes_.LaunchProcess(NextSpinCountDown);
}

void LuckySpin::OnCoolDownFinished() {
    LuckySpinProfile& p = profile();
    // Midnight starts the cooldowns over from a spinCount of 0. After an ordinary end the count
    // stays and picks the next length.
    if (isNextDay) {
        p.spinCount = 0;
        p.nextFreeSpinCountDown = 0;
        isNextDay = false;
    }
    Platform::Log::Info("luckySpin");
    p.nextFreeSpinCountDown = 0;
    p.SpinState = LuckySpinState::FreeSpin;
    // Raised last, so that listeners find the profile already back in the free spin state.
    CooldownFinishedCallback.Invoke();
}

int LuckySpin::Spin() {
    LuckySpinProfile& p = profile();
    // Only the free spin: a spin in any other state would be a prize without a video.
    if (p.SpinState != LuckySpinState::FreeSpin || data_.itemDataList.empty()) return -1;
    p.spinCount += 1;
    p.SpinState = LuckySpinState::VideoSpin;
    // Looked up after the increment, so a spinCount that was 0 asks for the cooldown of 1. A
    // cooldown of 3600 with 1200 seconds to midnight is cut to 1200 and sets isNextDay; one of 0
    // or less waits for midnight.
    const int cooldown = data_.GetNextFreeSpinCoolDown(p.spinCount);
    const std::int64_t now = Now();
    const std::int64_t toMidnight = DayClock::NextMidnight(now) - now;
    isNextDay = cooldown <= 0 || cooldown > toMidnight;
    const int remaining = static_cast<int>(cooldown <= 0 ? toMidnight : std::min<std::int64_t>(cooldown, toMidnight));
    p.nextFreeSpinCountDown = remaining;
    StartCountDown(remaining);
    if (p.isFirstSpin) {
        // Cleared whether or not config_ fixes the result, so turning that on later does not
        // affect a player who has already spun.
        p.isFirstSpin = false;
        const int special = config_.firstSpinResult;
        if (config_.IsGetSpecialFirstSpin) {
            if (special >= 0 && special < static_cast<int>(data_.itemDataList.size())) return special;
            Platform::Log::Warning("firstSpinResult " + std::to_string(special) + " is no segment; drawing at random");
        }
    }
    return randomizer_.GetRandom();
}

int LuckySpin::StartSpin(bool isVideoSpin) {
    GetItemInfos();  // a hat bought since the wheel was drawn is owned now
    const int segment = isVideoSpin ? SpinVideo() : Spin();
    if (segment < 0 || segment >= static_cast<int>(ItemInfoList.size())) return -1;
    LuckySpinProfile& p = profile();
    if (isVideoSpin) p.SpinCountInDay += 1;
    AddTotalSpinCount(1);
    // Has to come before UnlockSkin: once the hat is owned, PrizeOf would turn it into replacement
    // gold. The copy also outlasts RefillSegment, which rewrites the segment's entry.
    const LuckySpinItemInfo prize = PrizeOf(segment);
    lastPrize = prize;
    if (prize.itemType == RewardLuckySpinType::Gold) {
        // Added rather than assigned, so gold from an earlier spin that is still unclaimed is
        // kept.
        p.prizeGold += prize.numberGold;
        owner_.SaveData();
    } else if (prize.hatType != HatType::None) {
        // Owned and worn at once; UnlockSkin saves the spin with it.
        owner_.UnlockSkin(SkinType::Hat, static_cast<int>(prize.hatType), 0);
    } else {
        owner_.SaveData();
    }
    // The segment's next hat, drawn now the won one is owned (a replacement found again at any start).
    RefillSegment(segment);
    return segment;
}

LuckySpinItemInfo LuckySpin::PrizeOf(int segment) const {
    if (segment < 0 || segment >= static_cast<int>(ItemInfoList.size())) return {};
    LuckySpinItemInfo prize = ItemInfoList[static_cast<size_t>(segment)];
    if (HatClassOf(prize.itemType) == 0) return prize;
    if (prize.hatType != HatType::None && !owner_.Owns(SkinType::Hat, static_cast<int>(prize.hatType))) return prize;
    // No hat to give: the segment's replacement gold, never hat 99.
    const LuckySpinClickRewardInfo& rep = data_.rewardReplaceInfoDict[static_cast<size_t>(segment)];
    return {RewardLuckySpinType::Gold, HatType::None, rep.gold};
}

int LuckySpin::TakePrizeGold() {
    const int gold = profile().prizeGold;
    profile().prizeGold = 0;
    return gold;
}

bool LuckySpin::IsHatSegment(int segment) const {
    return HatClassOf(data_.itemDataList[static_cast<size_t>(segment)].type) != 0;
}

void LuckySpin::RefillSegment(int segment) {
    const std::vector<int>& replaced = profile().ReplaceList;
    // A segment already in ReplaceList keeps its replacement, and a segment without hats has
    // nothing to draw again.
    if (!IsHatSegment(segment) || std::find(replaced.begin(), replaced.end(), segment) != replaced.end()) return;
    const RewardLuckySpinType type = data_.itemDataList[static_cast<size_t>(segment)].type;
    const int n = HatClassOf(type);
    // Not the hat another segment of the class shows.
    HatType next = HatType::None;
    // The address test leaves out the segment itself, which still shows the hat just won. The
    // first other segment of the same type supplies the hat to avoid.
    const auto other = std::find_if(ItemInfoList.begin(), ItemInfoList.end(), [&](const LuckySpinItemInfo& info) {
        return &info != &ItemInfoList[static_cast<size_t>(segment)] && info.itemType == type;
    });
    if (other != ItemInfoList.end())
        next = GetHatLucky2(n, static_cast<int>(other->hatType));
    else
        next = GetHatLucky(n);
    if (next == HatType::None) {
        // The index goes in first, because GetItemInfos rebuilds the wheel from that list and
        // would otherwise show the segment without its replacement.
        AddReplaceListIndex(segment);
        GetItemInfos();
        return;
    }
    LuckySpinItemInfo& info = ItemInfoList[static_cast<size_t>(segment)];
    info.itemType = type;
    info.hatType = next;
    info.numberGold = 0;
}

void LuckySpin::GetItemInfos() {
    LuckySpinProfile& p = profile();
    // Only segments that exist and offer hats can be replaced: a saved list is checked against the wheel.
    std::vector<int> replaced;
    // A saved {2, 2, 9, -1} on a wheel of 8 segments, where 2 offers hats, becomes {2}.
    // ReplaceItem uses these numbers as indices without checking them again.
    for (int s : p.ReplaceList)
        if (s >= 0 && s < static_cast<int>(data_.itemDataList.size()) && IsHatSegment(s) &&
            std::find(replaced.begin(), replaced.end(), s) == replaced.end())
            replaced.push_back(s);
    p.ReplaceList = std::move(replaced);

    ItemInfoList.clear();
    for (size_t i = 0; i < data_.itemDataList.size(); ++i) {
        const LuckySpinItemData& d = data_.itemDataList[i];
        LuckySpinItemInfo info;
        info.itemType = d.type;
        if (d.type == RewardLuckySpinType::Gold) {
            info.numberGold = d.coin;
        } else if (const int n = HatClassOf(d.type); n != 0) {
            const HatType h = d.HatOfClass();
            // The segment's own hat is shown until the player owns it, then another of its class.
            // None puts the segment on the replacement list, and ReplaceItem overwrites the entry
            // below.
            info.hatType = owner_.Owns(SkinType::Hat, static_cast<int>(h)) ? GetHatLucky(n) : h;
            if (info.hatType == HatType::None) AddReplaceListIndex(static_cast<int>(i));
        }
        ItemInfoList.push_back(info);
    }
    // Runs after the loop because it indexes ItemInfoList by segment, so the list must have its
    // full length by then.
    ReplaceItem();
}

void LuckySpin::ReplaceItem() {
    for (int s : profile().ReplaceList) {
        LuckySpinItemInfo& info = ItemInfoList[static_cast<size_t>(s)];
        const LuckySpinClickRewardInfo& rep = data_.rewardReplaceInfoDict[static_cast<size_t>(s)];
        info.itemType = rep.rewardItemType;
        info.hatType = rep.HatOfClass();
        info.numberGold = rep.gold;
    }
    if (OnWheelChanged) OnWheelChanged();
}

// Does nothing when the index is already listed or the list is as long as the replacement table,
// so callers need not check first.
void LuckySpin::AddReplaceListIndex(int index) {
    std::vector<int>& list = profile().ReplaceList;
    if (list.size() < data_.rewardReplaceInfoDict.size() && std::find(list.begin(), list.end(), index) == list.end())
        list.push_back(index);
}

HatType LuckySpin::GetHatLucky(int numRwd) const { return skins_.GetHat(owner_, numRwd); }

HatType LuckySpin::GetHatLucky2(int numRwd, int id) const { return skins_.GetHat2(owner_, numRwd, id); }

void LuckySpin::AddTotalSpinCount(int value) {
    profile().TotalSpinCount += value;
    Platform::Log::Info("<color=cyan>TotalSpinCount" + std::to_string(profile().TotalSpinCount) + "</color>");
}

}  // namespace Doll
