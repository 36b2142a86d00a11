// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "tools/asset_generator/font_atlas.h"

#include <string>

namespace assetgen {

// Writes the eight pictures the game loads into artDir (which must exist):
// font.tga, cannonball.tga, smoke.tga, Shotgun1.tga, Water.tga, grass1.bmp,
// StoneWall.bmp, clouds.bmp. Returns false and says why on the first failure.
bool WriteArtFiles(const std::string& artDir, const FontFaces& faces, std::string& error);

// Writes the desktop icon at each of kIconSizes into iconDir (which must
// exist) as PNG files named by their size: 16.png, 32.png, ... 256.png.
bool WriteIconFiles(const std::string& iconDir, std::string& error);

}  // namespace assetgen
