#pragma once

namespace Platform {
class GameObject;
class TemplateStore;
class Transform;
}  // namespace Platform

namespace Doll {

class ContentReader;
class PieceParams;

// The marbles station (see StationPieces.h) and its pooled marble.
Platform::GameObject* BuildMarblesStation(const PieceParams& p, Platform::Transform& parent);
// Refuses gate targets that are not whole numbers of marbles from 1 to 5.
void CheckMarblesStation(const ContentReader& params);
void RegisterMarblesTemplates(Platform::TemplateStore& store);

}  // namespace Doll
