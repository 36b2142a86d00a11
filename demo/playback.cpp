// SPDX-License-Identifier: GPL-2.0-or-later
#include "demo/playback.h"

#include "common/virtual_keys.h"
#include "demo/demo_summary.h"
#include "demo/viewer_pad.h"
#include "display/display_modes.h"
#include "display/window_system.h"
#include "world/screenshot.h"
#include "world/time_bar_layout.h"

#include <algorithm>
#include <thread>

namespace {

// How long the time bar stays after a viewer's key.
constexpr std::chrono::seconds BarShown{2};

const char *Wanted(DemoRecord::Kind kind)
{
    switch (kind) {
    case DemoRecord::Kind::Seed: return "the calendar";
    case DemoRecord::Kind::Frame: return "a frame";
    case DemoRecord::Kind::Message: return "a window message";
    case DemoRecord::Kind::Clock: return "a clock reading";
    case DemoRecord::Kind::Answer: return "a box's answer";
    case DemoRecord::Kind::Pace: return "the pace";
    case DemoRecord::Kind::Settings:
    case DemoRecord::Kind::Checkpoint:
    case DemoRecord::Kind::End: break;
    }
    return "the end of the run";
}

// The picture of a frame, numbered from the demo's start.
std::string PictureName(std::uint32_t frame)
{
    return "ScreenShot-" + std::to_string(frame) + ".bmp";
}

// A box as a one-line message names it: "caption: text", its lines joined.
std::string BoxNamed(const char *text, const char *caption)
{
    std::string named = std::string("\"") + caption + ": " + text + "\"";
    for (char &c : named)
        if (c == '\n')
            c = ' ';
    return named;
}

}  // namespace

Playback::Playback(const PlayableDemo &demo, const PlaybackOptions &options, OutsideWorld &live)
    : live_(live), padButtons_(ws::PadButtonsReported, ws::ReportPadButtons, options.viewerControls),
      options_(options), cursor_(demo.bytes.data(), demo.bytes.size()),
      pacer_(WaitCalls{Steady::now, [](Steady::duration step) { std::this_thread::sleep_for(step); },
                       [this] {
                           WatchLiveInput();
                           return result_.stopped;
                       }},
             options.pace == Pace::RealTime),
      marks_(static_cast<std::uint32_t>(demo.timing.frameStarted.size()), demo.timing.endScore),
      controls_(demo.timing.frameStarted, options.markedGame ? &marks_ : nullptr),
      wholeMilliseconds_(demo.timing.gameMilliseconds), framePresented_(demo.timing.framePresented),
      lookEnd_(controls_.LastFrame())
{
    if (options.fromMs)
        target_ = controls_.FrameAt(*options.fromMs);
    if (options.toMs && *options.toMs > 0)
        lookEnd_ = std::min(lookEnd_, controls_.FrameAt(*options.toMs - 1));
    Advance();
    if (Next(DemoRecord::Kind::Settings))
        Advance();  // the entry point applied them before the run
    // The pointer is the viewer's, for the bar; it counts on the window
    // system's cursor counter, so full screen shows it too.
    if (options.viewerControls)
        ws::ShowCursor(true);
}

Playback::~Playback()
{
    if (options_.viewerControls)
        ws::ShowCursor(false);
}

// Checkpoints only guard the file; the game takes nothing from them.
void Playback::Advance()
{
    do
        haveNext_ = cursor_.Next(next_);
    while (haveNext_ && next_.kind == DemoRecord::Kind::Checkpoint);
}

// A demo cut short (CheckDemo gave the playback its bytes to the last
// checkpoint) ends where the run is told to quit, in step.
bool Playback::AtCut() const
{
    return result_.outOfStep.empty() && !haveNext_;
}

bool Playback::Next(DemoRecord::Kind kind) const
{
    return result_.outOfStep.empty() && haveNext_ && next_.kind == kind;
}

// The first time only: the game did `what` (asked for something, showed a
// box) where the demo holds another thing, after `frame` frames.
void Playback::OutOfStep(const std::string &what, std::uint32_t frame)
{
    if (!result_.outOfStep.empty())
        return;
    result_.outOfStep = "the playback went out of step at frame " + std::to_string(frame) + ": the game " + what +
                        " where the demo holds " + (haveNext_ ? Wanted(next_.kind) : "nothing more");
}

