#include "game/flow/LevelDatabase.h"

#include "game/course/CourseFile.h"
#include "game/flow/Level.h"
#include "model/data/ContentReader.h"
#include "platform/scene/World.h"
#include "platform/util/Log.h"

namespace Doll {

std::pair<Level*, bool> LevelDatabase::InstantiateLevel(int levelId) const {
    const bool generated = levelId < 0 || levelId >= static_cast<int>(levels.size());
    const std::string& path = generated ? levelBase : levels[static_cast<size_t>(levelId)];
    Platform::GameObject* object = Platform::Instantiate(path);
    Level* level = object ? object->GetComponent<Level>() : nullptr;
    if (object && !level) Platform::Log::Error("Level template \"" + path + "\" has no Level");
    return {level, generated};
}

LevelDatabase LevelDatabase::Read(const ContentReader& r) {
    LevelDatabase d;
    d.name = r.String("name");
    d.levelBase = r.String("levelBase");
    d.levels = r.StringList("levels");
    // The level files (and the modules their collections name) are content too: read them now, so a fault in
    // one stops start-up naming the file and field.
    CourseLibrary& library = CourseLibrary::Shared();
    try {
        library.LoadLevel(d.levelBase);
        for (const std::string& path : d.levels) library.LoadLevel(path);
    } catch (const ContentError& e) {
        throw ContentError(r.file() + ": " + e.what());
    }
    return d;
}

}  // namespace Doll
