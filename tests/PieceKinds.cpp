// Every test reads and builds courses against the piece kinds the program registers at start-up.
#include <gtest/gtest.h>

#include "assembly/course/CourseKit.h"
#include "game/course/PieceKit.h"

namespace {

class PieceKinds : public ::testing::Environment {
public:
    void SetUp() override { Doll::RegisterPieceKinds(Doll::PieceKit::Shared()); }
};

const auto* const kPieceKinds = ::testing::AddGlobalTestEnvironment(new PieceKinds);

}  // namespace
