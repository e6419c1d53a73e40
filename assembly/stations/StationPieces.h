#pragma once

namespace Platform {
class TemplateStore;
}

namespace Doll {

class PieceKit;

// The mini-game stations and the hint volumes, as course pieces.
//
//   kind           params (defaults)                        what it builds
//   CookieStation  shapes [0, 1, 2, 3], isHard false,       a row of gates across the track at the piece's
//                  width 8, side 1                          origin, one per shape (BakeType values), all
//                                                           opening one cookie game; its stage stands beside
//                                                           the track on the side `side` (1 right, -1 left)
//   TugStation     width 8, length 22                       a tug of war on its own floor, centred on the
//                                                           piece's origin: a hole across the track, the
//                                                           rival team beyond it, the arrival line before
//                                                           the player's team (the floor counts as the
//                                                           module's ground)
//   MarblesStation targets [1, 2, 3], width 8, side 1        a row of gates across the track, one per target
//                                                           (marbles to sink, 1 to 5), all opening one
//                                                           marbles game; its lane and hole stand beside the
//                                                           track on the side `side`
//   TutorChecker   type 4, size [8, 3, 1]                   a trigger volume showing the hint of `type`
//                                                           (TutorType value) once, when the player runs in
void RegisterStationPieces(PieceKit& kit);

// The pooled objects of the stations' games: a cookie and a gate sign per shape, the tug's pullers, the marble.
void RegisterStationTemplates(Platform::TemplateStore& store);

}  // namespace Doll
