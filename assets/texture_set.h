#pragma once
#include <cstdint>

#include "assets/texture.h"

// The game's fixed textures. They belong to the GL context of the game
// window: every new window needs LoadTextureSet again (and the world build
// reloads GunTexture and WaterTexture), which makes new names; names of a
// closed context are simply forgotten. The records live for the process.

extern Texture FontTexture;        // "art/font.tga": the font's glyph cells
extern Texture CannonballTexture;  // "art/cannonball.tga": balls and the shot
extern Texture SmokeTexture;       // "art/smoke.tga"
extern Texture GunTexture;         // "art/Shotgun1.tga", loaded by the world build
extern Texture WaterTexture;       // "art/Water.tga", loaded by the world build

// The mipmapped bitmap textures: file names in 32-byte slots and their GL
// names, index for index. A name is 0 until its file first loads, and keeps
// its value when a later load fails.
constexpr int GrassTexture = 0;  // the terrain
constexpr int StoneTexture = 1;  // the arena walls
constexpr int CloudTexture = 2;  // the cloud dome
constexpr int BmpTextureCount = 3;
constexpr char BmpTextureFiles[BmpTextureCount][32] = {"art/grass1.bmp", "art/StoneWall.bmp", "art/clouds.bmp"};
extern std::uint32_t BmpTextureNames[BmpTextureCount];

// Loads the font texture and builds the font's glyph lists on it, then the
// cannonball and smoke textures, then every bitmap texture with mipmaps. A file
// that fails is skipped (a bitmap that is there but unusable shows its error
// box); the others load all the same. Needs a current GL context.
void LoadTextureSet();
