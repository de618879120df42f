// A customer's history: who a quote or a reservation belongs to, the lines and the totals, and the
// reading of every yearly archive of a folder.
#include "archive/Progress.h"
#include "archive/RecordFile.h"
#include "history/HistoryRules.h"
#include "quotes/QuoteRecord.h"
#include "reservations/ReservationRecord.h"

#include "FolderSupport.h"

#include <QDir>
#include <QFile>
#include <QTest>

using history::Item;
using history::Kind;

namespace {

using Fields = QList<std::pair<const char *, QString>>;

Record quote(const Fields &fields)
{
    // Builds a quote in the quote layout and sets each listed field from its text, in order; a
    // field named twice keeps its last text.
    Record r(quotes::quoteLayout());
    for (const auto &[name, text] : fields)
        r.setText(name, text);
    return r;
}

Record reservation(const Fields &fields)
{
    // Same as quote() but in the reservation layout; lines() and unreadableRecords() later tell
    // the two kinds apart only by the layout's record size.
    Record r(reservations::reservationLayout());
    for (const auto &[name, text] : fields)
        r.setText(name, text);
    return r;
}

RecordView view(const Record &r)
{
    // Wraps the record's layout and its raw bytes in the view form that the matcher and the item
    // readers take.
    return RecordView(r.layout(), r.bytes().constData());
}

// The card of the tests: every identifier filled, the telephones written each their own way.
history::Customer card()
{
    history::Customer c;
    // The double blank is kept on purpose, so rows that write the name with one blank, or with
    // padding and other case, test that blanks and case are folded before comparing.
    c.name = QStringLiteral("Rossi  Mario");
    c.company = QStringLiteral("Bar & Grill Rossi");
    c.taxCode = QStringLiteral("RSSMRA80A01D612Z");
    c.vatNumber = QStringLiteral("01234567890");
    // Three phone slots with an empty one between; the rows below match the first and third
    // written with other separators, dots and the 39 or 0039 prefix.
    c.phones = {QStringLiteral("055 123456"), QString(), QStringLiteral("+39 333-123 4567")};
    // Mixed case here is compared against a padded, differently cased address in the reservation
    // rows.
    c.email = QStringLiteral("Mario.Rossi@Example.com");
    return c;
}

void append(const QString &path, const Record &r)
{
    // Opens the file with the record's own layout and adds the record at its end, so repeated
    // calls give positions 1, 2, 3 in call order, as readsEveryYearNewestFirst expects.
    RecordFile(path, r.layout()).append(r);
}

// A progress that refuses to go on at its first call, used to check that readHistory reports
// stopped.
struct StopAtOnce : Progress
{
    // Both counts are ignored; false on the first call is enough to ask the reader to stop.
    bool advance(qint64, qint64) override { return false; }
};

} // namespace

// Tests of the history rules: matching records to a customer card, phone comparison, line and
// totals text, warnings, and reading a whole folder.
class TestHistoryRules : public QObject
{
    Q_OBJECT

private slots:
    // The name must equal the card's whole name, or the name followed by the company, once case
    // and blanks are folded; tax code and VAT number match on their own, whatever the name.
    void quoteMatching_data()
    {
        QTest::addColumn<Record>("record");
        QTest::addColumn<bool>("mine");
        const auto named = [](const QString &name) { return quote({{"Cliente", name}}); };
        QTest::newRow("same name") << named("Rossi Mario") << true;
        QTest::newRow("case and blanks") << named("  ROSSI   mario ") << true;
        QTest::newRow("name and company as picked")
            << named("Rossi Mario Bar & Grill Rossi") << true;
        // This row and the next two show the name is compared as a whole string, not as a
        // substring, a prefix or a set of words.
        QTest::newRow("a name that contains it") << named("Rossi Marione") << false;
        QTest::newRow("a name that begins with it") << named("Rossi Mario e Figli") << false;
        QTest::newRow("words swapped") << named("Mario Rossi") << false;
        // The tax code is compared without regard to case.
        QTest::newRow("tax code, small letters")
            << quote({{"Cliente", "Ditta Bianchi"}, {"CodFiscCliente", "rssmra80a01d612z"}})
            << true;
        // The "IT " country prefix and its blank are ignored, while a single differing digit in
        // the next row is not a match.
        QTest::newRow("VAT number with the country")
            << quote({{"Cliente", "Ditta Bianchi"}, {"IvaCliente", "IT 01234567890"}}) << true;
        QTest::newRow("another VAT number")
            << quote({{"Cliente", "Ditta Bianchi"}, {"IvaCliente", "01234567891"}}) << false;
    }
    void quoteMatching()
    {
        QFETCH(Record, record);
        QFETCH(bool, mine);
        QCOMPARE(history::Matcher(card()).quoteMatches(view(record)), mine);
    }

