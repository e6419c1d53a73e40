#pragma once
#include <memory>

namespace Platform {
class GameObject;
class TemplateStore;
class Transform;
}  // namespace Platform

namespace Doll {

struct CourseFile;

// Turns course files into objects: a level file into a Level with its start point, NPC spawn zone, goal and
// pieces; a module file into a Module with its pieces (its length taken from its ground). Both are built in
// the active scene and answered as the root object.
Platform::GameObject* BuildCourseLevel(const CourseFile& file);
Platform::GameObject* BuildCourseModule(const CourseFile& file);
// The pieces of a file under parent.
void BuildCoursePieces(const CourseFile& file, Platform::Transform& parent);

// Registers a template for every course file of the shared library under its path ("Levels/<name>").
void RegisterCourseTemplates(Platform::TemplateStore& store);
// Registers one file's template (replacing an earlier one of the same path).
void RegisterCourseTemplate(Platform::TemplateStore& store, std::shared_ptr<const CourseFile> file);

}  // namespace Doll
