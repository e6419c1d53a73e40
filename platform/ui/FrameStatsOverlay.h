#pragma once

struct ImDrawList;

namespace Platform {

class FrameStats;

// The frame's phase timings written over the game's top-left corner: the last frame and the mean of each
// phase, in milliseconds. `pixels` is the text height.
void DrawFrameStats(ImDrawList& list, const FrameStats& stats, float pixels);

}  // namespace Platform
