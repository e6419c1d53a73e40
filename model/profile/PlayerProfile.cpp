/*
 * Loads, changes and saves the player's level, gold, name and skins, and passes loading and saving
 * on to the sub-profiles. LoadData checks saved numbers against limits_ before they become enums
 * or list sizes. Gold and skin changes update the field first and then raise an event, so a
 * listener that reads the profile sees the new value. Most changes stay in memory until SaveData,
 * which UnlockSkin and CheckDayTurn call themselves. While a session plays from a chosen level,
 * keptLevel_ holds the one to be saved.
 */
#include "model/profile/PlayerProfile.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "core/events/EventManager.h"
#include "core/events/GameEvents.h"
#include "core/utils/TimeUtils.h"
#include "model/data/PreferenceKeys.h"
#include "model/profile/DayClock.h"
#include "model/profile/PlayerName.h"
#include "model/profile/ProfileEvents.h"
#include "model/profile/ProfileKeys.h"
#include "model/profile/SavedValues.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/util/Log.h"

namespace Doll {
namespace {

using Platform::PlayerPrefs;
using Keys = PreferenceKeys;
using Tamsort::Core::Runtime::EventManager;

using SavedValues::ReadChecked;
using SavedValues::ReadClamped;
using SavedValues::ReadInt;
using SavedValues::ReadString;

// A saved name is kept as the rename screen would have kept it; one that holds nothing the screen keeps reads
// as the default.
std::string ReadName(const char* key, const char* fallback) {
    const std::string saved = ReadString(key, fallback);
    std::string name = CleanPlayerName(saved);
    if (name == saved) return name;
    // Cleaning left nothing, as with a name of spaces alone; a name that was merely trimmed or cut
    // keeps what remains.
    if (name.empty()) name = fallback;
    Platform::Log::Warning(std::string("Saved \"") + key + "\" (" + std::to_string(saved.size()) +
                           " bytes) is not a name the rename screen keeps; using \"" + name + "\"");
    return name;
}

constexpr int kMostInt = std::numeric_limits<int>::max();

// Fills both lists with exactly `count` entries, so that they run in step and an index valid for
// one is valid for the other. The ownership number is taken as it is, since Owns accepts 1 and
// nothing else; a negative video counter becomes 0.
void ReadSkinList(const char* ownedKey, const char* videoKey, int count, std::vector<int>& owned,
                  std::vector<int>& videos) {
    owned.clear();
    videos.clear();
    for (int i = 0; i < count; ++i) {
        owned.push_back(ReadInt(IndexedKey(ownedKey, i), 0));
        videos.push_back(ReadClamped(IndexedKey(videoKey, i), 0, 0, kMostInt));
    }
}

void WriteSkinList(const char* ownedKey, const char* videoKey, const std::vector<int>& owned,
                   const std::vector<int>& videos) {
    for (size_t i = 0; i < owned.size(); ++i) PlayerPrefs::SetInt(IndexedKey(ownedKey, static_cast<int>(i)), owned[i]);
    for (size_t i = 0; i < videos.size(); ++i) PlayerPrefs::SetInt(IndexedKey(videoKey, static_cast<int>(i)), videos[i]);
}

}  // namespace

void PlayerProfile::LoadData() {
    const ProfileLimits& l = limits_;
    level = ReadClamped(Keys::Level, 0, 0, kMaxLevel);
    // Drops the level kept by PlayFrom; otherwise the next save would write that older level over
    // the one just read.
    keptLevel_.reset();
    gold = ReadClamped(Keys::gold, 10, 0, kMostInt);
    isSetNewName = ReadInt(Keys::is_set_new_name, 0) != 0;
    playerFlag = ReadChecked(Keys::player_flag, 0, [&](int v) { return v >= 0 && v < l.flagCount; });
    playerName = ReadName(Keys::player_name, "Player001");
    // 99 lies outside the list's indices but is the default, so the check has to accept it as
    // well; the same holds for the two pet values below.
    hatUse = static_cast<HatType>(ReadChecked(Keys::hat, 99, [&](int v) { return (v >= 0 && v < l.hatCount) || v == 99; }));
    bodyUse = static_cast<BodyType>(ReadChecked(Keys::body, 0, [&](int v) { return v >= 0 && v < l.bodyCount; }));
    petUse = static_cast<PetType>(ReadChecked(Keys::pet, 99, [&](int v) { return (v >= 0 && v < l.petCount) || v == 99; }));
    playerType = static_cast<RunnerType>(ReadChecked(Keys::player_type, 0, IsValidRunnerType));
    petType = static_cast<PetType>(ReadChecked(Keys::pet_type, 99, [&](int v) { return (v >= 0 && v < l.petCount) || v == 99; }));

    // The key of the worn hat is also the stem of the ownership keys; the index that IndexedKey
    // appends keeps them apart. Bodies and pets work the same way.
    ReadSkinList(Keys::hat, Keys::hat_video, l.hatCount, hats, videohats);
    ReadSkinList(Keys::body, Keys::body_video, l.bodyCount, bodys, videobodys);
    ReadSkinList(Keys::pet, Keys::pet_video, l.petCount, pets, videopets);
    // The first body is owned whatever the store says, as it is the one bodyUse falls back to.
    if (!bodys.empty()) bodys[0] = 1;

    LastOnlineTimeInSecs = ReadClamped(Keys::LAST_TIME_ONLINE, 0, 0, kMostInt);

    // Later ones use what earlier ones loaded: the daily challenge asks CheckNextDay.
    DailyRewardProfile.Load();
    LevelRandomProfile.Load();
    DailyChallengeProfile.Load();
    LeaderBoardProfile.Load();
    TutorialProfile.Load();
    SettingsProfile.Load();
    luckySpinProfile.Load();
    luckyRollProfile.Load();
}

void PlayerProfile::SaveData() {
    // While PlayFrom is in effect this writes the kept level, not the one being played.
    PlayerPrefs::SetInt(Keys::Level, keptLevel_.value_or(level));
    PlayerPrefs::SetInt(Keys::gold, gold);
    PlayerPrefs::SetInt(Keys::is_set_new_name, isSetNewName ? 1 : 0);
    PlayerPrefs::SetInt(Keys::player_flag, playerFlag);
    PlayerPrefs::SetString(Keys::player_name, playerName);
    PlayerPrefs::SetInt(Keys::hat, static_cast<int>(hatUse));
    PlayerPrefs::SetInt(Keys::body, static_cast<int>(bodyUse));
    PlayerPrefs::SetInt(Keys::pet, static_cast<int>(petUse));
    PlayerPrefs::SetInt(Keys::player_type, static_cast<int>(playerType));
    PlayerPrefs::SetInt(Keys::pet_type, static_cast<int>(petType));
    WriteSkinList(Keys::hat, Keys::hat_video, hats, videohats);
    WriteSkinList(Keys::body, Keys::body_video, bodys, videobodys);
    WriteSkinList(Keys::pet, Keys::pet_video, pets, videopets);
    const std::int64_t now = Tamsort::Core::Runtime::TimeUtils::GetCurrentTimeInSecond();
    // SeenAt gets the previous time as well as the present one, which keeps a clock set back from
    // lowering the saved time. The result is clamped while still 64 bits wide, because a plain
    // cast could turn a large time into a negative int.
    LastOnlineTimeInSecs = static_cast<int>(
        std::clamp<std::int64_t>(DayClock::SeenAt(LastOnlineTimeInSecs, now), 0, kMostInt));
    PlayerPrefs::SetInt(Keys::LAST_TIME_ONLINE, LastOnlineTimeInSecs);
    DailyRewardProfile.Save();
    DailyChallengeProfile.Save();
    LeaderBoardProfile.Save();
    TutorialProfile.Save();
    SettingsProfile.Save();
    luckySpinProfile.Save();
    luckyRollProfile.Save();
    // The flush comes last, so that it covers the values the sub-profiles have just set.
    PlayerPrefs::Save();
}

// A spend larger than the balance empties it and is not refused: 10 gold and a value of -25 leave
// 0. Callers that must refuse a purchase compare the price with `gold` beforehand.
void PlayerProfile::ChangedGold(int value) {
    // In 64 bits, so that neither the sum nor a spend past the balance can wrap.
    gold = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{gold} + value, 0, kMostInt));
    EventManager::Instance().Raise(Tamsort::Core::Runtime::GoldChangeEvent(gold));
}

