#pragma once

// A frame of the replay in motion on a shown main form at 300 % and device pixel ratio 2: the
// steps reached since the frame before shown, the markers moved, and the repaint of what changed,
// as the event loop would do them.

namespace quiravel::bench {

// Registers replay_frame/<input> for every plotted input. Needs the screen of UseZoomScreen.
void RegisterReplayBenchmarks();

} // namespace quiravel::bench
