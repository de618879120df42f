// The history of a customer as the user reaches it: "Storico" on the customer card, the list of
// the customer's quotes and reservations of three years, the totals, the double click into the
// quote and the reservation windows, the print and the warning about a damaged year.
#include "archive/ArchiveWindow.h"
#include "archive/ProgressDialog.h"
#include "archive/RecordFile.h"
#include "core/WindowSet.h"
#include "customers/CustomerRecord.h"
#include "customers/Fornitori.h"
#include "history/Storico.h"
#include "quotes/Preventivi.h"
#include "quotes/QuoteRecord.h"
#include "reservations/Prenotazioni.h"
#include "reservations/ReservationRecord.h"
#include "shell/AppWindows.h"

#include "TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using Fields = QList<std::pair<const char *, QString>>;

// Builds one record in the given layout from the name and text pairs, in order, and appends it at
// the end of the archive at path; fields not named keep what a fresh Record holds.
void append(const QString &path, const RecordLayout &layout, const Fields &fields)
{
    Record r(layout);
    for (const auto &[name, text] : fields)
        r.setText(name, text);
    RecordFile(path, layout).append(r);
}

void quote(const char *year, const Fields &fields)
{
    // Writes into the quote archive of the given year, so each year's quotes land in their own
    // file.
    append(quotes::quoteArchivePath(QLatin1String(year)), quotes::quoteLayout(), fields);
}

void reservation(const char *year, const Fields &fields)
{
    // Every reservation starts with a dinner at 20:30, confirmed, in the year given; the caller's
    // pairs are set after these, so a caller's OraRit, Pasto or Stato replaces them, as the
    // 03/01/2025 lunch at 13:00 shows.
    Fields all = {{"AnnoRit", QLatin1String(year)},
                  {"OraRit", "20:30"},
                  {"Pasto", "Cena"},
                  {"Stato", "Confermata"}};
    all += fields;
    append(reservations::reservationArchivePath(QLatin1String(year)),
           reservations::reservationLayout(), all);
}

// The lines of the fixture's customer, newest first, as the list shows them.
const QStringList expectedLines = {
    QStringLiteral("20/02/2026  Preventivo    n. 4                    persone 60     €    "
                   "3000,00"),
    QStringLiteral("14/02/2026  Prenotazione  Cena 20:30              persone 2      €      "
                   "70,00  Confermata"),
    QStringLiteral("03/01/2025  Prenotazione  Pranzo 13:00            persone 3      €       "
                   "0,00  Non presentato"),
    QStringLiteral("02/01/2025  Prenotazione  Cena 20:30              persone 4      €      "
                   "80,00  Confermata"),
    QStringLiteral("12/06/2024  Preventivo    n. 2                    persone        €    "
                   "1500,00"),
    QStringLiteral("10/05/2024  Preventivo    n. 1                    persone 80     €    "
                   "1000,00  In sospeso"),
};
// Worked from the fixture: quotes 1000 + 1500 + 3000 = 5500, with the 900 of Rossi Marione left
// out. Covers 4 + 2 = 6 and paid 80 + 70 = 150 leave out the no-show's 3 people and its 0,00,
// which counts only as the one Non presentato.
const QString expectedTotals =
    QStringLiteral("Preventivi: 3 (totale € 5500,00) - Prenotazioni: 3, coperti 6, pagato € "
                   "150,00 - Non presentato: 1");

// The program's windows over three years of quotes and reservations; the customer window shows
// the card of Rossi Mario. Every way of matching is there once, and a customer whose name only
// contains the card's.
struct Fixture
{
    TempProgramFolder folder;
    // Pins the date the code under test sees to 5 March 2026 at noon, so every run sees the same
    // day.
    FixedClock clock{QDateTime(QDate(2026, 3, 5), QTime(12, 0))};
    MessageRecorder messages;
    // Set by the constructor to the registered customer window; not deleted here, since the
    // destructor destroys all windows.
    TfrmFornitori *w = nullptr;

