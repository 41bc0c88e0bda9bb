// The least a tray note program can do at start: one 281 x 153 frameless window and a tray icon.
// The start and memory benchmarks hold Blotwick against this floor.
#include <QApplication>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QWidget>

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("floor"));
    window.setFixedSize(281, 153);

    QPixmap picture(22, 22);
    picture.fill(Qt::darkYellow);
    QSystemTrayIcon tray{QIcon(picture)};
    tray.show();

    window.show();
    return QApplication::exec();
}
