// SPDX-License-Identifier: GPL-2.0-or-later
// Makes the game's art and sounds. The build runs it with the folder the game
// runs in; it writes art/ and sounds/ there, and the desktop icon in icons/.
// Every run gives the same bytes.
//
//   vantrel_asset_generator OUTPUT_DIR REGULAR_FONT BOLD_FONT ESPEAK_NG

#include "tools/asset_generator/art_files.h"
#include "tools/asset_generator/file_output.h"
#include "tools/asset_generator/sound_files.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR REGULAR_FONT BOLD_FONT ESPEAK_NG\n", argv[0]);
        return 2;
    }
    const std::string outputDir = argv[1];
    const assetgen::FontFaces faces{argv[2], argv[3]};
    const std::string speechProgram = argv[4];
    const std::string artDir = outputDir + "/art";
    const std::string soundDir = outputDir + "/sounds";
    const std::string iconDir = outputDir + "/icons";

    std::string error;
    if (!assetgen::MakeDirectory(outputDir) || !assetgen::MakeDirectory(artDir) ||
        !assetgen::MakeDirectory(soundDir) || !assetgen::MakeDirectory(iconDir)) {
        std::fprintf(stderr, "asset generator: cannot make the folders under %s\n", outputDir.c_str());
        return 1;
    }
    if (!assetgen::WriteArtFiles(artDir, faces, error) || !assetgen::WriteIconFiles(iconDir, error) ||
        !assetgen::WriteSoundFiles(soundDir, speechProgram, error)) {
        std::fprintf(stderr, "asset generator: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
