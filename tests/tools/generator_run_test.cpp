// Runs the generator a second time into a scratch folder and compares what
// it writes with what the build produced.

#include "tests/tools/asset_file_readers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <dirent.h>
#include <set>
#include <string>

namespace {

const std::set<std::string> kArt = {"font.tga",  "cannonball.tga", "smoke.tga",     "Shotgun1.tga",
                                    "Water.tga", "grass1.bmp",     "StoneWall.bmp", "clouds.bmp"};
const std::set<std::string> kSounds = {"Track0.wav", "Track1.wav", "Track2.wav", "Track3.wav", "Track4.wav",
                                       "Track5.wav", "Track6.wav", "Story.wav",  "Intro.wav",  "awp1.wav",
                                       "jump.wav",   "jumpland.wav", "treb3.wav"};

std::set<std::string> FilesIn(const std::string& dir)
{
    std::set<std::string> names;
    if (DIR* listing = opendir(dir.c_str())) {
        while (const dirent* entry = readdir(listing)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                names.insert(name);
        }
        closedir(listing);
    }
    return names;
}

std::string Quoted(const std::string& text)
{
    return "'" + text + "'";
}

// One run serves every test of the suite: a run takes a few seconds.
class GeneratorRun : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        char pattern[] = "/tmp/vantrel-assets-XXXXXX";
        if (mkdtemp(pattern) == nullptr)
            return;
        scratch_ = pattern;
        const std::string command = Quoted(VANTREL_TEST_GENERATOR) + " " + Quoted(scratch_) + " " +
                                    Quoted(VANTREL_TEST_FONT_REGULAR) + " " + Quoted(VANTREL_TEST_FONT_BOLD) + " " +
                                    Quoted(VANTREL_TEST_ESPEAK_NG);
        ran_ = std::system(command.c_str()) == 0;
    }
    static void TearDownTestSuite()
    {
        if (!scratch_.empty())
            std::system(("rm -rf " + Quoted(scratch_)).c_str());
    }
    void SetUp() override { ASSERT_TRUE(ran_) << "the generator failed in " << scratch_; }

    static inline std::string scratch_;
    static inline bool ran_ = false;
};

TEST_F(GeneratorRun, WritesExactlyTheGamesFilesAndLeavesNoScratchFiles)
{
    EXPECT_EQ(FilesIn(scratch_), (std::set<std::string>{"art", "sounds"}));
    EXPECT_EQ(FilesIn(scratch_ + "/art"), kArt);
    EXPECT_EQ(FilesIn(scratch_ + "/sounds"), kSounds);
}

TEST_F(GeneratorRun, EveryRunGivesTheSameBytes)
{
    const std::string built = VANTREL_TEST_RUNTIME_DIR;
    for (const auto& [folder, names] : {std::pair{std::string("/art/"), kArt}, std::pair{std::string("/sounds/"), kSounds}}) {
        for (const std::string& name : names) {
            const FileBytes again = ReadFileBytes(scratch_ + folder + name);
            EXPECT_FALSE(again.empty()) << name;
            EXPECT_TRUE(again == ReadFileBytes(built + folder + name)) << name << " differs between runs";
        }
    }
}

}  // namespace
