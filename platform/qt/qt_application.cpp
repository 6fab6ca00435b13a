#include "platform/qt/qt_application.h"

#include <QApplication>
#include <QFont>

void EnsureQtApplication() {
    static int argc = 1;
    static char programName[] = "kinlook";
    static char* argv[] = {programName, nullptr};
    EnsureQtApplication(argc, argv);
}

void EnsureQtApplication(int& argc, char** argv) {
    if (QCoreApplication::instance() == nullptr) {
        // QApplication keeps references to argc and argv for its whole life. It is never destroyed:
        // torn down among the static destructors it would touch Qt globals already gone.
        static QApplication* const application = new QApplication(argc, argv);
        (void)application;
    }
    // fontconfig resolves "Times New Roman" by itself; "Helv" would fall to the desktop face.
    static const bool helvMapped = [] {
        QFont::insertSubstitution(QStringLiteral("Helv"), QStringLiteral("Liberation Sans"));
        return true;
    }();
    (void)helvMapped;
}
