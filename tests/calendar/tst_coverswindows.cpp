// The covers in the windows: the limits dialog of the services calendar, the question of the
// reservation window's Salva, the month at a glance, and the warning about customers who did not
// come.
#include "CalendarFixture.h"
#include "ReportRecorder.h"
#include "TestSupport.h"
#include "archive/ArchiveWindow.h"
#include "calendar/CalendarioServizi.h"
#include "core/WindowSet.h"
#include "reservations/Capacity.h"
#include "reservations/Prenotazioni.h"
#include "reservations/ReservationRecord.h"
#include "shell/AppWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using brisvola::MessageAnswer;
using brisvola::MessageButtons;
using brisvola::MessageKind;

namespace texts {
// The expected question when a stored lunch of 8 already stands against a Saturday lunch limit of
// 10 and 3 more are added: 8 + 3 = 11.
const QString over = QStringLiteral(
    "Con questa prenotazione il Pranzo di sabato 14/03/2026 arriva a 11 coperti su 10 "
    "disponibili.\r\n\r\nSalvare comunque la prenotazione?");
// The message after saving a new card; the next text is the one after saving an existing card
// again.
const QString saved = QStringLiteral("La scheda corrente è stata salvata in archivio.");
const QString updated =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
// The expected warning for two no-shows under the same telephone digits, the later one on 12
// January 2026.
const QString twoNoShows = QStringLiteral(
    "Attenzione: questo cliente non si è presentato 2 volte, l'ultima il 12/01/2026.");
} // namespace texts

namespace {

// Looks up a control by object name and aborts the whole run with qFatal if it is missing, so
// callers can dereference the pointer straight away.
template <class T = QWidget> T *child(QWidget *w, const QString &name)
{
    T *c = w->findChild<T *>(name);
    if (!c)
        qFatal("no control %s in %s", qPrintable(name), qPrintable(w->objectName()));
    return c;
}

// Builds a reservation with every date part and the state given by the caller; the phone has a
// default.
StoredReservation stored(const QString &day, const QString &month, const QString &year,
                         const QString &meal, const QString &persons, const QString &state,
                         const QString &phone = QStringLiteral("0612345"))
{
    StoredReservation r;
    r.day = day;
    r.month = month;
    r.year = year;
    r.meal = meal;
    r.persons = persons;
    r.state = state;
    r.phone = phone;
    return r;
}

// Per-test environment. Members initialise in declaration order, so folder exists before archive
// takes a path inside it. The clock is fixed at noon on 5 March 2026, and messages records each
// message box's kind, buttons and text and can be given the answer to the next one.
struct Fixture
{
    TempProgramFolder folder;
    FixedClock clock{QDateTime(QDate(2026, 3, 5), QTime(12, 0))};
    MessageRecorder messages;
    QString archive = folder.file(QStringLiteral("2026.tav"));

    Fixture()
    {
        // Registers the application's windows, then a plain QWidget under the name TfrmAvvio, and
        // creates that window before any window under test.
        brisvola::registerAppWindows();
        brisvola::registerWindow(QStringLiteral("TfrmAvvio"), [] { return new QWidget; });
        brisvola::window(QStringLiteral("TfrmAvvio"));
    }
    // Destroying the windows at the end keeps one test's windows out of the next.
    ~Fixture() { brisvola::destroyWindows(); }

    // Fetches the registered window, shows it and waits until it is on screen, then makes it
    // active so that focus changes and typing reach it. A window that never appears ends the run.
    template <class W> W *shown(const QString &className)
    {
        auto *w = brisvola::window<W>(className);
        w->show();
        if (!QTest::qWaitForWindowExposed(w))
            qFatal("%s did not come on screen", qPrintable(className));
        QApplication::setActiveWindow(w);
        return w;
    }

    // The reservation window with the year 2026 open.
    TfrmPrenotazioni *reservations()
    {
        // Typing the year and pressing btnApri opens 2026.tav in the window.
        auto *w = shown<TfrmPrenotazioni>(QStringLiteral("TfrmPrenotazioni"));
        w->txtAnno->setText(QStringLiteral("2026"));
        if (!clickButton(w, "btnApri"))
            qFatal("no btnApri");
        return w;
    }

