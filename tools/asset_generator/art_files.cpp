// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/asset_generator/art_files.h"

#include "tools/asset_generator/icon.h"
#include "tools/asset_generator/image_writers.h"
#include "tools/asset_generator/png_writer.h"
#include "tools/asset_generator/textures.h"

namespace assetgen {
namespace {

bool Write(const std::string& dir, const std::string& name, const Bytes& bytes, std::string& error)
{
    const std::string path = dir + "/" + name;
    if (!bytes.empty() && WriteFileBytes(path, bytes))
        return true;
    error = "cannot write " + path;
    return false;
}

}  // namespace

bool WriteArtFiles(const std::string& artDir, const FontFaces& faces, std::string& error)
{
    Image font(kFontCells * kFontCell, kFontCells * kFontCell);
    if (!BuildFontImage(faces, font, error))
        return false;
    // Texture row 0 (t = 0) is the file's first row. The font, the sprites and
    // the tiles have t = 0 at the bottom of the picture: the usual bottom-up
    // order. The gun quad has t = 0 at its top edge and the walls have t = 0
    // at their top, so those two pictures are stored top row first.
    return Write(artDir, "font.tga", EncodeTga(font, 32, FirstRow::PictureBottom), error) &&
           Write(artDir, "cannonball.tga", EncodeTga(MakeCannonballTexture(), 32, FirstRow::PictureBottom), error) &&
           Write(artDir, "smoke.tga", EncodeTga(MakeSmokeTexture(), 32, FirstRow::PictureBottom), error) &&
           Write(artDir, "Shotgun1.tga", EncodeTga(MakeGunTexture(), 32, FirstRow::PictureTop), error) &&
           Write(artDir, "Water.tga", EncodeTga(MakeWaterTexture(), 24, FirstRow::PictureBottom), error) &&
           Write(artDir, "grass1.bmp", EncodeBmp24(MakeGrassTexture(), FirstRow::PictureBottom), error) &&
           Write(artDir, "StoneWall.bmp", EncodeBmp24(MakeStoneWallTexture(), FirstRow::PictureTop), error) &&
           Write(artDir, "clouds.bmp", EncodeBmp24(MakeCloudsTexture(), FirstRow::PictureBottom), error);
}

bool WriteIconFiles(const std::string& iconDir, std::string& error)
{
    for (const int size : kIconSizes) {
        if (!Write(iconDir, std::to_string(size) + ".png", EncodePng(MakeIcon(size)), error))
            return false;
    }
    return true;
}

}  // namespace assetgen
