#pragma once
#include "model/data/TutorType.h"

namespace Doll {

// Which one-time tutorial hints are done; each flag is written through to the store when it is done.
class TutorialProfile {
public:
    bool tutorMove = false;
    bool tutorDollIn = false;
    bool tutorDollOut = false;
    bool tutorGlass = false;
    bool tutorBakeIn = false;
    bool tutorBakePlay = false;
    bool tutorGateIn = false;
    bool tutorPush = false;
    TutorType currentTutorType = TutorType::None;

    void Load();
    void Save() const;
    // Re-reads the store, so a flag done elsewhere shows at once. False for None.
    bool GetTutorProccess(TutorType type, bool checkCurrent);
    void SaveDoneTutor(TutorType type);
};

}  // namespace Doll