    void reservationMatching_data()
    {
        QTest::addColumn<Record>("record");
        QTest::addColumn<bool>("mine");
        const auto other = [](const char *field, const QString &text) {
            // A stranger's name, so only the one field given can make the record match.
            return reservation({{"Cliente", "Verdi Anna"}, {field, text}});
        };
        QTest::newRow("same name") << reservation({{"Cliente", "rossi mario"}}) << true;
        QTest::newRow("a name that contains it")
            << reservation({{"Cliente", "Rossi Mario Junior"}}) << false;
        // "333 1234567" matches the card's "+39 333-123 4567" once separators and the country code
        // are dropped.
        QTest::newRow("mobile without the country") << other("Recapito", "333 1234567") << true;
        QTest::newRow("home with 0039") << other("Recapito", "0039 055.123456") << true;
        QTest::newRow("another number") << other("Recapito", "055 123457") << false;
        // A tail of the card's number is not the number: phones are compared whole, not by suffix.
        QTest::newRow("a part of a number") << other("Recapito", "123456") << false;
        // The e-mail is trimmed and compared without regard to case.
        QTest::newRow("e-mail, other case") << other("Email", " MARIO.ROSSI@example.com ") << true;
        QTest::newRow("another e-mail") << other("Email", "rossi@example.com") << false;
    }
    void reservationMatching()
    {
        QFETCH(Record, record);
        QFETCH(bool, mine);
        QCOMPARE(history::Matcher(card()).reservationMatches(view(record)), mine);
    }

    // Empty identifiers on the card must not count as equal to empty fields on a record.
    void emptyIdentifiersNeverMatch()
    {
        history::Customer bare;
        bare.name = QStringLiteral("Neri Paolo");
        const history::Matcher matcher(bare);
        QVERIFY(!matcher.quoteMatches(view(quote({{"Cliente", "Bianchi Ugo"}}))));
        QVERIFY(!matcher.reservationMatches(view(reservation({{"Cliente", "Bianchi Ugo"}}))));
        // A card without a name matches no record without one either.
        const history::Matcher nameless{history::Customer{}};
        QVERIFY(!nameless.quoteMatches(view(quote({}))));
        QVERIFY(!nameless.reservationMatches(view(reservation({}))));
    }

    // samePhone works on strings of digits: a leading 39 or 0039 on one side is dropped, other
    // country codes are not, and a five-digit number never counts as the same even when it is
    // equal.
    void samePhone_data()
    {
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("equal") << QByteArray("3331234567") << QByteArray("3331234567") << true;
        QTest::newRow("+39") << QByteArray("393331234567") << QByteArray("3331234567") << true;
        QTest::newRow("0039 home")
            << QByteArray("0039055123456") << QByteArray("055123456") << true;
        QTest::newRow("other prefix")
            << QByteArray("443331234567") << QByteArray("3331234567") << false;
        QTest::newRow("five digits") << QByteArray("12345") << QByteArray("12345") << false;
    }
    void samePhone()
    {
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(bool, same);
        QCOMPARE(history::samePhone(a, b), same);
        // Checked both ways because the rule must not depend on which side carries the prefix.
        QCOMPARE(history::samePhone(b, a), same);
    }

    void lines_data()
    {
        QTest::addColumn<Record>("record");
        QTest::addColumn<QString>("line");
        // Columns: date, kind, a reference padded to 24 characters, persons, the amount after €,
        // and the state; "Sì" in InSospeso shows as "In sospeso".
        QTest::newRow("pending quote")
            << quote({{"NumFatt", "12/2024"},
                      {"Data", "15/06/2024"},
                      {"TotalePersone", "120"},
                      {"TotFattura", "4500,00"},
                      {"InSospeso", "Sì"}})
            << QStringLiteral("15/06/2024  Preventivo    n. 12/2024              persone 120  "
                              "  €    4500,00  In sospeso");
        // No total prints "-", an empty persons column stays blank, and "No" gives no state text.
        QTest::newRow("quote without total")
            << quote({{"NumFatt", "3"}, {"Data", "01/02/2025"}, {"InSospeso", "No"}})
            << QStringLiteral("01/02/2025  Preventivo    n. 3                    persone        "
                              "€          -");
        QTest::newRow("reservation")
            << reservation({{"DataRit", "05/03/2026"},
                            {"OraRit", "20:30"},
                            {"Pasto", "Cena"},
                            {"Persone", "4"},
                            {"Totale", "96,00"},
                            {"Stato", "Confermata"}})
            << QStringLiteral("05/03/2026  Prenotazione  Cena 20:30              persone 4    "
                              "  €      96,00  Confermata");
        // The meal is shortened, here to "Pranzo di lavoro", so that meal, blank and time still
        // fit the 24-character reference column without losing the time.
        QTest::newRow("long meal keeps its time")
            << reservation({{"DataRit", "05/03/2026"},
                            {"OraRit", "13:00"},
                            {"Pasto", "Pranzo di lavoro con buffet e aperitivo"},
                            {"Persone", "30"},
                            {"Totale", "0,00"},
                            {"Stato", "Non presentato"}})
            << QStringLiteral("05/03/2026  Prenotazione  Pranzo di lavoro 13:00  persone 30   "
                              "  €       0,00  Non presentato");
    }
    void lines()
    {
        QFETCH(Record, record);
        QFETCH(QString, line);
        // Telling the kind by record size holds only while the two layouts have different sizes.
        const bool isQuote = record.layout().recordSize() == quotes::quoteLayout().recordSize();
        const std::optional<Item> item =
            isQuote ? history::quoteItem(view(record)) : history::reservationItem(view(record));
        // The readers give no item for an unreadable record, so each of these rows must read.
        QVERIFY(item);
        QCOMPARE(history::lineText(*item), line);
    }

