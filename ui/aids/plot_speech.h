#pragma once

#include <QString>

namespace quiravel::toolkit {
class PictureBox;
} // namespace quiravel::toolkit

namespace quiravel::ui {

// What a plot tells screen readers: its description, which screen readers read when the plot
// takes the focus and with "where am I", and what it announces. The description is the form's
// text of the plot, or while a replay is paused the pause's text in its place, led by the keyboard
// probe's text while the probe shows, and led after a refused press by EarlierPressLead until the
// next press that draws. Giving the plot a description says nothing: what is to be heard is
// announced, in a few words.
class PlotSpeech {
public:
    explicit PlotSpeech(toolkit::PictureBox& box)
        : box(box) {}

    // The form's text of the plot, now; said by nothing.
    void Describe(const QString& text);
    // The keyboard probe's text that leads the description, or none (empty).
    void SetLead(const QString& lead) { this->lead = lead; }
    // The text that stands for the form's while a replay is paused, or none (empty).
    void SetPaused(const QString& paused) { this->paused = paused; }
    // Whether the description says first that the plot shows an earlier press (a refused press
    // has come since).
    void SetEarlier(bool earlier) { this->earlier = earlier; }
    // Gives the box its description now, and has screen readers say `spoken`, if it is not empty.
    void Update(const QString& spoken);
    // Has screen readers say `text` now, while the plot has the focus.
    void Announce(const QString& text);
    // Has screen readers say `text` now, whichever control of the plot's window has the focus.
    void AnnounceInWindow(const QString& text);

    // The description as the box has it now.
    QString Description() const;

private:
    toolkit::PictureBox& box;
    QString text;
    QString lead;
    QString paused;
    bool earlier = false;
};

} // namespace quiravel::ui