    Fixture()
    {
        // The card's name, telephone, e-mail and tax code are each the one field that a later
        // quote or reservation matches on.
        append(customers::archivePath(), customers::customerLayout(),
               {{"Ditta", "Rossi Mario"},
                {"Titolare", "Bar & Grill Rossi"},
                {"TelCel", "+39 333 1234567"},
                {"Email", "mario.rossi@example.com"},
                {"CodFisc", "RSSMRA80A01D612Z"}});
        // 2024: by name, by tax code, and the other customer.
        quote("2024", {{"NumFatt", "1"},
                       {"Data", "10/05/2024"},
                       {"Cliente", "Rossi Mario"},
                       {"TotalePersone", "80"},
                       {"TotFattura", "1000,00"},
                       {"InSospeso", "Sì"}});
        // Matches only through the tax code, since its Cliente is another name; with no
        // TotalePersone its line shows an empty persone, and "No" adds no In sospeso.
        quote("2024", {{"NumFatt", "2"},
                       {"Data", "12/06/2024"},
                       {"Cliente", "Studio Bianchi"},
                       {"CodFiscCliente", "RSSMRA80A01D612Z"},
                       {"TotFattura", "1500,00"},
                       {"InSospeso", "No"}});
        // A name that merely contains the card's: it must stay out of the list, and its 900,00 out
        // of the totals.
        quote("2024", {{"NumFatt", "3"},
                       {"Data", "13/06/2024"},
                       {"Cliente", "Rossi Marione"},
                       {"TotFattura", "900,00"}});
        // 2025: by telephone written differently, by e-mail, and the other customer.
        reservation("2025", {{"DataRit", "02/01/2025"},
                             {"Cliente", "Sig. Rossi"},
                             {"Recapito", "333-123.45.67"},
                             {"Persone", "4"},
                             {"Totale", "80,00"}});
        // Matches by e-mail written in other capitals; as a no-show its 3 people are not counted
        // as covers.
        reservation("2025", {{"DataRit", "03/01/2025"},
                             {"OraRit", "13:00"},
                             {"Pasto", "Pranzo"},
                             {"Cliente", "M. Rossi"},
                             {"Email", "Mario.Rossi@Example.com"},
                             {"Persone", "3"},
                             {"Totale", "0,00"},
                             {"Stato", "Non presentato"}});
        // The containing name again, with a different telephone, so neither name nor number may
        // match it.
        reservation("2025", {{"DataRit", "04/01/2025"},
                             {"Cliente", "Rossi Marione"},
                             {"Recapito", "333 7654321"},
                             {"Persone", "9"},
                             {"Totale", "300,00"}});
        // 2026: by name written otherwise.
        quote("2026", {{"NumFatt", "4"},
                       {"Data", "20/02/2026"},
                       {"Cliente", "rossi  mario"},
                       {"TotalePersone", "60"},
                       {"TotFattura", "3000,00"}});
        reservation("2026", {{"DataRit", "14/02/2026"},
                             {"Cliente", "ROSSI MARIO"},
                             {"Persone", "2"},
                             {"Totale", "70,00"}});

        // The windows must be registered before window() can hand out the customer window.
        brisvola::registerAppWindows();
        w = brisvola::window<TfrmFornitori>(QStringLiteral("TfrmFornitori"));
        w->show();
        // The window is made active only once it is exposed; otherwise clicks go to a window that
        // is not yet on screen.
        if (QTest::qWaitForWindowExposed(w))
            QApplication::setActiveWindow(w);
        // Position 1 is the first and only record appended to the customer archive, the card of
        // Rossi Mario.
        w->archive()->showPosition(1);
    }
    // Destroys the windows so each test builds its own from a fresh folder.
    ~Fixture() { brisvola::destroyWindows(); }
};

// Returns the text of each row of lstStorico, top to bottom; a missing list gives a one-line
// marker, so the comparison fails with a readable value instead of a null dereference.
QStringList lines(QWidget *dialog)
{
    QStringList out;
    auto *list = dialog->findChild<QListView *>(QStringLiteral("lstStorico"));
    if (!list)
        return {QStringLiteral("<no lstStorico>")};
    for (int row = 0; row < list->model()->rowCount(); ++row)
        out << list->model()->index(row, 0).data().toString();
    return out;
}

QString labelText(QWidget *dialog, const char *name)
{
    auto *label = dialog->findChild<QLabel *>(QLatin1String(name));
    // The same marker style as lines(): a missing label fails the comparison by name.
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

QString fieldText(QWidget *window, const char *name)
{
    auto *control = window->findChild<QWidget *>(QLatin1String(name));
    return control ? ArchiveWindow::fieldText(control) : QStringLiteral("<no control>");
}

} // namespace

