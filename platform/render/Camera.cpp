/*
 * Finds the screen's camera and converts between world, viewport and pixel coordinates. World
 * points go through the view and projection matrices, while the reverse direction builds rays from
 * the field of view and the object's axes, with no matrix inverse. The pixel versions wrap the
 * viewport ones, so both share one set of formulas. Sizes come from the target texture when there
 * is one, so aspect and pixel results follow it.
 */
#include "platform/render/Camera.h"

#include "platform/render/RenderTexture.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/RenderSettings.h"

namespace Platform {

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : All()) {
        // Cameras that draw into a texture are skipped even if they carry the tag.
        if (!c->isActiveAndEnabled() || c->targetTexture) continue;
        if (c->gameObject()->CompareTag("MainCamera")) return c;
        // Kept as the fallback while the search for a tagged camera goes on.
        if (!first) first = c;
    }
    return first;
}

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width() : Screen::width(); }
int Camera::pixelHeight() const { return targetTexture ? targetTexture->height() : Screen::height(); }
// The casts avoid integer division: 1920 by 1080 gives about 1.78, not 1.
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

glm::mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    const glm::vec3 eye = t.position(), r = t.right(), u = t.up(), f = t.forward();
    glm::mat4 view(1.0f);
    // Rows right, up, -forward: a world whose +x is on the right when looking along +z.
    view[0][0] = r.x; view[1][0] = r.y; view[2][0] = r.z;
    view[0][1] = u.x; view[1][1] = u.y; view[2][1] = u.z;
    view[0][2] = -f.x; view[1][2] = -f.y; view[2][2] = -f.z;
    // glm indexes column first, so column 3 holds the translation. These dot products move the eye
    // to the origin; the third is positive because its row is already negated.
    view[3][0] = -glm::dot(r, eye);
    view[3][1] = -glm::dot(u, eye);
    view[3][2] = glm::dot(f, eye);
    return view;
}

glm::mat4 Camera::projectionMatrix() const {
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 clip = projectionMatrix() * worldToCameraMatrix() * glm::vec4(world, 1.0f);
    const float depth = glm::dot(world - transform().position(), transform().forward());
    // clip.w is the distance along forward, so it is near zero for a point in the camera's own
    // plane. The centre is returned there instead of dividing by it. Behind the camera w is
    // negative and x and y come out mirrored, so check the sign of the returned z first.
    if (std::abs(clip.w) < 1e-9f) return {0.5f, 0.5f, depth};
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, depth};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 v = WorldToViewportPoint(world);
    return {v.x * pixelWidth(), v.y * pixelHeight(), v.z};
}

Ray Camera::ViewportPointToRay(const glm::vec2& viewport) const {
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    const glm::vec2 ndc = viewport * 2.0f - 1.0f;
    const Transform& t = transform();
    // At distance 1 the view reaches tanHalf up and tanHalf * aspect sideways. Viewport (0.5, 0.5)
    // gives ndc (0, 0), hence plain forward.
    const glm::vec3 dir = t.forward() + t.right() * (ndc.x * tanHalf * aspect()) + t.up() * (ndc.y * tanHalf);
    // Starts on the near plane, as the engine's rays do.
    const glm::vec3 unit = glm::normalize(dir);
    return Ray(t.position() + unit * (nearClipPlane / glm::dot(unit, t.forward())), unit);
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    return ViewportPointToRay({screen.x / pixelWidth(), screen.y / pixelHeight()});
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const Ray ray = ViewportPointToRay({screen.x / pixelWidth(), screen.y / pixelHeight()});
    // screen.z is the distance along forward, not along the ray.
    const float along = screen.z / glm::dot(ray.direction, transform().forward());
    // Dividing by the cosine turns forward distance into ray length: with z = 10 and a ray 60
    // degrees off forward, the cosine is 0.5 and the point lies 20 along the ray.
    return transform().position() + ray.direction * along;
}

}  // namespace Platform
