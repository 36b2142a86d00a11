#pragma once
#include "tools/asset_generator/font_atlas.h"

#include <string>

namespace assetgen {

// Writes the eight pictures the game loads into artDir (which must exist):
// font.tga, cannonball.tga, smoke.tga, Shotgun1.tga, Water.tga, grass1.bmp,
// StoneWall.bmp, clouds.bmp. Returns false and says why on the first failure.
bool WriteArtFiles(const std::string& artDir, const FontFaces& faces, std::string& error);

}  // namespace assetgen
