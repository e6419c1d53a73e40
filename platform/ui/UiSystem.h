#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/loop/EngineSystem.h"
#include "platform/scene/ObjRef.h"
#include "platform/ui/UiRect.h"

struct ImGuiContext;
struct ImDrawData;

namespace Platform {

class GameObject;
class UiSelectable;
class UiCanvas;
class UiFonts;
class ImGuiGlesRenderer;

// The UI layer over the 3D view: lays out every canvas at the 1080x1920 reference resolution scaled to
// the screen, routes pointer presses to buttons, toggles and fields, and draws through Dear ImGui after
// the scene. Screen points are pixels from the bottom-left corner, as the game's touches are.
class UiSystem : public EngineSystem {
public:
    static constexpr glm::vec2 kReferenceResolution{1080.0f, 1920.0f};

    UiSystem();
    ~UiSystem() override;

    void SetScreenSize(int width, int height);
    glm::vec2 screenSize() const { return screen_; }
    // Screen pixels per reference pixel: the reference screen fits the real one.
    float scale() const;
    glm::vec2 canvasSize() const { return screen_ / scale(); }
    glm::vec2 ScreenToCanvas(const glm::vec2& screen) const;
    glm::vec2 CanvasToScreen(const glm::vec2& canvas) const;
    // Where a world point shows on the canvas through the main camera.
    glm::vec2 WorldToCanvas(const glm::vec3& world) const;
    // The canvas point of a UI element (its centre), or of a world object seen by the main camera.
    glm::vec2 CanvasPointOf(const Transform& t) const;

    // Pointer input, queued and handled at the start of the next frame.
    void PointerDown(int pointerId, const glm::vec2& screen);
    void PointerUp(int pointerId, const glm::vec2& screen);
    // Text entry for the focused field.
    void TextEntered(std::string_view utf8);
    void Backspace();
    void Submit();

    // Whether a press at this screen point would land on a UI element (and so must not reach the game).
    bool IsPointerOverUi(const glm::vec2& screen);

    void BeginFrame() override;
    void Render() override;

    // Whether the engine's per-phase frame timing is drawn over everything (the program's --stats).
    void SetFrameStatsShown(bool shown) { frameStatsShown_ = shown; }
    bool frameStatsShown() const { return frameStatsShown_; }

    // Lays out and records the frame's ImGui draw data without drawing it (Render does both).
    const ImDrawData* BuildFrame(float dt);

    // Elements in draw order as of the last layout (for tests and tools).
    struct Node {
        GameObject* object;
        UiRect* rect;  // nullptr for plain containers
        UiPose pose;
        glm::vec2 size;
        float alpha;
    };
    const std::vector<Node>& Layout();

private:
    struct PointerEvent {
        enum Kind { Down, Up } kind;
        int id;
        glm::vec2 screen;
    };
    void Visit(GameObject& object, const UiPose& parentPose, const glm::vec2& parentSize, float alpha);
    UiSelectable* HitSelectable(const glm::vec2& canvas, bool* overUi);
    void HandlePointer(const PointerEvent& e);
    void EnsureImGui();

    glm::vec2 screen_{540.0f, 960.0f};
    std::vector<Node> nodes_;
    std::vector<UiCanvas*> canvases_;
    std::vector<PointerEvent> pending_;
    struct Press {
        int id;
        ObjRef<UiSelectable> target;
    };
    std::vector<Press> presses_;

    ImGuiContext* imgui_ = nullptr;
    std::unique_ptr<UiFonts> fonts_;
    std::unique_ptr<ImGuiGlesRenderer> gles_;
    uint32_t glesGeneration_ = 0;
    bool fontsDirty_ = true;
    bool frameStatsShown_ = false;
};

}  // namespace Platform
