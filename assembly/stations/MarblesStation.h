#pragma once

namespace Platform {
class GameObject;
class TemplateStore;
class Transform;
}  // namespace Platform

namespace Doll {

class PieceParams;

// The marbles station (see StationPieces.h) and its pooled marble.
Platform::GameObject* BuildMarblesStation(const PieceParams& p, Platform::Transform& parent);
void RegisterMarblesTemplates(Platform::TemplateStore& store);

}  // namespace Doll
