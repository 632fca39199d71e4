#pragma once

// A hover of the plot's probe: the named point nearest the cursor among the marks of a press,
// alone and with the tooltip's text; and the working out of those points.

namespace quiravel::bench {

// Registers, for each input that draws, probe/nearest/<input> (the search over the press's probe
// points), probe/text/<input> (the text the main form shows, search included) and
// probe/points/<input> (the points with their texts worked out from the press).
void RegisterProbeBenchmarks();

} // namespace quiravel::bench