void Playback::OutOfStep(DemoRecord::Kind wanted, std::uint32_t frame)
{
    OutOfStep(std::string("asked for ") + Wanted(wanted), frame);
}

FrameView Playback::FrameStarts(std::uint32_t frame)
{
    // Going back from the end, the frame is one the demo does not hold.
    if (!leavingEnd_ && !Next(DemoRecord::Kind::Frame)) {
        OutOfStep(DemoRecord::Kind::Frame, frame);
        return {};
    }
    if (!leavingEnd_)
        Advance();
    leavingEnd_ = endPlaying_ = false;
    frameDue_ = false;
    tally_.frames = frame + 1;
    if (options_.toMs && controls_.StartOf(std::min(frame, controls_.LastFrame())) >= *options_.toMs &&
        !result_.stoppedAtTo) {
        result_.stoppedAtTo = frame;  // PeekMessage hands the quit
        FrameView view;
        view.shown = false;
        view.heard = false;
        return view;
    }
    if (options_.keepGame && frame % KeptFrameInterval == 0 && frame <= controls_.LastFrame() &&
        kept_.count(frame) == 0)
        kept_.emplace(frame, Place{cursor_, next_, haveNext_, emptyBeforeReading_, tally_, options_.keepGame()});
    if (options_.markedGame)
        marks_.Saw(frame, options_.markedGame());
    const std::uint32_t reached = frame;
    frame = Steer(frame);
    FrameView view = ViewOf(frame);
    if (frame != reached)
        view.countFrom = tally_;  // put back with the game

    const Steady::time_point now = Steady::now();
    if (frameStart_ && options_.pace == Pace::AsFastAsItCan)
        result_.frameSeconds.push_back(std::chrono::duration<double>(now - *frameStart_).count());
    frameStart_ = now;
    if (!view.shown)
        frameStart_.reset();  // only shown frames are timed
    else if (result_.frameSeconds.empty())
        result_.firstTimedFrame = frame;  // the frames timed follow it one by one
    if (view.shown && pictureAsked_) {
        pictureAsked_ = false;
        RequestScreenshot(PictureName(frame), AtTheName::Keep, PathTold::OnStandardOutput);
    }
    if (view.shown && options_.screenshotFrames.count(frame) != 0 && pictured_.insert(frame).second) {
        // The frame body writes it just before presenting this frame.
        RequestScreenshot(PictureName(frame), AtTheName::Keep);
    }
    return view;
}

// The frame that starts now, after the viewer's wishes: the one the game
// reached, or an earlier one put back.
std::uint32_t Playback::Steer(std::uint32_t frame)
{
    if (options_.viewerControls && !target_ && !result_.stopped) {
        WaitWhilePaused(frame);
        if (barWanted_ && !lookedAhead_)
            LookAhead(frame);  // the wish waits for it
        else
            target_ = controls_.TakeTarget();
        if (!target_ && controls_.LooksAhead())
            LookAhead(frame);
    }
    if (lookingFrom_ && frame >= lookEnd_) {
        // Every frame the run plays has started: every mark is known.
        lookingFrom_.reset();
        controls_.MarksKnown();
        target_ = controls_.TakeTarget().value_or(resumeAt_);
    }
    if (target_ && *target_ < frame && options_.keepGame)
        frame = GoBackTo(*target_);
    if (target_ && *target_ <= frame) {
        target_.reset();
        CountAfresh();  // real time counts on from the frame shown
    }
    return frame;
}

// Puts back the last place kept at or before `target`; the frames from
// there to the target run unseen.
std::uint32_t Playback::GoBackTo(std::uint32_t target)
{
    auto place = kept_.upper_bound(target);
    --place;  // frame 0 is always kept
    cursor_ = place->second.cursor;
    next_ = place->second.next;
    haveNext_ = place->second.haveNext;
    emptyBeforeReading_ = place->second.emptyBeforeReading;
    tally_ = place->second.tally;
    frameDue_ = false;
    options_.putBackGame(place->second.game);
    return place->first;
}

