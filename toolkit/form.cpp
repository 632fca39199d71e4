#include "toolkit/form.h"

#include "toolkit/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QStyle>

namespace quiravel::toolkit {

Form::Form(const QString& caption, int widthTwips, int heightTwips)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(caption);
    setFont(FormFont());
    resize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
}

void Form::Show() {
    if (!shownBefore) {
        shownBefore = true;
        const QScreen* target = screen() ? screen() : QGuiApplication::primaryScreen();
        if (target) {
            setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                            target->availableGeometry()));
        }
    }
    show();
    activateWindow();
}

void Form::Hide() {
    hide();
}

void Form::closeEvent(QCloseEvent* event) {
    Form_Unload();
    unloaded = true;
    event->accept();
}

QFont FormFont() {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(7.5);
    return font;
}

QFont UnshapedFont(QFont font) {
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// Hidden windows raise no close event, and once the event loop has been told to exit it delivers
// nothing more, so no Unload runs on the way out.
void EndProgram() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        window->hide();
    }
    QCoreApplication::exit(0);
}

} // namespace quiravel::toolkit