// Each slot builds its own Fixture, so the archives, windows and recorded messages start afresh in
// every test.
class TestHistoryWindow : public QObject
{
    Q_OBJECT

private slots:
    void newCardAsksToSaveFirst()
    {
        Fixture f;
        QVERIFY(clickButton(f.w, "cmdNuovo"));
        // Clears whatever the new card itself reported, so only the history's answer is checked.
        f.messages.clear();
        // A history opened over the new card would wait for the user: close it and say so.
        bool opened = false;
        QTimer guard;
        // Every 50 ms, any modal dialog is rejected and noted; a history wrongly opened over the
        // new card then fails the test instead of blocking it.
        connect(&guard, &QTimer::timeout, [&] {
            if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                opened = true;
                d->reject();
            }
        });
        guard.start(50);
        QVERIFY(clickButton(f.w, "cmdStorico"));
        QVERIFY(!opened);
        QCOMPARE(f.messages.texts(),
                 QStringList{"Attenzione: salvare la scheda prima di consultarne lo storico."});
        QCOMPARE(f.messages.shown.first().kind, brisvola::MessageKind::Warning);
    }

    void interrompiGoesBackToTheCard()
    {
        Fixture f;
        // The reading lasts past half a second; once the progress shows, the user stops it.
        bool progressShown = false;
        // Called with null before the progress is on screen: sleeping 600 ms pushes the reading
        // past half a second so the progress appears. Called with the dialog, it checks the
        // Interrompi button and cancels.
        ProgressDialog::setStepHook([&](QProgressDialog *progress) {
            if (!progress) {
                QTest::qSleep(600);
                return;
            }
            progressShown = true;
            QCOMPARE(progress->findChild<QPushButton *>()->text(), QStringLiteral("Interrompi"));
            progress->cancel();
        });
        bool opened = false;
        QTimer guard;
        connect(&guard, &QTimer::timeout, [&] {
            // Only TfrmStorico is rejected, so the guard leaves the progress dialog itself alone.
            if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                d && d->objectName() == QLatin1String("TfrmStorico")) {
                opened = true;
                d->reject();
            }
        });
        guard.start(50);
        const bool clicked = clickButton(f.w, "cmdStorico");
        // The hook is cleared before any QVERIFY, because a failing check returns at once and
        // would leave the hook in place.
        ProgressDialog::setStepHook({});
        QVERIFY(clicked);
        QVERIFY(progressShown);
        QVERIFY(!opened);
        QVERIFY(f.messages.texts().isEmpty());
        QVERIFY(f.w->isVisible());
    }

    void listsTheCustomersStory()
    {
        Fixture f;
        QString caption, heading, totals;
        QStringList shown;
        {
            // Everything is read inside the handler while the dialog is open, since clicking
            // Chiudi closes it.
            const auto expectation = onNextModal([&](QWidget *d) {
                caption = d->windowTitle();
                heading = labelText(d, "lblCliente");
                shown = lines(d);
                totals = labelText(d, "lblTotali");
                QVERIFY(clickButton(d, "btnChiudi"));
            });
            QVERIFY(clickButton(f.w, "cmdStorico"));
        }
        QCOMPARE(caption, QStringLiteral(" Storico del cliente"));
        QCOMPARE(heading, QStringLiteral("Rossi Mario"));
        QCOMPARE(shown, expectedLines);
        QCOMPARE(totals, expectedTotals);
        // Nothing was left out, and Chiudi goes back to the card.
        QVERIFY(f.messages.texts().isEmpty());
        QVERIFY(f.w->isVisible());
        QCOMPARE(fieldText(f.w, "txtDitta"), QStringLiteral("Rossi Mario"));
    }

    void printsTheListWithItsTotals()
    {
        Fixture f;
        ListPrintRecorder printed;
        {
            const auto expectation =
                onNextModal([](QWidget *d) { QVERIFY(clickButton(d, "btnStampa")); });
            QVERIFY(clickButton(f.w, "cmdStorico"));
        }
        QCOMPARE(printed.printed, 1);
        QCOMPARE(printed.title, QStringLiteral("Storico del cliente Rossi Mario"));
        // The print carries the same lines as the list, and the totals as its last line.
        QCOMPARE(printed.lines.mid(0, expectedLines.size()), expectedLines);
        QCOMPARE(printed.lines.last(), expectedTotals);
    }

    void doubleClickOpensTheQuoteOnItsYear()
    {
        Fixture f;
        {
            const auto expectation = onNextModal([](QWidget *d) {
                // Row 4 is the 12/06/2024 quote n. 2, the second record written to 2024.pre, hence
                // position 2 below.
                QVERIFY(doubleClickRow(d->findChild<QListView *>(QStringLiteral("lstStorico")), 4));
            });
            QVERIFY(clickButton(f.w, "cmdStorico"));
        }
        auto *quotes = brisvola::window<TfrmPreventivi>(QStringLiteral("TfrmPreventivi"));
        QVERIFY(quotes->isVisible());
        // Opening the quote hides the customer window.
        QVERIFY(!f.w->isVisible());
        QCOMPARE(QFileInfo(quotes->lblFile->text()).fileName(), QStringLiteral("2024.pre"));
        QCOMPARE(quotes->archive()->position(), 2);
        QCOMPARE(fieldText(quotes, "txtNumFatt"), QStringLiteral("2"));
        QCOMPARE(fieldText(quotes, "txtCliente"), QStringLiteral("Studio Bianchi"));
        QVERIFY(quotes->windowTitle().endsWith(QStringLiteral("anno 2024")));
    }

    void doubleClickOpensTheReservationOnItsYear()
    {
        Fixture f;
        {
            const auto expectation = onNextModal([](QWidget *d) {
                // Row 2 is the 03/01/2025 lunch of M. Rossi, the second record of 2025.tav.
                QVERIFY(doubleClickRow(d->findChild<QListView *>(QStringLiteral("lstStorico")), 2));
            });
            QVERIFY(clickButton(f.w, "cmdStorico"));
        }
        auto *tables = brisvola::window<TfrmPrenotazioni>(QStringLiteral("TfrmPrenotazioni"));
        QVERIFY(tables->isVisible());
        QVERIFY(tables->panContainer->isVisible());
        QCOMPARE(QFileInfo(tables->lblFile->text()).fileName(), QStringLiteral("2025.tav"));
        QCOMPARE(tables->archive()->position(), 2);
        QCOMPARE(fieldText(tables, "txtCliente"), QStringLiteral("M. Rossi"));
        QVERIFY(tables->windowTitle().endsWith(QStringLiteral("anno 2025")));
    }

    void damagedYearIsNamedAndTheRestShown()
    {
        Fixture f;
        // 2023.tav cannot be read as a file; 2026.tav ends with a record held only in part.
        QVERIFY(QDir(f.folder.path()).mkdir(QStringLiteral("2023.tav")));
        QFile tail(reservations::reservationArchivePath(QStringLiteral("2026")));
        QVERIFY(tail.open(QIODevice::Append));
        // 200 bytes appended to 2026.tav form a record held only in part; the whole records before
        // it must still be listed.
        tail.write(QByteArray(200, 'x'));
        tail.close();
        QStringList shown;
        QStringList warnedWhileShown;
        {
            const auto expectation = onNextModal([&](QWidget *d) {
                // Waits so the warning, which follows the list onto the screen, has been recorded
                // before it is read.
                QTest::qWait(50); // the warning comes once the list is on screen
                warnedWhileShown = f.messages.texts();
                shown = lines(d);
            });
            QVERIFY(clickButton(f.w, "cmdStorico"));
        }
        // The damaged years hide none of the good records: the list matches the undamaged fixture
        // line for line.
        QCOMPARE(shown, expectedLines);
        QCOMPARE(warnedWhileShown,
                 QStringList{"Attenzione: non è stato possibile leggere il file 2023.tav: le sue "
                             "schede non compaiono nello storico.\r\n\r\nInoltre, 1 scheda non è "
                             "leggibile (data, persone o importo non validi, oppure scheda "
                             "incompleta) e non compare nello storico."});
        // The damage is reported as a warning, not as an error that stops the history.
        QCOMPARE(f.messages.shown.first().kind, brisvola::MessageKind::Warning);
    }
};

// Creates the application that the windows and dialogs of these tests need, then runs every
// private slot.
QTEST_MAIN(TestHistoryWindow)
#include "tst_historywindow.moc"
