// The benchmarks read and build courses against the piece kinds the program registers at start-up.
#include "assembly/course/CourseKit.h"
#include "game/course/PieceKit.h"

namespace {

const bool kPieceKinds = (Doll::RegisterPieceKinds(Doll::PieceKit::Shared()), true);

}  // namespace
