/*
 * Fixed names and numbers that tie code to the scenes: tag strings, layer indices with their bit
 * masks, a sorting layer, scene build indices and input axis names. All of them are compile-time
 * constants, so the header holds no state. A layer index and its mask are different values for the
 * same layer, and a call has to be given the form it expects.
 */
#pragma once

namespace Doll {

// Scene object tags; colliders' tags are compared with these.
struct Tags {
    // These are plain character pointers, so == between two of them compares addresses, not
    // letters. Compare the text instead, for example through std::string or std::string_view.
    static constexpr const char* Untagged = "Untagged";
    static constexpr const char* Respawn = "Respawn";
    static constexpr const char* Finish = "Finish";
    static constexpr const char* EditorOnly = "EditorOnly";
    static constexpr const char* MainCamera = "MainCamera";
    static constexpr const char* Player = "Player";
    static constexpr const char* GameController = "GameController";
    static constexpr const char* Metaball_liquid = "Metaball_liquid";
    static constexpr const char* WaterUnit = "WaterUnit";
    static constexpr const char* SawTrap = "SawTrap";
    static constexpr const char* Doll = "Doll";
    static constexpr const char* BlockGlass = "BlockGlass";
    static constexpr const char* Ground = "Ground";
    static constexpr const char* Pushed = "Pushed";
    static constexpr const char* Laser_Fence = "Laze Fence";
    static constexpr const char* NPCBox = "NPCBox";
    static constexpr const char* Table = "Table";
};

// Physics and rendering layers, and their masks (1 << layer).
struct Layers {
    // Each number is also the bit position for the masks below, so it has to stay unique and below
    // 31 to give a positive int. 3, 6 and 7 have no name here.
    static constexpr int Default = 0;
    static constexpr int TransparentFX = 1;
    static constexpr int Ignore_Raycast = 2;
    static constexpr int Water = 4;
    static constexpr int UI = 5;
    static constexpr int Background = 8;
    static constexpr int Particle = 9;
    static constexpr int CookiePiece = 10;
    static constexpr int Runner = 11;
    static constexpr int Hide = 12;
    static constexpr int Glass = 13;
    static constexpr int NPCBox = 14;
    static constexpr int Freeze = 15;
    static constexpr int LoseCheck = 16;
    // An NPC's trigger: met by the course's gates and goal, never by runners.
    static constexpr int RunnerTrigger = 17;
    // The skin shop's preview stage: drawn by its own camera only.
    static constexpr int Preview = 18;

    // The masks are computed from the indices, so renumbering a layer moves its mask along. Masks
    // combine with |: Runner (1 << 11 = 2048) and Glass (1 << 13 = 8192) together give 10240.
    static constexpr int PreviewMask = 1 << Preview;
    // Layer 0 still has a bit: this mask is 1, whereas a mask of 0 would select no layer.
    static constexpr int DefaultMask = 1 << Default;
    static constexpr int TransparentFXMask = 1 << TransparentFX;
    static constexpr int Ignore_RaycastMask = 1 << Ignore_Raycast;
    static constexpr int WaterMask = 1 << Water;
    static constexpr int UIMask = 1 << UI;
    static constexpr int BackgroundMask = 1 << Background;
    static constexpr int ParticleMask = 1 << Particle;
    static constexpr int CookiePieceMask = 1 << CookiePiece;
    static constexpr int RunnerMask = 1 << Runner;
    static constexpr int HideMask = 1 << Hide;
    static constexpr int GlassMask = 1 << Glass;
    static constexpr int NPCBoxMask = 1 << NPCBox;
    static constexpr int FreezeMask = 1 << Freeze;
    static constexpr int LoseCheckMask = 1 << LoseCheck;
    static constexpr int RunnerTriggerMask = 1 << RunnerTrigger;
};

struct SortingLayers {
    static constexpr int Default = 0;
};

// Scenes by build index.
struct Scenes {
    // These are positions in the build's scene list, so reordering that list means changing the
    // numbers too.
    static constexpr int LoadScene = 0;
    static constexpr int Gameplay_1 = 1;
    static constexpr int Gameplay_2 = 2;
};

// Input axes; the runner reads Horizontal and Vertical for keyboard steering.
struct Axes {
    static constexpr const char* Horizontal = "Horizontal";
    static constexpr const char* Vertical = "Vertical";
    static constexpr const char* Fire1 = "Fire1";
    static constexpr const char* Fire2 = "Fire2";
    static constexpr const char* Fire3 = "Fire3";
    static constexpr const char* Jump = "Jump";
    // Where an identifier here has an underscore, its text has a space: Mouse_X stands for "Mouse
    // X".
    static constexpr const char* Mouse_X = "Mouse X";
    static constexpr const char* Mouse_Y = "Mouse Y";
    static constexpr const char* Mouse_ScrollWheel = "Mouse ScrollWheel";
    static constexpr const char* Submit = "Submit";
    static constexpr const char* Cancel = "Cancel";
    static constexpr const char* Enable_Debug_Button_1 = "Enable Debug Button 1";
    static constexpr const char* Enable_Debug_Button_2 = "Enable Debug Button 2";
    static constexpr const char* Debug_Reset = "Debug Reset";
    static constexpr const char* Debug_Next = "Debug Next";
    static constexpr const char* Debug_Previous = "Debug Previous";
    static constexpr const char* Debug_Validate = "Debug Validate";
    static constexpr const char* Debug_Persistent = "Debug Persistent";
    static constexpr const char* Debug_Multiplier = "Debug Multiplier";
    static constexpr const char* Debug_Horizontal = "Debug Horizontal";
    static constexpr const char* Debug_Vertical = "Debug Vertical";
};

}  // namespace Doll
