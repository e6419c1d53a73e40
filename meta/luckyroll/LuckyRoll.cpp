/*
 * Runs the free dice roll and the collecting of skin pieces on top of the saved profile. Using the
 * last die moves the state from Free to Video and launches a countdown; when that ends, or
 * GiveDiceBack cuts it short, the dice return and the state is Free again. Each countdown update
 * is written to the profile, and from there Init resumes the wait after a restart. Init therefore
 * belongs after the profile is loaded and before dice are used. CollectItem is independent of the
 * dice state.
 */
#include "meta/luckyroll/LuckyRoll.h"

#include <algorithm>
#include <string>

#include "core/events/EventManager.h"
#include "core/events/GameEvents.h"
#include "core/process/ProcessManager.h"
#include "model/data/LuckyRollData.h"
#include "model/data/SkinCollection.h"
#include "model/profile/DayClock.h"
#include "model/profile/LuckyRollProfile.h"
#include "model/profile/PlayerProfile.h"
#include "platform/util/Log.h"

namespace Doll {

using Tamsort::Core::Runtime::CountDownProcess;
using Tamsort::Core::Runtime::ProcessState;

LuckyRoll::LuckyRoll(LuckyRollProfile& profile, const LuckyRollData& data, const SkinCollection& skins,
                     Tamsort::Core::Runtime::ProcessManager& processes)
    : profile_(profile), data_(data), skins_(skins), processes_(processes),
      countDown_(std::make_shared<CountDownProcess>()) {
    updateToken_ = countDown_->TimeUpdateCallback.Add([this](int left) {
        profile_.nextFreeRollCountDown = left;
        CooldownUpdateCallback.Invoke(left);
    });
    // A countdown cancelled by the video can still end once; the dice are back by then.
    terminateToken_ = countDown_->TerminateCallback.Add([this] {
        if (profile_.SpinState != LuckyRollState::Free) OnCoolDownFinished();
    });
}

// The process manager may hold the countdown a pass longer: it must not call back into this.
LuckyRoll::~LuckyRoll() {
    countDown_->Cancel();
    countDown_->TimeUpdateCallback.Remove(updateToken_);
    countDown_->TerminateCallback.Remove(terminateToken_);
}

void LuckyRoll::Init(std::int64_t lastOnline, std::int64_t now) {
    LuckyRollProfile& p = profile_;
    if (p.curId >= data_.board.stepsPerModule) {
        Platform::Log::Warning("Saved \"cur_id_roll\" = " + std::to_string(p.curId) + " is beyond the board; using 0");
        p.curId = 0;
    }
    const std::int64_t elapsed = DayClock::Elapsed(lastOnline, now);
    // Time away counts towards the wait: 600 seconds left and 200 away leave 400, while 900 away
    // leave 0. The clamp comes before the narrowing to int, so a very long absence cannot wrap.
    p.nextFreeRollCountDown = static_cast<int>(std::max<std::int64_t>(0, p.nextFreeRollCountDown - elapsed));
    // A new day ends the wait whatever was left of it. Dice are refilled only if all were used; a
    // partly used set carries over as it is.
    if (DayClock::IsLaterDay(lastOnline, now)) {
        p.nextFreeRollCountDown = 0;
        isNextDay = false;
        p.SpinState = LuckyRollState::Free;
        if (DiceAvailable() == 0) p.dice1 = p.dice2 = p.dice3 = 1;
        return;
    }
    if (p.SpinState == LuckyRollState::Video) {
        Launch(p.nextFreeRollCountDown);
        return;
    }
    // Only a saved Video state resumes its countdown; any other becomes Free here, so the dice
    // must not all be used or nothing would bring them back.
    p.SpinState = LuckyRollState::Free;
    if (DiceAvailable() == 0) {
        Platform::Log::Warning("Lucky roll: every die saved as used with no cooldown to bring them back; dice back");
        p.dice1 = p.dice2 = p.dice3 = 1;
    }
}

// Numbers other than 1 and 2 fall through to dice3, so callers check the range first, as
// IsDieAvailable does. The reference leads into the profile, and UseDie writes through it.
int& LuckyRoll::Die(int die) const {
    return die == 1 ? profile_.dice1 : die == 2 ? profile_.dice2 : profile_.dice3;
}

bool LuckyRoll::IsDieAvailable(int die) const { return die >= 1 && die <= kDice && Die(die) == 1; }

int LuckyRoll::DiceAvailable() const {
    int n = 0;
    for (int die = 1; die <= kDice; ++die) n += IsDieAvailable(die) ? 1 : 0;
    return n;
}

// Changes nothing and answers false for a bad number, a used die or any state but Free. Using the
// last die starts the wait at once.
bool LuckyRoll::UseDie(int die, std::int64_t now) {
    if (profile_.SpinState != LuckyRollState::Free || !IsDieAvailable(die)) return false;
    Die(die) = 0;
    if (DiceAvailable() == 0) Spin(now);
    return true;
}

// From Free this starts the wait. Called during Video it only moves the state on to CoolDown,
// leaving the running countdown alone, and in CoolDown it does nothing.
void LuckyRoll::Spin(std::int64_t now) {
    if (profile_.SpinState == LuckyRollState::Video) {
        profile_.SpinState = LuckyRollState::CoolDown;
        return;
    }
    if (profile_.SpinState == LuckyRollState::CoolDown) return;
    profile_.SpinState = LuckyRollState::Video;
    const int toMidnight = static_cast<int>(DayClock::NextMidnight(now) - now);
    int remaining = toMidnight;
    if (data_.timeReset <= 0) {
        isNextDay = true;
    } else {
        // The wait never runs past midnight. With a timeReset of 14400, 7200 seconds before
        // midnight gives a wait of 7200 and isNextDay true; 43200 before it gives the full 14400
        // and false.
        isNextDay = data_.timeReset > toMidnight;
        remaining = std::min(data_.timeReset, toMidnight);
    }
    profile_.nextFreeRollCountDown = remaining;
    Launch(remaining);
}

void LuckyRoll::Launch(int seconds) {
    countDown_->SetInfo(seconds, 0);
    processes_.LaunchProcess(countDown_);
}

// The dice and the state are restored before the callback, so its listeners already find a free
// roll.
void LuckyRoll::OnCoolDownFinished() {
    isNextDay = false;
    profile_.nextFreeRollCountDown = 0;
    Platform::Log::Info("LuckyRoll");
    if (DiceAvailable() == 0) profile_.dice1 = profile_.dice2 = profile_.dice3 = 1;
    profile_.SpinState = LuckyRollState::Free;
    CooldownFinishedCallback.Invoke();
}

void LuckyRoll::GiveDiceBack() {
    countDown_->Cancel();
    OnCoolDownFinished();
    profile_.baseProfile.SaveData();  // a paid reward: kept even if the game stops before the next save
}

// Asks the countdown itself rather than SpinState, so SecondsLeft is 0 unless the process is in
// its started state.
bool LuckyRoll::CoolingDown() const { return countDown_->State() == ProcessState::STARTED; }

int LuckyRoll::SecondsLeft() const { return CoolingDown() ? countDown_->Current() : 0; }

// Type 0 is a hat and 1 a body. Any other type, or an id with no skin, gives 0, which CollectItem
// takes as a reason not to count the piece.
int LuckyRoll::GetNumCollectMax(int type, int id) const {
    if (type != 0 && type != 1) return 0;
    const SkinData* skin = skins_.Find(type == 0 ? SkinType::Hat : SkinType::Body, id);
    return skin ? data_.PiecesFor(skin->video) : 0;
}

void LuckyRoll::CollectItem(int type, int id) {
    LuckyRollProfile& p = profile_;
    // Should both targets be the same item, the first one gets the piece.
    const bool first = type == p.typeItem1 && id == p.idItem1;
    if (!first && !(type == p.typeItem2 && id == p.idItem2)) return;  // no longer a target
    const int needed = GetNumCollectMax(type, id);
    if (needed <= 0) {
        Platform::Log::Error("Lucky roll: target " + std::to_string(type) + "/" + std::to_string(id) +
                             " needs no pieces; the piece is not counted");
        return;
    }
    // A reference, so the increment lands in the profile. With 5 needed, a count going from 3 to 4
    // stops below, and from 4 to 5 goes on to unlock the skin.
    int& count = first ? p.numCollectItem1 : p.numCollectItem2;
    ++count;
    if (count < needed) return;
    // UnlockSkin draws the finished target again; the draw here is the one that stays.
    p.baseProfile.UnlockSkin(type == 0 ? SkinType::Hat : SkinType::Body, id, 0);
    if (first)
        p.CheckItem1();
    else
        p.CheckItem2();
    // Raised only when a skin is completed, with the arguments rather than the profile's target,
    // which has been drawn again by now.
    Tamsort::Core::Runtime::EventManager::Instance().Raise(Tamsort::Core::Runtime::CollectItemRollEvent(type, id));
}

}  // namespace Doll
