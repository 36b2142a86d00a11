// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/action_code.h"
#include "common/build_config.h"
#include "common/pad_controls.h"
#include "common/run_outcome.h"
#include "common/window_message.h"

#include <array>
#include <cstddef>
#include <cstdint>

// A demo file holds everything from outside that one run of the game's logic
// consumed, in the order it consumed it, so that a playback feeding the same
// back reproduces the run frame for frame.
//
// Layout, every number little-endian:
//   header   magic "VNTRLDEM" (8 bytes), version (u32: 1 to 4), configuration
//            (u32: 0 the current one, 1 the optimised one)
//   records  a tag byte and a payload of fixed size, except 'P':
//     'P' settings u32 length, then that many bytes (from version 2 on, the
//                  first record, right after the header): the controls the
//                  recording ran under, which a playback applies instead of
//                  the player's own:
//                    u16 key count (256), that many u16 actions: the key map
//                        as applied, each a key's own code or an action code
//                    f64 mouse pixels per degree, u8 invert look (0 or 1)
//                    f64 pad dead zone, f64 pad turn speed (degrees/s)
//                    u8 pad control count (ws::PadControlCount), that many
//                        u16 actions in ws::PadControl order (0: none)
//                    u8 music volume, u8 effects volume (0-100)
//                    u8 start windowed (0 or 1)
//                    from version 4 on: u8 captions shown (0 or 1), u8 game
//                        speed (per cent; versions 2 and 3 ran at 100)
//                  f64 is the IEEE 754 double's bits as a u64. A version-1
//                  file has no settings record and plays under the defaults.
//     'S' seed     i64   calendar seconds read at start-up
//     'F' frame    -     the queue was empty with the window shown: a frame ran
//     'M' message  u32 frame, u8 kind, i32 a, i32 b  (a window message taken
//                  before that frame; a and b as MessageFields says, a pad's
//                  look in millionths of a degree; kinds 11 and 12, a pad
//                  holding or letting go of action a, from version 2 on)
//     'C' clock    u32 reading, u16 count: that many readings of one value
//     'B' answer   u8    a Yes/No box's answer, 1 for Yes
//     'T' pace     u8    1 when the game took steady steps (common/step_pace.h),
//                  0 for one step a frame: the display's answer to the pace
//                  asked (from version 3 on, once, before the first frame
//                  record, which needs it; the game asks right after the
//                  seed). Versions 1 and 2 hold none and play one step a
//                  frame, as they were recorded.
//     'K' checkpoint  u32 frames so far, u32 CRC-32 of every byte before
//                  this field (from version 2 on). Written before the frame
//                  record of every DemoCheckpointFrames-th frame, when the
//                  frames before it are whole.
//     'E' end      i32 score, u8 ending, u32 frames, u32 game time in ms,
//                  u32 CRC-32 of every byte before this field
//   The end record is the last. A version-1 file without it is cut short and
//   refused. A later file without it (a game killed, a machine that lost
//   power, a full disk) plays to its last checkpoint: whatever follows that
//   counts as cut. Damage before it is still found by the checkpoints'
//   checksums, and a fault after it is damage too when a later checkpoint
//   (known by its shape) follows, unless a hole of zeros comes first (a
//   power cut's unstored blocks: the recorder stores the file at every
//   checkpoint, so such holes lie after the last one). One cut before its first checkpoint holds
//   nothing to play.
//
// Whatever the version, a file is refused before it is played when its
// clock steps back or jumps more than DemoMaxClockStep between two readings,
// when a frame comes while its window is minimised (no frame runs then, so
// the playback could not pace it), or when a window is larger than
// ws::MaxWindowSide.
//
// A new version changes what the records mean; a file of another version is
// refused rather than guessed at. The configurations differ in logic, so a
// demo plays only in the configuration that recorded it.

constexpr std::uint8_t DemoMagic[8] = {'V', 'N', 'T', 'R', 'L', 'D', 'E', 'M'};
constexpr std::uint32_t DemoVersion = 4;  // written; versions 1 to 4 are played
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

enum class DemoConfiguration : std::uint32_t { Current = 0, Release10 = 1 };
// The configuration this program was built in: the one it records, and the
// only one it plays.
constexpr DemoConfiguration BuiltConfiguration = IsRelease10 ? DemoConfiguration::Release10 : DemoConfiguration::Current;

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

// The controls a recording ran under (the 'P' record). A default one is the
// game's own, which version-1 demos play under.
struct DemoSettings {
    std::array<ActionCode, 256> keyMap{};  // filled with the default map by DefaultDemoSettings
    double pixelsPerDegree = 8.0;
    bool invertLook = false;
    double deadZone = 0.25;
    double turnSpeed = 180.0;
    ws::PadActions padActions = ws::DefaultPadActions;
    std::uint8_t musicVolume = 100;
    std::uint8_t effectsVolume = 100;
    bool windowed = false;
    bool captions = false;
    std::uint8_t gameSpeed = 100;  // per cent

    bool operator==(const DemoSettings &other) const;
};
// The game's own controls, key map included.
DemoSettings DefaultDemoSettings();

struct DemoRecord {
    enum class Kind : std::uint8_t {
        Settings = 'P', Seed = 'S', Frame = 'F', Message = 'M', Clock = 'C', Answer = 'B', Pace = 'T',
        Checkpoint = 'K', End = 'E'
    };
    Kind kind = Kind::End;
    std::int64_t seed = 0;
    std::uint32_t frame = 0;           // Message: the frame it came before (0 = the first)
    ws::WindowMessage message;
    std::uint32_t clock = 0;           // Clock: the reading
    std::uint16_t count = 0;           // Clock: how many readings of it, 1 or more
    bool answer = false;
    bool steady = false;               // Pace: the game took steady steps
    DemoSettings settings;             // Settings
    DemoSummary summary;               // End; a checkpoint's frames in summary.frames
    std::uint32_t checksum = 0;        // End, Checkpoint
};

// The settings record's payload after its length in a file of `version` (2
// or later).
constexpr std::size_t DemoSettingsPayloadSize(std::uint32_t version)
{
    return 2 + 2 * 256 + 8 + 1 + 8 + 8 + 1 + 2 * ws::PadControlCount + 3 + (version >= 4 ? 2 : 0);
}

// A window message as the file holds it: a kind code (1-12) and two numbers.
struct MessageFields {
    std::uint8_t code = 0;
    std::int32_t a = 0;
    std::int32_t b = 0;
};
MessageFields FieldsOf(const ws::WindowMessage &message);
// Whether a pad control may hold `code`: any action the settings file names.
bool PadCanHold(ActionCode code);
// The message the fields stand for; false when no message the window system
// makes could have them (an unknown kind, a key above 255, a window side
// beyond ws::MaxWindowSide, a motion beyond ws::MaxMessagePixels, a pad action no
// pad control can hold, a number where the kind has none).
bool MessageOf(const MessageFields &fields, ws::WindowMessage &message);
