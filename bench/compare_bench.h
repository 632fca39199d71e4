#pragma once

// The two flights of a press compared: their nearest approach and the crossings of their paths,
// as a press works them out, and the copy of the flight as data.

namespace quiravel::bench {

// Registers, for each input that draws, compare/nearest_and_crossings/<input> (the model alone)
// and compare/copy_data/<input> ("Copiar datos" on a shown main form that holds the press: the
// table at the time marks, its texts and the clipboard).
void RegisterCompareBenchmarks();

} // namespace quiravel::bench
