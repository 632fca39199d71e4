#pragma once

// A hover of the plot's probe: the drawn point nearest the cursor among all the points of a press,
// alone and with the tooltip's text.

namespace quiravel::bench {

// Registers, for each input that draws, probe/nearest/<input> (the search over the press's flight
// record) and probe/text/<input> (the text the main form shows, search included).
void RegisterProbeBenchmarks();

} // namespace quiravel::bench
