/*
 * Declares the Qt plugin object that hands out selection probes, where a successful Open gives the
 * caller its own connection.
 */
#pragma once

#include "toolkit/selection_probe.h"

#include <QObject>

namespace quiravel::toolkit {

// The selection probe over libxcb.
class XcbSelectionProbe : public QObject, public SelectionProbe {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QUIRAVEL_SELECTION_PROBE_IID)
    Q_INTERFACES(quiravel::toolkit::SelectionProbe)
public:
    std::unique_ptr<SelectionOwners> Open() override;
};

} // namespace quiravel::toolkit
