// The covers of each meal and weekday: the limits file, the question a save asks, and the month at
// a glance.
#include "CalendarFixture.h"
#include "FolderSupport.h"
#include "reservations/Capacity.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace capacity;

namespace {

// Meal indices as Limits takes them, in the order breakfast, lunch, dinner; they are the first
// argument of setLimit and limit.
constexpr int colazione = 0, pranzo = 1, cena = 2;
// Weekdays count from Monday as 0, so Saturday is 5 and Sunday 6. 14 March 2026 is a Saturday and
// 15 a Sunday, which the rows below rely on.
constexpr int lun = 0, sab = 5, dom = 6;

// Builds a reservation in March 2026 on the given day. Only day, month, year, meal, persons and
// state are set, and the state defaults to a confirmed one, which the capacity count includes.
StoredReservation booking(const QString &day, const QString &meal, const QString &persons,
                          const QString &state = QStringLiteral("Confermata"))
{
    StoredReservation r;
    r.day = day;
    r.month = QStringLiteral("Marzo");
    r.year = QStringLiteral("2026");
    r.meal = meal;
    r.persons = persons;
    r.state = state;
    return r;
}

} // namespace

class TestCapacity : public QObject
{
    Q_OBJECT

private slots:
    // Checks a write-then-read of the limits file, then how reading copes with bad values, bad
    // bytes and a path that is a folder.
    void limitsFile()
    {
        TempProgramFolder folder;
        const QString path = folder.file(QStringLiteral("Coperti.ini"));
        // Missing: no limits, and the file is not made.
        QCOMPARE(readLimits(path), Limits());
        QVERIFY(!QFile::exists(path));

        // A limit of 0 is kept as a closed meal, distinct from no limit. 9999 is the widest value
        // the four-digit edits of the dialog allow. All three must come back unchanged.
        Limits limits;
        limits.setLimit(pranzo, sab, 80);
        limits.setLimit(cena, lun, 0);
        limits.setLimit(colazione, dom, 9999);
        QVERIFY(writeLimits(path, limits));
        QCOMPARE(readLimits(path), limits);
        // limitsPath resolves to Coperti.ini inside the program folder that TempProgramFolder sets
        // up.
        QCOMPARE(limitsPath(), folder.file(QStringLiteral("Coperti.ini")));

        // Values that are no limit are none, the others stay.
        QVERIFY(writeFile(path, "[Pranzo]\r\nSab=80\r\nDom=abc\r\nLun=12345\r\nMar=-1\r\n"
                                "[Cena]\r\nLun=0\r\nMar= 40 \r\n"));
        // Each key is judged on its own. Text, negatives and five digits drop only that weekday,
        // while 0 and a value padded with spaces are kept.
        Limits read = readLimits(path);
        QCOMPARE(read.limit(pranzo, sab), std::optional<int>(80));
        QCOMPARE(read.limit(pranzo, dom), std::nullopt);
        // 12345 has five digits and is dropped, so the limits read back stay within four digits.
        QCOMPARE(read.limit(pranzo, lun), std::nullopt);
        // Index 1 is Tuesday (Mar), whose -1 is dropped.
        QCOMPARE(read.limit(pranzo, 1), std::nullopt);
        QCOMPARE(read.limit(cena, lun), std::optional<int>(0));
        // " 40 " is read as 40, so spaces around a value are ignored.
        QCOMPARE(read.limit(cena, 1), std::optional<int>(40));

        // Bytes that are no INI file, and a path that cannot be read: no limits.
        QVERIFY(writeFile(path, QByteArray("\x00\xff[[[=\n\x01", 9)));
        QCOMPARE(readLimits(path).limit(cena, lun), std::nullopt);
        // A folder named like the file exists but cannot be read as one. Reading it yields empty
        // limits, and writing to it reports failure.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("cartella.ini")));
        QCOMPARE(readLimits(folder.file(QStringLiteral("cartella.ini"))), Limits());
        QVERIFY(!writeLimits(folder.file(QStringLiteral("cartella.ini")), limits));
    }