    TfrmCalendarioServizi *calendar()
    {
        return shown<TfrmCalendarioServizi>(QStringLiteral("TfrmCalendarioServizi"));
    }

    // Counts the records in the 2026 archive, read with the reservation layout, to tell whether a
    // save added a record.
    qint64 count() const { return RecordFile(archive, reservations::reservationLayout()).count(); }
};

// Writes a field found by object name through ArchiveWindow::setFieldText; text() below reads one
// back through fieldText.
void set(QWidget *w, const char *name, const QString &text)
{
    ArchiveWindow::setFieldText(child(w, QLatin1StringView(name)), text);
}

QString text(QWidget *w, const char *name)
{
    return ArchiveWindow::fieldText(child(w, QLatin1StringView(name)));
}

// A lunch of Saturday 14 March 2026.
void fillLunch(QWidget *w, const QString &persons)
{
    set(w, "txtGiornoRit", QStringLiteral("14"));
    set(w, "txtMeseRit", QStringLiteral("Marzo"));
    set(w, "txtOreRit", QStringLiteral("13"));
    set(w, "txtMinutiRit", QStringLiteral("00"));
    set(w, "txtCliente", QStringLiteral("Verdi Anna"));
    set(w, "txtRecapito", QStringLiteral("06 7654321"));
    set(w, "txtMenu", QStringLiteral("Pranzo"));
    set(w, "txtPersone", persons);
}

} // namespace

// Each slot builds its own Fixture, so archives, limits and windows start fresh in every test.
class CoversWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void limitsDialogSavesOrCancels();
    void saveAsksOverTheLimit();
    void monthAtAGlance();
    void monthMovesAcrossTheYear();
    void doubleClickShowsTheDay();
    void monthPrintsOnOneLandscapePage();
    void noShowWarning();
};

