// Start-up: time from process start to the password window on screen, and the time the
// launcher takes to appear after the password is accepted. Run under a display (or with
// QT_QPA_PLATFORM=offscreen) and read the figures.
#include "core/WindowSet.h"
#include "shell/StartUp.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <unistd.h>

namespace {

// Milliseconds since the kernel started this process (Linux), or -1.
double msSinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray s = stat.readAll();
    const QList<QByteArray> fields = s.mid(s.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(19).toDouble(); // field 22 of the whole line
    const double up = uptime.readAll().split(' ').value(0).toDouble();
    return (up - startTicks / double(sysconf(_SC_CLK_TCK))) * 1000.0;
}

void waitExposed(QWidget *w)
{
    while (!w->windowHandle() || !w->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    brisvola::startUp();
    QWidget *password = brisvola::existingWindow(QStringLiteral("TfrmPassword"));
    waitExposed(password);
    const qint64 fromMain = clock.elapsed();
    std::printf("password window on screen: %lld ms from main(), %.0f ms from process start "
                "(target: under 300 ms)\n",
                static_cast<long long>(fromMain), msSinceProcessStart());

    clock.restart();
    QWidget *launcher = brisvola::window(QStringLiteral("TfrmAvvio"));
    brisvola::showInstead(launcher, password);
    waitExposed(launcher);
    launcher->repaint();
    std::printf("launcher made and on screen: %lld ms\n", static_cast<long long>(clock.elapsed()));
    return 0;
}
