#include "ui/aids/plot_speech.h"

#include "toolkit/picture_box.h"

namespace quiravel::ui {

void PlotSpeech::Describe(const QString& described) {
    text = described;
    box.SetDescription(Description());
}

void PlotSpeech::Update(const QString& spoken) {
    box.SetDescription(Description(), spoken);
}

void PlotSpeech::Announce(const QString& announced) {
    box.Announce(announced);
}

QString PlotSpeech::Description() const {
    const QString& described = paused.isEmpty() ? text : paused;
    return lead.isEmpty() ? described : lead + QStringLiteral(". ") + described;
}

} // namespace quiravel::ui
