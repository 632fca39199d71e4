#include "ui/forms/keys_dialog.h"

#include "toolkit/fonts.h"
#include "toolkit/form.h"
#include "ui/actions.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <iterator>

namespace quiravel::ui {

namespace {

// The guide's rows, then those of the keys that come with this release and are added to the guide
// with them. A row added here goes into the guide's table too (tests/ui/keys_dialog_test.cpp).
constexpr KeyRow kKeyRows[] = {
    {"Tab, Mayús+Tab", "en la ventana",
     "recorre cada barra y su cuadro, fila a fila; luego «Aceptar», «Regresar», la gráfica y las "
     "lecturas"},
    {"Derecha, Abajo, Av Pág", "en una barra",
     "aumentan el valor (un paso pequeño; Av Pág, uno grande)"},
    {"Izquierda, Arriba, Re Pág", "en una barra", "disminuyen el valor"},
    {"Inicio, Fin", "en una barra", "llevan al mínimo y al máximo"},
    {"Intro, Espacio", "en un botón", "lo pulsan"},
    {"Intro", "en el cuadro de una barra",
     "lleva la barra al número entero escrito, si está dentro de sus valores"},
    {"Ctrl++, Ctrl+=, Ctrl y + del teclado numérico", "en la ventana", "agrandan los formularios"},
    {"Ctrl+-, Ctrl y - del teclado numérico", "en la ventana", "los reducen"},
    {"Ctrl+0, Ctrl y 0 del teclado numérico", "en la ventana", "vuelven al 100 %"},
    {"F11", "en la ventana", "pantalla completa, y vuelta a la ventana"},
    {"F1", "en la ventana", "abre «Teclas», esta lista de teclas; Esc la cierra"},
    {"Esc", "en la ventana",
     "detiene la repetición; si no hay, con la gráfica enfocada oculta la sonda, y si tampoco, "
     "sale de la pantalla completa"},
    {"Ctrl+C", "en la gráfica", "copia la gráfica y la tabla del experimento"},
    {"R", "en la gráfica", "repite el vuelo en movimiento"},
    {"Espacio", "en la gráfica", "pausa y reanuda la repetición"},
    {"Derecha, Izquierda", "en la gráfica",
     "marca siguiente y anterior de la sonda; en una repetición en pausa, la mueven marca a "
     "marca"},
    {"Inicio, Fin", "en la gráfica",
     "la sonda en el lanzamiento del proyectil 1, y en la última marca"},
    {"Abajo, Arriba", "en la gráfica",
     "la sonda en la marca del otro proyectil más cercana en el tiempo (y en los cruces y los "
     "disparos anteriores)"},
    {"T", "en la gráfica", "marcas de tiempo"},
    {"P", "en la gráfica", "puntos clave"},
    {"V", "en la gráfica", "vectores de velocidad"},
    {"E", "en la gráfica", "encuentro y cruces de las trayectorias"},
    {"A", "en la gráfica", "conservar los disparos anteriores"},
    {"Ctrl+Mayús+C", "en la gráfica", "copia los datos del vuelo"},
    // Coming with this release.
    {"G", "en la gráfica", "abre «Gráficas del movimiento»"},
    {"F5", "en la ventana", "vista de presentación"},
    {"S", "en la gráfica", "sonido del vuelo"},
    {"Mayús+S", "en la gráfica", "escuchar la trayectoria"},
    {"I", "en la gráfica", "dice la información de la sonda"},
    {"D", "en la gráfica", "dice la descripción de la gráfica"},
};

} // namespace

std::span<const KeyRow> KeyRows() {
    return kKeyRows;
}

KeysDialog::KeysDialog(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("KeysDialog"));
    setWindowTitle(QStringLiteral("Teclas"));
    // A window of its own: the program's font at its form's zoom, as the plot's menu.
    setFont(toolkit::ZoomedFont(QApplication::font(this), toolkit::ZoomFactorOf(parent)));

    table = new QTableWidget(static_cast<int>(KeyRows().size()), 3, this);
    table->setObjectName(QStringLiteral("KeysTable"));
    table->setAccessibleName(QStringLiteral("Teclas"));
    table->setHorizontalHeaderLabels(
        {QStringLiteral("Tecla"), QStringLiteral("Dónde"), QStringLiteral("Qué hace")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setWordWrap(true);
    table->setTabKeyNavigation(false); // Tab goes on to "Cerrar"
    int row = 0;
    for (const KeyRow& key : KeyRows()) {
        const QString texts[] = {QString::fromUtf8(key.Keys), QString::fromUtf8(key.Where),
                                 QString::fromUtf8(key.Does)};
        for (int column = 0; column < static_cast<int>(std::size(texts)); ++column) {
            table->setItem(row, column, new QTableWidgetItem(texts[column]));
        }
        ++row;
    }
    QHeaderView* header = table->horizontalHeader();
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(2, QHeaderView::Stretch);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // No current row until the table has the focus: the first row becomes current as it takes
    // the focus, which is when screen readers are told of it and read it.
    connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, table,
            [this](const QModelIndex& current) { table->selectRow(current.row()); });

    table->installEventFilter(this);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(QStringLiteral("Cerrar"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("CloseButton"));
    close->setAutoDefault(false); // Enter on the table closes nothing
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table);
    layout->addWidget(buttons);
    // Wide enough for the longest row on two lines, as tall as the form.
    const QFontMetrics metrics(font());
    resize(metrics.averageCharWidth() * 110, parent ? parent->height() : metrics.height() * 30);
    table->setFocus();
}

// Qt tells screen readers of the current cell when it changes while the table has the focus, but
// only of the table when the focus comes to it, as it does when the dialog's window becomes active:
// the current cell is told again after that, so that its row is read.
bool KeysDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table && event->type() == QEvent::FocusIn) {
        QMetaObject::invokeMethod(this, &KeysDialog::TellCurrentCell, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}

void KeysDialog::TellCurrentCell() {
    if (!table->hasFocus() || !table->currentIndex().isValid() || !QAccessible::isActive()) {
        return;
    }
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(table);
    QAccessibleTableInterface* cells = accessible ? accessible->tableInterface() : nullptr;
    QAccessibleInterface* cell =
        cells ? cells->cellAt(table->currentRow(), table->currentColumn()) : nullptr;
    if (!cell) {
        return;
    }
    QAccessibleEvent focus(table, QAccessible::Focus);
    focus.setChild(accessible->indexOfChild(cell));
    QAccessible::updateAccessibility(&focus);
}

QAction* AddHelpAction(toolkit::Form& form) {
    QAction* help = MakeAction(form, {.Name = "HelpAction",
                                      .Text = QStringLiteral("Teclas"),
                                      .Keys = {QKeySequence(Qt::Key_F1)},
                                      .Context = Qt::WindowShortcut});
    form.addAction(help);
    QObject::connect(help, &QAction::triggered, &form, [&form] {
        auto* dialog = new KeysDialog(&form);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open(); // modal to the form
    });
    return help;
}

} // namespace quiravel::ui
