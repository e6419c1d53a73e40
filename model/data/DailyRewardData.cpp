/*
 * Builds the reward week from an asset, one entry per day in list order, so a day's position in
 * the vector is its place in the week. A wrong day count, an unknown reward kind or negative gold
 * ends the load in the reader's Fail.
 */
#include "model/data/DailyRewardData.h"

#include <string>

#include "model/data/ContentReader.h"

namespace Doll {

DailyRewardData DailyRewardData::Read(const ContentReader& r) {
    DailyRewardData d;
    const std::vector<ContentReader> days = r.ObjectList("DailyRewardInfos", true);
    if (days.size() != static_cast<size_t>(kDays)) r.Fail("DailyRewardInfos", "must hold the seven days of a week");
    for (const ContentReader& day : days) {
        DailyRewardInfo info;
        // Only kinds a day can pay: any other would leave the day unclaimable.
        const std::string type = day.String("RewardItemType");
        // The match is exact and case-sensitive, so "gold" is refused.
        if (type == "Gold")
            info.RewardItemType = RewardItemType::Gold;
        else if (type == "Hat")
            info.RewardItemType = RewardItemType::Hat;
        else if (type == "Body")
            info.RewardItemType = RewardItemType::Body;
        else
            day.Fail("RewardItemType", "\"" + type + "\" is not Gold, Hat or Body");
        info.gold = day.Int("gold");
        info.numRwdHat = day.Int("numRwdHat");
        info.numRwdBody = day.Int("numRwdBody");
        info.goldReplace = day.Int("goldReplace");
        // Reading the two amounts again by name lets one loop report the exact field at fault.
        for (const char* field : {"gold", "goldReplace"})
            if (day.Int(field) < 0) day.Fail(field, "must not be negative");
        d.DailyRewardInfos.push_back(info);
    }
    return d;
}

}  // namespace Doll
