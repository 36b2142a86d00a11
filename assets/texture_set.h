// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstdint>
#include <string>
#include <vector>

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
// names, index for index. A name is 0 until its file loads, and again after
// a load that fails.
constexpr int GrassTexture = 0;  // the terrain
constexpr int StoneTexture = 1;  // the arena walls
constexpr int CloudTexture = 2;  // the cloud dome
constexpr int BmpTextureCount = 3;
constexpr char BmpTextureFiles[BmpTextureCount][32] = {"art/grass1.bmp", "art/StoneWall.bmp", "art/clouds.bmp"};
extern std::uint32_t BmpTextureNames[BmpTextureCount];

// Loads the font, cannonball and smoke textures, then every bitmap texture
// with mipmaps. A file that fails is skipped and its texture gets no name
// (0); the others load all the same. A bitmap that is there but unusable, or
// wider or taller than GL's largest texture, gets its line on standard error
// (see refused_file.h), and the text of its message box comes back, in
// file order, for the caller to show with the caption "Error". The caller
// builds the font's glyph lists on FontTexture afterwards. Needs a current
// GL context.
std::vector<std::string> LoadTextureSet();
