/*
 * Draws a dark box sized from the text height, then a heading, a row for each frame phase and a
 * row for the whole frame, directly into the given ImGui draw list.
 */
#include "platform/ui/FrameStatsOverlay.h"

#include <imgui.h>

#include <cstdio>

#include "platform/loop/FrameStats.h"

namespace Platform {

void DrawFrameStats(ImDrawList& list, const FrameStats& stats, float pixels) {
    ImFont* font = ImGui::GetFont();
    const float pad = pixels * 0.4f;
    const float lineHeight = pixels * 1.15f;
    // The two extra lines are the heading and the frame total; the box height depends on this
    // count matching the rows written below.
    const int lines = static_cast<int>(kFramePhaseCount) + 2;
    const ImVec2 origin(pad, pad);
    list.AddRectFilled(origin, ImVec2(origin.x + pixels * 13.0f, origin.y + pad * 2.0f + lineHeight * lines),
                       IM_COL32(0, 0, 0, 170), pixels * 0.3f);
    char text[64];
    ImVec2 at(origin.x + pad, origin.y + pad);
    auto write = [&](const char* line, ImU32 color) {
        list.AddText(font, pixels, at, color, line);
        at.y += lineHeight;
    };
    write("ms        last    mean", IM_COL32(255, 220, 120, 255));
    for (std::size_t i = 0; i < kFramePhaseCount; ++i) {
        const auto phase = static_cast<FramePhase>(i);
        // Timings are in seconds, so 0.0042 prints as 4.20. The fixed widths line up in columns if
        // the font is monospaced.
        std::snprintf(text, sizeof text, "%-12s %6.2f %6.2f", FramePhaseName(phase), stats.last()[phase] * 1e3,
                      stats.MeanSeconds(phase) * 1e3);
        write(text, IM_COL32(255, 255, 255, 255));
    }
    std::snprintf(text, sizeof text, "%-12s %6.2f %6.2f", "frame", stats.last().total() * 1e3,
                  stats.MeanFrameSeconds() * 1e3);
    write(text, IM_COL32(255, 220, 120, 255));
}

}  // namespace Platform
