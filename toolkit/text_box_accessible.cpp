#include "toolkit/text_box_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QRectF>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace quiravel::toolkit {
namespace {

// The selection that a line edit makes of its text when the keyboard gives it the focus, made
// once Qt has told screen readers of the focus: on the next turn of the event loop, or before
// anything else reaches the box, whichever comes first, so that the box shows and handles what it
// would have.
class SelectionAfterFocus : public QObject {
public:
    explicit SelectionAfterFocus(QLineEdit* box)
        : QObject(box) {
        box->installEventFilter(this);
        QMetaObject::invokeMethod(this, &SelectionAfterFocus::Select, Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject*, QEvent*) override {
        Select();
        return false;
    }

private:
    void Select() {
        if (done) {
            return;
        }
        done = true;
        auto* box = static_cast<QLineEdit*>(parent());
        box->removeEventFilter(this);
        box->selectAll();
        deleteLater();
    }

    bool done = false;
};

// Has every line edit that takes the focus from the keyboard make its selection after the focus
// is told.
//
// A line edit given the focus by Tab, Shift+Tab or a shortcut selects its text, and Qt 6.4 sends
// the selection's and the caret's accessible events from the focus-in event, before
// QWidget::setFocus sends the accessible Focus event. Orca 43 takes a caret event in a focused
// object other than the one it tracks for a move of the focus made silently, and the Focus event
// that follows finds nothing new to say: Tab to an empty readout said nothing but "tab". (A Focus
// event sent earlier does not help: Orca skips it for the later one of the same object.) So the
// box handles its focus-in event as for a focus given otherwise, and selects its text afterwards.
class FocusBeforeSelection : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn) {
            return false;
        }
        auto* box = qobject_cast<QLineEdit*>(watched);
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool selects = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                             reason == Qt::ShortcutFocusReason;
        // A box with an input mask moves its caret instead; one with a selection keeps it.
        if (box == nullptr || !selects || !box->inputMask().isEmpty() || box->hasSelectedText()) {
            return false;
        }
        QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(box, &plain);
        new SelectionAfterFocus(box);
        return true;
    }
};

