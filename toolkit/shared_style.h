#pragma once

#include <QApplication>
#include <QPointer>
#include <QStyle>

namespace quiravel::toolkit {

// Whether the style draws as Fusion (Qt's own, which Qt picks without a desktop theme), also
// through proxy styles over it, such as the program's own.
bool IsFusion(const QStyle& style);

// The one style of type S of the application, made on first use and destroyed with the
// application, before Qt's globals. Needs a QApplication.
template <typename S> QStyle* SharedStyle() {
    static QPointer<S> style;
    if (!style) {
        style = new S;
        style->setParent(qApp);
    }
    return style;
}

} // namespace quiravel::toolkit