// Opens the limits dialog twice: once to save edits over an existing file, and once to cancel,
// which must leave the file's bytes as they were.
void CoversWindowsTest::limitsDialogSavesOrCancels()
{
    Fixture f;
    TfrmCalendarioServizi *calendar = f.calendar();
    const QString ini = f.folder.file(QStringLiteral("Coperti.ini"));
    QVERIFY(writeFile(ini, "[Cena]\r\nLun=0\r\n"));

    {
        // onNextModal runs the lambda on the next modal dialog. The surrounding braces end the
        // expectation before the file is read back.
        const auto expectation = onNextModal([](QWidget *d) {
            QCOMPARE(d->objectName(), QStringLiteral("TfrmCoperti"));
            QCOMPARE(d->windowTitle(), QStringLiteral(" Coperti disponibili"));
            // What the file holds comes back; only digits reach an edit, four at most.
            QCOMPARE(child<QLineEdit>(d, "txtCopertiCenaLun")->text(), QStringLiteral("0"));
            QCOMPARE(child<QLineEdit>(d, "txtCopertiColazioneDom")->text(), QString());
            // A letter typed among digits is dropped, and six digits are cut to the first four.
            QCOMPARE(typeInto(d, "txtCopertiPranzoSab", "8a0"), QStringLiteral("80"));
            QCOMPARE(typeInto(d, "txtCopertiCenaVen", "123456"), QStringLiteral("1234"));
            QCOMPARE(child<QPushButton>(d, "btnApplica")->text(), QStringLiteral("Salva e chiudi"));
            QVERIFY(clickButton(d, "btnApplica"));
            QVERIFY(!d->isVisible());
        });
        QVERIFY(clickButton(calendar, "btnCoperti"));
    }
    // The indices are meal then weekday. Lunch on Saturday (80) and dinner on Friday (1234) come
    // from the edits, dinner on Monday (0) is kept from the file, and breakfast on Sunday still
    // has no limit.
    capacity::Limits limits = capacity::readLimits(ini);
    QCOMPARE(limits.limit(1, 5), std::optional<int>(80));
    QCOMPARE(limits.limit(2, 4), std::optional<int>(1234));
    QCOMPARE(limits.limit(2, 0), std::optional<int>(0));
    QCOMPARE(limits.limit(0, 6), std::nullopt);

    // Takes a snapshot of the file's bytes, or an empty array if it cannot be opened, to compare
    // after Annulla.
    const QByteArray before = [&] {
        QFile file(ini);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    {
        const auto expectation = onNextModal([](QWidget *d) {
            // An edit that Annulla must discard.
            child<QLineEdit>(d, "txtCopertiPranzoSab")->setText(QStringLiteral("5"));
            QCOMPARE(child<QPushButton>(d, "btnAnnulla")->text(), QStringLiteral("Annulla"));
            QVERIFY(clickButton(d, "btnAnnulla"));
        });
        QVERIFY(clickButton(calendar, "btnCoperti"));
    }
    QFile file(ini);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    // Neither the save nor the cancel shows any message box.
    QVERIFY(f.messages.shown.isEmpty());
}

// Sets a limit of 10 for Saturday lunch with 8 already stored. A new card for 3 goes over; the
// same card is then saved again for 2.
void CoversWindowsTest::saveAsksOverTheLimit()
{
    Fixture f;
    capacity::Limits limits;
    limits.setLimit(1, 5, 10);
    QVERIFY(capacity::writeLimits(f.folder.file(QStringLiteral("Coperti.ini")), limits));
    storeReservation(f.archive, stored("14", "Marzo", "2026", "Pranzo", "8", "Confermata"));
    TfrmPrenotazioni *w = f.reservations();

    // No: nothing saved, the card as it was.
    fillLunch(w, QStringLiteral("3"));
    // The recorder answers the next message box with No.
    f.messages.answerNext(MessageAnswer::No);
    QVERIFY(clickButton(w, "cmdSalva"));
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(int(f.messages.shown[0].kind), int(MessageKind::Question));
    QCOMPARE(int(f.messages.shown[0].buttons), int(MessageButtons::YesNo));
    QCOMPARE(f.messages.shown[0].text, texts::over);
    // Answering No stores nothing: there is still one record, no position on the card, and the
    // fields stay as typed.
    QCOMPARE(f.count(), 1);
    QCOMPARE(text(w, "lblPosizione"), QString());
    QCOMPARE(text(w, "txtPersone"), QStringLiteral("3"));
    QCOMPARE(text(w, "txtCliente"), QStringLiteral("Verdi Anna"));

    // Yes: saved as usual.
    f.messages.clear();
    f.messages.answerNext(MessageAnswer::Yes);
    QVERIFY(clickButton(w, "cmdSalva"));
    // Answering Yes lets the save go on, and the usual saved message follows the question.
    QCOMPARE(f.messages.texts(), QStringList({texts::over, texts::saved}));
    QCOMPARE(f.count(), 2);
    QCOMPARE(text(w, "lblPosizione"), QStringLiteral("2"));

    // Saved again with two persons it is within the limit and nothing is asked.
    f.messages.clear();
    set(w, "txtPersone", QStringLiteral("2"));
    QVERIFY(clickButton(w, "cmdSalva"));
    QCOMPARE(f.messages.texts(), QStringList{texts::updated});
    QCOMPARE(f.count(), 2);
}

// Tests the month dialog of the services calendar, after the checks on its month and year fields.
void CoversWindowsTest::monthAtAGlance()
{
    Fixture f;
    capacity::Limits limits;
    limits.setLimit(1, 5, 10); // lunch on Saturdays
    limits.setLimit(2, 0, 0);  // no dinner on Mondays
    QVERIFY(capacity::writeLimits(f.folder.file(QStringLiteral("Coperti.ini")), limits));
    storeReservation(f.archive, stored("14", "Marzo", "2026", "Pranzo", "9", "Confermata"));
    storeReservation(f.archive, stored("14", "Marzo", "2026", "Cena", "30", "Confermata"));
    storeReservation(f.archive, stored("21", "Marzo", "2026", "Pranzo", "12", "Confermata"));
    storeReservation(f.archive, stored("21", "Marzo", "2026", "Pranzo", "5", "Annullata"));
    StoredReservation damaged = stored("22", "Marzo", "2026", "Pranzo", "??", "Confermata");
    QCOMPARE(storeReservation(f.archive, damaged), 5);
    TfrmCalendarioServizi *calendar = f.calendar();

    // The month row's checks come first.
    child<QLineEdit>(calendar, "txtAnnoME")->setText(QStringLiteral("26"));
    QVERIFY(clickButton(calendar, "btnVistaMese"));
    QCOMPARE(f.messages.texts(),
             QStringList{QStringLiteral("Attenzione: selezionare il mese prima di premere il "
                                        "pulsante Visualizza.")});
    child<QComboBox>(calendar, "txtMeseME")->setEditText(QStringLiteral("Marzo"));
    f.messages.clear();
    QVERIFY(clickButton(calendar, "btnVistaMese"));
    QCOMPARE(f.messages.texts(),
             QStringList{QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro "
                                        "cifre prima di premere il pulsante Visualizza.")});
    child<QLineEdit>(calendar, "txtAnnoME")->setText(QStringLiteral("2026"));
    f.messages.clear();

    // Lunch on Saturday 14 is 9 of 10 (90 %), so amber, with the unlimited dinner listed as a
    // count. Saturday 21 is 12 of 10, so red, with the cancelled 5 left out. Monday 2 is grey for
    // its closed dinner, and Sunday 22 holds only the unreadable record and has no colour.
    const auto expectation = onNextModal([&f](QWidget *d) {
        QCOMPARE(d->objectName(), QStringLiteral("TfrmCopertiMese"));
        QCOMPARE(d->windowTitle(), QStringLiteral(" Coperti del mese"));
        QCOMPARE(child<QLabel>(d, "lblTitolo")->text(), QStringLiteral("Coperti di marzo 2026"));
        auto *table = child<QTableWidget>(d, "tblMese");
        QCOMPARE(table->columnCount(), 7);
        QCOMPARE(table->rowCount(), 6);
        QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Lunedì"));
        QCOMPARE(table->horizontalHeaderItem(6)->text(), QStringLiteral("Domenica"));
        const auto cell = [table](int row, int column) { return table->item(row, column); };
        const auto colour = [&](int row, int column) {
            return cell(row, column)->data(Qt::BackgroundRole).value<QColor>();
        };
        // Sunday 1 March is the last cell of the first week.
        QCOMPARE(cell(0, 6)->text(), QStringLiteral("1"));
        QCOMPARE(cell(1, 0)->text(), QStringLiteral("2\nCena chiuso"));
        QCOMPARE(colour(1, 0), QColor(0xC8, 0xC8, 0xC8));
        QCOMPARE(cell(2, 5)->text(), QStringLiteral("14\nPranzo 9/10\nCena 30"));
        QCOMPARE(colour(2, 5), QColor(0xFF, 0xC8, 0x5A));
        QCOMPARE(cell(3, 5)->text(), QStringLiteral("21\nPranzo 12/10"));
        QCOMPARE(colour(3, 5), QColor(0xF2, 0x8B, 0x82));
        QCOMPARE(cell(3, 6)->text(), QStringLiteral("22"));
        // A cell with no colour has no background set, so the QColor read from it is invalid.
        QVERIFY(!colour(3, 6).isValid());
        // Lunch is 9 + 12 = 21 in 2 reservations and dinner is 30 in 1; the word prenotazioni is
        // kept even for a single reservation.
        QCOMPARE(child<QLabel>(d, "lblTotali")->text(),
                 QStringLiteral("Totale Colazione: 0 coperti in 0 prenotazioni\n"
                                "Totale Pranzo: 21 coperti in 2 prenotazioni\n"
                                "Totale Cena: 30 coperti in 1 prenotazioni"));
        // The damaged record is named once the grid is there.
        QCOMPARE(f.messages.texts(),
                 QStringList{QStringLiteral(
                     "Attenzione: la prenotazione in posizione 5 dell'archivio non è leggibile "
                     "(data o persone non valide) e non è compresa nei coperti del mese.")});
        QVERIFY(clickButton(d, "btnChiudi"));
    });
    QVERIFY(clickButton(calendar, "btnVistaMese"));
    // Closing the dialog leaves the calendar on screen.
    QVERIFY(calendar->isVisible());
}

