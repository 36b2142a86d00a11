#pragma once
#include "common/build_config.h"
#include "display/window_system.h"

#include <cstddef>
#include <cstdint>

// A demo file holds everything from outside that one run of the game's logic
// consumed, in the order it consumed it, so that a playback feeding the same
// back reproduces the run frame for frame.
//
// Layout, every number little-endian:
//   header   magic "VNTRLDEM" (8 bytes), version (u32: 1 or 2), configuration
//            (u32: 0 the current one, 1 the 1.0 release)
//   records  a tag byte and a payload of fixed size:
//     'S' seed     i64   calendar seconds read at start-up
//     'F' frame    -     the queue was empty with the window shown: a frame ran
//     'M' message  u32 frame, u8 kind, i32 a, i32 b  (a window message taken
//                  before that frame; a and b as MessageKind says, a pad's
//                  look in millionths of a degree)
//     'C' clock    u32 reading, u16 count: that many readings of one value
//     'B' answer   u8    a Yes/No box's answer, 1 for Yes
//     'K' checkpoint  u32 frames so far, u32 CRC-32 of every byte before
//                  this field (version 2 only). Written before the frame
//                  record of every DemoCheckpointFrames-th frame, when the
//                  frames before it are whole.
//     'E' end      i32 score, u8 ending, u32 frames, u32 game time in ms,
//                  u32 CRC-32 of every byte before this field
//   The end record is the last. A version-1 file without it is cut short and
//   refused. A version-2 file without it (a game killed, a machine that lost
//   power, a full disk) plays to its last checkpoint: whatever follows that
//   counts as cut. Damage before it is still found by the checkpoints'
//   checksums, and a fault after it is damage too when a later checkpoint
//   (known by its shape) follows. One cut before its first checkpoint holds
//   nothing to play.
//
// Whatever the version, a file is refused before it is played when its
// clock steps back or jumps more than DemoMaxClockStep between two readings,
// when a frame comes while its window is minimised (no frame runs then, so
// the playback could not pace it), or when a window is larger than
// DemoMaxWindowSide.
//
// A new version changes what the records mean; a file of another version is
// refused rather than guessed at. The configurations differ in logic, so a
// demo plays only in the configuration that recorded it.

constexpr std::uint8_t DemoMagic[8] = {'V', 'N', 'T', 'R', 'L', 'D', 'E', 'M'};
constexpr std::uint32_t DemoVersion = 2;  // the version written; 1 is still played
constexpr std::uint32_t DemoCheckpointFrames = 256;
constexpr std::size_t DemoHeaderSize = 16;

// Files larger than this are refused, read no further than this: an hour of
// play at a thousand frames a second stays well below it.
constexpr std::size_t DemoMaxFileSize = 256u << 20;

// The most a clock reading may be ahead of the one before it: a day. No run
// reaches it, short of a game left minimised or at a box for a whole day
// while it was recorded. It keeps a playback's waits, and the game time of
// a demo, far from the 49.7 days the millisecond count holds.
constexpr std::uint32_t DemoMaxClockStep = 24u * 60 * 60 * 1000;

// The widest and tallest window a demo may tell of, in pixels: GL's usual
// largest viewport, larger than any display gives.
constexpr std::int32_t DemoMaxWindowSide = 16384;

enum class DemoConfiguration : std::uint32_t { Current = 0, Release10 = 1 };
// The configuration this program was built in: the one it records, and the
// only one it plays.
constexpr DemoConfiguration BuiltConfiguration = IsRelease10 ? DemoConfiguration::Release10 : DemoConfiguration::Current;

// How a run ended: the player quit (Escape, the window closed, a playback
// stopped), a ball reached the player, or the score went above 100.
enum class Ending : std::uint8_t { Quit = 0, Lost = 1, Won = 2 };

// What every run with a demo prints when it ends; a playback that kept in
// step prints the same as the recording.
struct DemoSummary {
    std::int32_t score = 0;
    Ending ending = Ending::Quit;
    std::uint32_t frames = 0;
    std::uint32_t gameMilliseconds = 0;  // from the first clock reading to the last

    bool operator==(const DemoSummary &other) const
    {
        return score == other.score && ending == other.ending && frames == other.frames &&
               gameMilliseconds == other.gameMilliseconds;
    }
};

struct DemoRecord {
    enum class Kind : std::uint8_t {
        Seed = 'S', Frame = 'F', Message = 'M', Clock = 'C', Answer = 'B', Checkpoint = 'K', End = 'E'
    };
    Kind kind = Kind::End;
    std::int64_t seed = 0;
    std::uint32_t frame = 0;           // Message: the frame it came before (0 = the first)
    ws::WindowMessage message;
    std::uint32_t clock = 0;           // Clock: the reading
    std::uint16_t count = 0;           // Clock: how many readings of it, 1 or more
    bool answer = false;
    DemoSummary summary;               // End; a checkpoint's frames in summary.frames
    std::uint32_t checksum = 0;        // End, Checkpoint
};

// A window message as the file holds it: a kind code (1-10) and two numbers.
struct MessageFields {
    std::uint8_t code = 0;
    std::int32_t a = 0;
    std::int32_t b = 0;
};
MessageFields FieldsOf(const ws::WindowMessage &message);
// The message the fields stand for; false when no message the window system
// makes could have them (an unknown kind, a key above 255, a window side
// beyond DemoMaxWindowSide, a motion beyond 65535 pixels, a number where the
// kind has none).
bool MessageOf(const MessageFields &fields, ws::WindowMessage &message);
