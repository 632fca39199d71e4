#pragma once

#include "toolkit/fonts.h"
#include "toolkit/zoom.h"

#include <QFont>
#include <QList>
#include <QPixmap>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <optional>
#include <vector>

class QLabel;

namespace quiravel::toolkit {

// A top-level window laid out in twips: a caption, a client area of a given size, a sizable border
// with a close box and no minimize or maximize button. Resizing it moves and stretches nothing.
//
// Its first showing after it was made places it on its screen (PlaceInArea); later showings leave
// it where it was. Show and QWidget::show do the same: the placing happens when the window is
// shown, whichever call shows it. Hide keeps every control's value. Closing it with its close box
// raises Form_Unload.
//
// The form follows the program's zoom (toolkit::Zoom): the controls placed with Place stand at
// their twips times the zoom, the fonts are the zoom's multiple of their size at 100 %, and the
// client area follows. A shown window keeps its centre where it can and stays inside its screen's
// available area. While the form is loaded the zoom counts it: it goes to no step at which the
// window, frame included, would not fit the available area of its screen.
class Form : public QWidget {
    Q_OBJECT
public:
    Form(const QString& caption, int widthTwips, int heightTwips);

    void Show();
    void Hide();

    // Whether the form has been closed with its close box. An unloaded form is gone for the
    // program even while it waits to be destroyed; showing it again needs a newly made one.
    bool IsUnloaded() const { return unloaded; }

    // Sets a control's rectangle in twips of the client area, now and at every zoom.
    void Place(QWidget* control, const QRect& twips);
    // Gives a control a font of its own, as it is at 100 %. Other controls take the form's.
    void SetControlFont(QWidget* control, const QFont& font);
    // Shows a picture in a label at its natural size times the zoom.
    void SetPicture(QLabel* label, const QPixmap& picture);

signals:
    // The window has come to a screen: shown (by Show or show; not shown again by the window
    // system, as after a minimize), or gone to another screen. The zoom has come down by then to
    // what the screens hold; what it can do may have changed.
    void ArrivedOnScreen();

protected:
    // The Unload event: the user closed the form with its close box. The form closes afterwards.
    virtual void Form_Unload() {}

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ApplyZoom(double factor);
    // Whether the window, frame included, fits the available area of its screen at a zoom.
    bool FitsItsScreenAt(double factor) const;
    QSize ClientSizeAt(double factor) const;
    QMargins FrameMargins() const;
    // Gives the window a client area of `client` around its anchor, moved into its screen's
    // available area.
    void PlaceWindow(QSize client);

    struct Placed {
        QPointer<QWidget> control;
        QRect twips;
    };
    struct OwnFont {
        QPointer<QWidget> control;
        QFont font; // at 100 %
    };
    struct Picture {
        QPointer<QLabel> label;
        QPixmap picture; // at its natural size
    };

    const QSize clientTwips;
    const QFont formFont; // at 100 %
    std::vector<Placed> placed;
    std::vector<OwnFont> fonts;
    std::vector<Picture> pictures;
    // The factor the form is laid out at: the program's zoom.
    double zoom;
    bool shownBefore = false;
    bool unloaded = false;
    // Where the window's centre belongs, in screen coordinates: the middle of the available area
    // at the first showing, or where the user moved the window to.
    std::optional<QPointF> anchor;
    QRect placedGeometry;   // the client geometry last set by PlaceWindow
    QMargins placedMargins; // and the frame it was placed with
    // The zoom counts the form from its making until it is unloaded or destroyed.
    Zoom::Registration registration;
};

// Where a window with a frame of `frame` goes in a screen's available `area`, as a frame
// rectangle: centred on `centre` (rounded down) and moved into the area; a window larger than the
// area, either way, at the area's top-left corner, so that its title bar and close box stay in
// reach.
QRect PlaceInArea(QSize frame, QPointF centre, const QRect& area);

// Ends the program at once: every window is hidden, no Unload is raised, and the event loop
// returns exit status 0.
void EndProgram();

} // namespace quiravel::toolkit
