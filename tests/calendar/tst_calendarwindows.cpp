/*
 * Drives the reservation calendar and its four summary windows through their controls, with
 * reservations written into the 2026 archive by storeReservation and the clock fixed at noon on 5
 * March 2026. Each test builds its own Fixture, which owns a temporary program folder, the clock
 * and a message recorder, registers the application's windows and destroys them in its destructor.
 * A test shows the calendar in place of the launcher, fills a row through set, presses that row's
 * button and reads the summary window found by class name: its rows, title, total and info line.
 * Expected totals are sums of the stored amounts, and the texts namespace holds the messages
 * compared word for word.
 */
#include "CalendarFixture.h"
#include "ReportRecorder.h"
#include "TestSupport.h"

#include "archive/RecordListPanel.h"

#include "calendar/CalendarioServizi.h"
#include "calendar/RiepPrenotazioni.h"
#include "core/Clock.h"
#include "core/Picture.h"
#include "core/WindowSet.h"
#include "reservations/ReservationRecord.h"
#include "shell/AppWindows.h"
#include "shell/Avvio.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

using brisvola::MessageKind;

// The texts the user reads, as documented.
namespace texts {
// Message for a year not given with four digits; rowChecksStayInTheCalendar provokes it with 202.
const QString yearWarning = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro "
                                           "cifre prima di premere il pulsante Visualizza.");
const QString missing31Feb =
    QStringLiteral("Attenzione: la data 31/02/2026 non esiste.\n\r\n\rPer poter procedere è "
                   "necessario indicare una data valida.");
const QString emptyList =
    QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");
// Position 2 is the second record stored in unreadableRecordIsReported, whose amount 1,2,3 cannot
// be read.
const QString unreadable =
    QStringLiteral("Attenzione: la prenotazione in posizione 2 dell'archivio non è leggibile "
                   "(data o importo non validi) e non è compresa nel riepilogo né nel totale.");
} // namespace texts

namespace {

// Finds a control by object name; a missing one ends the run with qFatal, so callers use the
// pointer without checking it.
template <class T> T *child(QWidget *w, const char *name)
{
    T *c = w->findChild<T *>(QString::fromLatin1(name));
    if (!c)
        qFatal("no control %s in %s", name, qPrintable(w->objectName()));
    return c;
}

// Members are built in declaration order, so the temporary folder exists before archive works out
// its path; the destructor's body removes the windows before the members themselves go away.
struct Fixture
{
    TempProgramFolder folder;
    FixedClock clock{QDateTime(QDate(2026, 3, 5), QTime(12, 0))};
    MessageRecorder messages;
    QWidget *launcher = nullptr;
    TfrmCalendarioServizi *calendar = nullptr;
    QString archive = reservations::reservationArchivePath(QStringLiteral("2026"));

    Fixture()
    {
        brisvola::registerAppWindows();
        // TfrmAvvio is registered after registerAppWindows as a bare QWidget, which these tests
        // use as the launcher; launcherTileOpensTheCalendar uses the real one.
        brisvola::registerWindow(QStringLiteral("TfrmAvvio"), [] { return new QWidget; });
        launcher = brisvola::window(QStringLiteral("TfrmAvvio"));
        calendar = brisvola::window<TfrmCalendarioServizi>(QStringLiteral("TfrmCalendarioServizi"));
    }
    ~Fixture() { brisvola::destroyWindows(); }
    // Shows the calendar instead of the launcher; false when it does not come on screen.
    [[nodiscard]] bool show()
    {
        // The tests call show again before each row because opening a summary hides the calendar.
        brisvola::showInstead(calendar, launcher);
        return QTest::qWaitForWindowExposed(calendar);
    }
    QString text(const char *name) const
    {
        // Combo boxes give their current text; any other name is read as a line edit, and child
        // stops the run if it is not one.
        if (auto *c = calendar->findChild<QComboBox *>(QString::fromLatin1(name)))
            return c->currentText();
        return child<QLineEdit>(calendar, name)->text();
    }
    void set(const char *name, const QString &value)
    {
        // A value missing from a combo makes findText return -1, which leaves the combo with no
        // current item and empty text.
        if (auto *c = calendar->findChild<QComboBox *>(QString::fromLatin1(name)))
            c->setCurrentIndex(c->findText(value));
        else
            child<QLineEdit>(calendar, name)->setText(value);
    }
    QWidget *summary(const char *className) const
    {
        // Callers check the result, since exitAndCloseReturnToTheLauncher treats a null window as
        // one not shown.
        return brisvola::existingWindow(QString::fromLatin1(className));
    }
    // Three reservations of 5 March (one cancelled) and others around them.
    void storeDay()
    {
        // Archive positions 1 to 4 in this order: Bianchi 5 March, Altro Giorno 6 March, Rossi
        // Anna 5 March cancelled, Rossi Mario 5 March; amounts 45,50, 99,00, 30,00 and 20,00.
        storeReservation(archive, {"05", "Marzo", "2026", "20:30", "Bianchi Luca", "0612345", "2",
                                   "Confermata", "45,50"});
        storeReservation(archive, {"06", "Marzo", "2026", "20:00", "Altro Giorno", "1", "2",
                                   "Confermata", "99,00"});
        storeReservation(archive, {"05", "Marzo", "2026", "13:00", "Rossi Anna", "333", "3",
                                   "Annullata", "30,00"});
        storeReservation(archive, {"05", "Marzo", "2026", "21:15", "Rossi Mario", "", "4",
                                   "Da confermare", "20,00"});
    }
};

// Texts of a summary's RecordList rows, top to bottom.
QStringList lines(QWidget *summary)
{
    QStringList out;
    auto *list = child<RecordList>(summary, "lstRecords");
    for (int i = 0; i < list->count(); ++i)
        out << list->text(i);
    return out;
}

} // namespace

