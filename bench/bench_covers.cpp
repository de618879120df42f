// The covers over a year of generated reservations, beside a raw read of the same file in the same
// run: the check a save makes against the meal's limit, the month at a glance (its rules and its
// window's grid), and the warning about a customer's no-shows over this year and the last.
#include "BenchSupport.h"

#include "calendar/CopertiMese.h"
#include "core/ProgramFolder.h"
#include "reservations/Capacity.h"
#include "reservations/NoShows.h"
#include "reservations/ReservationRecord.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {

// Writes count reservation records of one year. Fields cycle with i in fixed periods, so what each
// file holds is known in advance. Records collect in a block that is written past 8 MiB (8 << 20 =
// 8 388 608 bytes) to bound memory. If the file cannot be opened, nothing is written.
void writeYear(const QString &path, const QString &year, int count)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return;
    using namespace reservations;
    static const QStringList allStates = {QStringLiteral("Da confermare"),
                                          QStringLiteral("Confermata"), QStringLiteral("Annullata"),
                                          QStringLiteral("Non presentato")};
    Record r(reservationLayout());
    r.setText("AnnoRit", year);
    r.setText("Note", QStringLiteral("Compleanno: torta al cioccolato"));
    QByteArray block;
    for (int i = 0; i < count; ++i) {
        // The day runs 01 to 28, and the month moves on every 28 records, wrapping after 12. For
        // example, i = 30 gives day 03 of month index 1.
        r.setText("GiornoRit", QStringLiteral("%1").arg(1 + i % 28, 2, 10, QLatin1Char('0')));
        r.setText("MeseRit", monthNames()[(i / 28) % 12]);
        // The hour runs 12 to 21 and the minutes 00 to 59, both zero-padded to two digits.
        r.setText("OreRit", QStringLiteral("%1").arg(12 + i % 10, 2, 10, QLatin1Char('0')));
        r.setText("MinutiRit", QStringLiteral("%1").arg(i % 60, 2, 10, QLatin1Char('0')));
        // The four states cycle with i, so the fourth one, "Non presentato", falls on every i with
        // i % 4 == 3.
        r.setText("Stato", allStates[i % 4]);
        r.setText("Cliente", QStringLiteral("Cliente numero %1").arg(i));
        // Each number repeats every 5000 records. "333 1000007" goes to i = 7, 5007, 10007 and so
        // on, 20 times in 100 000, and each of those i leaves 3 mod 4, so all 20 carry the fourth
        // state.
        r.setText("Recapito", QStringLiteral("333 %1").arg(1000000 + i % 5000));
        r.setText("Persone", QString::number(1 + i % 12));
        r.setText("Pasto", meals()[i % 3]);
        r.setText("Totale", QStringLiteral("%1,50").arg(20 + i % 300));
        // Called after every field is set and before bytes(), so the written record includes what
        // deriveFields derives from them.
        deriveFields(r);
        block += r.bytes();
        if (block.size() > (8 << 20)) {
            out.write(block);
            block.clear();
        }
    }
    // Writes the remainder left below the threshold.
    out.write(block);
}

} // namespace

int main(int argc, char *argv[])
{
    using bench::bestOf;
    bench::offscreenUnlessAsked();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    // The program folder is set to the temporary directory before the archive paths are asked for,
    // so both years' archives land there.
    brisvola::setProgramFolder(dir.path());
    const QString path = reservations::reservationArchivePath(QStringLiteral("2026"));
    const QString before = reservations::reservationArchivePath(QStringLiteral("2025"));
    constexpr int runs = 5;
    constexpr int count = 100000;
    writeYear(path, QStringLiteral("2026"), count);
    writeYear(before, QStringLiteral("2025"), count);
    qint64 bytes = 0;
    const double raw = bench::rawRead(path, runs, &bytes);

    capacity::Limits limits;
    // Every day gets limit 80 for meal 1 and 120 for meal 2.
    for (int day = 0; day < capacity::dayCount; ++day) {
        limits.setLimit(1, day, 80);
        limits.setLimit(2, day, 120);
    }
    QString asked;
    const double check = bestOf(runs, [&] {
        // An empty optional becomes an empty string, which the output reports as "no question".
        asked = capacity::saveQuestion(path, limits,
                                       {QStringLiteral("Confermata"), QStringLiteral("Pranzo"),
                                        QStringLiteral("14/03/2026"), QStringLiteral("4"), 0})
                    .value_or(QString());
    });
    int people = 0;
    // Only totalPeople[1] is kept; the output prints it as the lunch covers.
    const double month =
        bestOf(runs, [&] { people = capacity::buildMonth(path, 2026, 3, limits).totalPeople[1]; });
    const double window = bestOf(runs, [&] {
        // The window is made, shown and its events processed on each run, so the time includes its
        // first layout. It is destroyed when the lambda returns.
        TfrmCopertiMese view(2026, 3, limits);
        view.show();
        QApplication::processEvents();
    });
    int noShows = 0;
    const double warning = bestOf(runs, [&] {
        // Scans this year's and last year's archives for the one number.
        noShows = reservations::noShows({path, before}, QStringLiteral("333 1000007")).count;
    });

    std::printf("%d reservations (%lld bytes), raw read %.2f ms\n", count,
                static_cast<long long>(bytes), raw);
    bench::printRatio("check at save", check, raw,
                      asked.isEmpty() ? QStringLiteral("no question") : QStringLiteral("asked"));
    bench::printRatio("month rules", month, raw, QStringLiteral("%1 at lunch").arg(people));
    bench::printRatio("month window", window, raw);
    // Set against twice the raw read, because the warning reads two archives written alike with
    // count records each.
    bench::printRatio("no-shows, two years", warning, 2 * raw,
                      QStringLiteral("%1 found").arg(noShows));
    return 0;
}
