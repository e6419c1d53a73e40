/*
 * Runs the UI frame: input, layout and drawing. Pointer events wait in a queue until BeginFrame
 * lays out the canvases and hands each event to the element under it. Layout flattens the visible
 * tree into nodes_ in drawing order; BuildFrame paints that list forwards and HitSelectable
 * searches it backwards, so the element drawn last is hit first. Render readies the renderer and
 * the font texture, then builds and draws the frame. BuildFrame itself needs no GPU renderer.
 */
#include "platform/ui/UiSystem.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/GpuContext.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/FrameStatsOverlay.h"
#include "platform/ui/ImGuiGlesRenderer.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiFonts.h"
#include "platform/ui/UiGraphic.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiPanel.h"
#include "platform/ui/UiSelectable.h"
#include "platform/ui/UiTextInput.h"
#include "platform/ui/WorldLabel.h"

namespace Platform {
namespace {

// The z turn of a UI element: its rotation about the view axis.
float ZRadians(const Transform& t) {
    const glm::quat q = t.localRotation();
    // Exact for a pure z rotation: at 90 degrees z and w are both about 0.707, atan2 gives 45 and
    // doubling gives 90.
    return 2.0f * std::atan2(q.z, q.w);
}

// Visits the object's live graphics without collecting them (this runs for every element every frame).
template <class F>
void ForEachGraphic(const GameObject& object, F f) {
    for (const auto& c : object.components())
        if (auto* g = dynamic_cast<UiGraphic*>(c.get()); g && g->isActiveAndEnabled()) f(*g);
}

bool IsRaycastTarget(const GameObject& object) {
    bool target = false;
    ForEachGraphic(object, [&](UiGraphic& g) { target = target || g.raycastTarget; });
    return target;
}

}  // namespace

UiSystem::UiSystem() : fonts_(std::make_unique<UiFonts>()) {
    // Touches that begin on the UI stay away from the joysticks, the scripted ones of headless runs too.
    Input::SetPointerOverUiQuery([](glm::vec2 screen) {
        // Looked up on each call, so the stored query holds no pointer to one particular system.
        UiSystem* ui = Engine::FindCurrent<UiSystem>();
        return ui && ui->IsPointerOverUi(screen);
    });
}

UiSystem::~UiSystem() {
    gles_.reset();
    if (imgui_) ImGui::DestroyContext(imgui_);
}

void UiSystem::SetScreenSize(int width, int height) {
    // At least one pixel each way, so scale() stays above zero and ScreenToCanvas can divide by
    // it.
    screen_ = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

float UiSystem::scale() const {
    // The smaller ratio makes the whole reference area fit: against 1080x1920, a 1080x2400 screen
    // gives min(1, 1.25) = 1.
    return std::min(screen_.x / kReferenceResolution.x, screen_.y / kReferenceResolution.y);
}

// Nothing is flipped here, so screen points must have y up like the canvas. On a 1080x2400 screen
// at scale 1, the corner (1080, 2400) maps to (540, 1200).
glm::vec2 UiSystem::ScreenToCanvas(const glm::vec2& screen) const { return (screen - screen_ * 0.5f) / scale(); }
glm::vec2 UiSystem::CanvasToScreen(const glm::vec2& canvas) const { return screen_ * 0.5f + canvas * scale(); }

glm::vec2 UiSystem::WorldToCanvas(const glm::vec3& world) const {
    const Camera* cam = Camera::main();
    if (!cam) return glm::vec2(0.0f);
    const glm::vec3 s = cam->WorldToScreenPoint(world);
    // The camera measures the render system's screen; map through its proportions onto ours.
    return ScreenToCanvas({s.x / cam->pixelWidth() * screen_.x, s.y / cam->pixelHeight() * screen_.y});
}

glm::vec2 UiSystem::CanvasPointOf(const Transform& t) const {
    if (const UiRect* rect = t.gameObject()->GetComponent<UiRect>()) return rect->canvasCenter();
    return WorldToCanvas(t.position());
}

void UiSystem::PointerDown(int pointerId, const glm::vec2& screen) {
    pending_.push_back({PointerEvent::Down, pointerId, screen});
}
void UiSystem::PointerUp(int pointerId, const glm::vec2& screen) {
    pending_.push_back({PointerEvent::Up, pointerId, screen});
}

void UiSystem::TextEntered(std::string_view utf8) {
    if (UiTextInput* field = UiTextInput::Focused()) field->InsertText(utf8);
}
void UiSystem::Backspace() {
    if (UiTextInput* field = UiTextInput::Focused()) field->Backspace();
}
void UiSystem::Submit() {
    if (UiTextInput* field = UiTextInput::Focused()) field->Submit();
}

// Lays out one object and then its children, adding each parent before its children so that
// children draw on top. An inactive object or a hidden panel drops its whole subtree: it gets no
// nodes, and its rects keep their previous layout. Alpha multiplies on the way down, so a fading
// panel fades its contents.
void UiSystem::Visit(GameObject& object, const UiPose& parentPose, const glm::vec2& parentSize, float alpha) {
    if (!object.activeInHierarchy()) return;
    UiPanel* panel = object.GetComponent<UiPanel>();
    if (panel && !panel->drawn()) return;
    UiRect* rect = object.GetComponent<UiRect>();
    const Transform& t = object.transform();
    glm::vec2 size = rect ? (rect->fillParent ? parentSize : rect->size) : glm::vec2(0.0f);
    UiPose pose;
    if (rect && rect->fillScreen) {
        // The pose stays at identity, so parent movement and scale have no effect, while the
        // parent's alpha still applies.
        size = canvasSize();
    } else {
        const glm::vec2 anchor = rect ? rect->anchor : glm::vec2(0.5f);
        // The anchor is measured from the parent's centre: anchor (0, 0) in a 200x100 parent
        // starts at (-100, -50), and the local position is added to that.
        glm::vec2 centre = (anchor - 0.5f) * parentSize + glm::vec2(t.localPosition());
        glm::vec2 scale(t.localScale());
        if (panel) {
            centre += panel->offset();
            scale *= panel->scale();
        }
        if (const UiSelectable* s = object.GetComponent<UiSelectable>()) scale *= s->visualScale();
        pose = parentPose.Child(centre, ZRadians(t), scale);
    }
    if (panel) alpha *= panel->alpha();
    if (rect) rect->SetLayout(pose, size);
    nodes_.push_back({&object, rect, pose, size, alpha});
    // A panel's background goes first among its children, right under the panel's content.
    GameObject* background = panel ? panel->background() : nullptr;
    if (background) Visit(*background, pose, size, alpha);
    for (Transform* child : t.children())
        if (child->gameObject() != background) Visit(*child->gameObject(), pose, size, alpha);
}

const std::vector<UiSystem::Node>& UiSystem::Layout() {
    nodes_.clear();
    canvases_.clear();
    for (UiCanvas* c : UiCanvas::All())
        if (c->isActiveAndEnabled()) canvases_.push_back(c);
    // A stable sort keeps canvases of equal sortingOrder in their listed order, so they don't swap
    // places between frames.
    std::stable_sort(canvases_.begin(), canvases_.end(),
                     [](const UiCanvas* a, const UiCanvas* b) { return a->sortingOrder < b->sortingOrder; });
    const glm::vec2 size = canvasSize();
    for (UiCanvas* canvas : canvases_) {
        GameObject& root = *canvas->gameObject();
        if (UiRect* rect = root.GetComponent<UiRect>()) rect->SetLayout(UiPose{}, size);
        nodes_.push_back({&root, root.GetComponent<UiRect>(), UiPose{}, size, 1.0f});
        for (Transform* child : root.transform().children()) Visit(*child->gameObject(), UiPose{}, size, 1.0f);
    }
    return nodes_;
}

UiSelectable* UiSystem::HitSelectable(const glm::vec2& canvas, bool* overUi) {
    *overUi = false;
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
        // Elements that are not raycast targets let the pointer through to whatever lies below.
        if (!it->rect || !IsRaycastTarget(*it->object) || !it->rect->Contains(canvas)) continue;
        *overUi = true;
        // The press goes to the nearest selectable at or above the element hit, like the engine's events.
        for (Transform* t = &it->object->transform(); t; t = t->parent())
            if (UiSelectable* s = t->gameObject()->GetComponent<UiSelectable>()) return s;
        // A target with no selectable above it still blocks the elements underneath.
        return nullptr;
    }
    return nullptr;
}

bool UiSystem::IsPointerOverUi(const glm::vec2& screen) {
    // Laid out afresh: asked once per new touch, possibly before this frame's UI pass (or in headless runs
    // that never draw).
    Layout();
    bool over = false;
    HitSelectable(ScreenToCanvas(screen), &over);
    return over;
}

void UiSystem::HandlePointer(const PointerEvent& e) {
    bool over = false;
    UiSelectable* hit = HitSelectable(ScreenToCanvas(e.screen), &over);
    if (e.kind == PointerEvent::Down) {
        // Pressing anywhere but the focused field ends its edit.
        if (UiTextInput* field = UiTextInput::Focused(); field && field != hit) field->Unfocus();
        // No press is recorded here, so the matching release finds nothing and is ignored.
        if (!hit || !hit->IsInteractable()) return;
        hit->OnPointerDown();
        presses_.push_back({e.id, hit});
        return;
    }
    const auto press = std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.id == e.id; });
    if (press == presses_.end()) return;
    UiSelectable* target = press->target.Get();
    // Removed before the callbacks run, so the press is finished whatever they do.
    presses_.erase(press);
    if (!target) return;
    // Sent even when the pointer has slid off, so the pressed look clears; the click also needs
    // the release to land on the same element.
    target->OnPointerUp();
    if (target == hit && target->IsInteractable()) target->OnClick();
}