    // Each row saves one reservation against the archive built in saveQuestion. Position 0 is a
    // new reservation; any other value is the archive position of the record being saved again,
    // whose stored persons are left out of the sum. An empty question means none is asked.
    void saveQuestion_data()
    {
        QTest::addColumn<QString>("meal");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("persons");
        QTest::addColumn<QString>("state");
        QTest::addColumn<qint64>("position");
        QTest::addColumn<QString>("question");

        // The expected text when lunch on Saturday 14 comes to 81 against 80, as when 11 new
        // persons join the 70 already counted. The CR LF pairs are part of the text.
        const QString over81 = QStringLiteral(
            "Con questa prenotazione il Pranzo di sabato 14/03/2026 arriva a 81 coperti su 80 "
            "disponibili.\r\n\r\nSalvare comunque la prenotazione?");
        // The expected text for a meal whose limit is 0.
        const QString closed = QStringLiteral("Sabato 14/03/2026 il locale è chiuso a Cena.\r\n\r\n"
                                              "Salvare comunque la prenotazione?");
        // Lunch on Saturday 14 already holds 50 + 20, besides 20 cancelled and a dinner of 10.
        QTest::newRow("limit reached exactly") << "Pranzo"
                                               << "14"
                                               << "10"
                                               << "Confermata" << qint64(0) << QString();
        // 50 + 20 + 11 = 81, which exceeds 80. The row above, with 10, lands exactly on 80 and
        // asks nothing, so only going past the limit asks.
        QTest::newRow("one over") << "Pranzo"
                                  << "14"
                                  << "11"
                                  << "Confermata" << qint64(0) << over81;
        // The meal is matched regardless of case and surrounding spaces, and a reservation still
        // to be confirmed counts like a confirmed one.
        QTest::newRow("meal typed loosely") << " pRANZO "
                                            << "14"
                                            << "11"
                                            << "Da confermare" << qint64(0) << over81;
        // A no-show counts toward the covers as well.
        QTest::newRow("a no-show counts") << "Pranzo"
                                          << "14"
                                          << "11"
                                          << "Non presentato" << qint64(0) << over81;
        // A cancelled reservation adds nobody, so even 500 persons ask nothing.
        QTest::newRow("cancelled asks nothing") << "Pranzo"
                                                << "14"
                                                << "500"
                                                << "Annullata" << qint64(0) << QString();
        // Saving position 1 again replaces its 50 with 60, giving 60 + 20 = 80, which is within
        // the limit.
        QTest::newRow("saved again, within") << "Pranzo"
                                             << "14"
                                             << "60"
                                             << "Confermata" << qint64(1) << QString();
        // 61 + 20 = 81, one over.
        QTest::newRow("saved again, over") << "Pranzo"
                                           << "14"
                                           << "61"
                                           << "Confermata" << qint64(1) << over81;
        // Position 3 is the cancelled 20, which was not counted before. Saved as confirmed, its 11
        // join 50 + 20.
        QTest::newRow("cancelled one saved again") << "Pranzo"
                                                   << "14"
                                                   << "11"
                                                   << "Confermata" << qint64(3) << over81;
        // Dinner on Saturday has a limit of 0, so the closed question comes even with 0 persons.
        QTest::newRow("closed") << "Cena"
                                << "14"
                                << "0"
                                << "Confermata" << qint64(0) << closed;
        QTest::newRow("closed but cancelled") << "Cena"
                                              << "14"
                                              << "2"
                                              << "Annullata" << qint64(0) << QString();
        // Breakfast has no limit on any day, so any number is accepted.
        QTest::newRow("no limit that meal") << "Colazione"
                                            << "14"
                                            << "500"
                                            << "Confermata" << qint64(0) << QString();
        // Sunday 15 has no lunch limit.
        QTest::newRow("no limit that weekday") << "Pranzo"
                                               << "15"
                                               << "500"
                                               << "Confermata" << qint64(0) << QString();
        // A meal outside the three known ones is not checked, and neither is an empty one.
        QTest::newRow("unknown meal") << "Merenda"
                                      << "14"
                                      << "500"
                                      << "Confermata" << qint64(0) << QString();
        QTest::newRow("empty meal") << ""
                                    << "14"
                                    << "500"
                                    << "Confermata" << qint64(0) << QString();
    }

