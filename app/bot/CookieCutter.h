#pragma once
#include <optional>

#include <glm/vec2.hpp>

namespace Platform {
class Camera;
class ScriptedInput;
}  // namespace Platform

namespace Doll {

class CakeController;
class CookiePiece;

// Cuts a cookie as a finger does: held down on the cookie, it slides each frame to the standing Out fragment
// nearest the last one, as the main camera shows it, and never onto the shape.
class CookieCutter {
public:
    explicit CookieCutter(Platform::ScriptedInput* input) : input_(input) {}

    // Each frame of a run: true while the game has a cookie out (the finger is the cutter's then, and the
    // runner waits in the gate).
    bool Play(const CakeController* game);
    void Release();

    // The screen point of the standing Out fragment nearest `from`; none when every one has broken or none is
    // on the screen.
    static std::optional<glm::vec2> NextCut(const CookiePiece& cookie, const Platform::Camera& camera, glm::vec2 from);

private:
    Platform::ScriptedInput* input_;
    bool down_ = false;
    glm::vec2 at_{0.0f};
};

}  // namespace Doll