// Moves the month across year boundaries, reading each year's own archive.
void CoversWindowsTest::monthMovesAcrossTheYear()
{
    Fixture f;
    storeReservation(f.folder.file(QStringLiteral("2025.tav")),
                     stored("31", "Dicembre", "2025", "Cena", "40", "Confermata"));
    TfrmCalendarioServizi *calendar = f.calendar();
    // Only the month is chosen; no year is typed, and the view opens on January 2026.
    child<QComboBox>(calendar, "txtMeseME")->setEditText(QStringLiteral("Gennaio"));
    const auto expectation = onNextModal([&f](QWidget *d) {
        auto *title = child<QLabel>(d, "lblTitolo");
        auto *table = child<QTableWidget>(d, "tblMese");
        QCOMPARE(title->text(), QStringLiteral("Coperti di gennaio 2026"));
        // Previous, from January, goes to December of the year before, read from 2025.tav.
        QVERIFY(clickButton(d, "btnPrecedente"));
        QCOMPARE(title->text(), QStringLiteral("Coperti di dicembre 2025"));
        // Wednesday 31 December 2025, from the year before's archive.
        QCOMPARE(table->item(4, 2)->text(), QStringLiteral("31\nCena 40"));
        QVERIFY(clickButton(d, "btnSuccessivo"));
        QVERIFY(clickButton(d, "btnSuccessivo"));
        QCOMPARE(title->text(), QStringLiteral("Coperti di febbraio 2026"));
        // February plus eleven months is January 2027, for which no archive exists.
        for (int i = 0; i < 11; ++i)
            QVERIFY(clickButton(d, "btnSuccessivo"));
        // A year without an archive is an empty one, and no file is made for it.
        QCOMPARE(title->text(), QStringLiteral("Coperti di gennaio 2027"));
        QCOMPARE(table->item(0, 4)->text(), QStringLiteral("1"));
        QVERIFY(!QFile::exists(f.folder.file(QStringLiteral("2027.tav"))));
        QVERIFY(clickButton(d, "btnChiudi"));
    });
    QVERIFY(clickButton(calendar, "btnVistaMese"));
    // No message box appears, not even for the missing 2027 archive.
    QVERIFY(f.messages.shown.isEmpty());
}

