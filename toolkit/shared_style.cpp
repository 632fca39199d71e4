/*
 * Walks down nested proxy styles to the innermost style and tests its name.
 */
#include "toolkit/shared_style.h"

#include <QLatin1String>
#include <QProxyStyle>

namespace quiravel::toolkit {

bool IsFusion(const QStyle& style) {
    const QStyle* drawing = &style;
    // Two nested proxies take two turns, a plain style none.
    while (const auto* proxy = qobject_cast<const QProxyStyle*>(drawing)) {
        drawing = proxy->baseStyle();
    }
    return drawing->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

} // namespace quiravel::toolkit
