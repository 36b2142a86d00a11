// SPDX-License-Identifier: GPL-2.0-or-later
// Reading a demo to play it: one open descriptor, nothing waited on, nothing
// more than the file's size (the memory side is in reader_memory_test.cpp).
#include "demo/demo_file.h"

#include "tests/assets/test_files.h"
#include "tests/demo/demo_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(ReadPlayableDemo, RefusesAtOnceWhatIsNoRegularFile)
{
    TempDir folder;
    const std::string fifo = folder.Path() + "/fifo.demo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    struct Case {
        std::string path;
        std::string problem;
    };
    const Case cases[] = {
        {fifo, "cannot be read: it is not a regular file"},  // opened as fopen opens, it would wait for a writer
        {"/dev/zero", "cannot be read: it is not a regular file"},  // read whole, it would fill memory
        {folder.Path(), "cannot be read: it is a folder"},
        {folder.Path() + "/missing.demo", "cannot be read: No such file or directory"},
    };
    for (const Case &c : cases) {
        std::string problem;
        EXPECT_FALSE(ReadPlayableDemo(c.path, problem).has_value()) << c.path;
        EXPECT_EQ(problem, c.problem) << c.path;
    }
}

// The benchmark plays what the game plays: of a cut demo, its bytes to the
// last checkpoint, never what no checksum covers.
TEST(ReadPlayableDemo, GivesACutDemoToItsLastCheckpointOnly)
{
    TempDir folder;
    const Bytes cut = CutRecording(DemoCheckpointFrames + 40);
    const std::string path = folder.Write("cut.demo", cut);
    std::string problem;
    const auto demo = ReadPlayableDemo(path, problem);
    ASSERT_TRUE(demo.has_value()) << problem;
    EXPECT_TRUE(demo->extent.cut);
    EXPECT_EQ(demo->bytes.size(), demo->extent.playable);
    EXPECT_LT(demo->bytes.size(), cut.size());
    EXPECT_EQ(demo->bytes, Bytes(cut.begin(), cut.begin() + static_cast<std::ptrdiff_t>(demo->extent.playable)));
    // What it holds is read from the playable part: its last frame comes
    // before the cut.
    EXPECT_EQ(demo->timing.frameStarted.size(), demo->extent.cutAfterFrame);
}

}  // namespace