void PlayerProfile::ReadDailyAgain() {
    // Load has to come first, because CheckNextDay merely returns the daily reward's isNextDay
    // flag.
    DailyRewardProfile.Load();
    if (CheckNextDay()) DailyChallengeProfile.GetInfoNewDay();
}

bool PlayerProfile::CheckDayTurn() {
    if (!DailyRewardProfile.DayTurned()) return false;
    DailyChallengeProfile.GetInfoNewDay();
    SaveData();
    return true;
}

// The minimum is taken before adding 1, so the sum cannot overflow: at kMaxLevel it gives
// kMaxLevel - 1 + 1, the same level again.
void PlayerProfile::AdvanceLevel() { level = std::min(level, kMaxLevel - 1) + 1; }

void PlayerProfile::PlayFrom(int startLevel) {
    // Only the first call keeps the level. With 7 saved, PlayFrom(2) and then PlayFrom(4) still
    // keep 7, where overwriting would save 2.
    if (!keptLevel_) keptLevel_ = level;
    level = std::clamp(startLevel, 0, kMaxLevel);
}

// Returns the member itself, not a copy, so a change made through the reference is what the next
// SaveData writes.
std::vector<int>& PlayerProfile::OwnedList(SkinType type) {
    return type == SkinType::Hat ? hats : type == SkinType::Body ? bodys : pets;
}

