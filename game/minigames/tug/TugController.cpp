/*
 * Runs a tug-of-war station around one moving transform, `drag`, which carries both teams. Start
 * lays out the rivals, NPCs entering the trigger join the player's side until he arrives, and
 * fillers then take the places left. Play sends the rivals to their spots, and StartPulling sets
 * the bar running, which Update feeds with taps. When the bar ends, ConpleteDrag slides the rope:
 * a win continues in IWin, a loss when the hole reports the player to RunnerFell. Complete and
 * Revive free the runners and send the run on.
 */
#include "game/minigames/tug/TugController.h"

#include "game/flow/GameController.h"
#include "game/flow/Level.h"
#include "game/flow/Pool.h"
#include "game/flow/SoundEvents.h"
#include "game/hazards/HazardContext.h"
#include "game/minigames/station/Cam.h"
#include "game/minigames/tug/EnemyTug.h"
#include "game/minigames/tug/TugScreen.h"
#include "game/runners/CharacterManager.h"
#include "game/runners/CharacterName.h"
#include "game/runners/NPC.h"
#include "game/runners/NPCActions.h"
#include "game/runners/Player.h"
#include "game/runners/RunnerContext.h"
#include "model/data/ChallengeItemType.h"
#include "model/data/Config.h"
#include "model/data/SceneConstants.h"
#include "platform/input/Input.h"
#include "platform/loop/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/util/Log.h"
#include "platform/util/Random.h"

