/*
 * Maps paths to factory functions and runs the matching one on each build.
 */
#include "platform/scene/TemplateStore.h"

#include "platform/util/Log.h"

namespace Platform {

// Registering a path again replaces the earlier factory, so the last registration wins.
void TemplateStore::Register(std::string path, Factory factory) { factories_[std::move(path)] = std::move(factory); }

bool TemplateStore::Contains(std::string_view path) const { return factories_.contains(std::string(path)); }

GameObject* TemplateStore::Build(std::string_view path) const {
    auto it = factories_.find(std::string(path));
    if (it == factories_.end()) {
        Log::Error("No template at path \"" + std::string(path) + "\"");
        return nullptr;
    }
    return it->second();
}

}  // namespace Platform