// Once, when the viewer first brings the bar up or jumps forward to a mark
// not known yet: the frames from here to the last the run plays run unseen,
// so the game's own steps find every mark, and the playback then goes back
// to where the viewer's wish goes, or to this frame. Without the game kept
// there is no going back: the marks stay those of the frames played.
void Playback::LookAhead(std::uint32_t frame)
{
    lookedAhead_ = true;
    if (!options_.keepGame || !options_.markedGame) {
        controls_.MarksKnown();
        target_ = controls_.TakeTarget();
        return;
    }
    lookingFrom_ = shown_.value_or(frame);
    resumeAt_ = frame;
    target_ = lookEnd_;
}

// The frame the viewer's next wish starts from: the one on the screen, or
// the one a jump is on its way to.
std::uint32_t Playback::Aim() const
{
    if (lookingFrom_)
        return *lookingFrom_;
    if (target_)
        return *target_;
    return endPlaying_ ? controls_.EndText() : shown_.value_or(0);
}

TimeBarView Playback::BarOf(std::uint32_t frame) const
{
    const auto share = [this](std::uint32_t at) {
        return wholeMilliseconds_ == 0 ? 0.0 : static_cast<double>(controls_.StartOf(at)) / wholeMilliseconds_;
    };
    TimeBarView bar;
    bar.text = controls_.Bar(frame, wholeMilliseconds_, controls_.Paused() ? std::nullopt : reached_.Reached());
    bar.played = share(std::min(frame, controls_.LastFrame()));
    const std::uint32_t known = marks_.KnownBefore();
    bar.lookedThrough = known > controls_.LastFrame() ? 1.0 : share(known);
    for (std::uint32_t point : marks_.Of(MarkKind::Point))
        bar.points.push_back(share(point));
    for (std::uint32_t song : marks_.Of(MarkKind::Song))
        bar.songs.push_back(share(song));
    return bar;
}

// While paused, the picture stays until the viewer asks for something;
// the window goes on answering.
void Playback::WaitWhilePaused(std::uint32_t frame)
{
    if (!controls_.Paused() || !shown_ || *shown_ + 1 != frame)
        return;
    WaitForTheViewer();
}

// Until the viewer goes on or asks for a frame; the window goes on answering.
void Playback::WaitForTheViewer()
{
    while (controls_.Paused() && !controls_.HasTarget() && !result_.stopped) {
        // Woken by the viewer's next key, so a step shows at once.
        ws::WaitForWindowMessage(static_cast<int>(WaitStep.count()));
        WatchLiveInput();
    }
    CountAfresh();
}

void Playback::CountAfresh()
{
    pacer_.Restart();
    reached_.Restart();
    if (shownFrames_)
        shownFrames_->Restart();
}

// Above speed 1, only the frames the display can show, and none that would
// keep the playback behind (shown_frames.h); a paused picture and one
// --screenshots-at asks for always.
bool Playback::Seen(std::uint32_t frame)
{
    // The last frame is always drawn: its end text is drawn only with it.
    if (!options_.viewerControls || controls_.Paused() || frame >= controls_.LastFrame())
        return true;
    const Steady::time_point now = Steady::now();
    if (controls_.Speed() != reachedAt_) {
        reachedAt_ = controls_.Speed();
        reached_.Restart();
    }
    reached_.Played(tally_.GameMilliseconds(), now);
    if (!shownFrames_)
        shownFrames_.emplace(ws::DisplayRefreshRate());
    const std::uint32_t presented = framePresented_[std::min<std::size_t>(frame, framePresented_.size() - 1)];
    const bool shows =
        shownFrames_->Shows(presented, controls_.Speed(), now, pacer_.DueAt(tally_.firstClock + presented));
    return shows || (options_.screenshotFrames.count(frame) != 0 && pictured_.count(frame) == 0);
}

// The last frame shown, or its end text playing, with the viewer's keys.
bool Playback::AtEnd() const
{
    return options_.viewerControls && options_.keepGame && !target_ && !result_.stopped &&
           !result_.stoppedAtTo && (endPlaying_ || shown_ == controls_.LastFrame());
}

// At the end, while paused, the picture stays (or the end text waits) until
// the viewer asks for something; true once the viewer asked for a frame to
// go back to, which the next frame start puts back.
bool Playback::LeavesEnd()
{
    if (leavingEnd_)
        return true;
    if (controls_.Paused() && !controls_.HasTarget())
        WaitForTheViewer();
    if (result_.stopped)
        return false;
    target_ = controls_.TakeTarget();
    if (target_ && *target_ > controls_.LastFrame())
        target_.reset();  // a pause or a new speed in the end text
    leavingEnd_ = target_.has_value();
    return leavingEnd_;
}