class CalendarWindowsTest : public QObject
{
    Q_OBJECT

private slots:
    void showStartsFromToday();
    void todayRowShowsTodaysSummary();
    void rowChecksStayInTheCalendar();
    void listAndYearFieldsTakeOnlyTheirValues();
    void enterMovesAlongTheRow();
    void everyRowShowsItsSummary();
    void listFindCyclesAndWraps();
    void printedSummaryEndsWithTotal();
    void unreadableRecordIsReported();
    void helpOfTheMonthlySummary();
    void exitAndCloseReturnToTheLauncher();
    void launcherTileOpensTheCalendar();
};

// With the clock at 5 March 2026 the today row shows 05 and Marzo, every year field 2026, and the
// other rows' day and month fields start empty; lblMemory reads avvio before any button.
void CalendarWindowsTest::showStartsFromToday()
{
    Fixture f;
    QVERIFY(f.show());
    QCOMPARE(child<QLabel>(f.calendar, "lblMemory")->text(), QStringLiteral("avvio"));
    QCOMPARE(f.text("txtGiornoOG"), QStringLiteral("05"));
    QCOMPARE(f.text("txtMeseOG"), QStringLiteral("Marzo"));
    for (const char *year : {"txtAnnoOG", "txtAnnoGI", "txtAnnoME", "txtAnnoIN"})
        QCOMPARE(f.text(year), QStringLiteral("2026"));
    for (const char *empty : {"txtGiornoGI", "txtMeseGI", "txtMeseME", "txtGiornoIN01",
                              "txtMeseIN01", "txtGiornoIN02", "txtMeseIN02"})
        QCOMPARE(f.text(empty), QString());
}

void CalendarWindowsTest::todayRowShowsTodaysSummary()
{
    Fixture f;
    f.storeDay();
    QVERIFY(f.show());
    QVERIFY(clickButton(f.calendar, "btnOggi"));
    QCOMPARE(child<QLabel>(f.calendar, "lblMemory")->text(), QStringLiteral("oggi"));
    QCOMPARE(child<QLabel>(f.calendar, "lblFile")->text(), f.archive);
    // The today row opens the TfrmRiepAnnuale window and hides the calendar.
    QWidget *s = f.summary("TfrmRiepAnnuale");
    QVERIFY(s && s->isVisible());
    QVERIFY(!f.calendar->isVisible());
    QCOMPARE(s->windowTitle(), QStringLiteral(" Brisvola - Calendario prenotazioni del giorno"));
    const QStringList shown = lines(s);
    // Three of the four stored reservations fall on 5 March; they appear in archive order, not by
    // time (20:30, 13:00, 21:15), and the cancelled one is listed.
    QCOMPARE(shown.size(), 3);
    QVERIFY(shown[0].contains(QStringLiteral("Bianchi Luca")));
    QVERIFY(shown[1].contains(QStringLiteral("Annullata")));
    QVERIFY(shown[2].contains(QStringLiteral("Rossi Mario")));
    // The cancelled reservation counts in the total: 45,50 + 30,00 + 20,00 = 95,50.
    QCOMPARE(child<QLabel>(s, "lblTotale")->text(), QStringLiteral("€ 95,50"));
    QCOMPARE(child<QLabel>(s, "titTipologia")->text(),
             QStringLiteral("Prenotazioni del giorno 05/03/2026."));
    QCOMPARE(child<QLabel>(s, "panInfo")->text(),
             QStringLiteral("Il presente riepilogo contiene 3 prenotazioni."));
    QVERIFY(f.messages.shown.isEmpty());

    // Every showing reads the archive again.
    s->close();
    // Stored after the summary was closed; the same window s then shows four rows and 95,50 + 4,50
    // = 100,00.
    storeReservation(f.archive,
                     {"05", "Marzo", "2026", "22:00", "Ultimo", "", "2", "Confermata", "4,50"});
    QVERIFY(f.show());
    QVERIFY(clickButton(f.calendar, "btnOggi"));
    QCOMPARE(lines(s).size(), 4);
    QCOMPARE(child<QLabel>(s, "lblTotale")->text(), QStringLiteral("€ 100,00"));
}

