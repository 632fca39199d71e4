#include "toolkit/application.h"

#include "toolkit/fonts.h"

#include <QFontDatabase>
#include <QTranslator>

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
NoDisplay whenNoDisplay; // while the application object is being made

// Qt reports a display it cannot open with a fatal message, after which it aborts: end the
// process first, with the program's own line instead of Qt's.
void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fputs(whenNoDisplay.message, stderr);
        std::fflush(stderr);
        std::_Exit(whenNoDisplay.status);
    }
    heldMessages.push_back(
        {type, context.file, context.line, context.function, context.category, text});
}

} // namespace

std::unique_ptr<QApplication> OpenDisplay(char* programName, NoDisplay noDisplay) {
    static int argc = 1;
    static char* argv[] = {programName, nullptr};

    whenNoDisplay = noDisplay;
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

void UseProgramLook() {
    // The style stays the one Qt made with the application: setting one would drop the fonts set
    // here for classes.
    // The desktop's font, which the application starts with, whatever it has been set to since.
    const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    QApplication::setFont(FormFont());
    QApplication::setFont(desktop, "QMenu");
    QApplication::setFont(desktop, "QTipLabel");
}

QTranslator* InstallQtTranslation(const QString& file) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(file)) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

} // namespace quiravel::toolkit