// Asked by the frame body where the end starts, and after an end text cut
// short.
bool Playback::EndGivesWay()
{
    const bool givesWay = LeavesEnd();
    endPlaying_ = !givesWay;
    return givesWay;
}

FrameView Playback::ViewOf(std::uint32_t frame)
{
    FrameView view;
    const bool seeking = target_.has_value();
    view.shown = !seeking && Seen(frame);
    view.heard = seeking ? options_.hearUnseen : !controls_.Paused() && controls_.SpeedStep() == 0;
    if (!view.shown)
        return view;
    shown_ = frame;
    if (frame == controls_.LastFrame() && options_.viewerControls && options_.keepGame) {
        view.endWaits = controls_.Paused();
        view.endGivesWay = [this] { return EndGivesWay(); };
    }
    if (options_.viewerControls && (controls_.Paused() || Steady::now() < barUntil_ || pointer_.Dragging()))
        view.timeBar = BarOf(frame);
    return view;
}

// Live input is taken so the window stays responsive; only a wish to stop
// and the viewer's keys count.
void Playback::WatchLiveInput()
{
    ws::WindowMessage live;
    while (live_.PeekMessage(live)) {
        if (live.kind == ws::WindowMessage::Kind::PadButtonDown) {
            const std::optional<int> key = ViewerKeyOfPadButton(live.key);
            if (!key)
                continue;
            live.kind = ws::WindowMessage::Kind::KeyDown;  // the viewer's key it stands for
            live.key = *key;
        }
        const bool down = live.kind == ws::WindowMessage::Kind::KeyDown;
        if ((down && live.key == VkEscape) || live.kind == ws::WindowMessage::Kind::Close)
            result_.stopped = true;
        if (!options_.viewerControls)
            continue;
        // Input before the first picture is not the viewer's yet.
        if (shown_)
            TakePointer(live);
        if (!down && live.kind != ws::WindowMessage::Kind::KeyUp)
            continue;
        if (live.key == VkShift)
            shiftHeld_ = down;
        else if (live.key == VkF8)
            AskForPicture(down);
        else if (down && shown_ && controls_.Press(live.key, shiftHeld_, Aim()))
            BringBarUp();
    }
}

// F8: the next picture shown is written, as --screenshots-at writes it;
// paused, that is the one on the screen, shown again, or the one a jump or
// step on the way lands on. A held key's repeats ask for nothing more.
void Playback::AskForPicture(bool down)
{
    if (down && !f8Held_ && shown_) {
        pictureAsked_ = true;
        if (!target_)
            controls_.ShowAgain(*shown_);
    }
    f8Held_ = down;
}

void Playback::BringBarUp()
{
    barUntil_ = Steady::now() + BarShown;
    barWanted_ = true;
}

// The pointer brings the bar up; a press or a drag on its line seeks, on
// the bar as the next picture lays it out.
void Playback::TakePointer(const ws::WindowMessage &live)
{
    using Kind = ws::WindowMessage::Kind;
    if (live.kind != Kind::MouseMove && live.kind != Kind::LeftButtonDown && live.kind != Kind::LeftButtonUp)
        return;
    BringBarUp();
    const Resolution view = DisplayMode.CurrentResolution();
    const TimeBarLayout bar =
        TimeBarLayoutFor(controls_.Bar(Aim(), wholeMilliseconds_).size(), view, DisplayMode.WantedTextScale());
    int width = 0;
    int height = 0;
    ws::DrawableSize(width, height);
    if (const std::optional<double> share = pointer_.Take(live, bar, height - view.height))
        controls_.SeekTo(*share, wholeMilliseconds_);
}