void CalendarWindowsTest::rowChecksStayInTheCalendar()
{
    Fixture f;
    QVERIFY(f.show());
    // Three digits fail the year check; after the message the calendar stays on screen and
    // lblMemory stays at avvio.
    f.set("txtAnnoME", QStringLiteral("202"));
    f.set("txtMeseME", QStringLiteral("Marzo"));
    QVERIFY(clickButton(f.calendar, "btnMese"));
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.messages.shown[0].kind, MessageKind::Warning);
    QCOMPARE(f.messages.shown[0].text, texts::yearWarning);
    // QTRY_COMPARE waits for the focus, which returns to the year field after the message.
    QTRY_COMPARE(QApplication::focusWidget(),
                 static_cast<QWidget *>(child<QLineEdit>(f.calendar, "txtAnnoME")));
    QVERIFY(f.calendar->isVisible());
    QCOMPARE(child<QLabel>(f.calendar, "lblMemory")->text(), QStringLiteral("avvio"));

    f.messages.clear();
    f.set("txtGiornoIN01", QStringLiteral("31"));
    f.set("txtMeseIN01", QStringLiteral("02"));
    f.set("txtGiornoIN02", QStringLiteral("31"));
    f.set("txtMeseIN02", QStringLiteral("03"));
    QVERIFY(clickButton(f.calendar, "btnIntervallo"));
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.messages.shown[0].kind, MessageKind::Plain);
    QCOMPARE(f.messages.shown[0].text, texts::missing31Feb);
    // 31/02 does not exist; only the first 13 characters of the focused widget's name are
    // compared, the length of txtGiornoIN01.
    QTRY_COMPARE(QApplication::focusWidget()->objectName().left(13),
                 QStringLiteral("txtGiornoIN01"));
    QVERIFY(f.calendar->isVisible());
}

void CalendarWindowsTest::listAndYearFieldsTakeOnlyTheirValues()
{
    Fixture f;
    QVERIFY(f.show());
    auto *day = child<QComboBox>(f.calendar, "txtGiornoOG");
    day->setFocus();
    // Typing 1x leaves the day at 05; Backspace then empties it, and Delete empties the month.
    QTest::keyClicks(day, QStringLiteral("1x"));
    QCOMPARE(day->currentText(), QStringLiteral("05"));
    QTest::keyClick(day, Qt::Key_Backspace);
    QCOMPARE(day->currentText(), QString());
    auto *month = child<QComboBox>(f.calendar, "txtMeseOG");
    month->setFocus();
    QTest::keyClick(month, Qt::Key_Delete);
    QCOMPARE(month->currentText(), QString());

    auto *year = child<QLineEdit>(f.calendar, "txtAnnoGI");
    year->setFocus();
    year->clear();
    // Letters are dropped and the field takes four digits: of 2, 0, 2, 7, 1 only the first four
    // stay, giving 2027.
    QTest::keyClicks(year, QStringLiteral("2a0b271"));
    QCOMPARE(year->text(), QStringLiteral("2027"));
}

