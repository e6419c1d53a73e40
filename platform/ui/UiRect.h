#pragma once
#include <glm/vec2.hpp>

#include "platform/scene/Component.h"

namespace Platform {

// Where a UI element sits on the canvas after layout: canvas point = origin + axisX * x + axisY * y for a
// point (x, y) of the element, measured from its centre. Canvas units are pixels of the 1080x1920 reference
// screen, with the origin at the screen centre and y up.
struct UiPose {
    glm::vec2 origin{0.0f};
    glm::vec2 axisX{1.0f, 0.0f};
    glm::vec2 axisY{0.0f, 1.0f};

    glm::vec2 Apply(const glm::vec2& local) const { return origin + axisX * local.x + axisY * local.y; }
    // The element point at a canvas point; false when the pose is degenerate (scaled to nothing).
    bool Inverse(const glm::vec2& canvas, glm::vec2& local) const;
    // Moved by `centre` then turned and scaled, in the element's own axes.
    UiPose Child(const glm::vec2& centre, float radians, const glm::vec2& scale) const;
    float uniformScale() const;
};

// The rectangle of a UI element: its size, and where its centre is anchored in its parent's rectangle
// (0,0 the bottom-left corner, 1,1 the top-right). The object's local position moves it from the anchor,
// its local scale and z rotation scale and turn it (tweens on the Transform animate UI this way).
class UiRect : public Component {
public:
    glm::vec2 size{100.0f, 100.0f};
    glm::vec2 anchor{0.5f, 0.5f};
    bool fillParent = false;  // takes the parent's size, ignoring `size`
    bool fillScreen = false;  // covers the whole canvas whatever the parent (pop-up backgrounds)

    // The last layout; valid once the element has been laid out while visible.
    const UiPose& pose() const { return pose_; }
    glm::vec2 layoutSize() const { return layoutSize_; }
    glm::vec2 canvasCenter() const { return pose_.origin; }
    bool Contains(const glm::vec2& canvasPoint) const;

    void SetLayout(const UiPose& pose, const glm::vec2& size) {
        pose_ = pose;
        layoutSize_ = size;
    }

private:
    UiPose pose_;
    glm::vec2 layoutSize_{0.0f};
};

}  // namespace Platform