bool Playback::PeekMessage(ws::WindowMessage &message)
{
    WatchLiveInput();
    // Going back from the end: the end text is cut short, then the queue
    // stays empty until the frame that goes back starts.
    if (leavingEnd_ || (AtEnd() && LeavesEnd())) {
        message = ws::WindowMessage{};
        message.kind = ws::WindowMessage::Kind::Quit;
        return endPlaying_;
    }
    if (!result_.stopped && !result_.stoppedAtTo) {
        if (Next(DemoRecord::Kind::Message)) {
            message = next_.message;
            Advance();
            if (message.kind == ws::WindowMessage::Kind::Size && options_.sizeFromDisplayMode) {
                message.width = DisplayMode.CurrentResolution().width;
                message.height = DisplayMode.CurrentResolution().height;
            }
            return true;
        }
        // Asked again without starting the frame: the window is minimised
        // here where the recording ran a frame.
        if (Next(DemoRecord::Kind::Frame) && !frameDue_) {
            frameDue_ = true;
            return false;
        }
        // The end text looks at the queue between its clock readings, and
        // the recording found it empty there; twice in a row is no end text.
        if ((Next(DemoRecord::Kind::Clock) || Next(DemoRecord::Kind::End)) && !emptyBeforeReading_) {
            emptyBeforeReading_ = true;
            return false;
        }
        if (!AtCut())
            OutOfStep(DemoRecord::Kind::Message, tally_.frames);
    }
    message = ws::WindowMessage{};
    message.kind = ws::WindowMessage::Kind::Quit;
    return true;
}

void Playback::PaceReading(std::uint32_t reading)
{
    // Frames run to reach another are not paced, nor is the end of a clip.
    if (target_ || result_.stoppedAtTo)
        return;
    pacer_.SetSpeed(controls_.Speed());
    switch (pacer_.Pace(reading)) {
    case Paced::InStep: break;
    case Paced::Stopped: result_.stopped = true; break;
    case Paced::StoodStill:
        result_.outOfStep = "the playback went out of step at frame " + std::to_string(tally_.frames) +
                            ": its clock stood still for more than " + std::to_string(StandStillLimit.count()) +
                            " s";
        break;
    }
}

// Out of step or at its cut, the clock runs on by itself from the last
// reading the gate counted, so that nothing timed (the end text) waits for
// ever; stopped, it gives the recorded readings without waiting for them.
std::uint32_t Playback::Clock()
{
    std::uint32_t reading = tally_.lastClock + 1;
    const bool recorded = Next(DemoRecord::Kind::Clock);
    emptyBeforeReading_ = false;
    if (recorded) {
        reading = next_.clock;
        if (--next_.count == 0)
            Advance();
        PaceReading(reading);
    } else if (!result_.stopped && !AtCut()) {
        OutOfStep(DemoRecord::Kind::Clock, tally_.frames);
    }
    tally_.Clock(reading);
    return reading;
}

std::int64_t Playback::Calendar()
{
    if (!Next(DemoRecord::Kind::Seed)) {
        OutOfStep(DemoRecord::Kind::Seed, tally_.frames);
        return 0;
    }
    const std::int64_t seconds = next_.seed;
    Advance();
    return seconds;
}

bool Playback::YesNo(const char *text, const char *caption, ws::MessageIcon)
{
    if (!Next(DemoRecord::Kind::Answer)) {
        OutOfStep("asked for the answer to the box " + BoxNamed(text, caption), tally_.frames);
        return false;
    }
    const bool yes = next_.answer;
    Advance();
    return yes;
}

bool Playback::StepsSteadily(StepPace, bool)
{
    if (cursor_.Version() < 3)
        return false;
    if (!Next(DemoRecord::Kind::Pace)) {
        OutOfStep(DemoRecord::Kind::Pace, tally_.frames);
        return false;
    }
    const bool steady = next_.steady;
    Advance();
    return steady;
}

// A box with only OK waits for a person and hands the game nothing, so no
// demo holds one: a playback that meets one is out of step, and ends there.
void Playback::Ok(const char *text, const char *caption, ws::MessageIcon)
{
    OutOfStep("showed the box " + BoxNamed(text, caption), tally_.frames);
}

std::uint32_t Playback::PadClock()
{
    return live_.PadClock();
}

PlaybackResult Playback::Finish(const DemoSummary &played)
{
    if (result_.stopped || !result_.outOfStep.empty() || result_.stoppedAtTo)
        return result_;
    result_.cut = AtCut();
    if (result_.cut)
        return result_;
    if (!Next(DemoRecord::Kind::End))
        OutOfStep(DemoRecord::Kind::End, tally_.frames);
    else if (!(next_.summary == played))
        result_.outOfStep = "the playback ended otherwise than the recording, which ended with \"" +
                            SummaryLine(next_.summary) + "\"";
    return result_;
}
