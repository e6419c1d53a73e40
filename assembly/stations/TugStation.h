#pragma once

namespace Platform {
class GameObject;
class TemplateStore;
class Transform;
}  // namespace Platform

namespace Doll {

class PieceParams;

// The tug-of-war station (see StationPieces.h) and its pooled pullers.
Platform::GameObject* BuildTugStation(const PieceParams& p, Platform::Transform& parent);
void RegisterTugTemplates(Platform::TemplateStore& store);

}  // namespace Doll
