#pragma once

#include "app/render/FrameTimeline.h"
#include "app/render/FrameWriter.h"
#include "app/render/RenderOptions.h"

#include <exception>
#include <functional>

namespace fraglume {

// `fraglume --render`: renders the range of the show the options ask for into a video with
// the soundtrack (found where the show finds it, app/Soundtrack.h) or a PNG
// sequence, with progress on standard error. Returns the process status: 0 when the output
// is complete, 1 when the render failed (a show that is over before the range's last frame,
// a soundtrack that is there but does not decode, included), kBadCommandLineStatus for a range
// outside the show, and kInterruptedStatus when Ctrl-C or SIGTERM ended it; in every case but 0
// nothing is left under the requested name (a PNG sequence keeps the frames already finished).
int runRender(const RenderOptions &options);

// The status of a render or join ended by Ctrl-C or SIGTERM, as a shell reports a process a
// SIGINT ended.
constexpr int kInterruptedStatus = 130;

// Thrown where a quit from outside (Ctrl-C, SIGTERM) ends a render or a join early.
struct Interrupted : std::exception {
    const char *what() const noexcept override { return "interrupted"; }
};

class ShowRenderer;

// The render loop: steps `renderer` on from its next frame to the end of `range`, and hands
// the frames inside the range (`width` x `height`) to `writer` on an encoding thread of its
// own, which overlaps with drawing. `frameDone` is called for each frame handed on; `stop` is asked before each
// frame. Returns true when every frame was written and the writer finished; false when
// stopped (the writer is left unfinished). Throws what the renderer or writer throw, and
// std::runtime_error when the show is over before the range's last frame (a scene that could
// not be built shortens it): fewer frames than asked are no render of the range.
bool renderRange(ShowRenderer &renderer, FrameWriter &writer, const FrameRange &range, int width, int height,
                 const std::function<void()> &frameDone, const std::function<bool()> &stop);

// The soundtrack (found where the show finds it, app/Soundtrack.h) from the instant of frame `first`
// for `count` frames; empty (a silent video, with a note on standard error) when there is no
// such file, as the show then plays silently. Throws std::runtime_error naming the file and
// what failed when it is there but does not decode (a render must not drop its sound
// quietly), and Interrupted as soon as `stop` says so.
Soundtrack loadSoundtrack(int64_t first, int64_t count, int fps, const std::function<bool()> &stop = {});

} // namespace fraglume
