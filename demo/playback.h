// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include "common/outside_gate.h"
#include "common/scoped_switch.h"
#include "demo/bar_pointer.h"
#include "demo/demo_file.h"
#include "demo/demo_format.h"
#include "demo/demo_marks.h"
#include "demo/demo_reader.h"
#include "demo/playback_wait.h"
#include "demo/reached_speed.h"
#include "demo/shown_frames.h"
#include "demo/viewer_controls.h"
#include "world/screenshot.h"

#include <any>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Plays a demo into the run it stands in the outside gate for: it hands the
// game the recorded values (clock, calendar, window messages, Yes/No
// answers, frame starts, the pace) in the recorded order instead of the live
// ones.
// Live keys and mouse are taken from the live world and never reach the
// game: Escape or a close request (SIGTERM makes one) stop the playback as a
// quit, and they are watched during its waits too (playback_wait.h); with
// the viewer's controls, their keys (and a pad's buttons, viewer_pad.h)
// pause, speed up, seek and step, the pointer shows and a press or a drag on
// the time bar's line seeks, and F8 writes the next picture shown (paused:
// the one on the screen) as --screenshots-at would, telling its path on
// standard output; above speed 1 only the frames the display can show are
// drawn (shown_frames.h), and a jump onto the last frame holds its end
// (FrameView::endWaits). The pads' clock stays the live one (outside_gate.h).
// Frames are numbered as the gate
// hands them; the playback counts the readings it hands, and its clock runs
// on from the last.
//
// Should the game ask for something other than what the demo holds next
// (another configuration of the display, a changed game, a window minimised
// where the recording ran a frame, a box no demo holds: a Yes/No box where
// the demo holds no answer, or any OK box), the playback is out of step:
// from then on the game is told to quit, its clock runs on a millisecond a
// reading so that nothing timed waits for ever, and boxes are answered No.
// No box is ever shown: a playback waits for nobody.

enum class Pace {
    RealTime,      // each clock reading waits until its recorded time has passed
    AsFastAsItCan  // no waiting: frames follow each other as fast as they are drawn
};

struct PlaybackOptions {
    explicit PlaybackOptions(Pace paced = Pace::RealTime) : pace(paced) {}

    Pace pace;
    // Frames (0 = the first) whose picture is written as F8 writes one, each
    // to "ScreenShot-<frame>.bmp" in the working directory.
    std::set<std::uint32_t> screenshotFrames;
    // For a playback that opens its window in another row of the resolution
    // table than the recording did: each recorded size message tells the
    // game the size of the current row instead, the size its window has.
    bool sizeFromDisplayMode = false;
    // A clip: the first frame shown is the last that starts at or before
    // `fromMs` of game time, the frames before it run unseen and, unless
    // `hearUnseen` (a video's sound must mix as in the whole), unheard; the
    // run is told to quit at the first frame that starts at or after `toMs`.
    std::optional<std::uint32_t> fromMs;
    std::optional<std::uint32_t> toMs;
    bool hearUnseen = false;
    // The viewer's keys (viewer_controls.h), for a playback someone watches
    // in real time. Going back needs the game's state kept and put back:
    // `keepGame` takes it between two frames, `putBackGame` restores it.
    bool viewerControls = false;
    std::function<std::any()> keepGame;
    std::function<void(const std::any &)> putBackGame;
    // What the game is like as a frame starts, for the marks of the
    // viewer's bar and jumps (demo_marks.h); without it there are none.
    std::function<MarkedGame()> markedGame;
};

struct PlaybackResult {
    bool stopped = false;              // by Escape, a close request or SIGTERM
    std::optional<std::uint32_t> stoppedAtTo;  // the frame at which the run was told to quit for `toMs`
    bool cut = false;                  // the demo was cut short and the run played to its cut
    std::string outOfStep;             // what went wrong; empty when in step
    std::vector<double> frameSeconds;  // as fast as it can: wall-clock duration of every frame but the last
    std::uint32_t firstTimedFrame = 0; // the frame frameSeconds[0] times, counted from the demo's start
};

class Playback final : public OutsideWorld {
public:
    // A run that reaches the end of a cut demo is told to quit. `demo` and
    // `live`, which live input is still taken from, must outlive the
    // playback.
    Playback(const PlayableDemo &demo, const PlaybackOptions &options, OutsideWorld &live);
    ~Playback() override;
    Playback(const Playback &) = delete;
    Playback &operator=(const Playback &) = delete;

    // Tells how the playback went, once it has left the gate. A run that was
    // not stopped must end where the recording ended, with the recording's
    // summary.
    PlaybackResult Finish(const DemoSummary &played);