    // Builds a fresh archive in which lunch on the 14th holds 50 confirmed plus 20 to be
    // confirmed, then adds entries that must not count toward that lunch.
    void saveQuestion()
    {
        QFETCH(QString, meal);
        QFETCH(QString, day);
        QFETCH(QString, persons);
        QFETCH(QString, state);
        QFETCH(qint64, position);
        QFETCH(QString, question);

        TempProgramFolder folder;
        const QString archive = folder.file(QStringLiteral("2026.tav"));
        // storeReservation returns the position given to the new record, starting at 1. The
        // saved-again rows use these positions.
        QCOMPARE(storeReservation(archive, booking("14", "Pranzo", "50")), 1);
        storeReservation(archive, booking("14", "pranzo", "20", "Da confermare"));
        // Positions 3 to 7 are a cancelled lunch, a lunch on another day, a dinner, an unknown
        // meal and unreadable persons. None of them adds to Saturday's lunch, as the "limit
        // reached exactly" row shows.
        storeReservation(archive, booking("14", "Pranzo", "20", "Annullata"));
        storeReservation(archive, booking("15", "Pranzo", "40"));
        storeReservation(archive, booking("14", "Cena", "10"));
        storeReservation(archive, booking("14", "Merenda", "30"));
        storeReservation(archive, booking("14", "Pranzo", "tanti"));

        Limits limits;
        limits.setLimit(pranzo, sab, 80);
        limits.setLimit(cena, sab, 0);
        // The fields in the braces are, in order: state, meal, date as dd/MM/yyyy, persons and
        // position.
        const std::optional<QString> asked = capacity::saveQuestion(
            archive, limits, {state, meal, day + QStringLiteral("/03/2026"), persons, position});
        // A missing question compares as an empty string, matching the rows that expect QString().
        QCOMPARE(asked.value_or(QString()), question);
    }

    // Builds one month view from an archive holding counted, cancelled, out-of-month, unknown and
    // unreadable entries.
    void monthAtAGlance()
    {
        TempProgramFolder folder;
        const QString archive = folder.file(QStringLiteral("2026.tav"));
        storeReservation(archive, booking("14", "Pranzo", "50"));
        storeReservation(archive, booking("14", "Pranzo", "20", "Da confermare"));
        storeReservation(archive, booking("14", "Pranzo", "20", "Annullata"));
        storeReservation(archive, booking("15", "Pranzo", "50"));
        storeReservation(archive, booking("07", "Pranzo", "64"));
        storeReservation(archive, booking("10", "Cena", "12"));
        storeReservation(archive, booking("09", "cena", "4"));
        storeReservation(archive, booking("12", "Merenda", "30"));
        // This record has the same day number but falls in April, so the March view leaves it out.
        StoredReservation april = booking("12", "Pranzo", "30");
        april.month = QStringLiteral("Aprile");
        storeReservation(archive, april);
        // The record whose date is set to "13/3/2026" lands at position 10 and is reported as
        // unreadable rather than counted.
        StoredReservation noDate = booking("13", "Pranzo", "3");
        noDate.date = QStringLiteral("13/3/2026");
        QCOMPARE(storeReservation(archive, noDate), 10);
        // Persons "4a" is unreadable too, at position 11.
        QCOMPARE(storeReservation(archive, booking("12", "Pranzo", "4a")), 11);

        Limits limits;
        limits.setLimit(pranzo, sab, 80);
        limits.setLimit(pranzo, dom, 50);
        limits.setLimit(cena, lun, 0);
        // The month is given as a number from 1 to 12.
        const MonthView view = buildMonth(archive, 2026, 3, limits);

        QCOMPARE(view.title, QStringLiteral("Coperti di marzo 2026"));
        // March 2026 starts on a Sunday: six weeks, the first with only its Sunday.
        QCOMPARE(view.weeks.size(), 6);
        // Cells outside the month have day 0 and empty text.
        QCOMPARE(view.weeks[0][5].day, 0);
        QCOMPARE(view.weeks[0][5].text, QString());
        QCOMPARE(view.weeks[0][6].day, 1);
        // 31 March 2026 is a Tuesday in column 1 of the sixth week, and the cell after it lies
        // outside the month.
        QCOMPARE(view.weeks[5][1].day, 31);
        QCOMPARE(view.weeks[5][2].day, 0);

        // The grid starts on Monday and day 1 falls on Sunday. For example, day 14 gives at = 19,
        // which is week 2, column 5, a Saturday.
        const auto cell = [&](int day) {
            const int at = day + 5; // the cell of day 1 is the 7th
            return view.weeks[at / 7][at % 7];
        };
        struct Expected
        {
            int day;
            QString text;
            Fill fill;
        };
        // Lunch sums leave out the cancelled 20. Day 14 is 50 + 20 = 70 of 80 (87.5 %), so amber;
        // day 15 reaches 50 of 50, so red. Day 1 shows a Sunday lunch limit with nobody booked,
        // and a meal without a limit shows only its count.
        const QList<Expected> expected = {
            {1, "1\nPranzo 0/50", Fill::None},
            {2, "2\nCena chiuso", Fill::Closed},
            {3, "3", Fill::None},
            {7, "7\nPranzo 64/80", Fill::None},   // 80 % exactly
            {9, "9\nCena chiuso (4)", Fill::Red}, // booked on a closed meal
            {10, "10\nCena 12", Fill::None},
            {12, "12", Fill::None}, // the unknown meal and the unreadable persons left out
            {14, "14\nPranzo 70/80", Fill::Amber},
            {15, "15\nPranzo 50/50", Fill::Red},
        };
        for (const Expected &e : expected) {
            QCOMPARE(cell(e.day).day, e.day);
            QCOMPARE(cell(e.day).text, e.text);
            QCOMPARE(int(cell(e.day).fill), int(e.fill));
        }
        // Lunch is 50 + 20 + 50 + 64 = 184 in 4 reservations and dinner is 12 + 4 = 16 in 2. The
        // April, cancelled, unknown-meal and unreadable records fall outside both.
        QCOMPARE(view.totals, QStringList({"Totale Colazione: 0 coperti in 0 prenotazioni",
                                           "Totale Pranzo: 184 coperti in 4 prenotazioni",
                                           "Totale Cena: 16 coperti in 2 prenotazioni"}));
        // Only the two unreadable records are listed; the unknown meal is dropped without a
        // warning.
        QCOMPARE(view.unreadable, QList<qint64>({10, 11}));
        // With two positions, the warning takes the plural form and joins them with commas.
        QCOMPARE(unreadableWarning(view.unreadable),
                 QStringLiteral("Attenzione: le prenotazioni nelle posizioni 10, 11 dell'archivio "
                                "non sono leggibili (data o persone non valide) e non sono "
                                "comprese nei coperti del mese."));
    }

