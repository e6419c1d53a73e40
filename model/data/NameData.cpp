/*
 * Hands out NPC names at random from a loaded list, remembering each in ListName so later draws
 * can avoid it until Init clears the record.
 */
#include "model/data/NameData.h"

#include <algorithm>

#include "model/data/ContentReader.h"
#include "platform/util/Random.h"

namespace Doll {

std::string NameData::GetRandomName() {
    if (names.empty()) return {};
    const int count = static_cast<int>(names.size());
    auto draw = [&] { return names[static_cast<size_t>(Platform::Random::Range(0, count))]; };
    auto handedOut = [&](const std::string& n) { return std::find(ListName.begin(), ListName.end(), n) != ListName.end(); };
    std::string name = draw();
    // The cap on redraws ends the loop even when every name is out. With 3 names there are at most
    // 4 draws, so a name can repeat while another is still free.
    for (int extra = 0; extra < count && handedOut(name); ++extra) name = draw();
    ListName.push_back(name);
    return name;
}

NameData NameData::Read(const ContentReader& r) {
    NameData d;
    d.names = r.StringList("names", /*nonEmpty=*/true);
    return d;
}

}  // namespace Doll