namespace Doll {

using Platform::GameObject;
using Platform::Routine;
using Platform::Tween;
using Platform::WaitForSeconds;

namespace {

Platform::Transform* TransformOf(const Platform::ObjRef<GameObject>& ref) {
    GameObject* g = ref.Get();
    return g ? &g->transform() : nullptr;
}

void SetActive(const Platform::ObjRef<GameObject>& ref, bool value) {
    if (GameObject* g = ref.Get()) g->SetActive(value);
}

// Runners in the tug are carried by the rope's transform, not by their bodies.
void Carry(Character& runner, bool carried) {
    if (Platform::Rigidbody* body = runner.Rig()) {
        // Stopped on both changes, so no old speed is taken onto the rope or back into the run.
        body->SetVelocity(glm::vec3(0.0f));
        body->SetIsKinematic(carried);
    }
}

// Undoes what joining the rope did to a runner: the parent, the kinematic body and the tag. The
// world position is kept, so nobody jumps when let go.
void LetGo(Character& runner) {
    runner.transform().SetParent(nullptr, true);
    Carry(runner, false);
    runner.gameObject()->SetTag(Tags::Player);
}

}  // namespace

// Clears what an earlier use of the station may have left before the rivals are laid out.
void TugController::Start() {
    isplaying = false;
    countNpc = 0;
    _enemyTugs.clear();
    _charactersInGame.clear();
    _charactersClone.clear();
    player.Reset();
    arrived_ = {};
    bar.SetTuning(RunnerConfig());
    bar.SetInfo();
    if (Platform::Transform* d = TransformOf(drag)) d->SetLocalPosition(glm::vec3(0.0f));
    SetActive(rope, true);
    SetActive(hole, true);
    SetActive(holeTug, true);
    if (Platform::Collider* c = _collider.Get()) c->SetEnabled(true);
    // The ground starts two units down and leaves the hole open; IWin and Revive raise it to zero.
    if (Platform::Transform* g = TransformOf(groundUp)) g->SetLocalPosition({0, -2, 0});
    Platform::Transform* carrier = TransformOf(drag);
    // A rival needs an entry in both lists, so the shorter one sets how many there can be.
    for (size_t i = 0; i < pointstartEnemy.size() && i < pointdragEnemy.size(); ++i) {
        Platform::Transform* start = TransformOf(pointstartEnemy[i]);
        if (!start) continue;
        EnemyTug* enemy = GamePool().InstantiateEnemyTug(NPCTugType::EnemyTug, start->position(), carrier);
        if (!enemy) continue;
        enemy->transform().SetPosition(start->position());
        enemy->transform().SetEulerAngles({0, 180, 0});
        if (Platform::Transform* spot = TransformOf(pointdragEnemy[i]))
            enemy->transform().SetLocalScale(spot->localScale());
        _enemyTugs.emplace_back(enemy);
    }
}

// NPCs still on the rope are freed, or they would stay children of a station that is switched off.
void TugController::OnDisable() {
    for (const auto& ref : _charactersInGame)
        if (NPC* npc = ref.Get()) LetGo(*npc);
    _charactersInGame.clear();
}

void TugController::OnTriggerEnter(Platform::Collider& other) {
    // Any collider of the runner: an NPC's trigger sits on a child, the tag on the runner itself.
    Character* runner = other.gameObject()->GetComponentInParent<Character>();
    if (!runner || !runner->gameObject()->CompareTag(Tags::Player) || !arrived_.First(*runner)) return;
    // NPCs carry the player's tag too, so the type tells them apart. The first runner that is not
    // an NPC becomes the player.
    if (auto* npc = dynamic_cast<NPC*>(runner))
        NPCArrived(*npc);
    else if (!player)
        PlayerArrived(*runner);
}

void TugController::NPCArrived(NPC& npc) {
    if (Doll::CharacterName* name = npc.CharacterName.Get()) name->ChangeState(false);
    npc.Stop();
    // Slot 0 is the player's: the first NPC, with countNpc still 0, takes slot 1.
    const size_t slot = static_cast<size_t>(countNpc) + 1;
    Platform::Transform* spot = slot < pointdragPlayer.size() ? TransformOf(pointdragPlayer[slot]) : nullptr;
    // Too late, no room or no spot: the NPC waits at the side, and countNpc stays as it is.
    if (isplaying || countNpc >= kMaxJoined || !spot) {
        SendAway(npc);
        return;
    }
    npc.StopFor(IdleAction::waitInfinite);
    ++countNpc;
    Carry(npc, true);
    npc.MoveToPointDragTug(*spot, nullptr);
    _charactersInGame.emplace_back(&npc);
    npc.transform().SetParent(TransformOf(drag), true);
    // Off the race: the course's pieces and the hole take it for a puller now.
    npc.gameObject()->SetTag(Tags::Untagged);
}

void TugController::SendAway(NPC& npc) {
    // With no waiting spots the NPC stops where it stands.
    if (points.empty()) {
        npc.StopFor(IdleAction::waitInfinite);
        return;
    }
    Platform::Transform* spot = TransformOf(points[Platform::Random::Range(0, static_cast<int>(points.size()))]);
    // The offset keeps NPCs sent to one spot apart; its height is dropped below so that they stay
    // level with it.
    const glm::vec3 off = Platform::Random::insideUnitSphere() * kWaitOffset;
    const glm::vec3 to = (spot ? spot->position() : npc.transform().position()) + glm::vec3{off.x, 0, off.z};
    NPC* waiting = &npc;
    Tween::Move(npc.transform(), to, kSendSeconds).SetLink(npc.gameObject()).OnComplete([waiting] {
        waiting->StopFor(IdleAction::waitInfinite);
    });
}

void TugController::PlayerArrived(Character& runner) {
    Platform::Transform* carrier = TransformOf(drag);
    // Fillers take the slots after the NPCs: with two joined, they begin at slot 3. A slot without
    // both its start and its pulling spot is left empty.
    for (int k = countNpc + 1; k <= kMaxJoined; ++k) {
        const auto i = static_cast<size_t>(k);
        Platform::Transform* start = i < pointstartPlayer.size() ? TransformOf(pointstartPlayer[i]) : nullptr;
        Platform::Transform* spot = i < pointdragPlayer.size() ? TransformOf(pointdragPlayer[i]) : nullptr;
        if (!start || !spot) continue;
        EnemyTug* filler = GamePool().InstantiateEnemyTug(NPCTugType::NPCTug, start->position(), carrier);
        if (!filler) continue;
        filler->transform().SetPosition(start->position());
        filler->transform().SetLocalScale(spot->localScale());
        filler->MoveTo(spot->position());
        _charactersClone.emplace_back(filler);
    }
    // From here on NPCArrived sends every further NPC to the side, so the slots just filled are
    // not given out twice.
    isplaying = true;
    player = &runner;
    if (GameController* game = Game()) game->StartMiniGame(this);
    // Kinematic before the walk to the spot, so that physics does not work against the move.
    Carry(runner, true);
    if (Platform::Transform* spot = pointdragPlayer.empty() ? nullptr : TransformOf(pointdragPlayer[0]))
        runner.MoveToPointDragTug(*spot, nullptr);
    runner.transform().SetParent(carrier, true);
    if (Doll::CharacterName* name = runner.CharacterName.Get()) name->ChangeState(true);
}

void TugController::Play() {
    if (Cam* cams = cam.Get()) cams->SetCam(CamCakeState::Playing);
    // Back to the middle and stopped: taps count for nothing until StartPulling.
    bar.SetInfo();
    if (TugScreen* screen = TugScreen::Current()) screen->SetInfo();
    EnemyMoveToDrag();
    MiniGameController::Play();
}

void TugController::EnemyMoveToDrag() {
    for (size_t i = 0; i < _enemyTugs.size() && i < pointdragEnemy.size(); ++i)
        if (EnemyTug* enemy = _enemyTugs[i].Get())
            if (Platform::Transform* spot = TransformOf(pointdragEnemy[i])) enemy->MoveTo(spot->position());
}

void TugController::StartPulling() {
    // Needs the player in place, and a second call while the bar runs does not put everyone back
    // on their spots.
    if (!isplaying || bar.touch) return;
    OnDrag();
    bar.Play();
    if (TugScreen* screen = TugScreen::Current()) screen->Started();
    // The press that starts the pull is not a pull itself: started in frame 100, taps count from
    // frame 101.
    pullingFrom_ = Platform::Time::frameCount() + 1;
}

void TugController::OnDrag() {
    // Everyone on the spot, the walks in cut short: the rope is taut from the first tap.
    const auto pull = [](Character& runner, Platform::Transform* spot) {
        // Killed before the position is set, or the walk would go on moving the runner afterwards.
        Tween::Kill(runner.transform());
        runner.onJumping = false;
        if (spot) runner.transform().SetPosition(spot->position());
        runner.transform().SetEulerAngles(glm::vec3(0.0f));
        runner.DragTug();
    };
    if (Character* p = player.Get()) pull(*p, pointdragPlayer.empty() ? nullptr : TransformOf(pointdragPlayer[0]));
    for (size_t i = 0; i < _enemyTugs.size(); ++i)
        if (EnemyTug* enemy = _enemyTugs[i].Get()) {
            Tween::Kill(enemy->transform());
            if (Platform::Transform* spot = i < pointdragEnemy.size() ? TransformOf(pointdragEnemy[i]) : nullptr)
                enemy->transform().SetPosition(spot->position());
            enemy->Drag();
        }
    // One slot count runs through both lists: two NPCs hold slots 1 and 2, and the fillers go on
    // from 3. It moves on even for an NPC that is gone, so those behind it keep their places.
    size_t slot = 1;
    for (const auto& ref : _charactersInGame) {
        NPC* npc = ref.Get();
        if (npc) pull(*npc, slot < pointdragPlayer.size() ? TransformOf(pointdragPlayer[slot]) : nullptr);
        ++slot;
    }
    for (const auto& ref : _charactersClone) {
        if (EnemyTug* filler = ref.Get()) {
            Tween::Kill(filler->transform());
            if (Platform::Transform* spot =
                    slot < pointdragPlayer.size() ? TransformOf(pointdragPlayer[slot]) : nullptr)
                filler->transform().SetPosition(spot->position());
            filler->transform().SetEulerAngles(glm::vec3(0.0f));
            filler->Drag();
        }
        ++slot;
    }
    Sway();
}

// An endless rocking of the rope. Each leg picks a random z within kSway of the middle and starts
// the next when it is done; sway_ holds the current leg, so killing it ends the chain.
void TugController::Sway() {
    Platform::Transform* carrier = TransformOf(drag);
    if (!carrier) return;
    const float to = Platform::Random::Range(-kSway, kSway);
    sway_ = Tween::LocalMoveZ(*carrier, to, kSwaySpeed)
                .SetSpeedBased()
                .SetEase(Platform::Ease::InOutSine)
                .SetLink(gameObject())
                .OnComplete([this] { Sway(); });
}

// Each finger that lands in this frame counts, so two at once give 2. The mouse is read only when
// there are no touches, which keeps a finger also reported as a mouse press from counting twice.
// Presses over the UI are left out.
int TugController::NewTaps() {
    int taps = 0;
    if (Platform::Input::touchCount() > 0) {
        for (const Platform::Touch& touch : Platform::Input::touches())
            if (touch.phase == Platform::TouchPhase::Began && !Platform::Input::IsPointerOverUi(touch.position)) ++taps;
    } else if (Platform::Input::GetMouseButtonDown(0) &&
               !Platform::Input::IsPointerOverUi(Platform::Input::mousePosition())) {
        taps = 1;
    }
    return taps;
}

void TugController::Update() {
    if (!bar.touch) return;
    const int taps = Platform::Time::frameCount() >= pullingFrom_ ? NewTaps() : 0;
    if (taps > 0) RaiseSound(SoundType::tugTap);
    const BarTug::Result result = bar.Tick(Platform::Time::deltaTime(), taps);
    if (TugScreen* screen = TugScreen::Current()) screen->ShowPower(bar.Shown());
    // Tick has stopped the bar by now, so the next Update returns at its first line and the end is
    // handled once.
    if (result != BarTug::Result::None) ConpleteDrag(bar.delta);
}

void TugController::ConpleteDrag(float delta) {
    // The sway and the final slide both move the rope's local z, so the sway has to go first.
    sway_.Kill();
    Platform::Transform* carrier = TransformOf(drag);
    if (delta > Config::kTugWinAbove) {
        if (Character* p = player.Get()) {
            // Taken off the rope before it slides, so the slide does not take him along; he steps
            // back by himself and then stands.
            p->transform().SetParent(nullptr, true);
            Tween::MoveZ(p->transform(), p->transform().position().z - kStepBack, kDragSpeed)
                .SetSpeedBased()
                .SetLink(p->gameObject())
                .OnComplete([p] { p->SetIdle(); });
        }
        if (carrier) Tween::LocalMoveZ(*carrier, -kDragEnd, kDragSpeed).SetSpeedBased().SetLink(gameObject());
        win_ = StartCoroutine(IWin());
    } else if (delta < Config::kTugLoseBelow) {
        // The player stays on the rope here and is carried with it. The run does not end at this
        // point but in RunnerFell, once his body enters the hole.
        if (carrier) Tween::LocalMoveZ(*carrier, kDragEnd, kDragSpeed).SetSpeedBased().SetLink(gameObject());
        if (TugScreen* screen = TugScreen::Current()) screen->End(false);
    }
}

// Counted from the win: the rope and the fillers go at once, the banner comes after 1 second, the
// rivals go and the ground rises after 2, the win is reported after 3 and the screen hides after
// 4.
Routine TugController::IWin() {
    SetActive(rope, false);
    DestroyAllNPCClone();
    co_await WaitForSeconds{1.0f};
    if (TugScreen* screen = TugScreen::Current()) screen->End(true);
    co_await WaitForSeconds{1.0f};
    DestroyAllEnemy();
    // Two units at 3 a second take about 0.7 seconds, so the hole is closed before the win is
    // reported a second later.
    if (Platform::Transform* g = TransformOf(groundUp))
        Tween::LocalMove(*g, glm::vec3(0.0f), 3.0f).SetSpeedBased().SetLink(gameObject());
    co_await WaitForSeconds{1.0f};
    if (GameController* game = Game()) game->CompleteMiniGame(true);
    co_await WaitForSeconds{1.0f};
    if (TugScreen* screen = TugScreen::Current()) screen->HideScreen();
}

void TugController::RunnerFell(Character& runner, bool& fall) {
    GameController* game = Game();
    Level* level = game ? game->currentLevel.Get() : nullptr;
    // The total drops only once no more runners can spawn. An NPC on the rope lost this tag when
    // it joined, so its fall leaves the total alone.
    if (runner.gameObject()->CompareTag(Tags::Player) && level && game->characterManager &&
        !game->characterManager->canSpawn)
        level->SetTotalPlayers(level->TotalPlayers() - 1);
    // Off the rope and kinematic, so that neither its slide nor physics disturbs the drop.
    runner.transform().SetParent(nullptr, true);
    Carry(runner, true);
    runner.Falling();
    Tween::MoveY(runner.transform(), runner.transform().position().y - EnemyTug::kFallDepth, 1.0f)
        .SetEase(Platform::Ease::InQuad)
        .SetLink(runner.gameObject());
    // The rest is for the player alone. `fall` is the hole's own flag, so setting it keeps a
    // second report from ending the run again.
    if (&runner != game->player.Get() || fall) return;
    fall = true;
    // The cause first: whoever hears of the run's end reads it.
    runner.SetCauseOfDead(CauseOfDead::Tug);
    game->EndGame(false, 0, 4.0f, 0);
    if (Cam* cams = cam.Get()) cams->SetCam(CamCakeState::Lose);
}

void TugController::Complete(bool iswin) {
    MiniGameController::Complete(iswin);
    if (iswin)
        if (GameController* game = Game(); game && game->player)
            game->player->playerinfo.dailyChallengeItem.push_back(ChallengeItemType::CompleteTugofWar);
    SetActive(hole, false);
    SetActive(holeTug, false);
    if (Cam* cams = cam.Get()) cams->Off();
    if (Character* p = player.Get()) p->SetIdle();
    countNpc = 0;
    // No runner can join a tug that is over.
    if (Platform::Collider* c = _collider.Get()) c->SetEnabled(false);
    // The runners get their bodies, tags and places in the scene back before the level plays on at
    // the end.
    Reset();
    for (const auto& ref : _charactersInGame)
        if (NPC* npc = ref.Get()) npc->SetIdle();
    _charactersClone.clear();
    if (GameController* game = Game(); game && game->currentLevel) game->currentLevel->Play();
}

// Frees the runners but leaves the lists as they are, so it can run again: a revive passes through
// it in DestroyAll and once more in Complete.
void TugController::Reset() {
    if (Character* p = player.Get()) LetGo(*p);
    for (const auto& ref : _charactersInGame)
        if (NPC* npc = ref.Get()) {
            npc->transform().SetLocalScale(glm::vec3(1.0f));
            LetGo(*npc);
        }
}

void TugController::Revive() {
    // Over already: a later death elsewhere in the run is none of this station's business.
    if (!isplaying || isCompleted()) return;
    // A win still playing out would otherwise report its own completion on top of this one.
    StopCoroutine(win_);
    sway_.Kill();
    if (Platform::Transform* g = TransformOf(groundUp))
        Tween::LocalMove(*g, glm::vec3(0.0f), kDragSpeed).SetSpeedBased().SetLink(gameObject());
    SetActive(rope, false);
    // Past the hole, not in it: the player's own revive leaves him where the station puts him.
    if (Character* p = player.Get()) {
        // The drop may still be running and would pull him down again from the revive point.
        Tween::Kill(p->transform());
        if (Platform::Transform* point = TransformOf(revivePoint)) {
            p->transform().SetParent(nullptr, true);
            p->transform().SetPosition(point->position());
        }
    }
    // Before DestroyAll and Complete, which then find no NPCs left to free or set idle.
    DestroyNPCFall();
    DestroyAll();
    if (TugScreen* screen = TugScreen::Current()) screen->HideScreen();
    // A revived tug counts as won: it adds the challenge item, closes the hole and sends the run
    // on.
    Complete(true);
}

// Takes every NPC that joined, fallen or not. Each is let go first, so that the level gets it back
// off the rope, with its own body and tag. Without a level the list is only cleared.
void TugController::DestroyNPCFall() {
    GameController* game = Game();
    Level* level = game ? game->currentLevel.Get() : nullptr;
    for (const auto& ref : _charactersInGame)
        if (NPC* npc = ref.Get(); npc && level) {
            LetGo(*npc);
            level->DestroyNPC(npc);
        }
    _charactersInGame.clear();
}

void TugController::DestroyAll() {
    Reset();
    DestroyAllNPCClone();
    DestroyAllEnemy();
    MiniGameController::DestroyAll();
}

// The list is emptied afterwards, so a later call, such as DestroyAll after IWin, finds nothing to
// return twice.
void TugController::DestroyAllNPCClone() {
    for (const auto& ref : _charactersClone)
        if (EnemyTug* filler = ref.Get()) filler->Destroy();
    _charactersClone.clear();
}

void TugController::DestroyAllEnemy() {
    for (const auto& ref : _enemyTugs)
        if (EnemyTug* enemy = ref.Get()) enemy->Destroy();
    _enemyTugs.clear();
}

}  // namespace Doll
