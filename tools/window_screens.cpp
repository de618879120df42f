// Every window and dialog of the program, pictured one by one into the folder given as its
// argument, each in the fixed state of the window catalogue (a small program folder, the clock at
// 5 March 2026 12:00), one PNG named after the entry. Two runs of the same build give the same
// pictures, so that a change meant to leave the screens alone can be checked pixel by pixel
// (scripts/compare-screens.sh BEFORE AFTER); only the file chooser differs from run to run, as it
// shows the temporary program folder's name and the real times of its files:
//   QT_QPA_PLATFORM=offscreen build/tools/brisvola_window_screens /tmp/before
// (or under Xvfb to see the real platform's frames: xvfb-run -a -s "-screen 0 1600x1000x24" ...).
#include "WindowCatalogue.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTest>

#include <cstdio>

namespace {

// "TfrmPrenotazioni (scheda)" gives "TfrmPrenotazioni_scheda".
QString fileName(const QString &entry)
{
    static const QRegularExpression other(QStringLiteral("[^A-Za-z0-9_]+"));
    QString name = entry;
    name.replace(other, QStringLiteral("_"));
    while (name.endsWith(QLatin1Char('_')))
        name.chop(1);
    return name + QStringLiteral(".png");
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: brisvola_window_screens FOLDER\n");
        return 2;
    }
    const QDir shots(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(shots.path())) {
        std::fprintf(stderr, "cannot make the folder %s\n", argv[1]);
        return 2;
    }
    // A steady caret: a blinking one would picture differently from run to run.
    QApplication::setCursorFlashTime(0);
    int failures = 0;
    int pictured = 0;
    for (const catalogue::Entry &entry : catalogue::entries()) {
        // A fresh scene for each entry: what one window did leaves nothing for the next.
        catalogue::Fixture fixture;
        catalogue::Opened opened = fixture.open(entry);
        if (!opened.window) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(entry.name), qPrintable(opened.error));
            ++failures;
            continue;
        }
        QTest::qWait(60);
        const QString path = shots.filePath(fileName(entry.name));
        if (opened.window->grab().save(path)) {
            ++pictured;
        } else {
            std::fprintf(stderr, "%s: cannot write %s\n", qPrintable(entry.name), qPrintable(path));
            ++failures;
        }
        opened.close();
    }
    std::printf("%d pictures in %s, %d failures\n", pictured, qPrintable(shots.path()), failures);
    return failures == 0 ? 0 : 1;
}
