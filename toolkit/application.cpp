#include "toolkit/application.h"

#include "toolkit/device_pixels.h"
#include "toolkit/fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QStyleOptionSlider>
#include <QTranslator>

#include <utility>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace quiravel::toolkit {

namespace {

// A message of Qt's kept while the application object is being made. The context's strings are
// Qt's literals, which live as long as the process.
struct HeldMessage {
    QtMsgType type;
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

std::vector<HeldMessage> heldMessages;

// Qt reports a display it cannot open with a fatal message, after which it aborts: end the
// process first, with the program's own line instead of Qt's.
void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs(kNoDisplayMessage, stderr);
        std::fflush(stderr);
        std::_Exit(kNoDisplayStatus);
    }
    heldMessages.push_back(
        {type, context.file, context.line, context.function, context.category, text});
}

} // namespace

std::unique_ptr<QApplication> OpenDisplay(char* programName) {
    static char fallbackName[] = "quiravel";
    static int argc = 1;
    static char* argv[] = {programName ? programName : fallbackName, nullptr};

    const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : heldMessages) {
        qt_message_output(
            message.type,
            QMessageLogContext(message.file, message.line, message.function, message.category),
            message.text);
    }
    heldMessages.clear();
    heldMessages.shrink_to_fit();
    return app;
}

namespace {

// The fewest spans of one fill that Qt hands to its thread pool: a piece of a bar stays under it.
constexpr int kPooledSpans = 96;
// Pixels around a bar's rectangle that the pieces hold.
constexpr int kMargin = 4;
// The states of a bar at rest: hovered or pressed parts are drawn each time.
constexpr QStyle::State kRestingStates = QStyle::State_Enabled | QStyle::State_HasFocus |
                                         QStyle::State_Active | QStyle::State_Horizontal |
                                         QStyle::State_KeyboardFocusChange | QStyle::State_Window;
// The looks kept take at most this many bytes; the main form's bars need about 60 000.
constexpr qsizetype kLookBytesKept = 1 << 19;

} // namespace

void ApplicationStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                          QPainter* painter, const QWidget* widget) const {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    const qreal ratio = painter->device()->devicePixelRatio();
    // The pieces are cut where Fusion's parts of a bar meet; another style draws its bars directly.
    if (control != CC_ScrollBar || !bar || bar->orientation != Qt::Horizontal ||
        baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0 ||
        option->rect.isEmpty() || option->rect.topLeft() != QPoint(0, 0) ||
        painter->opacity() != 1 ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver ||
        !OnWholeDevicePixels(*painter, QPoint(0, 0))) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // What the style draws reaches a little beyond the bar's rectangle (the thumb's outline), which
    // a widget's painter clips and a pixmap's does not: the pieces hold a margin around it.
    const QRect area = option->rect.adjusted(-kMargin, -kMargin, kMargin, kMargin);
    // The first piece holds all but the arrow on the right, the second all but the one on the
    // left; each keeps its own half. A column more on either side holds what the groove or the
    // thumb draws over an arrow's edge.
    const QRect left = subControlRect(control, option, SC_ScrollBarSubLine, widget);
    const QRect right = subControlRect(control, option, SC_ScrollBarAddLine, widget);
    const int half = option->rect.width() / 2;
    QRect first = area;
    first.setRight(right.left());
    QRect second = area;
    second.setLeft(left.right());
    if (left.isEmpty() || right.isEmpty() || left.right() >= half || right.left() < half ||
        first.width() * ratio >= kPooledSpans || second.width() * ratio >= kPooledSpans) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const bool atRest = option->activeSubControls == SC_None &&
                        (option->state & ~kRestingStates) == QStyle::State_None;
    const BarKey key{option->rect.size(),
                     ratio,
                     static_cast<int>(option->state),
                     static_cast<int>(option->direction),
                     option->palette.cacheKey(),
                     bar->minimum,
                     bar->maximum,
                     bar->sliderPosition,
                     bar->sliderValue,
                     bar->pageStep,
                     bar->upsideDown,
                     static_cast<int>(bar->subControls)};
    auto found = atRest ? looks.constFind(key) : looks.constEnd();
    if (found != looks.constEnd()) {
        painter->drawImage(area.topLeft(), *found);
        return;
    }
    QRect firstKept = area;
    firstKept.setRight(half - 1);
    QRect secondKept = area;
    secondKept.setLeft(half);
    QImage joined(area.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    joined.setDevicePixelRatio(ratio);
    QPainter onJoined(&joined);
    onJoined.setCompositionMode(QPainter::CompositionMode_Source);
    onJoined.translate(-area.topLeft());
    for (const auto& [drawn, kept] : {std::pair{first, firstKept}, std::pair{second, secondKept}}) {
        QImage piece(drawn.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        piece.setDevicePixelRatio(ratio);
        piece.fill(Qt::transparent);
        QPainter onPiece(&piece);
        onPiece.translate(-drawn.topLeft());
        QProxyStyle::drawComplexControl(control, option, &onPiece, widget);
        onPiece.end();
        onJoined.drawImage(
            kept.topLeft(), piece,
            QRectF(QPointF(kept.topLeft() - drawn.topLeft()) * ratio, QSizeF(kept.size()) * ratio));
    }
    onJoined.end();
    painter->drawImage(area.topLeft(), joined);
    if (atRest) {
        if (lookBytes + joined.sizeInBytes() > kLookBytesKept) {
            looks.clear(); // bars went through many positions; keep the newest from here on
            lookBytes = 0;
        }
        lookBytes += joined.sizeInBytes();
        looks.insert(key, joined);
    }
}

void UseProgramLook() {
    // The style first: a new style drops the fonts set for classes.
    QApplication::setStyle(new ApplicationStyle);
    // The desktop's font, which the application starts with, whatever it has been set to since.
    const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    QApplication::setFont(FormFont());
    QApplication::setFont(desktop, "QMenu");
    QApplication::setFont(desktop, "QTipLabel");
}

QTranslator* LoadQtTranslations(const QString& folder) {
    const QString file = QDir(folder).filePath(QStringLiteral("qtbase_es.qm"));
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(file)) {
        delete translator;
        std::fprintf(stderr,
                     "quiravel: no se encontró %s; los menús de Qt se muestran en inglés.\n",
                     qUtf8Printable(QDir::toNativeSeparators(file)));
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

} // namespace quiravel::toolkit
