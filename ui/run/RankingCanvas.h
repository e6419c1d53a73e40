#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/ObjRef.h"

namespace Platform {
class Transform;
class UiImage;
class UiLabel;
}  // namespace Platform

namespace Doll {

// The live ranking of the in-run header: the leading runners' positions, flags and names, the player's own
// row in red. A player ranked below the shown rows takes the last row.
class RankingCanvas : public Platform::Component {
public:
    std::vector<Platform::ObjRef<Platform::UiLabel>> rankings;  // top row first
    std::vector<Platform::ObjRef<Platform::UiImage>> flags;

    static RankingCanvas* Create(Platform::Transform& parent, int rows);

    // `rank` is the 0-based position; `flag` a picture id.
    void SetRank(int rank, const std::string& characterName, const std::string& flag, bool isPlayer);
};

}  // namespace Doll
