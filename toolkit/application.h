#pragma once

// The start of Qt for the program: its application object on a display, its default font and
// style, and Qt's own texts in Spanish.

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLibraryInfo>
#include <QProxyStyle>
#include <QString>

#include <memory>

class QTranslator;

namespace quiravel::toolkit {

// The line written to standard error, and the exit status, when no display can be opened.
inline constexpr const char* kNoDisplayMessage =
    "quiravel: no se encontró ninguna pantalla gráfica. Inicie el programa en una sesión gráfica "
    "(DISPLAY o WAYLAND_DISPLAY) o, en una máquina sin pantalla, con QT_QPA_PLATFORM=offscreen.\n";
inline constexpr int kNoDisplayStatus = 1;

// The program's QApplication. Qt is given the program's name and no other argument, so none of
// Qt's command-line options (-geometry, -title, -reverse, -style...) changes the program; its
// environment variables (QT_QPA_PLATFORM, QT_SCALE_FACTOR...) still act. When Qt cannot open a
// display (none set, one that cannot be reached, an unknown platform) the process writes
// kNoDisplayMessage to standard error, and nothing of Qt's, and ends with kNoDisplayStatus. What
// Qt writes while it starts is held back until then and passed on once it has started. Call once,
// with a name that outlives the application (main's argv[0]); null stands for "quiravel".
std::unique_ptr<QApplication> OpenDisplay(char* programName);

// The desktop's style, drawing a horizontal scroll bar with the same pixels in a way that keeps it
// on the calling thread, when that style is Fusion (Qt's own, which Qt picks without a desktop
// theme). Qt 6.4 hands a fill of 96 or more spans (runs of pixels) to its thread pool and waits for
// it; Fusion strokes a bar's groove with gradient lines as long as the bar, so every bar of 96
// pixels or more went through the pool, and the waits (about a tenth of a millisecond a bar on a
// busy machine) cost the main form's first frame more than drawing its eleven bars. Here a bar
// narrow enough is drawn twice, into two pieces narrower than that, each holding every part of the
// bar that reaches the pixels kept from it (Qt rasterizes a shape cut by the edge of what it draws
// on a little differently, so no kept pixel may come from a cut shape), and the pieces are joined.
// A bar at rest (no part of it hovered or pressed) is drawn so once for each look, and copied
// after that.
class ApplicationStyle : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;

private:
    // What the look of a bar at rest depends on.
    struct BarKey {
        QSize size;
        qreal ratio;
        int states;
        int direction;
        qint64 palette;
        int minimum;
        int maximum;
        int position;
        int value;
        int pageStep;
        bool upsideDown;
        int subControls;
        friend bool operator==(const BarKey&, const BarKey&) = default;
        friend size_t qHash(const BarKey& key, size_t seed = 0) {
            return qHashMulti(seed, key.size.width(), key.size.height(), key.ratio, key.states,
                              key.direction, key.palette, key.minimum, key.maximum, key.position,
                              key.value, key.pageStep, key.upsideDown, key.subControls);
        }
    };
    mutable QHash<BarKey, QImage> looks;
    mutable qsizetype lookBytes = 0;
};

// Sets the look of every widget that does not choose its own: ApplicationStyle, and the forms' font
// (FormFont) instead of the desktop's, which Qt's own menus and tooltips keep. Nothing shown
// changes: every form sets that font on itself. But Qt lays out a new text box's text in the
// application's font before the box takes its form's, and with the desktop's font there, start-up
// loaded and measured a second font only to drop it. Needs a QApplication; call it before any
// widget is made.
void UseProgramLook();

// Installs Qt's Spanish translations (qtbase_es.qm in the folder) for the menus and dialogs of
// Qt's own widgets, whatever the user's locale: the program's language is always Spanish, and only
// numbers follow the locale. Returns the installed translator, owned by the application. When the
// file is missing, writes one line saying so to standard error and returns null: Qt's texts stay
// in English. Needs a QApplication.
QTranslator*
LoadQtTranslations(const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

} // namespace quiravel::toolkit
