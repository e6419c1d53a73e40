/*
 * Builds the ranking card and overwrites one row of it for each position reported. Create fills
 * `flags` and `rankings` in step, so one index reaches both the flag and the label of a row, and
 * SetRank depends on that.
 */
#include "ui/run/RankingCanvas.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiLabel.h"
#include "platform/ui/UiRect.h"
#include "platform/util/Log.h"
#include "ui/framework/Pictures.h"
#include "ui/framework/ScreenKit.h"

namespace Doll {

namespace Kit = ScreenKit;

RankingCanvas* RankingCanvas::Create(Platform::Transform& parent, int rows) {
    constexpr float kRow = 62.0f, kWidth = 400.0f;
    const float height = kRow * static_cast<float>(rows) + 24.0f;
    // Its top-left corner 36 units in from the screen's left and just under the top row.
    constexpr float kTop = -Kit::kTopRowHeight / 2 + Kit::kTopRowY - 30.0f;
    // The position is the card's centre, hence half the width added and half the height taken off.
    Platform::UiImage* back = Platform::UiFactory::Image(parent, "RankingCanvas", {36 + kWidth / 2, kTop - height / 2},
                                                         {kWidth, height}, UiTheme::Glass, 30, Kit::kTopLeft);
    back->raycastTarget = false;
    auto* ranking = back->gameObject()->AddComponent<RankingCanvas>();
    Platform::Transform& t = back->transform();
    for (int i = 0; i < rows; ++i) {
        // Row centres measured from the card's centre, top row first: with 5 rows they are 124,
        // 62, 0, -62 and -124.
        const float y = (kRow * rows) / 2 - kRow * (i + 0.5f);
        ranking->flags.emplace_back(Kit::Picture(t, "Flag", {-150, y}, {54, 36}, "flag:h:#ffffff"));
        Platform::UiLabel* label = Kit::Text(t, "Row", {40, y}, {300, kRow}, "", 36);
        label->align = Platform::UiTextAlign::Left;
        label->richText = false;  // runner names are shown as they are, never read as mark-up
        ranking->rankings.emplace_back(label);
    }
    return ranking;
}

void RankingCanvas::SetRank(int rank, const std::string& characterName, const std::string& flag, bool isPlayer) {
    const int rows = static_cast<int>(rankings.size());
    // Having no rows must stop here too, or the last row below would be index -1.
    if (rank < 0 || rows == 0) {
        Platform::Log::Warning("Ranking: no row for position " + std::to_string(rank));
        return;
    }
    // With 5 rows, rank 7 goes into row 4 and still reads "8: " and the name.
    const size_t row = static_cast<size_t>(rank < rows ? rank : rows - 1);
    if (Platform::UiImage* image = flags[row].Get()) image->texture = PictureTexture(flag);
    if (Platform::UiLabel* label = rankings[row].Get()) {
        label->SetText(std::to_string(rank + 1) + ": " + characterName);
        // Set both ways, since the row may have held the player before.
        label->color = isPlayer ? UiTheme::Red : Platform::Colors::White;
    }
}

}  // namespace Doll
