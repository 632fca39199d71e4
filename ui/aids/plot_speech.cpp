/*
 * Composes a plot's description from stored parts and hands it to the picture box. The setters
 * only store their part; Describe and Update push the result, and Update also announces.
 */
#include "ui/aids/plot_speech.h"

#include "toolkit/picture_box.h"
#include "toolkit/picture_box_accessible.h"
#include "ui/aids/plot_description.h"

#include <QStringList>

namespace quiravel::ui {

void PlotSpeech::Describe(const QString& described) {
    text = described;
    box.SetDescription(Description(), QString());
}

void PlotSpeech::Update(const QString& spoken) {
    box.SetDescription(Description(), QString());
    box.Announce(spoken);
}

void PlotSpeech::Announce(const QString& announced) {
    box.Announce(announced);
}

void PlotSpeech::AnnounceInWindow(const QString& announced) {
    toolkit::AnnounceInWindow(box, announced);
}

QString PlotSpeech::Description() const {
    QStringList parts;
    if (earlier) {
        parts << EarlierPressLead();
    }
    if (!lead.isEmpty()) {
        // A lead of sentences ends with its own full stop.
        parts << (lead.endsWith(QLatin1Char('.')) ? lead.chopped(1) : lead);
    }
    // A paused text hides the form's, which Describe may still replace meanwhile. With lead "A."
    // and paused "P" the result is "A. P".
    parts << (paused.isEmpty() ? text : paused);
    return parts.join(QStringLiteral(". "));
}

} // namespace quiravel::ui
