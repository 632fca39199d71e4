#pragma once

#include <QString>

namespace quiravel::toolkit {
class PictureBox;
} // namespace quiravel::toolkit

namespace quiravel::ui {

// What a plot tells screen readers: its description, which the box shows and screen readers hear
// when it is new, and its announcements. The description is the form's text of the plot, or while
// a replay is paused the pause's text in its place, led by the keyboard probe's text while the
// probe shows.
class PlotSpeech {
public:
    explicit PlotSpeech(toolkit::PictureBox& box)
        : box(box) {}

    // The form's text of the plot, now; screen readers hear it when it is new.
    void Describe(const QString& text);
    // The keyboard probe's text that leads the description, or none (empty).
    void SetLead(const QString& lead) { this->lead = lead; }
    // The text that stands for the form's while a replay is paused, or none (empty).
    void SetPaused(const QString& paused) { this->paused = paused; }
    // Gives the box its description now, and has screen readers say `spoken`, if it is not empty
    // and the description is new.
    void Update(const QString& spoken);
    // Has screen readers say `text` now, while the plot has the focus.
    void Announce(const QString& text);

    // The form's text of the plot.
    const QString& Text() const { return text; }
    // The description as the box has it now.
    QString Description() const;

private:
    toolkit::PictureBox& box;
    QString text;
    QString lead;
    QString paused;
};

} // namespace quiravel::ui