void UiSystem::BeginFrame() {
    if (pending_.empty()) return;
    // One layout serves all of this frame's events. IsInteractable is asked again for each, so
    // once a click hides a panel, later events in the batch can't press its buttons.
    Layout();
    // Handlers may queue more input; take this frame's first.
    std::vector<PointerEvent> events;
    events.swap(pending_);
    for (const PointerEvent& e : events) HandlePointer(e);
}

void UiSystem::EnsureImGui() {
    if (!imgui_) {
        imgui_ = ImGui::CreateContext();
        ImGui::SetCurrentContext(imgui_);
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.LogFilename = nullptr;
        ImGuiGlesRenderer::DeclareCapabilities();
    }
    ImGui::SetCurrentContext(imgui_);
    // Asked on every call because the scale can change with the screen size; a rebuilt atlas has
    // to be uploaded again.
    if (fonts_->Build(*ImGui::GetIO().Fonts, scale())) fontsDirty_ = true;
}

const ImDrawData* UiSystem::BuildFrame(float dt) {
    EnsureImGui();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {screen_.x, screen_.y};
    // ImGui expects a positive time step, so a zero one, as on a first frame, is replaced.
    io.DeltaTime = dt > 0.0f ? dt : 1.0f / 60.0f;
    ImGui::NewFrame();
    UiPainter painter(*ImGui::GetBackgroundDrawList(), *fonts_, screen_, scale());

    if (const Camera* cam = Camera::main()) {
        for (const WorldLabel* label : WorldLabel::All()) {
            if (!label->isActiveAndEnabled() || label->text.empty()) continue;
            const glm::vec3 world = label->transform().position() + label->offset;
            const glm::vec3 s = cam->WorldToScreenPoint(world);
            // Skips points behind the camera or before the near plane, which also keeps the depth
            // used as divisor below away from zero.
            if (s.z <= cam->nearClipPlane) continue;
            // Text shrinks with distance: a referenceDistance of 10 at depth 20 gives 0.5, then
            // held between the label's limits.
            const float k = std::clamp(label->referenceDistance / s.z, label->minScale, label->maxScale);
            const glm::vec2 canvas = ScreenToCanvas({s.x / cam->pixelWidth() * screen_.x, s.y / cam->pixelHeight() * screen_.y});
            painter.SetElement(UiPose{}, 1.0f);
            painter.TextAt(label->text, canvas, label->fontSize * k, label->color, label->outlineColor);
        }
    }

    // The loop runs over nodes_ itself, so a graphic's Draw must not trigger another Layout.
    for (const Node& node : Layout()) {
        // Objects without a rect only pass their pose on to their children.
        if (!node.rect || node.alpha <= 0.0f) continue;
        const UiSelectable* state = node.object->GetComponent<UiSelectable>();
        painter.SetElement(node.pose, node.alpha, state ? state->StateTint() : Colors::White);
        ForEachGraphic(*node.object, [&](UiGraphic& g) { g.Draw(painter, *node.rect); });
    }
    if (const Engine* engine = Engine::TryCurrent(); engine && frameStatsShown_)
        DrawFrameStats(*ImGui::GetForegroundDrawList(), engine->frameStats(), std::max(12.0f, 30.0f * scale()));
    ImGui::Render();
    return ImGui::GetDrawData();
}

void UiSystem::Render() {
    if (!GpuContext::Available()) return;
    EnsureImGui();
    // A new context generation means the old GL objects are gone, so the renderer is made anew and
    // the fonts are uploaded again.
    if (!gles_ || glesGeneration_ != GpuContext::Generation()) {
        gles_ = std::make_unique<ImGuiGlesRenderer>();
        glesGeneration_ = GpuContext::Generation();
        fontsDirty_ = true;
    }
    if (fontsDirty_) {
        gles_->UploadFonts(*ImGui::GetIO().Fonts);
        fontsDirty_ = false;
    }
    // The font texture is in place before the frame records it.
    const ImDrawData* data = BuildFrame(Time::unscaledDeltaTime());
    gles_->Draw(*data, static_cast<int>(screen_.x), static_cast<int>(screen_.y));
}

}  // namespace Platform
