#include "toolkit/tool_tip.h"

#include "toolkit/fonts.h"

#include <QApplication>
#include <QPointer>
#include <QToolTip>

namespace quiravel::toolkit {

namespace {

// The tooltips' font as Qt gave it, read when first asked for, before the program changes it.
// Owned by the application, so that the font goes with it, before Qt's globals.
class UsualToolTipFont : public QObject {
public:
    static const QFont& Get() {
        static QPointer<UsualToolTipFont> kept;
        if (!kept) {
            kept = new UsualToolTipFont(qApp);
        }
        return kept->font;
    }

private:
    explicit UsualToolTipFont(QObject* parent)
        : QObject(parent)
        , font(QToolTip::font()) {}

    const QFont font;
};

} // namespace

QFont ZoomedToolTipFont(double zoom) {
    return ZoomedFont(UsualToolTipFont::Get(), zoom);
}

void ZoomToolTips(double zoom) {
    const QFont font = ZoomedToolTipFont(zoom);
    if (QToolTip::font() != font) {
        QToolTip::setFont(font);
    }
}

} // namespace quiravel::toolkit