const std::vector<int>& PlayerProfile::OwnedList(SkinType type) const {
    return type == SkinType::Hat ? hats : type == SkinType::Body ? bodys : pets;
}

std::vector<int>& PlayerProfile::VideoList(SkinType type) {
    return type == SkinType::Hat ? videohats : type == SkinType::Body ? videobodys : videopets;
}

bool PlayerProfile::Owns(SkinType type, int index) const {
    const std::vector<int>& owned = OwnedList(type);
    // Both bounds are tested before the element is read, so an index outside the list is simply
    // not owned.
    return index >= 0 && index < static_cast<int>(owned.size()) && owned[static_cast<size_t>(index)] == 1;
}

void PlayerProfile::UnlockSkin(SkinType skinType, int index, int price) {
    std::vector<int>& owned = OwnedList(skinType);
    if (index < 0 || index >= static_cast<int>(owned.size())) {
        Platform::Log::Error("UnlockSkin: no skin " + std::to_string(index) + " of kind " +
                             std::to_string(static_cast<int>(skinType)));
        return;
    }
    // Set before the calls below, so that Owns already reports the skin as owned to whatever they
    // run.
    owned[static_cast<size_t>(index)] = 1;
    DailyRewardProfile.CheckInfoWeek();
    ChangedGold(-price);
    Use(skinType, index);
    // The roll's target kinds are 0 hat and 1 body, as SkinType.
    const int kind = static_cast<int>(skinType);
    // One unlock renews at most one target: when item 1 matches, item 2 is not compared.
    if (kind == luckyRollProfile.typeItem1 && index == luckyRollProfile.idItem1)
        luckyRollProfile.CheckItem1();
    else if (kind == luckyRollProfile.typeItem2 && index == luckyRollProfile.idItem2)
        luckyRollProfile.CheckItem2();
    // Saved last, so that ownership, the new balance, the worn skin and a renewed target reach the
    // store together.
    SaveData();
}

// Changes memory and raises the event but does not save. The index is cast as it stands, so
// callers pass one that the lists hold, as UnlockSkin does after its check.
void PlayerProfile::Use(SkinType skinType, int index) {
    switch (skinType) {
        case SkinType::Hat:
            hatUse = static_cast<HatType>(index);
            EventManager::Instance().Raise(HatChangeEvent(hatUse));
            break;
        case SkinType::Body:
            bodyUse = static_cast<BodyType>(index);
            // The runner follows the body: Poppy for the Poppy body, Imposter for every other.
            playerType = bodyUse == BodyType::Poppy ? RunnerType::Poppy : RunnerType::Imposter;
            EventManager::Instance().Raise(BodyChangeEvent(bodyUse));
            break;
        case SkinType::Pet:
            petUse = static_cast<PetType>(index);
            petType = petUse;
            EventManager::Instance().Raise(PetChangeEvent(petUse));
            break;
    }
}

// The index is ignored, since a single skin of each kind is worn. Hats and pets go to None, while
// a body goes back to Tracksuit.
void PlayerProfile::Remove(SkinType skinType, int) {
    switch (skinType) {
        case SkinType::Hat:
            hatUse = HatType::None;
            EventManager::Instance().Raise(HatChangeEvent(HatType::None));
            break;
        case SkinType::Body:
            bodyUse = BodyType::Tracksuit;
            EventManager::Instance().Raise(BodyChangeEvent(BodyType::Tracksuit));
            break;
        case SkinType::Pet:
            petUse = PetType::None;
            EventManager::Instance().Raise(PetChangeEvent(PetType::None));
            break;
    }
}

}  // namespace Doll