void CalendarWindowsTest::enterMovesAlongTheRow()
{
    Fixture f;
    QVERIFY(f.show());
    // Return moves focus through the interval row in this order, ending on its button.
    const QStringList order = {"txtGiornoIN01", "txtMeseIN01", "txtGiornoIN02",
                               "txtMeseIN02",   "txtAnnoIN",   "btnIntervallo"};
    QWidget *first = f.calendar->findChild<QWidget *>(order[0]);
    first->setFocus();
    QTRY_VERIFY(first->hasFocus());
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QWidget *expected = f.calendar->findChild<QWidget *>(order[i]);
        // Focus may sit on a child of the expected control, so the control being its ancestor also
        // counts.
        QTRY_VERIFY2(expected->hasFocus() || expected->isAncestorOf(QApplication::focusWidget()),
                     qPrintable(order[i]));
    }
}

void CalendarWindowsTest::everyRowShowsItsSummary()
{
    Fixture f;
    f.storeDay();
    storeReservation(f.archive,
                     {"01", "Marzo", "2026", "20:00", "Primo", "", "2", "Confermata", "1,00"});
    storeReservation(f.archive,
                     {"31", "Marzo", "2026", "20:00", "Ultimo", "", "2", "Confermata", "2,00"});
    storeReservation(f.archive,
                     {"01", "Aprile", "2026", "20:00", "Aprile", "", "2", "Confermata", "3,00"});
    // One calendar row per case: the fields it fills, the summary window class it opens, and the
    // caption, title, row count and total expected.
    struct Case
    {
        const char *button;
        QList<std::pair<const char *, QString>> fields;
        const char *window;
        QString caption;
        QString title;
        int lines;
        QString total;
    };
    // Traces: 6 March holds only Altro Giorno, 99,00. March holds six reservations, 45,50 + 99,00
    // + 30,00 + 20,00 + 1,00 + 2,00 = 197,50, with the April one left out, and the interval 01/03
    // to 31/03 gives the same. A 31 Febbraio day row gives an empty summary whose title has no
    // date and shows no message, unlike the interval row in rowChecksStayInTheCalendar.
    const QList<Case> cases = {
        {"btnGiorno",
         {{"txtGiornoGI", "06"}, {"txtMeseGI", "Marzo"}},
         "TfrmRiepGiornaliero",
         " Brisvola - Calendario prenotazioni del giorno",
         "Prenotazioni del giorno 06/03/2026.",
         1,
         "€ 99,00"},
        {"btnGiorno",
         {{"txtGiornoGI", "31"}, {"txtMeseGI", "Febbraio"}},
         "TfrmRiepGiornaliero",
         " Brisvola - Calendario prenotazioni del giorno",
         "Prenotazioni del giorno.",
         0,
         "€ 0,00"},
        {"btnMese",
         {{"txtMeseME", "Marzo"}},
         "TfrmRiepMensile",
         " Brisvola - Calendario prenotazioni del mese",
         "Prenotazioni del mese di marzo.",
         6,
         "€ 197,50"},
        {"btnIntervallo",
         {{"txtGiornoIN01", "01"},
          {"txtMeseIN01", "03"},
          {"txtGiornoIN02", "31"},
          {"txtMeseIN02", "03"}},
         "TfrmRiepIntervallo",
         " Brisvola - Calendario prenotazioni per intervallo di tempo",
         "Prenotazioni dal 01/03/2026 al 31/03/2026.",
         6,
         "€ 197,50"},
        // A year without an archive: the file is made, the summary is empty.
        {"btnMese",
         {{"txtMeseME", "Marzo"}, {"txtAnnoME", "2031"}},
         "TfrmRiepMensile",
         " Brisvola - Calendario prenotazioni del mese",
         "Prenotazioni del mese.",
         0,
         "€ 0,00"},
    };
    for (const Case &c : cases) {
        // The calendar is shown again for each case because the previous summary replaced it.
        QVERIFY(f.show());
        for (const auto &[name, value] : c.fields)
            f.set(name, value);
        QVERIFY(clickButton(f.calendar, c.button));
        QWidget *s = f.summary(c.window);
        QVERIFY2(s && s->isVisible(), c.window);
        QCOMPARE(s->windowTitle(), c.caption);
        QCOMPARE(child<QLabel>(s, "titTipologia")->text(), c.title);
        QCOMPARE(lines(s).size(), c.lines);
        QCOMPARE(child<QLabel>(s, "lblTotale")->text(), c.total);
        QCOMPARE(child<QLabel>(s, "panInfo")->text(),
                 QStringLiteral("Il presente riepilogo contiene %1 prenotazioni.").arg(c.lines));
        s->close();
        // Closing a summary brings back the launcher, not the calendar.
        QVERIFY(f.launcher->isVisible());
    }
    // Asking for 2031 made that year's archive file.
    QVERIFY(QFile::exists(reservations::reservationArchivePath(QStringLiteral("2031"))));
    QVERIFY(f.messages.shown.isEmpty());
}