    void unreadableRecords_data()
    {
        QTest::addColumn<Record>("record");
        // Not a leap year; the next rows use a word as total, an empty date, a persons value with
        // a stray sign, and an amount with two commas.
        QTest::newRow("quote date not of the calendar")
            << quote({{"Data", "29/02/2023"}, {"TotFattura", "10,00"}});
        QTest::newRow("quote total not a number")
            << quote({{"Data", "01/03/2023"}, {"TotFattura", "dieci"}});
        QTest::newRow("reservation without date") << reservation({{"Totale", "10,00"}});
        QTest::newRow("persons not a number")
            << reservation({{"DataRit", "01/03/2023"}, {"Persone", "4?"}, {"Totale", "1,00"}});
        QTest::newRow("amount not a number")
            << reservation({{"DataRit", "01/03/2023"}, {"Persone", "4"}, {"Totale", "1,2,3"}});
    }
    void unreadableRecords()
    {
        QFETCH(Record, record);
        const bool isQuote = record.layout().recordSize() == quotes::quoteLayout().recordSize();
        // Every row must give no item at all, not an item with a zeroed field.
        QVERIFY(
            !(isQuote ? history::quoteItem(view(record)) : history::reservationItem(view(record))));
    }

    void totals()
    {
        // Builds items directly, so totalsOf is tested apart from any record reading.
        const auto item = [](Kind kind, double value, int persons, const QString &state) {
            Item i;
            i.kind = kind;
            i.value = value;
            i.persons = persons;
            i.state = state;
            return i;
        };
        const std::vector<Item> items = {
            item(Kind::Quote, 12000, 0, QStringLiteral("In sospeso")),
            item(Kind::Quote, 500, 0, QString()),
            item(Kind::Reservation, 1800.25, 90, QStringLiteral("Confermata")),
            item(Kind::Reservation, 40.25, 6, QStringLiteral("Da confermare")),
            item(Kind::Reservation, 0, 8, QStringLiteral("Annullata")),
            // The state a reservation gets when the guests do not come, however it is written.
            item(Kind::Reservation, 0, 4, QStringLiteral("  non PRESENTATO ")),
        };
        // Quotes 12000+500 = 12500 whatever their state; all 4 reservations are counted, but
        // covers and paid leave out the cancelled and the no-show ones: 90+6 = 96 covers and
        // 1800.25+40.25 = 1840.50 paid; the padded, mixed-case state still counts as one no-show.
        QCOMPARE(history::totalsText(history::totalsOf(items)),
                 QStringLiteral("Preventivi: 2 (totale € 12500,00) - Prenotazioni: 4, coperti 96, "
                                "pagato € 1840,50 - Non presentato: 1"));
        // An empty list gives zero in every slot, with amounts still written with two decimals and
        // a comma.
        QCOMPARE(history::totalsText(history::totalsOf({})),
                 QStringLiteral("Preventivi: 0 (totale € 0,00) - Prenotazioni: 0, coperti 0, "
                                "pagato € 0,00 - Non presentato: 0"));
    }

