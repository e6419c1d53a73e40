/*
 * Registers the hazard templates with the test world, then builds course pieces and plain boxes in
 * it on request. The constructor runs first and makes the course root that each piece is built
 * under.
 */
#include "tests/game/hazards/HazardFixture.h"

#include "assembly/hazards/HazardBuilders.h"
#include "game/course/CourseFile.h"
#include "game/course/PieceKit.h"
#include "game/hazards/HazardTemplates.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace DollTest {

HazardFixture::HazardFixture() {
    Doll::RegisterHazardTemplates(world().templates());
    course = Platform::GameObject::Create("Course");
}

Platform::GameObject* HazardFixture::Piece(const std::string& kind, const Platform::Json& params,
                                           const glm::vec3& position, const glm::vec3& rotation) {
    // The kind also serves as the piece's name, so two pieces of one kind share a name.
    Doll::CoursePiece piece;
    piece.kind = kind;
    piece.name = kind;
    piece.position = position;
    piece.rotation = rotation;
    piece.params = params;
    // As a level template is built: the components wake once the whole piece exists.
    world().BeginConstruction();
    Platform::GameObject* built = Doll::PieceKit::Shared().Build(piece, course->transform());
    world().EndConstruction();
    return built;
}

Platform::GameObject* HazardFixture::Box(const char* name, const glm::vec3& centre, int layer, const glm::vec3& size) {
    Platform::GameObject* box = Platform::GameObject::Create(name);
    box->SetLayer(layer);
    // The position is the box's centre: a box of size 0.5 at y = 1 is meant to span 0.75 to 1.25.
    box->transform().SetPosition(centre);
    box->AddComponent<Platform::BoxCollider>()->SetSize(size);
    return box;
}

}  // namespace DollTest
