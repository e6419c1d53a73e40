#pragma once

namespace Platform {
class TemplateStore;
class World;
}

namespace Tamsort {
struct ServiceSettings;
}

namespace Doll {

// Registers every template a course is built from: the levels and modules, runners, hazards and stations.
void RegisterCourseAndPieceTemplates(Platform::TemplateStore& store);

// Registers the game's scenes by build index (start-up 0, game 1) and the templates they build from.
void RegisterGameScenes(Platform::World& world, const Tamsort::ServiceSettings& services);

}  // namespace Doll