    // The warning names the files, joined by commas with "e" before the last, in singular or
    // plural wording, then the record count in its own paragraph after a blank line.
    void warning_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("records");
        QTest::addColumn<QString>("text");
        // With no files and no records the warning is empty.
        QTest::newRow("nothing left out") << QStringList() << 0 << QString();
        QTest::newRow("one file") << QStringList{"2023.tav"} << 0
                                  << QStringLiteral("Attenzione: non è stato possibile leggere il "
                                                    "file 2023.tav: le sue schede non compaiono "
                                                    "nello storico.");
        // When both kinds are present, the record sentence begins with "Inoltre" and follows two
        // CRLF pairs.
        QTest::newRow("files and a record")
            << QStringList{"2022.pre", "2023.pre", "2023.tav"} << 1
            << QStringLiteral("Attenzione: non è stato possibile leggere i file 2022.pre, 2023.pre "
                              "e 2023.tav: le loro schede non compaiono nello storico.\r\n\r\n"
                              "Inoltre, 1 scheda non è leggibile (data, persone o importo non "
                              "validi, oppure scheda incompleta) e non compare nello storico.");
        QTest::newRow("records")
            << QStringList() << 3
            << QStringLiteral("Attenzione: 3 schede non sono leggibili (data, persone o importo "
                              "non validi, oppure schede incomplete) e non compaiono nello "
                              "storico.");
    }
    void warning()
    {
        QFETCH(QStringList, files);
        QFETCH(int, records);
        QFETCH(QString, text);
        QCOMPARE(history::unreadableWarning(files, records), text);
    }

    // Three years of quotes and reservations, a damaged file and names that are not years'.
    void readsEveryYearNewestFirst()
    {
        // Each test gets its own folder, so files from other tests cannot be read here.
        TempProgramFolder folder;
        const auto pre = [&](const char *year) {
            return folder.file(QLatin1String(year) + ".pre");
        };
        const auto tav = [&](const char *year) {
            return folder.file(QLatin1String(year) + ".tav");
        };
        // Every quote gets the same total, so the items differ only in number, date and customer.
        const auto q = [](const char *number, const char *date, const char *customer) {
            return quote({{"NumFatt", number},
                          {"Data", date},
                          {"Cliente", customer},
                          {"TotFattura", "100,00"}});
        };
        const auto r = [](const char *date, const char *customer, const char *phone) {
            return reservation({{"DataRit", date},
                                {"OraRit", "20:00"},
                                {"Pasto", "Cena"},
                                {"Cliente", customer},
                                {"Recapito", phone},
                                {"Persone", "2"},
                                {"Totale", "50,00"},
                                {"Stato", "Confermata"}});
        };
        append(pre("2024"), q("1", "10/05/2024", "Rossi Mario"));
        // "Rossi Marione" is the one 2024 quote that must be left out, so the matching ones keep
        // positions 1 and 3.
        append(pre("2024"), q("2", "11/05/2024", "Rossi Marione"));
        append(pre("2024"), q("3", "10/05/2024", "ROSSI MARIO"));
        // "Sig. Rossi" does not match by name but its phone matches the card's mobile; the "Neri"
        // one that follows matches on nothing.
        append(tav("2024"), r("10/05/2024", "Sig. Rossi", "333 1234567"));
        append(tav("2024"), r("10/05/2024", "Neri", "333 7654321"));
        append(tav("2025"), r("02/01/2025", "Rossi Mario", ""));
        append(pre("2026"), q("7", "20/02/2026", "rossi mario"));
        // A record the file holds only in part, and one of the customer's with no date.
        append(tav("2026"), r("", "Rossi Mario", ""));
        QFile partial(tav("2026"));
        QVERIFY(partial.open(QIODevice::Append));
        partial.write(QByteArray(100, 'x'));
        partial.close();
        // The year's archive that cannot be read, and files of other names.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("2023.pre")));
        // Copies under names that are not a year plus extension must be skipped; the expected list
        // has no duplicate 2024 items.
        QVERIFY(QFile::copy(pre("2024"), folder.file(QStringLiteral("2024.pre.bak"))));
        QVERIFY(QFile::copy(pre("2024"), folder.file(QStringLiteral("24.pre"))));

        const history::History h = history::readHistory(folder.path(), card());
        QStringList got;
        for (const Item &i : h.items)
            got << QStringLiteral("%1 %2 %3:%4").arg(i.date, i.reference, i.year).arg(i.position);
        // Years come newest first; the three 2024 items share a date and show the quotes by
        // position before the reservation.
        QCOMPARE(got, QStringList({"20/02/2026 n. 7 2026:1", "02/01/2025 Cena 20:00 2025:1",
                                   "10/05/2024 n. 1 2024:1", "10/05/2024 n. 3 2024:3",
                                   "10/05/2024 Cena 20:00 2024:1"}));
        QCOMPARE(h.unreadableFiles, QStringList{"2023.pre"});
        // Counts the dateless reservation and the partial record of 2026.tav.
        QCOMPARE(h.unreadableRecords, 2);
        QVERIFY(!h.stopped);

        StopAtOnce stop;
        // Refusing at the first progress call makes the whole read report stopped.
        QVERIFY(history::readHistory(folder.path(), card(), &stop).stopped);
    }
};

// Runs the tests without a GUI application; the moc include below is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestHistoryRules)
#include "tst_historyrules.moc"
