#pragma once

// What the selection probe module offers (toolkit/selection_probe/), loaded by the clipboard guard
// at the first paste it guards, so that neither the program nor the toolkit links libxcb: each
// library the program links is one more that the dynamic linker passes for every symbol it binds at
// start.

#include <QtPlugin>

#include <memory>

namespace quiravel::toolkit {

// The owners of X's CLIPBOARD and PRIMARY selections, asked on an X connection of their own, so
// that their answers never pass through Qt's event queue.
class SelectionOwners {
public:
    virtual ~SelectionOwners() = default;
    // Whether the selection (PRIMARY when `primary`, else CLIPBOARD) has no owner, or its owner
    // names its targets within half a second.
    virtual bool Answers(bool primary) = 0;
};

// The module's root object.
class SelectionProbe {
public:
    virtual ~SelectionProbe() = default;
    // A connection to the display of DISPLAY; null when it cannot be reached.
    virtual std::unique_ptr<SelectionOwners> Open() = 0;
};

} // namespace quiravel::toolkit

#define QUIRAVEL_SELECTION_PROBE_IID "io.github.quiravel.SelectionProbe/1"
Q_DECLARE_INTERFACE(quiravel::toolkit::SelectionProbe, QUIRAVEL_SELECTION_PROBE_IID)
