#include "toolkit/picture_box_accessible.h"

#include "toolkit/picture_box.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace quiravel::toolkit {
namespace {

// Qt asks the factories with each class name of an object, the most derived first.
QAccessibleInterface* ChartFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(PictureBox::staticMetaObject.className())) {
        if (auto* box = qobject_cast<PictureBox*>(object)) {
            return new QAccessibleWidget(box, QAccessible::Chart);
        }
    }
    return nullptr;
}

} // namespace

void InstallPictureBoxAccessible() {
    QAccessible::installFactory(ChartFactory); // once: a factory already installed is kept
}

} // namespace quiravel::toolkit
