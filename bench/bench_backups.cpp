// A copy of the data of a program folder of about 100 MB (archives and photos): the first copy
// (every file copied) and the second (every file unchanged, so hard links to the first), beside
// a raw read of the same bytes. Prints the times in milliseconds.
#include "backup/Backups.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Writes exactly size bytes of random data in 64 KiB blocks, and the min cuts the last block
// short. For example, a 100 kB photo (102 400 bytes) gets one full block of 65 536 bytes and then
// 36 864.
void fill(const QString &path, qint64 size)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    QByteArray block(1 << 16, Qt::Uninitialized);
    for (qint64 written = 0; written < size; written += block.size()) {
        // The block's 65 536 bytes are 16 384 quint32 words, so fillRange covers the whole block.
        // It is refilled on every turn, so each block gets fresh values.
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(block.data()),
                                              block.size() / 4);
        f.write(block.constData(), std::min<qint64>(block.size(), size - written));
    }
}

// nsecsElapsed is in nanoseconds, so dividing by 1e6 gives milliseconds with fractions: 2 500 000
// ns gives 2.5 ms.
double ms(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("dati"));
    QDir().mkpath(data + QStringLiteral("/Documenti_Allegati"));
    // 60 MB of archives, 35 MB of photos (350 of 100 kB), 5 MB of attachments.
    fill(data + QStringLiteral("/Ricettario.pro"), 12718LL * 2000);
    fill(data + QStringLiteral("/Clienti.pro"), 3643LL * 3000);
    fill(data + QStringLiteral("/Menu.pro"), 4824LL * 500);
    for (int year = 2015; year <= 2026; ++year) {
        fill(data + QStringLiteral("/%1.pre").arg(year), 4886LL * 300);
        fill(data + QStringLiteral("/%1.tav").arg(year), 1935LL * 700);
    }
    for (int i = 1; i <= 350; ++i)
        fill(data + QStringLiteral("/%1.jpg").arg(i), 100 * 1024);
    for (int i = 1; i <= 10; ++i)
        fill(data + QStringLiteral("/Documenti_Allegati/doc%1.pdf").arg(i), 512 * 1024);

    // The file list is taken once and shared by the raw read and both copies, so all three handle
    // the same files.
    const QStringList files = backup::dataFiles(data);
    const QString place = backup::placeOf(dir.filePath(QStringLiteral("copie")));
    qint64 bytes = 0;
    QElapsedTimer t;
    t.start();
    // The raw read reads each listed file whole and adds its size to bytes, which gives the MB in
    // the first line of output.
    for (const QString &f : files) {
        QFile in(QDir(data).filePath(f));
        in.open(QIODevice::ReadOnly);
        bytes += in.readAll().size();
    }
    const double raw = ms(t);

    // A fixed moment is used, and the second copy is given one 60 seconds later, so the two copies
    // are made at different moments.
    const QDateTime moment(QDate(2026, 3, 1), QTime(10, 0, 0));
    t.restart();
    const backup::CopyResult first =
        backup::makeCopy(data, files, place, moment, true, backup::CopyKind::Manual);
    const double firstMs = ms(t);
    t.restart();
    // Same data, same files and same place as the first copy. Nothing changed in between, so per
    // the header each file is a hard link, counted in second.linked.
    const backup::CopyResult second =
        backup::makeCopy(data, files, place, moment.addSecs(60), true, backup::CopyKind::Manual);
    const double secondMs = ms(t);
    t.restart();
    // Only the second copy is checked, and it is timed on its own.
    const bool whole = backup::verifyCopy(second.copy);
    const double verifyMs = ms(t);

    std::printf("%lld files, %.1f MB\n", static_cast<long long>(files.size()), bytes / 1048576.0);
    std::printf("raw read          %8.1f ms\n", raw);
    std::printf("first copy        %8.1f ms (%s)\n", firstMs, first.ok ? "ok" : "FAILED");
    std::printf("second copy       %8.1f ms (%s, %d hard links)\n", secondMs,
                second.ok ? "ok" : "FAILED", second.linked);
    std::printf("check of a copy   %8.1f ms (%s)\n", verifyMs, whole ? "whole" : "DAMAGED");
    // The exit code is 0 only when both copies succeeded and the check found the copy whole;
    // otherwise it is 1.
    return first.ok && second.ok && whole ? 0 : 1;
}
