#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "game/course/CourseFile.h"

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Doll {

class ContentReader;

// The parameters of one piece, read with a default for each: a wrong type, a missing value or a whole number
// no int holds yields the default (the course reader refuses the last in a file, and the shipped content is
// checked by the tests, so a mistake there fails a test, not a run).
class PieceParams {
public:
    explicit PieceParams(const Platform::Json& params) : params_(params) {}

    float Float(std::string_view name, float fallback) const;
    int Int(std::string_view name, int fallback) const;
    bool Bool(std::string_view name, bool fallback) const;
    std::string String(std::string_view name, std::string fallback) const;
    glm::vec3 Vec3(std::string_view name, glm::vec3 fallback) const;
    // A list of whole numbers; empty when missing or when any entry is not one.
    std::vector<int> IntList(std::string_view name) const;

private:
    const Platform::Json* Find(std::string_view name) const;
    const Platform::Json& params_;
};

// Builds the objects of one piece kind under `parent` (the level's or module's root); the builder then
// applies the piece's name and pose to the returned root object.
using PieceFactory = std::function<Platform::GameObject*(const PieceParams& params, Platform::Transform& parent)>;
// Refuses, through the reader's Fail (naming the file and the field), parameters a kind cannot build from.
using PieceCheck = std::function<void(const ContentReader& params)>;

// The registry of piece kinds. The kinds are built from rules and looks together, so the program fills the
// registry (RegisterPieceKinds, assembly/course/CourseKit.h) before it reads any content; a file naming a kind
// nobody registered is refused when the content is read.
class PieceKit {
public:
    static PieceKit& Shared();

    void Register(std::string kind, PieceFactory factory, PieceCheck check = {});
    bool Contains(std::string_view kind) const;
    // Checks the parameters of a piece of `kind` as the content is read (a kind without a check takes any).
    void Check(std::string_view kind, const ContentReader& params) const;
    std::vector<std::string> Kinds() const;

    // Builds one piece under parent, placed by its pose; nullptr (logged) for an unknown kind.
    Platform::GameObject* Build(const CoursePiece& piece, Platform::Transform& parent) const;

private:
    std::map<std::string, PieceFactory, std::less<>> factories_;
    std::map<std::string, PieceCheck, std::less<>> checks_;
};

}  // namespace Doll