// A line edit as screen readers read it: an editable text like Qt's own, whose text attributes
// are one run from the first character to the last.
//
// Qt 6.4's line edit reports the attributes at each offset as a run of length zero at that offset
// (start and end both the offset). Orca 43 splits a text by its runs of attributes when it reads
// it, and read a focused box without its last character: "50.0" as "50.", "-69,7" as "-69,", a
// mirror's "25" as "2".
class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit TextBoxAccessible(QLineEdit* box)
        : QAccessibleWidget(box, QAccessible::EditableText) {}

    // The box controls what its text's changes and Return reach, as Qt's own line edit does. Qt
    // looks its controlling signals up by name, which costs as much as making the rest of the
    // interface; they are named when first asked for, since only the relations read them, and Qt
    // makes the interface of every widget shown.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        if (!signalsNamed) {
            auto* self = const_cast<TextBoxAccessible*>(this);
            self->addControllingSignal(QStringLiteral("textChanged(QString)"));
            self->addControllingSignal(QStringLiteral("returnPressed()"));
            self->signalsNamed = true;
        }
        return QAccessibleWidget::relations(match);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        QString text;
        if (t == QAccessible::Value && Shown()) {
            text = Box()->text();
        }
        if (text.isEmpty()) {
            text = QAccessibleWidget::text(t);
        }
        if (text.isEmpty() && t == QAccessible::Description) {
            text = Box()->placeholderText();
        }
        return text;
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value) {
            Box()->setText(text);
        } else {
            QAccessibleWidget::setText(t, text);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (Box()->isReadOnly()) {
            state.readOnly = true;
        } else {
            state.editable = true;
        }
        state.passwordEdit = Box()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    // QAccessibleTextInterface
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index == 0 && Box()->hasSelectedText()) {
            *start = Box()->selectionStart();
            *end = *start + Box()->selectionLength();
        }
    }
    int selectionCount() const override { return Box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) {
            Box()->deselect();
        }
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0) {
            Box()->setSelection(start, end - start);
        }
    }
    int cursorPosition() const override { return Box()->cursorPosition(); }
    void setCursorPosition(int position) override { Box()->setCursorPosition(position); }
    QString text(int start, int end) const override {
        if (start > end || !Shown()) {
            return QString();
        }
        return Box()->text().mid(start, end - start);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override {
        if (!Shown()) {
            *start = *end = -1;
            return QString();
        }
        return QAccessibleTextInterface::textBeforeOffset(AtCursor(offset), boundary, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override {
        if (!Shown()) {
            *start = *end = -1;
            return QString();
        }
        return QAccessibleTextInterface::textAfterOffset(AtCursor(offset), boundary, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override {
        if (!Shown()) {
            *start = *end = -1;
            return QString();
        }
        return QAccessibleTextInterface::textAtOffset(AtCursor(offset), boundary, start, end);
    }
    int characterCount() const override { return static_cast<int>(Box()->text().size()); }
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override {
        return Box()->cursorPositionAt(Box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int end) override {
        Box()->setCursorPosition(end);
        Box()->setCursorPosition(start);
    }
    // No attributes, in one run over the whole text; an empty run in an empty text.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return QString();
    }

    // QAccessibleEditableTextInterface
    void deleteText(int start, int end) override {
        Box()->setText(Box()->text().remove(start, end - start));
    }
    void insertText(int offset, const QString& text) override {
        Box()->setText(Box()->text().insert(offset, text));
    }
    void replaceText(int start, int end, const QString& text) override {
        Box()->setText(Box()->text().replace(start, end - start, text));
    }

private:
    QLineEdit* Box() const { return static_cast<QLineEdit*>(widget()); }
    // Whether the text is shown as it is, rather than masked.
    bool Shown() const { return Box()->echoMode() == QLineEdit::Normal; }
    // Offset -2 stands for the caret's position.
    int AtCursor(int offset) const { return offset == -2 ? cursorPosition() : offset; }

    bool signalsNamed = false; // the controlling signals, by relations()
};

// The box lays its text out in one line of its font, in its direction, and shows it shifted so
// that the caret stands at the centre of the caret's rectangle (Qt::ImCursorRectangle): a layout
// of the same text, placed so, gives every character's place.
QRect TextBoxAccessible::characterRect(int offset) const {
    QLineEdit* box = Box();
    const QString character = text(offset, offset + 1);
    if (character.isEmpty()) {
        return QRect();
    }
    QTextLayout layout(box->text(), box->font());
    QTextOption option = layout.textOption();
    option.setTextDirection(box->layoutDirection());
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QRectF caret = box->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
    const double origin = caret.center().x() - line.cursorToX(box->cursorPosition());
    const double left = origin + line.cursorToX(offset);
    const double right = origin + line.cursorToX(offset + 1);
    const QRect inBox =
        QRectF(std::min(left, right), caret.top(), std::abs(right - left), line.height())
            .toAlignedRect();
    return inBox.translated(box->mapToGlobal(QPoint(0, 0)));
}

// Qt asks the factories with each class name of an object, the most derived first: a line edit's
// own class, not one derived from it.
QAccessibleInterface* TextBoxFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(QLineEdit::staticMetaObject.className())) {
        if (auto* box = qobject_cast<QLineEdit*>(object)) {
            return new TextBoxAccessible(box);
        }
    }
    return nullptr;
}

} // namespace

void InstallTextBoxAccessible() {
    QAccessible::installFactory(TextBoxFactory); // once: a factory already installed is kept
    // One filter for each application object; it goes with its application.
    static QPointer<QObject> filter;
    if (filter.isNull()) {
        filter = new FocusBeforeSelection(qApp);
        qApp->installEventFilter(filter);
    }
}

} // namespace quiravel::toolkit
