#pragma once
#include <initializer_list>
#include <string>

#include <glm/vec3.hpp>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"

namespace Platform {
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace Platform

namespace Doll {

// The shared meshes and materials of every procedural model. All runners use the same ones, so a crowd is
// drawn in a few instanced calls, and a theme recolours everything that uses a material at once. Meshes
// are faceted (flat-shaded low poly).
struct ArtKit {
    static ArtKit& Shared();

    struct Meshes {
        Platform::MeshPtr head, hair, eye, torso, upperArm, lowerArm, hand, upperLeg, lowerLeg, shoe, numberPlate;
        Platform::MeshPtr cube, plane, cylinder, sphere, disc;
        Platform::MeshPtr dollDress, dollTorso, dollHead, dollHair, dollBun, dollBangs, dollLeg, dollArm;
        Platform::MeshPtr sawBlade, laserPost, laserCap, cookie, treeTop, trunk, rock;
    } meshes;

    struct Materials {
        Platform::MaterialPtr tracksuit, skin, hair, eyes, shoe, number;
        Platform::MaterialPtr track, wall, wallTrim, ground, startLine, finishLine, gate;
        Platform::MaterialPtr dollDress, dollShirt, dollHair, dollSkin, dollSock, dollShoe, dollCheek;
        Platform::MaterialPtr steel, steelDark, laserGlow, laserBeam, glass, glassFake, cookie, cookieStamp, leaf,
            trunk, rock;
        Platform::MaterialPtr particle;
    } materials;

private:
    ArtKit();
};

namespace Art {

// A flat-shaded mesh from a builder.
Platform::MeshPtr Faceted(Platform::MeshBuilder builder, std::string name);
// Moves, turns (Euler degrees) and scales a builder's geometry, normals included.
Platform::MeshBuilder Placed(Platform::MeshBuilder builder, const glm::vec3& offset, const glm::vec3& euler = {},
                             const glm::vec3& scale = {1, 1, 1});
// One builder holding every part's geometry.
Platform::MeshBuilder Join(std::initializer_list<Platform::MeshBuilder> parts);
// A child object drawing `mesh` with `material` at a local pose.
Platform::MeshRenderer* AddPart(Platform::Transform& parent, std::string name, const Platform::MeshPtr& mesh,
                                const Platform::MaterialPtr& material, const glm::vec3& position = {},
                                const glm::vec3& euler = {}, const glm::vec3& scale = {1, 1, 1});
// An empty child object (a bone or an attachment point).
Platform::Transform& AddJoint(Platform::Transform& parent, std::string name, const glm::vec3& position);

}  // namespace Art
}  // namespace Doll