// Double-clicking a day in the month grid opens that day's daily summary in place of the calendar.
void CoversWindowsTest::doubleClickShowsTheDay()
{
    Fixture f;
    StoredReservation lunch = stored("14", "Marzo", "2026", "Pranzo", "4", "Confermata");
    lunch.customer = QStringLiteral("Verdi Anna");
    storeReservation(f.archive, lunch);
    TfrmCalendarioServizi *calendar = f.calendar();
    child<QComboBox>(calendar, "txtMeseME")->setEditText(QStringLiteral("Marzo"));
    const auto expectation = onNextModal([](QWidget *d) {
        auto *table = child<QTableWidget>(d, "tblMese");
        // A cell outside the month chooses nothing.
        emit table->cellDoubleClicked(0, 0);
        QVERIFY(d->isVisible());
        // Row 2, column 5 is Saturday 14 March; double-clicking it closes the dialog.
        emit table->cellDoubleClicked(2, 5);
    });
    QVERIFY(clickButton(calendar, "btnVistaMese"));
    // The daily summary now exists and is shown, its title names the chosen date, and the calendar
    // is hidden.
    QWidget *day = brisvola::existingWindow(QStringLiteral("TfrmRiepGiornaliero"));
    QVERIFY(day && day->isVisible());
    QVERIFY(!calendar->isVisible());
    QCOMPARE(child<QLabel>(day, "titTipologia")->text(),
             QStringLiteral("Prenotazioni del giorno 14/03/2026."));
}