    std::uint32_t Clock() override;
    std::int64_t Calendar() override;
    bool PeekMessage(ws::WindowMessage &message) override;
    bool YesNo(const char *text, const char *caption, ws::MessageIcon icon) override;
    void Ok(const char *text, const char *caption, ws::MessageIcon icon) override;
    FrameView FrameStarts(std::uint32_t frame) override;
    std::uint32_t PadClock() override;
    // The recorded pace, whatever is asked and whatever the display; one
    // step a frame for versions 1 and 2, which took no other.
    bool StepsSteadily(StepPace asked, bool vsync) override;

    // Whether the game has asked for something the demo does not hold next;
    // any time, for a run that must stop making what it makes.
    bool OutOfStep() const { return !result_.outOfStep.empty(); }

    // Game milliseconds at the start of each frame, and the whole length.
    const ViewerControls &Frames() const { return controls_; }
    // The marks found so far: those of every frame run, and of all once the
    // viewer has brought the bar up.
    const DemoMarks &Marks() const { return marks_; }

private:
    using Steady = std::chrono::steady_clock;

    // Where the playback and the game stood as a frame started: kept every
    // KeptFrameInterval frames, the first time the frame is reached.
    struct Place {
        DemoCursor cursor;
        DemoRecord next;
        bool haveNext = false;
        bool emptyBeforeReading = false;
        RunTally tally;
        std::any game;
    };

    std::uint32_t Steer(std::uint32_t frame);
    std::uint32_t GoBackTo(std::uint32_t target);
    void LookAhead(std::uint32_t frame);
    std::uint32_t Aim() const;
    TimeBarView BarOf(std::uint32_t frame) const;
    void TakePointer(const ws::WindowMessage &live);
    void BringBarUp();
    void WaitWhilePaused(std::uint32_t frame);
    void WaitForTheViewer();
    FrameView ViewOf(std::uint32_t frame);
    bool Seen(std::uint32_t frame);
    bool AtEnd() const;
    bool LeavesEnd();
    bool EndGivesWay();
    void CountAfresh();
    void Advance();
    bool AtCut() const;
    bool Next(DemoRecord::Kind kind) const;
    void OutOfStep(const std::string &what, std::uint32_t frame);
    void OutOfStep(DemoRecord::Kind wanted, std::uint32_t frame);
    void WatchLiveInput();
    void AskForPicture(bool down);
    void PaceReading(std::uint32_t reading);

    OutsideWorld &live_;
    // A demo writes nothing of its own in the viewer's folder.
    ScopedSwitch<bool> screenshotsOff_{ScreenshotActionWritesNow, ScreenshotActionWrites, false};
    // With the viewer's controls, the pad's buttons are the viewer's (viewer_pad.h).
    ScopedSwitch<bool> padButtons_;
    PlaybackOptions options_;
    DemoCursor cursor_;
    DemoRecord next_;
    bool haveNext_ = false;
    PlaybackResult result_;
    ReadingPacer pacer_;
    std::optional<Steady::time_point> frameStart_;
    // The game found the queue empty before the frame the demo holds next and
    // has not started it yet.
    bool frameDue_ = false;
    // The game found the queue empty before a clock reading or the end, and
    // has not read the clock since.
    bool emptyBeforeReading_ = false;

    // The frames started and the readings handed, as the gate counts them.
    RunTally tally_;
    DemoMarks marks_;
    ViewerControls controls_;
    std::uint32_t wholeMilliseconds_;
    const std::vector<std::uint32_t> &framePresented_;
    // Made at the first frame, once the window is open on its display.
    std::optional<ShownFrames> shownFrames_;
    ReachedSpeed reached_;
    double reachedAt_ = 1;  // the speed reached_ measures
    std::map<std::uint32_t, Place> kept_;
    std::optional<std::uint32_t> target_;  // frames before it run unseen
    std::optional<std::uint32_t> shown_;   // the last frame shown
    std::set<std::uint32_t> pictured_;     // --screenshots-at frames already written
    bool shiftHeld_ = false;
    bool f8Held_ = false;
    bool pictureAsked_ = false;  // by F8, for the next frame shown
    // The last frame's end text plays; the viewer left it (or the last
    // frame's wait before it) and the frame that goes back comes next.
    bool endPlaying_ = false;
    bool leavingEnd_ = false;
    Steady::time_point barUntil_;
    BarPointer pointer_;
    // The last frame the run plays, where looking ahead turns back.
    std::uint32_t lookEnd_;
    // The viewer has brought the bar up: the marks are wanted.
    bool barWanted_ = false;
    bool lookedAhead_ = false;
    // Looking ahead from the frame shown, to come back to `resumeAt_`
    // unless the viewer asks for another.
    std::optional<std::uint32_t> lookingFrom_;
    std::uint32_t resumeAt_ = 0;
};

// How often a playback with the viewer's keys keeps the game's state: going
// back re-runs at most this many frames unseen.
constexpr std::uint32_t KeptFrameInterval = 60;
