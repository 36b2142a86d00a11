// SPDX-License-Identifier: GPL-2.0-or-later
#include "tools/asset_generator/speech.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

// Gets speech from an external program and decodes the WAV file it writes. Speak saves the text to
// a scratch file, RunProgram starts the program and waits for it, and ReadWholeFile loads the
// result; the scratch files are then deleted and DecodeWav16Mono checks and converts the bytes.
// The variable declared here is the POSIX process environment, which RunProgram passes on to the
// child.
extern char** environ;

namespace assetgen {
namespace {

// The voice: British English, unhurried, a little low.
constexpr const char* kVoice = "en-gb";
// Kept as text because the values go straight into the argument list.
constexpr const char* kWordsPerMinute = "140";
constexpr const char* kPitch = "40";

// Reads little-endian bytes whatever the host's byte order: 22 56 00 00 in hex gives 0x5622 =
// 22050. The caller must make sure that four bytes exist at the position.
std::uint32_t ReadU32(const Bytes& bytes, std::size_t at)
{
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

unsigned ReadU16(const Bytes& bytes, std::size_t at)
{
    return static_cast<unsigned>(bytes[at]) | static_cast<unsigned>(bytes[at + 1]) << 8;
}

bool ReadWholeFile(const std::string& path, Bytes& bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    unsigned char chunk[65536];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + got);
    std::fclose(file);
    return true;
}

// Runs the program without a shell, so spaces in paths need no quoting, and without a PATH search.
// The arguments are taken by value because argv needs writable strings.
bool RunProgram(const std::string& program, std::vector<std::string> arguments)
{
    // Must come before the pointers are collected, as inserting moves the strings.
    arguments.insert(arguments.begin(), program);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return false;
    // A child ended by a signal counts as a failure, as does a non-zero exit code.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool DecodeWav16Mono(const Bytes& bytes, Samples& samples, std::string& error)
{
    // The size test comes first, so the comparisons stay within the data.
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(&bytes[8], "WAVE", 4) != 0) {
        error = "speech is not a RIFF WAVE file";
        return false;
    }
    bool formatSeen = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = ReadU32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && body + 16 <= bytes.size()) {
            // Offsets in the format chunk: 0 is the encoding (1 = PCM), 2 the channels, 4 the
            // sample rate and 14 the bits per sample.
            if (ReadU16(bytes, body) != 1 || ReadU16(bytes, body + 2) != 1 ||
                ReadU32(bytes, body + 4) != static_cast<std::uint32_t>(kSampleRate) || ReadU16(bytes, body + 14) != 16) {
                error = "speech is not 16-bit mono PCM at 22050 Hz";
                return false;
            }
            formatSeen = true;
        } else if (std::memcmp(&bytes[at], "data", 4) == 0 && formatSeen) {
            // A streamed file may claim more data than it holds.
            const std::size_t end = std::min(bytes.size(), body + static_cast<std::size_t>(size));
            samples.clear();
            // The i + 1 test drops an odd last byte instead of reading past the end.
            for (std::size_t i = body; i + 1 < end; i += 2) {
                // The cast restores the sign: 0xFFFF becomes -1. Dividing by 32768 maps -32768 to
                // exactly -1 and keeps 32767 just below 1.
                const auto value = static_cast<std::int16_t>(ReadU16(bytes, i));
                samples.push_back(static_cast<float>(value) / 32768.0f);
            }
            return true;
        }
        // Chunks start at even offsets, so an odd size is followed by a pad byte. A 5-byte chunk
        // at 12 has its body at 20, and the next chunk starts at 26.
        at = body + size + (size & 1u);
    }
    error = "speech has no format or no data";
    return false;
}

bool Speak(const std::string& program, const std::string& text, const std::string& workDir, Samples& samples,
           std::string& error)
{
    const std::string textPath = workDir + "/.story-text.txt";
    const std::string speechPath = workDir + "/.story-speech.wav";
    if (!WriteFileBytes(textPath, Bytes(text.begin(), text.end()))) {
        error = "cannot write " + textPath;
        return false;
    }
    const bool spoken =
        RunProgram(program, {"-v", kVoice, "-s", kWordsPerMinute, "-p", kPitch, "-f", textPath, "-w", speechPath});
    Bytes speech;
    // The file is read only if the program succeeded.
    const bool read = spoken && ReadWholeFile(speechPath, speech);
    // Both files are removed before the result is tested, so a failed run cleans up too. A speech
    // file that was never created makes remove fail harmlessly.
    std::remove(textPath.c_str());
    std::remove(speechPath.c_str());
    if (!read) {
        error = "cannot speak the story with " + program;
        return false;
    }
    return DecodeWav16Mono(speech, samples, error);
}

}  // namespace assetgen