void CoversWindowsTest::monthPrintsOnOneLandscapePage()
{
    Fixture f;
    // ReportRecorder collects each print output with its preview flag, orientation and pages.
    ReportRecorder printed;
    storeReservation(f.archive, stored("14", "Marzo", "2026", "Pranzo", "9", "Confermata"));
    TfrmCalendarioServizi *calendar = f.calendar();
    child<QComboBox>(calendar, "txtMeseME")->setEditText(QStringLiteral("Marzo"));
    const auto expectation = onNextModal([](QWidget *d) {
        QVERIFY(clickButton(d, "btnStampa"));
        QVERIFY(clickButton(d, "btnChiudi"));
    });
    QVERIFY(clickButton(calendar, "btnVistaMese"));
    QCOMPARE(printed.outputs.size(), 1);
    const ReportRecorder::Output &out = printed.outputs[0];
    QVERIFY(!out.preview);
    QCOMPARE(out.orientation, QPageLayout::Landscape);
    QCOMPARE(out.pages.size(), 1);
    const QStringList lines = out.lines();
    QCOMPARE(lines.first(), QStringLiteral("Coperti di marzo 2026"));
    // No Coperti.ini is written in this test, so lunch shows only its count, with no limit after a
    // slash.
    QVERIFY(lines.contains(QStringLiteral("Pranzo 9")));
    QVERIFY(lines.contains(QStringLiteral("Totale Pranzo: 9 coperti in 1 prenotazioni")));
}

// Checks that the no-show warning matches telephones by their digits alone and counts across
// yearly archives.
void CoversWindowsTest::noShowWarning()
{
    Fixture f;
    // The first three telephones share the digits 3331234567 in different formats; the fourth
    // belongs to another customer.
    storeReservation(f.folder.file(QStringLiteral("2025.tav")),
                     stored("20", "Novembre", "2025", "Cena", "2", "Non presentato",
                            QStringLiteral("333/123.45.67")));
    storeReservation(f.archive, stored("12", "Gennaio", "2026", "Cena", "2", "Non presentato",
                                       QStringLiteral("3331234567")));
    storeReservation(f.archive, stored("02", "Febbraio", "2026", "Pranzo", "2", "Confermata",
                                       QStringLiteral("333 123 4567")));
    storeReservation(f.archive, stored("03", "Febbraio", "2026", "Pranzo", "2", "Non presentato",
                                       QStringLiteral("06 12345")));
    TfrmPrenotazioni *w = f.reservations();
    auto *warning = child<QLabel>(w, "lblAvvisoCliente");
    QCOMPARE(warning->text(), QString());

    // Leaving the telephone field.
    QCOMPARE(typeInto(w, "txtRecapito", "333 123 4567"), QStringLiteral("333 123 4567"));
    // Moving focus out of the telephone field runs the lookup. The November 2025 and January 2026
    // no-shows count; the confirmed February reservation does not.
    child(w, "txtCliente")->setFocus();
    QCOMPARE(warning->text(), texts::twoNoShows);
    // Fewer than six digits is no number to look for.
    child<QLineEdit>(w, "txtRecapito")->clear();
    QCOMPARE(typeInto(w, "txtRecapito", "12345"), QStringLiteral("12345"));
    child(w, "txtCliente")->setFocus();
    QCOMPARE(warning->text(), QString());

    // Showing a reservation: the confirmed one of the same customer, then one of another.
    QVERIFY(clickButton(w, "cmdPrimo"));
    QVERIFY(clickButton(w, "cmdAvanti"));
    QCOMPARE(text(w, "txtRecapito"), QStringLiteral("333 123 4567"));
    QCOMPARE(warning->text(), texts::twoNoShows);
    // Record 3 is a no-show under another number. The warning counts that record itself, in the
    // singular form.
    QVERIFY(clickButton(w, "cmdAvanti"));
    QCOMPARE(warning->text(),
             QStringLiteral("Attenzione: questo cliente non si è presentato una volta, il "
                            "03/02/2026."));
    // A new card clears the warning.
    QVERIFY(clickButton(w, "cmdNuovo"));
    QCOMPARE(warning->text(), QString());
    // Non presentato is one of the states.
    auto *state = child<QComboBox>(w, "txtStato");
    QCOMPARE(state->itemText(state->count() - 1), QStringLiteral("Non presentato"));
}

// Widgets need a full QApplication, so this file uses QTEST_MAIN.
QTEST_MAIN(CoversWindowsTest)
#include "tst_coverswindows.moc"
