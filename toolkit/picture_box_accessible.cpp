/*
 * Gives screen readers a chart interface for each PictureBox and a way to hear texts that no
 * control shows. A text goes from AnnounceInWindow to the one Announcer kept as a child of the
 * top-level window, which wraps it in an accessible notification and raises a show event for it.
 * The notification and the status bar above it know each other by accessible id, through Qt's
 * registry, and so the announcer must keep both ids in step as it replaces one notification with
 * the next.
 */
#include "toolkit/picture_box_accessible.h"

#include "toolkit/picture_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <utility>

namespace quiravel::toolkit {
namespace {

// An accessible object of the window that belongs to no QObject: the window's announcer registers
// it and deletes it.
class WindowPartAccessible : public QAccessibleInterface {
public:
    WindowPartAccessible(QWidget* window, QAccessible::Role role, QString name)
        : owner(window)
        , partRole(role)
        , name(std::move(name)) {}

    // The registry can still hold this object while its window is being destroyed; the QPointer is
    // null by then, and the object reports itself invalid.
    bool isValid() const override { return !owner.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return owner ? owner->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return parentId != 0 ? QAccessible::accessibleInterface(parentId)
                             : QAccessible::queryAccessibleInterface(owner);
    }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && childId != 0 ? QAccessible::accessibleInterface(childId) : nullptr;
    }
    int childCount() const override { return childId != 0 ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return childId != 0 && child == QAccessible::accessibleInterface(childId) ? 0 : -1;
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? name : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    // Accessible rectangles are in screen coordinates, which frameGeometry gives for a top-level
    // widget; both parts cover the whole window.
    QRect rect() const override { return owner ? owner->frameGeometry() : QRect(); }
    QAccessible::Role role() const override { return partRole; }
    QAccessible::State state() const override { return {}; }

    QAccessible::Id parentId = 0; // none: the window
    QAccessible::Id childId = 0;

private:
    QPointer<QWidget> owner;
    QAccessible::Role partRole;
    QString name;
};

// A window's status bar for screen readers, holding the last notification, if any; a child of the
// window, deleted with it.
class Announcer : public QObject {
public:
    explicit Announcer(QWidget& window)
        : QObject(&window)
        , window(&window) {
        setObjectName(QStringLiteral("quiravel announcer"));
    }
    // The notification goes first, since Forget also clears the child id in the status bar, which
    // must still exist then.
    ~Announcer() override {
        Forget();
        if (status != 0 && QAccessible::accessibleInterface(status) != nullptr) {
            QAccessible::deleteAccessibleInterface(status);
        }
    }

    void Say(const QString& text) {
        if (status == 0) {
            status = QAccessible::registerAccessibleInterface(
                new WindowPartAccessible(window, QAccessible::StatusBar, QString()));
        }
        // Removes the last notification before the new one is linked, so the status bar has one
        // child at most.
        Forget();
        auto* said = new WindowPartAccessible(window, QAccessible::Notification, text);
        said->parentId = status;
        notification = QAccessible::registerAccessibleInterface(said);
        // Linked before the event below is sent, so a reader that walks down from the status bar
        // on hearing it finds the notification.
        static_cast<WindowPartAccessible*>(QAccessible::accessibleInterface(status))->childId =
            notification;
        ++announced.Count;
        announced.Last = text;
        // The event is built from the interface, as there is no QObject to name as its source.
        QAccessibleEvent shown(said, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }

    Announced announced;

private:
    // A new notification for every text: one shown again would not be spoken again.
    void Forget() {
        if (notification != 0 && QAccessible::accessibleInterface(notification) != nullptr) {
            QAccessible::deleteAccessibleInterface(notification);
        }
        notification = 0;
        if (status != 0) {
            static_cast<WindowPartAccessible*>(QAccessible::accessibleInterface(status))->childId =
                0;
        }
    }

    QPointer<QWidget> window;
    QAccessible::Id status = 0;
    QAccessible::Id notification = 0;
};

Announcer* AnnouncerOf(const QWidget& window) {
    // The name picks the announcer out: without Q_OBJECT the class shares QObject's meta-object,
    // so the type alone would match any child. Direct children only, or a dialog owned by this
    // window could lend its own announcer.
    return window.findChild<Announcer*>(QStringLiteral("quiravel announcer"),
                                        Qt::FindDirectChildrenOnly);
}

// Qt asks the factories with each class name of an object, the most derived first.
QAccessibleInterface* ChartFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(PictureBox::staticMetaObject.className())) {
        if (auto* box = qobject_cast<PictureBox*>(object)) {
            return new QAccessibleWidget(box, QAccessible::Chart);
        }
    }
    // Null lets Qt go on to other factories and to the base class names.
    return nullptr;
}

} // namespace

void InstallPictureBoxAccessible() {
    QAccessible::installFactory(ChartFactory); // once: a factory already installed is kept
}

void AnnounceInWindow(QWidget& widget, const QString& text) {
    QWidget* window = widget.window();
    if (text.isEmpty() || !window->isActiveWindow()) {
        return;
    }
    Announcer* announcer = AnnouncerOf(*window);
    if (announcer == nullptr) {
        announcer = new Announcer(*window);
    }
    announcer->Say(text);
}

Announced AnnouncedIn(const QWidget& window) {
    const Announcer* announcer = AnnouncerOf(window);
    // Asking makes no announcer: a window that has said nothing gives a count of 0 and an empty
    // text.
    return announcer != nullptr ? announcer->announced : Announced{};
}

void Announce(PictureBox& box, const QString& text) {
    if (box.hasFocus()) {
        AnnounceInWindow(box, text);
    }
}

} // namespace quiravel::toolkit
