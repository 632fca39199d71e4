#include "toolkit/picture_box_accessible.h"

#include "toolkit/picture_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include <utility>

namespace quiravel::toolkit {
namespace {

// What the chart says once: a static text named by what is said, focusable and focused while the
// chart has the focus, standing where the chart stands. It belongs to no QObject: the chart's
// interface registers it and deletes it.
class UtteranceAccessible : public QAccessibleInterface {
public:
    UtteranceAccessible(QWidget* box, QString text)
        : box(box)
        , said(std::move(text)) {}

    bool isValid() const override { return !box.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return box ? box->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(box);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? said : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        return box ? QRect(box->mapToGlobal(QPoint(0, 0)), box->size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Client; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = true;
        state.focused = box && box->hasFocus();
        return state;
    }

private:
    QPointer<QWidget> box;
    QString said;
};

// The picture box as a chart, with the last utterance, if any, as its last child.
//
// Qt 6.4's AT-SPI bridge sends a change of description (or name) with the object itself as the
// event's data, where AT-SPI puts the new text; Orca 43 speaks that data, and cannot ("bad content
// sent to speak()"), so a changed description is never heard. A change of focus Orca speaks at
// once, reading the newly focused object: so what the chart has to say becomes the name of a new
// child that takes the focus. It is new for every utterance (a focus moving to the object that has
// it already is not spoken), and the one before it is deleted: a screen reader that still meets
// the earlier one finds it gone and skips it for the newer.
class ChartAccessible : public QAccessibleWidget {
public:
    explicit ChartAccessible(QWidget* box)
        : QAccessibleWidget(box, QAccessible::Chart) {}
    ~ChartAccessible() override { Forget(); }

    int childCount() const override {
        return QAccessibleWidget::childCount() + (utterance != 0 ? 1 : 0);
    }
    QAccessibleInterface* child(int index) const override {
        if (utterance != 0 && index == QAccessibleWidget::childCount()) {
            return QAccessible::accessibleInterface(utterance);
        }
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (utterance != 0 && child == QAccessible::accessibleInterface(utterance)) {
            return QAccessibleWidget::childCount();
        }
        return QAccessibleWidget::indexOfChild(child);
    }

    void Say(const QString& text) {
        Forget();
        auto* said = new UtteranceAccessible(widget(), text);
        utterance = QAccessible::registerAccessibleInterface(said);
        QAccessibleEvent focus(said, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }

private:
    void Forget() {
        if (utterance != 0 && QAccessible::accessibleInterface(utterance) != nullptr) {
            QAccessible::deleteAccessibleInterface(utterance);
        }
        utterance = 0;
    }

    QAccessible::Id utterance = 0;
};

// Qt asks the factories with each class name of an object, the most derived first.
QAccessibleInterface* ChartFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(PictureBox::staticMetaObject.className())) {
        if (auto* box = qobject_cast<PictureBox*>(object)) {
            return new ChartAccessible(box);
        }
    }
    return nullptr;
}

} // namespace

void InstallPictureBoxAccessible() {
    QAccessible::installFactory(ChartFactory); // once: a factory already installed is kept
}

void Announce(PictureBox& box, const QString& text) {
    if (text.isEmpty() || !box.hasFocus()) {
        return;
    }
    if (auto* chart = dynamic_cast<ChartAccessible*>(QAccessible::queryAccessibleInterface(&box))) {
        chart->Say(text);
    }
}

} // namespace quiravel::toolkit
