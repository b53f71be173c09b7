#pragma once

#include "app/render/RenderOptions.h"

namespace fraglume {

// `fraglume --join OUT SEGMENT...`: puts the video segments of one render (`--render
// --segment K/N`, all N of them, in order) together into OUT without re-encoding the picture,
// with the soundtrack (found where the show finds it, app/Soundtrack.h) encoded once over the whole
// range. Before anything is written it checks that the segments make the whole range: every
// piece once and in order, no frame missing or doubled, one size, rate and encoding, each
// starting on a key frame and holding the frames its label says (a frame cut short included).
// One segment is open at a time, however many there are. Returns 0 when OUT is complete, 1
// with a one-line message naming the segment at fault, kInterruptedStatus at once on Ctrl-C
// or SIGTERM; nothing is under OUT then.
int runJoin(const JoinOptions &options);

} // namespace fraglume
