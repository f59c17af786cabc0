/*
 * Names the application and its organisation, then shows an empty 1240×820 titled main window and
 * runs the event loop until it quits.
 */
#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Orvella"));
    QApplication::setApplicationName(QStringLiteral("Orvella"));
    QApplication::setApplicationDisplayName(QStringLiteral("Orvella"));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Orvella"));
    window.resize(1240, 820);
    window.show();
    return app.exec();
}
