// A customer's history over years of generated quotes and reservations (10 000 quotes and
// 100 000 reservations a year), beside a raw read of the same files in the same run, and the
// peak memory of the reading, for one year and for all of them: the reading keeps two blocks of
// file and the customer's lines, whatever the archives' size.
//
//     bench_history [years] [folder]
//
// The files are written once into a temporary folder (or the folder given, kept for the next
// run) and removed at the end.
#include "BenchSupport.h"

#include "archive/RecordFile.h"
#include "history/HistoryRules.h"
#include "quotes/QuoteRecord.h"
#include "reservations/ReservationRecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int quotesPerYear = 10000;
constexpr int reservationsPerYear = 100000;

history::Customer customer()
{
    history::Customer c;
    c.name = QStringLiteral("Rossi Mario");
    c.company = QStringLiteral("Bar & Grill Rossi");
    c.taxCode = QStringLiteral("RSSMRA80A01D612Z");
    c.vatNumber = QStringLiteral("01234567890");
    c.phones = {QStringLiteral("055 123456"), QString(), QStringLiteral("333 1234567")};
    c.email = QStringLiteral("mario.rossi@example.com");
    return c;
}

void writeBlocks(const QString &path, int count, const std::function<void(Record &, int)> &fill,
                 const RecordLayout &layout)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    Record r(layout);
    QByteArray block;
    for (int i = 0; i < count; ++i) {
        fill(r, i);
        block += r.bytes();
        if (block.size() > (8 << 20)) {
            out.write(block);
            block.clear();
        }
    }
    out.write(block);
}

// One year: every 500th quote and every 1000th reservation are the customer's, by name, tax
// code, telephone or e-mail in turn.
void writeYear(const QString &folder, int year)
{
    const QString y = QString::number(year);
    writeBlocks(
        folder + QLatin1Char('/') + y + QStringLiteral(".pre"), quotesPerYear,
        [&](Record &r, int i) {
            const bool mine = i % 500 == 0;
            r.setText("NumFatt", QString::number(i + 1) + QLatin1Char('/') + y);
            r.setText("Data", QStringLiteral("%1/%2/%3")
                                  .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                                  .arg(1 + (i / 28) % 12, 2, 10, QLatin1Char('0'))
                                  .arg(y));
            r.setText("Cliente", mine && i % 1000 == 0 ? QStringLiteral("ROSSI MARIO")
                                                       : QStringLiteral("Cliente %1").arg(i));
            r.setText("CodFiscCliente", mine ? QStringLiteral("RSSMRA80A01D612Z")
                                             : QStringLiteral("BNCGNN70B02F205X"));
            r.setText("IvaCliente", QStringLiteral("0%1").arg(1000000000 + i));
            r.setText("TotalePersone", QString::number(20 + i % 200));
            r.setText("TotFattura", QStringLiteral("%1,00").arg(500 + i % 9000));
            r.setText("InSospeso", i % 3 ? quotes::no : quotes::yes);
        },
        quotes::quoteLayout());
    using namespace reservations;
    writeBlocks(
        folder + QLatin1Char('/') + y + QStringLiteral(".tav"), reservationsPerYear,
        [&](Record &r, int i) {
            const bool mine = i % 1000 == 0;
            r.setText("GiornoRit", QStringLiteral("%1").arg(1 + i % 28, 2, 10, QLatin1Char('0')));
            r.setText("MeseRit", monthNames()[(i / 28) % 12]);
            r.setText("AnnoRit", y);
            r.setText("OreRit", QStringLiteral("%1").arg(12 + i % 10, 2, 10, QLatin1Char('0')));
            r.setText("MinutiRit", QStringLiteral("%1").arg(i % 60, 2, 10, QLatin1Char('0')));
            r.setText("Stato", states()[i % 3]);
            r.setText("Cliente", mine && i % 2000 == 0
                                     ? QStringLiteral("Rossi  Mario")
                                     : QStringLiteral("Cliente numero %1").arg(i));
            r.setText("Recapito", mine ? QStringLiteral("+39 333 123 4567")
                                       : QStringLiteral("333 %1").arg(2000000 + i));
            r.setText("Email", QStringLiteral("cliente%1@example.com").arg(i));
            r.setText("Persone", QString::number(1 + i % 12));
            r.setText("Pasto", meals()[i % 3]);
            r.setText("Note", QStringLiteral("Compleanno: torta al cioccolato"));
            r.setText("Totale", QStringLiteral("%1,50").arg(20 + i % 300));
            deriveFields(r);
        },
        reservationLayout());
}

// The peak resident memory since the last reset, in MiB.
double peakMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

QStringList yearFiles(const QString &folder, int years)
{
    QStringList files;
    for (int y = 0; y < years; ++y)
        for (const char *suffix : {".pre", ".tav"})
            files << folder + QLatin1Char('/') + QString::number(2017 + y) + QLatin1String(suffix);
    return files;
}

struct Counting : Progress
{
    qint64 calls = 0;
    bool advance(qint64, qint64) override
    {
        ++calls;
        return true;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int years = argc > 1 ? std::max(1, atoi(argv[1])) : 10;
    QTemporaryDir temporary;
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : temporary.path();
    QDir().mkpath(folder);
    for (int y = 0; y < years; ++y) {
        const QString pre = folder + QStringLiteral("/%1.pre").arg(2017 + y);
        if (QFileInfo(pre).size() != qint64(quotesPerYear) * quotes::quoteLayout().recordSize())
            writeYear(folder, 2017 + y);
    }

    constexpr int runs = 7;
    const history::Customer who = customer();
    std::printf("history of one customer: %d years of %d quotes and %d reservations\n", years,
                quotesPerYear, reservationsPerYear);
    for (const int span : {1, years}) {
        // Only the years of this span in a folder of their own (links to the files).
        QTemporaryDir spanDir;
        qint64 bytes = 0;
        for (const QString &file : yearFiles(folder, span)) {
            QFile::link(file, spanDir.filePath(QFileInfo(file).fileName()));
            bytes += QFileInfo(file).size();
        }
        const QStringList files = yearFiles(folder, span);
        const auto rawRead = [&] {
            QByteArray block(1 << 20, Qt::Uninitialized);
            for (const QString &path : files) {
                QFile f(path);
                f.open(QIODevice::ReadOnly);
                while (f.read(block.data(), block.size()) > 0) {
                }
            }
        };
        size_t lines = 0;
        Counting progress;
        resetPeak();
        const double before = peakMiB();
        // The two taken in turns, each at its best: the machine is shared, and a run of one
        // must not meet a quieter moment than the run of the other.
        double raw = 1e30, ms = 1e30;
        for (int run = 0; run < runs; ++run) {
            raw = std::min(raw, bench::bestOf(1, rawRead));
            ms = std::min(ms, bench::bestOf(1, [&] {
                              lines =
                                  history::readHistory(spanDir.path(), who, &progress).items.size();
                          }));
        }
        const double peak = peakMiB();
        std::printf("%d year(s), %.0f MiB:\n", span, bytes / 1048576.0);
        bench::printRatio("raw read", raw, raw);
        bench::printRatio("history", ms, raw,
                          QStringLiteral("%1 lines; peak memory %2 MiB, %3 MiB before")
                              .arg(lines)
                              .arg(peak, 0, 'f', 1)
                              .arg(before, 0, 'f', 1));
    }
    if (argc > 2)
        std::printf("the files stay in %s\n", argv[2]);
    return 0;
}
