// SPDX-License-Identifier: GPL-2.0-or-later
// Reads from regular files only, bounded, and without waiting on a FIFO.
#include "assets/file_bytes.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <string>

namespace {

TEST(ReadFileBytes, ReadsARegularFileUpToItsLimit)
{
    const std::string path = ::testing::TempDir() + "regular.bin";
    std::FILE *file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("0123456789", file);
    std::fclose(file);
    const auto whole = ReadFileBytes(path.c_str(), 100);
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(std::string(whole->begin(), whole->end()), "0123456789");
    const auto first = ReadFileBytes(path.c_str(), 4);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(std::string(first->begin(), first->end()), "0123");
}

TEST(ReadFileBytes, GivesNoneAtOnceForWhatIsNoRegularFile)
{
    const std::string fifo = ::testing::TempDir() + "no-writer.fifo";
    std::remove(fifo.c_str());
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // A FIFO nobody writes to: opened as fopen opens, this would wait for
    // ever; /dev/zero would be read to the limit.
    for (const std::string &path : {fifo, ::testing::TempDir(), std::string("/dev/zero"),
                                    ::testing::TempDir() + "no-such-file"})
        EXPECT_FALSE(ReadFileBytes(path.c_str(), 1000).has_value()) << path;
    std::remove(fifo.c_str());
}

}  // namespace
