/*
 * Stores a generated course as numbered key pairs, one pair per module, plus a marker key that
 * says a course exists. The numbers run from 0 without gaps, and the first missing one ends the
 * course.
 */
#include "model/profile/LevelRandomProfile.h"

#include "model/data/PreferenceKeys.h"
#include "model/profile/ProfileKeys.h"
#include "platform/prefs/PlayerPrefs.h"

namespace Doll {

using Platform::PlayerPrefs;
using Keys = PreferenceKeys;

void LevelRandomProfile::Load() {
    module.clear();
    index.clear();
    for (int i = 0; PlayerPrefs::HasKey(IndexedKey(Keys::module_random, i)); ++i) {
        module.push_back(PlayerPrefs::GetInt(IndexedKey(Keys::module_random, i), 0));
        index.push_back(PlayerPrefs::GetInt(IndexedKey(Keys::module_index, i), 0));
    }
}

// Do not pass this object's own lists: they are cleared before the arguments are read. If the
// lengths differ, the surplus of the longer list is dropped.
void LevelRandomProfile::Save(const std::vector<int>& _module, const std::vector<int>& _index) {
    module.clear();
    index.clear();
    const size_t count = std::min(_module.size(), _index.size());
    for (size_t i = 0; i < count; ++i) {
        PlayerPrefs::SetInt(IndexedKey(Keys::module_random, static_cast<int>(i)), _module[i]);
        PlayerPrefs::SetInt(IndexedKey(Keys::module_index, static_cast<int>(i)), _index[i]);
        module.push_back(_module[i]);
        index.push_back(_index[i]);
    }
    // A shorter course must not pick up the tail of a longer one on the next load.
    for (int i = static_cast<int>(count); PlayerPrefs::HasKey(IndexedKey(Keys::module_random, i)); ++i) {
        PlayerPrefs::DeleteKey(IndexedKey(Keys::module_random, i));
        PlayerPrefs::DeleteKey(IndexedKey(Keys::module_index, i));
    }
    PlayerPrefs::SetInt(Keys::level_random, 1);
    PlayerPrefs::Save();
}

// Removes just the marker, so Load would still find the module keys; ask HasStoredCourse first.
void LevelRandomProfile::Clear() { PlayerPrefs::DeleteKey(Keys::level_random); }

bool LevelRandomProfile::HasStoredCourse() const { return PlayerPrefs::HasKey(Keys::level_random); }

}  // namespace Doll
