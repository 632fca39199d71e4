// The main form's controls as Qt makes them and nothing of the program: the same labels, scroll
// bars, text boxes and buttons, with the same texts, places, ranges and font, on a window of the
// form's size, quitting once it is on the screen. What the form's controls cost by themselves, to
// set the program's start beside.

#include "bench/startup/first_frame.h"
#include "model/settings.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

#include <cstddef>

namespace {

// Twips at 100 %: 15 to a pixel.
QRect Pixels(int left, int top, int width, int height) {
    // Whole-number division drops any remainder. Of the sizes used below only the plot's height
    // has one: 5000 / 15 gives 333 pixels.
    return {left / 15, top / 15, width / 15, height / 15};
}

constexpr int kControlHeight = 255;
constexpr int kTextHeight = 285;

// The rectangle goes to the label as it comes, so callers convert it with Pixels first. The window
// owns the label and deletes it; `alignment` gives the horizontal part only, as vertical centring
// is added here.
void AddLabel(QWidget& window, const char* text, const QRect& twips, Qt::Alignment alignment) {
    auto* label = new QLabel(QString::fromUtf8(text), &window);
    label->setGeometry(twips);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setWordWrap(true);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(7.5);
    // Set before any widget is made, so that each one below takes this font without being given
    // it.
    QApplication::setFont(font);
    quiravel::bench::QuitAfterFirstFrame();

    // Declared after the application, so it is destroyed first, and with it the child widgets made
    // with new.
    QWidget window;
    window.resize(725, 531);
    struct Header {
        const char* text;
        int left, top, width;
    };
    // The first pair heads the two columns of settings, the second the two columns of readouts.
    const Header headers[] = {
        {"1", 3360, 0, 975}, {"2", 6480, 0, 975}, {"1", 2520, 2760, 495}, {"2", 3840, 2760, 495}};
    for (const Header& header : headers) {
        AddLabel(window, header.text, Pixels(header.left, header.top, header.width, kControlHeight),
                 Qt::AlignHCenter);
    }
    struct Row {
        const char* text; // UTF-8
        int top;
        int columns;
    };
    const Row settingRows[] = {{"Tiempo Inical", 360, 2},
                               {"Posición Horizontal Inicial", 720, 2},
                               {"Posición Vertical Inicial", 1080, 2},
                               {"Ángulo Inicial", 1440, 2},
                               {"Rapidez Inicial", 1800, 2},
                               {"Tiempo Final", 2160, 1}};
    constexpr int kBarLefts[] = {2280, 5400};
    constexpr int kBoxLefts[] = {3960, 7080};
    constexpr int kBoxWidths[] = {1215, 1455};
    // Runs on across rows and is never reset, so kSettingRanges must be ordered row by row, first
    // column before second: the row at 360 takes entries 0 and 1, the one at 720 takes 2 and 3,
    // and the last, with its single column, takes 10.
    std::size_t setting = 0;
    for (const Row& row : settingRows) {
        AddLabel(window, row.text, Pixels(120, row.top, 1815, kControlHeight), Qt::AlignLeft);
        for (int column = 0; column < row.columns; ++column, ++setting) {
            const quiravel::SettingRange& range = quiravel::kSettingRanges[setting];
            auto* bar = new QScrollBar(Qt::Horizontal, &window);
            bar->setRange(range.Min, range.Max);
            bar->setSingleStep(range.SmallChange);
            bar->setPageStep(range.LargeChange);
            bar->setGeometry(Pixels(kBarLefts[column], row.top, 1455, kControlHeight));
            auto* box = new QLineEdit(QStringLiteral("0"), &window);
            box->setGeometry(Pixels(kBoxLefts[column], row.top, kBoxWidths[column], kTextHeight));
        }
    }
    const Row readoutRows[] = {{"Posición Horizontal Final", 3120, 2},
                               {"Posición Vertical Final", 3600, 2},
                               {"Ángulo Final", 4080, 2},
                               {"Rapidez Final", 4560, 2}};
    for (const Row& row : readoutRows) {
        AddLabel(window, row.text, Pixels(120, row.top, 1815, kControlHeight), Qt::AlignLeft);
        for (int left : {2160, 3600}) {
            auto* box = new QLineEdit(&window);
            box->setGeometry(Pixels(left, row.top, 1095, kTextHeight));
            box->setReadOnly(true);
        }
    }
    auto* plot = new QWidget(&window);
    plot->setGeometry(Pixels(4800, 2880, 6000, 5000));
    // A plain child widget lets its parent's background show through; with this it is filled from
    // its own palette, white here.
    plot->setAutoFillBackground(true);
    plot->setPalette(QPalette(Qt::white));
    const Header buttons[] = {{"Aceptar", 9000, 480, 1575}, {"Regresar", 9000, 1440, 1575}};
    for (const Header& button : buttons) {
        auto* made = new QPushButton(QString::fromLatin1(button.text), &window);
        made->setGeometry(Pixels(button.left, button.top, button.width, 375));
    }
    // Shown only after the children exist: they appear along with their parent, while a child
    // added to a window already visible stays hidden until shown itself.
    window.show();
    // Returns once the hook installed above quits the event loop.
    return QApplication::exec();
}
