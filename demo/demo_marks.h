// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

// Where things happened in a demo, for the viewer's bar and jumps: the
// frames at which a point was scored (the frame whose step tested the hit)
// and at which the song changed (a song stepped to, or the first song of a
// game taking over from the start-up music). Found from what the game is
// like as each frame starts, as the playback runs the frames, shown or not:
// a frame's mark is known once the next frame has started, and the demo's
// last frame's point from the score the demo ended with. Plain logic.

// What a frame's start tells of the game.
struct MarkedGame {
    int score = 0;
    int song = -1;  // the song slot playing in a game; -1 before a game has started
};

enum class MarkKind { Point, Song };

class DemoMarks {
public:
    // For a demo of `frames` frames that ended with `endScore` (none for a
    // demo cut short, whose last frame then stays unknown).
    DemoMarks(std::uint32_t frames, std::optional<int> endScore);

    // The game as frame `frame` starts. Frames are seen in order from 0,
    // some again after a jump back (they start as they did: ignored); a
    // frame after one not yet seen is ignored too.
    void Saw(std::uint32_t frame, const MarkedGame &game);
    // Frames before this one have their marks known.
    std::uint32_t KnownBefore() const;
    // Every frame's marks are known.
    bool Complete() const { return KnownBefore() == frames_; }

    const std::set<std::uint32_t> &Of(MarkKind kind) const { return kind == MarkKind::Point ? points_ : songs_; }
    // The first mark of `kind` after `frame` / the last before it, among those known.
    std::optional<std::uint32_t> After(MarkKind kind, std::uint32_t frame) const;
    std::optional<std::uint32_t> Before(MarkKind kind, std::uint32_t frame) const;

private:
    void Compare(std::uint32_t frame, const MarkedGame &before, const MarkedGame &after);

    std::uint32_t frames_;
    std::vector<MarkedGame> started_;  // each frame seen, as it started
    std::optional<int> endScore_;
    std::set<std::uint32_t> points_;
    std::set<std::uint32_t> songs_;
};