    // Colour rules for one meal: above 80 % of the limit is amber, at or over the limit is red,
    // and a limit of 0 is grey with nobody booked and red with anyone booked.
    void fillThresholds_data()
    {
        QTest::addColumn<int>("people");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("fill");
        QTest::newRow("empty") << 0 << 80 << int(Fill::None);
        // 64 of 80 is exactly 80 % and stays uncoloured, while 65 is 81.25 % and turns amber.
        QTest::newRow("80 %") << 64 << 80 << int(Fill::None);
        QTest::newRow("just over 80 %") << 65 << 80 << int(Fill::Amber);
        QTest::newRow("one short") << 79 << 80 << int(Fill::Amber);
        QTest::newRow("reached") << 80 << 80 << int(Fill::Red);
        QTest::newRow("over") << 95 << 80 << int(Fill::Red);
        QTest::newRow("closed") << 0 << 0 << int(Fill::Closed);
        QTest::newRow("closed, booked") << 2 << 0 << int(Fill::Red);
    }

    void fillThresholds()
    {
        QFETCH(int, people);
        QFETCH(int, limit);
        QFETCH(int, fill);
        // The fullest meal decides; a meal without a limit never colours the day.
        QCOMPARE(int(dayFill({500, people, 10}, {std::nullopt, limit, 100})),
                 limit == 0 && people == 0 ? int(Fill::None) : fill);
        // With no other meal under a limit, lunch alone decides and the row's fill applies as
        // listed.
        QCOMPARE(int(dayFill({500, people, 0}, {std::nullopt, limit, std::nullopt})), fill);
    }

    void missingYearIsEmptyAndNotMade()
    {
        TempProgramFolder folder;
        const QString archive = folder.file(QStringLiteral("2027.tav"));
        const MonthView view = buildMonth(archive, 2027, 1, {});
        // Building the view does not create the missing archive file.
        QVERIFY(!QFile::exists(archive));
        QCOMPARE(view.title, QStringLiteral("Coperti di gennaio 2027"));
        // 1 January 2027 is a Friday, in column 4.
        QCOMPARE(view.weeks[0][4].text, QStringLiteral("1")); // a Friday
        // The second totals line is lunch; with nothing read, it shows zeros.
        QCOMPARE(view.totals.at(1), QStringLiteral("Totale Pranzo: 0 coperti in 0 prenotazioni"));
    }
};

// Runs without a GUI application, since only model functions are used in this file.
QTEST_GUILESS_MAIN(TestCapacity)
#include "tst_capacity.moc"