void CalendarWindowsTest::listFindCyclesAndWraps()
{
    Fixture f;
    f.storeDay();
    QVERIFY(f.show());
    QVERIFY(clickButton(f.calendar, "btnOggi"));
    QWidget *s = f.summary("TfrmRiepAnnuale");
    auto *list = child<RecordList>(s, "lstRecords");
    auto *find = child<QLineEdit>(s, "txtTrova");
    // The search ignores case: ROSSI finds row 1, then row 2, then wraps back to row 1; luca finds
    // row 0; a text with no match leaves row 0 current and shows no message.
    find->setText(QStringLiteral("ROSSI"));
    QVERIFY(clickButton(s, "btnTrova"));
    QCOMPARE(list->currentRow(), 1);
    QVERIFY(clickButton(s, "btnTrova"));
    QCOMPARE(list->currentRow(), 2);
    QVERIFY(clickButton(s, "btnTrova"));
    QCOMPARE(list->currentRow(), 1);
    find->setText(QStringLiteral("luca"));
    QVERIFY(clickButton(s, "btnTrova"));
    QCOMPARE(list->currentRow(), 0);
    find->setText(QStringLiteral("nessuno"));
    QVERIFY(clickButton(s, "btnTrova"));
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(f.messages.shown.isEmpty());
    s->close();

    // An empty summary: the find says so.
    QVERIFY(f.show());
    // 20 March has no reservations, so the day summary is empty and the search shows emptyList as
    // Information.
    f.set("txtGiornoGI", QStringLiteral("20"));
    f.set("txtMeseGI", QStringLiteral("Marzo"));
    QVERIFY(clickButton(f.calendar, "btnGiorno"));
    QWidget *day = f.summary("TfrmRiepGiornaliero");
    child<QLineEdit>(day, "txtTrova")->setText(QStringLiteral("rossi"));
    QVERIFY(clickButton(day, "btnTrova"));
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.messages.shown[0].kind, MessageKind::Information);
    QCOMPARE(f.messages.shown[0].text, texts::emptyList);
}

void CalendarWindowsTest::printedSummaryEndsWithTotal()
{
    Fixture f;
    f.storeDay();
    // The recorder exists before btnStampa is pressed, and the test expects it to hold one
    // landscape output that is not a preview.
    ReportRecorder recorder;
    QVERIFY(f.show());
    QVERIFY(clickButton(f.calendar, "btnOggi"));
    QWidget *s = f.summary("TfrmRiepAnnuale");
    QVERIFY(clickButton(s, "btnStampa"));
    QCOMPARE(recorder.outputs.size(), 1);
    const ReportRecorder::Output &out = recorder.outputs[0];
    QVERIFY(!out.preview);
    QCOMPARE(out.orientation, QPageLayout::Landscape);
    const QStringList printed = out.lines();
    QVERIFY(printed.contains(
        QStringLiteral("Tipologia riepilogo: Prenotazioni del giorno 05/03/2026.")));
    // The hyphen line closes the rows: at least three lines come before it, the three just above
    // match the shown rows once trimmed, and the TOTALE line with 95,50 follows it.
    const qsizetype hyphens = printed.indexOf(QStringLiteral("--------------------------"));
    QVERIFY(hyphens >= 3);
    QCOMPARE(printed.value(hyphens + 1), QStringLiteral("TOTALE:       € 95,50"));
    const QStringList shown = lines(s);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(printed.value(hyphens - 3 + i).trimmed(), shown[i].trimmed());
}

void CalendarWindowsTest::unreadableRecordIsReported()
{
    Fixture f;
    // The second record's amount 1,2,3 cannot be read; it is left out of rows and total, so 10,00
    // + 5,25 = 15,25, and one Warning names position 2.
    storeReservation(f.archive,
                     {"05", "Marzo", "2026", "20:00", "Uno", "", "2", "Confermata", "10,00"});
    storeReservation(f.archive,
                     {"05", "Marzo", "2026", "20:00", "Rotto", "", "2", "Confermata", "1,2,3"});
    storeReservation(f.archive,
                     {"05", "Marzo", "2026", "20:00", "Tre", "", "2", "Confermata", "5,25"});
    QVERIFY(f.show());
    QVERIFY(clickButton(f.calendar, "btnOggi"));
    QWidget *s = f.summary("TfrmRiepAnnuale");
    QCOMPARE(lines(s).size(), 2);
    QCOMPARE(child<QLabel>(s, "lblTotale")->text(), QStringLiteral("€ 15,25"));
    QCOMPARE(child<QLabel>(s, "panInfo")->text(),
             QStringLiteral("Il presente riepilogo contiene 2 prenotazioni."));
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.messages.shown[0].kind, MessageKind::Warning);
    QCOMPARE(f.messages.shown[0].text, texts::unreadable);
}

void CalendarWindowsTest::helpOfTheMonthlySummary()
{
    Fixture f;
    // Opens the help of window w with its imgGuida button and returns the text of the help dialog,
    // which the handler accepts to close it.
    const auto helpText = [](QWidget *w) {
        QString text;
        const auto expected = onNextModal([&text](QWidget *d) {
            text = child<QPlainTextEdit>(d, "txtGuida")->toPlainText();
            static_cast<QDialog *>(d)->accept();
        });
        QTest::mouseClick(child<QToolButton>(w, "imgGuida"), Qt::LeftButton);
        return text;
    };
    const QString general = helpText(f.calendar);
    QVERIFY(general.contains(QStringLiteral("hanno prenotato la colazione, il pranzo o la cena "
                                            "oggi")));
    QVERIFY(f.show());
    f.set("txtMeseME", QStringLiteral("Marzo"));
    QVERIFY(clickButton(f.calendar, "btnMese"));
    QWidget *month = f.summary("TfrmRiepMensile");
    const QString monthly = helpText(month);
    QVERIFY(monthly.contains(QStringLiteral("hanno prenotato il pranzo o la cena oggi")));
    QVERIFY(!monthly.contains(QStringLiteral("colazione, il pranzo")));
    // The monthly help is the general one without la colazione, so the lengths differ by exactly
    // that phrase.
    QCOMPARE(monthly.size(), general.size() - QStringLiteral("la colazione, ").size());
}

void CalendarWindowsTest::exitAndCloseReturnToTheLauncher()
{
    Fixture f;
    QVERIFY(f.show());
    // imgEsci hides the calendar and shows the launcher; no summary is visible, whether or not it
    // was ever made.
    QTest::mouseClick(child<QToolButton>(f.calendar, "imgEsci"), Qt::LeftButton);
    QVERIFY(!f.calendar->isVisible());
    QVERIFY(f.launcher->isVisible());
    for (const char *w :
         {"TfrmRiepAnnuale", "TfrmRiepGiornaliero", "TfrmRiepMensile", "TfrmRiepIntervallo"})
        QVERIFY(!f.summary(w) || !f.summary(w)->isVisible());

    f.storeDay();
    QVERIFY(f.show());
    QVERIFY(clickButton(f.calendar, "btnOggi"));
    QWidget *s = f.summary("TfrmRiepAnnuale");
    // btnEsci on a summary also returns to the launcher, leaving the calendar hidden.
    QVERIFY(clickButton(s, "btnEsci"));
    QVERIFY(!s->isVisible());
    QVERIFY(!f.calendar->isVisible());
    QVERIFY(f.launcher->isVisible());
    // The closed summary keeps no rows.
    QCOMPARE(lines(s).size(), 0);
}

void CalendarWindowsTest::launcherTileOpensTheCalendar()
{
    // Uses the real launcher from registerAppWindows and no Fixture, so it makes its own folder
    // and destroys the windows itself.
    TempProgramFolder folder;
    brisvola::registerAppWindows();
    auto *launcher = brisvola::window<TfrmAvvio>(QStringLiteral("TfrmAvvio"));
    launcher->show();
    // Tile btnApp08 is enabled, and a click replaces the launcher with the calendar.
    auto *tile = child<brisvola::Picture>(launcher, "btnApp08");
    QVERIFY(tile->isEnabled());
    QTest::mouseClick(tile, Qt::LeftButton);
    QWidget *calendar = brisvola::window(QStringLiteral("TfrmCalendarioServizi"));
    QVERIFY(calendar->isVisible());
    QVERIFY(!launcher->isVisible());
    brisvola::destroyWindows();
}

// QTEST_MAIN builds the application object and runs each private slot in declaration order.
QTEST_MAIN(CalendarWindowsTest)
#include "tst_calendarwindows.moc"
