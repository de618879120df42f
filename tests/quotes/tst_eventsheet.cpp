/*
 * Tests the event sheet that goes with a quote: the rules for start times and allergen warnings,
 * the per-year event file that stores details by quote position, the "Dettagli evento" dialog
 * opened from the quote window, the allergen warning label, and the printed sheet. Each window
 * test builds a Fixture, which sets up a temporary program folder, files sample recipes with
 * allergen declarations and quote records, and opens the quote window on one year. The tests then
 * click named controls and answer modal dialogs through onNextModal. Stored details are checked by
 * reading the event file back. PDF contents are checked through the external pdftotext and pdfinfo
 * tools, and the sheet test is skipped when pdftotext is not installed.
 */
#include "AllergenSupport.h"
#include "TestSupport.h"

#include "archive/ArchiveWindow.h"
#include "archive/RecordFile.h"
#include "core/WindowSet.h"
#include "documents/Report.h"
#include "documents/ReportOutput.h"
#include "quotes/DettagliEvento.h"
#include "quotes/EventDetails.h"
#include "quotes/EventSheet.h"
#include "quotes/Preventivi.h"
#include "quotes/QuoteCommands.h"
#include "quotes/QuoteRecord.h"
#include "quotes/SchedaEvento.h"
#include "recipes/AllergenFile.h"
#include "recipes/RecipeRecord.h"
#include "shell/AppWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSpinBox>
#include <QStandardPaths>
#include <QtTest>

using allergens::Declaration;
using allergens::State;
using quotes::EventDetails;

namespace texts {
// Each text is compared verbatim with what MessageRecorder captured, so a change of wording in the
// program must be made here as well.
const QString startTime =
    QStringLiteral("Attenzione: l'ora di inizio deve essere nella forma hh:mm, per esempio 19:30.");
const QString inserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString updated =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString pdfFailure = QStringLiteral(
    "Attenzione: il sistema non permette di creare il file PDF.\n\r\n\rAccertarsi che il file "
    "SchedaEvento.pdf non sia già aperto e di possedere i privilegi di scrittura nella cartella di "
    "installazione del programma.");
} // namespace texts

namespace {

// Aborts the whole run with qFatal when no descendant of that type and name exists, so a renamed
// control fails at once instead of leaving a null pointer to dereference.
template <class T = QWidget> T *child(QWidget *w, const QString &name)
{
    T *c = w->findChild<T *>(name);
    if (!c)
        qFatal("no control %s", qPrintable(name));
    return c;
}

// QAbstractButton::click emits the same signals as a user click, synchronously, so any modal
// dialog it opens runs before this returns.
void click(QWidget *w, const QString &name)
{
    child<QAbstractButton>(w, name)->click();
}

// The index is padded to two digits: spin(7) gives "spnOspiti07" and spin(10) gives "spnOspiti10",
// matching the record field names such as "Ospiti07".
QString spin(int n)
{
    return QStringLiteral("spnOspiti%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The recipes the dishes come from: lasagne with milk, a tiramisù with traces of nuts, two
// risottos of one name (gluten in one, celery traces in the other), a not-declared roast, and a
// dish whose name is longer than a quote line holds.
const QString longName = QStringLiteral(
    "Filetto di manzo in crosta di pane con salsa al vino rosso e verdure di stagione");

void storeRecipes()
{
    // Each recipe is appended to the recipe archive, and the position returned by append becomes
    // the key under which its allergen declaration is written.
    const auto recipe = [](const QString &name, const Declaration &d) {
        Record r(recipes::recipeLayout());
        r.setText("Nome", name);
        const qint64 p = RecordFile(recipes::archivePath(), recipes::recipeLayout()).append(r);
        recipes::writeAllergens(p, d);
    };
    recipe(QStringLiteral("Lasagne alla bolognese"), declared({1, 3, 7}));
    // declared takes the contained allergen numbers first and the trace numbers second; here 3 and
    // 7 are contained and 8 is traces only.
    recipe(QStringLiteral("Tiramisù"), declared({3, 7}, {8}));
    recipe(QStringLiteral("Risotto ai funghi"), declared({1}));
    // This name differs from the previous recipe only in case; sheetText expects the quote line
    // "RISOTTO AI FUNGHI" to show both declarations merged, gluten plus celery traces.
    recipe(QStringLiteral("risotto ai funghi"), declared({}, {9}));
    // A default Declaration means nothing was declared, which the sheet prints as "allergeni non
    // indicati", unlike Declaration::none(), which prints as "nessun allergene".
    recipe(QStringLiteral("Arrosto di vitello"), Declaration());
    recipe(longName, declared({1, 10}));
}

Record quote(const QString &number)
{
    Record r(quotes::quoteLayout());
    const std::pair<const char *, QString> values[] = {
        {"NumFatt", number},
        {"Data", QStringLiteral("05/03/2026")},
        {"Cliente", QStringLiteral("Rossi Mario")},
        {"Riferimenti", QStringLiteral("Matrimonio Rossi - Bianchi")},
        {"TipoEvento", QStringLiteral("Matrimonio")},
        {"DataEvento", QStringLiteral("20/06/2026")},
        {"Acconto", QStringLiteral("500,00")},
        {"TotalePersone", QStringLiteral("80")},
        {"Saldo", QStringLiteral("2.500,00")},
        {"TotaleTavoli", QStringLiteral("10")},
        {"Quant01", QStringLiteral("80")},
        {"Codice01", QStringLiteral("Primo piatto")},
        {"Desc01", QStringLiteral("Lasagne alla bolognese")},
        {"Prezzo01", QStringLiteral("12,50")},
        {"Quant02", QStringLiteral("80")},
        {"Codice02", QStringLiteral("Secondo")},
        {"Desc02", longName.left(55)},
        {"Quant04", QStringLiteral("80")},
        {"Codice04", QStringLiteral("Dolce")},
        {"Desc04", QStringLiteral("Tiramisù")},
        {"Prezzo04", QStringLiteral("6,00")},
        {"Quant05", QStringLiteral("40")},
        {"Desc05", QStringLiteral("RISOTTO AI FUNGHI")},
        {"Quant06", QStringLiteral("1")},
        {"Desc06", QStringLiteral("Torta nuziale del pasticcere")},
        {"Desc07", QStringLiteral("Arrosto di vitello")},
        {"PercIva", QStringLiteral("10")},
    };
    // Fields are set by name from the table, so a name missing from quoteLayout fails inside
    // Record::setText rather than here.
    for (const auto &[field, value] : values)
        r.setText(field, value);
    return r;
}

// guests is zero-based by allergen number, so guests[7 - 1] is the count for allergen 7 and
// guests[8 - 1] the count for allergen 8. The rules test expects these as "Latte (7): 2 ospiti"
// and "Frutta a guscio (8): 1 ospite".
EventDetails wedding()
{
    EventDetails d;
    d.startTime = QStringLiteral("19:30");
    d.place = QStringLiteral("Sala degli specchi");
    d.setup = QStringLiteral("Tavoli rotondi da 8\nTavolo imperiale per gli sposi");
    d.kitchenNotes = QStringLiteral("Torta alle 23:00");
    d.roomNotes = QStringLiteral("Segnaposto a cura degli sposi");
    d.otherDiets = QStringLiteral("3 vegetariani, 1 vegano");
    d.guests[7 - 1] = 2;
    d.guests[8 - 1] = 1;
    return d;
}

QString run(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    // After a 30-second timeout this returns a marker instead of output. No expectation contains
    // the marker, so the checks fail and print it.
    if (!p.waitForFinished(30000))
        return QStringLiteral("<%1 did not finish>").arg(program);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The quote window on the year's archive, with the quotes given filed.
struct Fixture
{
    // Declared first, so it is destroyed last: after the destructor body has destroyed the windows
    // and after the other members.
    TempProgramFolder folder;
    // Pins the clock to 5 March 2026, so the current year is 2026. duplicateFromAnEarlierYear
    // relies on this when a duplicate leaves 2024 for the 2026 archive.
    FixedClock clock{QDateTime(QDate(2026, 3, 5), QTime(10, 0))};
    MessageRecorder messages;
    // Obtained from the brisvola window registry rather than created by the fixture; ~Fixture
    // calls destroyWindows to tear it down.
    TfrmPreventivi *window = nullptr;

    // Recipes and quotes are filed before the window opens the year, so it reads them on opening.
    // Quotes are numbered 1, 2, … in position order, and the first one is at position 1.
    explicit Fixture(const QString &year = QStringLiteral("2026"), int quotes = 1)
    {
        brisvola::registerAppWindows();
        // A plain QWidget stands in under the "TfrmAvvio" name, so anything that asks the registry
        // for that window gets an empty widget.
        brisvola::registerWindow(QStringLiteral("TfrmAvvio"), [] { return new QWidget; });
        storeRecipes();
        RecordFile file(quotes::quoteArchivePath(year), quotes::quoteLayout());
        for (int i = 1; i <= quotes; ++i)
            file.append(quote(QString::number(i)));
        window = brisvola::window<TfrmPreventivi>(QStringLiteral("TfrmPreventivi"));
        window->openYear(year);
        window->show();
        // Activating the window only after it is exposed gives it focus. startTimeChecked relies
        // on this when it compares QApplication::focusWidget.
        if (!QTest::qWaitForWindowExposed(window))
            qFatal("the quote window did not show");
        QApplication::setActiveWindow(window);
    }
    ~Fixture() { brisvola::destroyWindows(); }
    QString warning() const { return child<QLabel>(window, "lblAvvisoAllergeni")->text(); }
    QString position() const { return child<QLabel>(window, "lblPosizione")->text(); }
};

// Opens "Dettagli evento", lets the action fill the dialog, and applies.
void inDetails(QWidget *window, const std::function<void(QWidget *)> &fill,
               const char *button = "btnApplica")
{
    // The handler must be registered before the click, because the dialog runs modally inside that
    // click. The returned expectation stays in scope until the click has returned.
    const auto expectation = onNextModal([&](QWidget *dialog) {
        QCOMPARE(dialog->objectName(), QStringLiteral("TfrmDettagliEvento"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral(" Dettagli per la scheda evento"));
        fill(dialog);
        // The default "btnApplica" applies the dialog; passing "btnAnnulla" closes it without
        // applying.
        click(dialog, QLatin1String(button));
    });
    click(window, QStringLiteral("cmdDettagliEvento"));
}

} // namespace

class TestEventSheet : public QObject
{
    Q_OBJECT
private slots:
    void rules();
    void storedPerYear();
    void detailsThroughTheWindow();
    void startTimeChecked();
    void duplicateFromAnEarlierYear();
    void warningLabel();
    void sheetText();
    void pagesNumberedWhenLong();
    void pdfThatCannotBeWrittenKeepsTheOld();
};

void TestEventSheet::rules()
{
    // Accepted: empty text, single-digit hours and surrounding blanks. Rejected: hour 24, minute
    // 60, a dot separator, a missing separator, a one-digit minute, a sign, and any text.
    for (const char *good : {"", "19:30", "00:00", "23:59", "9:05", " 12:00 "})
        QVERIFY2(quotes::validStartTime(QString::fromLatin1(good)), good);
    for (const char *bad : {"24:00", "19.30", "1930", "19:60", "ore 8", "19:3", "-1:00"})
        QVERIFY2(!quotes::validStartTime(QString::fromLatin1(bad)), bad);
    // Only the hour gets a leading zero: "9:05" becomes "09:05".
    QCOMPARE(quotes::normaliseStartTime(QStringLiteral("9:05")), QStringLiteral("09:05"));

    const EventDetails guests = wedding();
    // With 2 milk-allergic guests and 1 nut-allergic guest, a dish with gluten and milk plus nut
    // traces gives one line per matching allergen. Contained allergens read "contiene" and traces
    // read "può contenere tracce di". The count word changes: "2 ospiti" but "1 ospite".
    QCOMPARE(
        quotes::dishWarning(declared({1, 7}, {8}), guests).lines,
        (QStringList{QStringLiteral("contiene Latte (7): 2 ospiti"),
                     QStringLiteral("può contenere tracce di Frutta a guscio (8): 1 ospite")}));
    // Gluten and eggs match no guest's allergen; an undeclared dish and an event with no guest
    // counts give no warning either.
    QVERIFY(!quotes::dishWarning(declared({1, 3}), guests).any());
    QVERIFY(!quotes::dishWarning(Declaration(), guests).any());
    QVERIFY(!quotes::dishWarning(declared({7}), EventDetails()).any());

    // Zero dishes gives an empty text, which leaves the window's label blank. The verb and noun
    // follow the count: 1 gives "piatto contiene", 3 gives "piatti contengono".
    QCOMPARE(quotes::allergyWarning(0), QString());
    QCOMPARE(quotes::allergyWarning(1),
             QStringLiteral("Attenzione: 1 piatto contiene allergeni segnalati dagli ospiti."));
    QCOMPARE(quotes::allergyWarning(3),
             QStringLiteral("Attenzione: 3 piatti contengono allergeni segnalati dagli ospiti."));

    // Allergens come out in ascending number whatever order they were given in ({7, 3} prints Uova
    // (3) before Latte (7)). Traces follow after " - tracce: ", or stand alone when nothing is
    // contained.
    QCOMPARE(quotes::dishAllergenText(declared({7, 3}, {8}), true),
             QStringLiteral("Uova (3), Latte (7) - tracce: Frutta a guscio (8)"));
    QCOMPARE(quotes::dishAllergenText(declared({}, {8}), true),
             QStringLiteral("tracce: Frutta a guscio (8)"));
    QCOMPARE(quotes::dishAllergenText(Declaration::none(), true),
             QStringLiteral("nessun allergene"));
    QCOMPARE(quotes::dishAllergenText(Declaration(), true),
             QStringLiteral("allergeni non indicati"));
    // The second argument false marks a dish found in no recipe, which gets its own text whatever
    // the declaration.
    QCOMPARE(quotes::dishAllergenText(Declaration(), false),
             QStringLiteral("non in archivio ricette: allergeni da verificare"));

    // The entry keeps what it is given; counts it cannot read are 0.
    QCOMPARE(quotes::decodeEvent(quotes::encodeEvent(guests)), guests);
    // Puts non-digit bytes over the three bytes of Ospiti07 and an out-of-range time over the
    // start time. decodeEvent must zero that guest count and clear the time while keeping the
    // other fields.
    QByteArray damaged = quotes::encodeEvent(guests);
    const RecordLayout &layout = quotes::eventLayout();
    damaged.replace(layout.offset(layout.field("Ospiti07")), 3, QByteArray("x9\0", 3));
    damaged.replace(layout.offset(layout.field("OraInizio")), 5, "99:99");
    const EventDetails read = quotes::decodeEvent(damaged);
    QCOMPARE(read.guests[6], 0);
    QCOMPARE(read.startTime, QString());
    QCOMPARE(read.place, guests.place);
    // An entry cut to its first 100 bytes decodes to entirely empty details, not to a partly read
    // entry.
    QCOMPARE(quotes::decodeEvent(damaged.left(100)), EventDetails());
}

void TestEventSheet::storedPerYear()
{
    TempProgramFolder folder;
    // Writing empty details for a year with no file creates no file.
    quotes::writeEventDetails(QStringLiteral("2026"), 2, EventDetails());
    QVERIFY(!QFileInfo::exists(quotes::eventFilePath(QStringLiteral("2026"))));
    quotes::writeEventDetails(QStringLiteral("2026"), 2, wedding());
    QCOMPARE(quotes::eventFilePath(QStringLiteral("2026")),
             folder.file(QStringLiteral("2026.evt")));
    QCOMPARE(quotes::readEventDetails(QStringLiteral("2026"), 2), wedding());
    // Positions 1 and 3 have no entry and read as empty details, even though the entry at 2
    // exists. A year with no file reads as empty too, and reading does not create the file.
    QCOMPARE(quotes::readEventDetails(QStringLiteral("2026"), 1), EventDetails());
    QCOMPARE(quotes::readEventDetails(QStringLiteral("2026"), 3), EventDetails());
    QCOMPARE(quotes::readEventDetails(QStringLiteral("2025"), 2), EventDetails());
    QVERIFY(!QFileInfo::exists(quotes::eventFilePath(QStringLiteral("2025"))));
}

void TestEventSheet::detailsThroughTheWindow()
{
    Fixture f;
    // With one filed quote, moving to the last record lands on position 1.
    click(f.window, QStringLiteral("cmdUltimo"));
    QCOMPARE(f.position(), QStringLiteral("1"));
    inDetails(f.window, [](QWidget *d) {
        QCOMPARE(child<QLineEdit>(d, "txtOraInizio")->text(), QString());
        // Each guest-count spin box accepts up to 999.
        QCOMPARE(child<QSpinBox>(d, spin(7))->maximum(), 999);
        child<QLineEdit>(d, "txtOraInizio")->setText(QStringLiteral("19:30"));
        child<QLineEdit>(d, "txtLuogo")->setText(QStringLiteral("Sala degli specchi"));
        child<QPlainTextEdit>(d, "txtAllestimento")
            ->setPlainText(QStringLiteral("Tavoli rotondi da 8\nTavolo imperiale per gli sposi"));
        child<QPlainTextEdit>(d, "txtNoteCucina")->setPlainText(QStringLiteral("Torta alle 23:00"));
        child<QPlainTextEdit>(d, "txtNoteSala")
            ->setPlainText(QStringLiteral("Segnaposto a cura degli sposi"));
        child<QLineEdit>(d, "txtAltreDiete")->setText(QStringLiteral("3 vegetariani, 1 vegano"));
        child<QSpinBox>(d, spin(7))->setValue(2);
        child<QSpinBox>(d, spin(8))->setValue(1);
    });
    // After Applica the window holds the details in memory; the event file changes only on Salva.
    QCOMPARE(f.window->eventDetails(), wedding());
    // Applied, not yet saved: nothing stored.
    QCOMPARE(quotes::readEventDetails(QStringLiteral("2026"), 1), EventDetails());
    f.messages.clear();
    click(f.window, QStringLiteral("cmdSalva"));
    // Saving an existing record reports the "updated" text, not the "inserted" one.
    QCOMPARE(f.messages.texts(), QStringList{texts::updated});
    QCOMPARE(quotes::readEventDetails(QStringLiteral("2026"), 1), wedding());

    // Annulla changes nothing; New clears; reading shows them again, in the dialog too.
    inDetails(
        f.window, [](QWidget *d) { child<QLineEdit>(d, "txtLuogo")->setText(QStringLiteral("X")); },
        "btnAnnulla");
    QCOMPARE(f.window->eventDetails(), wedding());
    click(f.window, QStringLiteral("cmdNuovo"));
    QCOMPARE(f.window->eventDetails(), EventDetails());
    click(f.window, QStringLiteral("cmdUltimo"));
    QCOMPARE(f.window->eventDetails(), wedding());
    inDetails(f.window, [](QWidget *d) {
        QCOMPARE(child<QLineEdit>(d, "txtLuogo")->text(), QStringLiteral("Sala degli specchi"));
        QCOMPARE(child<QSpinBox>(d, spin(7))->value(), 2);
        QCOMPARE(child<QPlainTextEdit>(d, "txtAllestimento")->toPlainText(),
                 QStringLiteral("Tavoli rotondi da 8\nTavolo imperiale per gli sposi"));
    });

    // Applied and left without Salva: dropped.
    inDetails(f.window, [](QWidget *d) {
        child<QLineEdit>(d, "txtLuogo")->setText(QStringLiteral("Gazebo"));
    });
    // Moving to a record reloads it, which discards applied but unsaved details; the place returns
    // to the saved value.
    click(f.window, QStringLiteral("cmdPrimo"));
    QCOMPARE(f.window->eventDetails().place, QStringLiteral("Sala degli specchi"));

    // Duplicate in the same year takes them along to the copy's own position.
    f.messages.clear();
    // Duplicating keeps the details in the window. After Salva they are stored at the copy's new
    // position, 2.
    click(f.window, QStringLiteral("cmdDuplica"));
    QCOMPARE(f.window->eventDetails(), wedding());
    click(f.window, QStringLiteral("cmdSalva"));
    QCOMPARE(f.position(), QStringLiteral("2"));
    QCOMPARE(quotes::readEventDetails(QStringLiteral("2026"), 2), wedding());
    // The quote records keep their layout: the archive holds two records, nothing more.
    QCOMPARE(QFileInfo(quotes::quoteArchivePath(QStringLiteral("2026"))).size(),
             qint64(2 * quotes::quoteLayout().recordSize()));
}

void TestEventSheet::startTimeChecked()
{
    Fixture f;
    click(f.window, QStringLiteral("cmdUltimo"));
    // Clicking Applica with "19.30" must keep the dialog open, show the start-time warning and put
    // focus back on the time field. The dialog is then applied with "9:30".
    const auto expectation = onNextModal([&f](QWidget *d) {
        auto *time = child<QLineEdit>(d, "txtOraInizio");
        time->setText(QStringLiteral("19.30"));
        click(d, QStringLiteral("btnApplica"));
        QCOMPARE(f.messages.texts(), QStringList{texts::startTime});
        QVERIFY(d->isVisible());
        QCOMPARE(QApplication::focusWidget(), time);
        time->setText(QStringLiteral("9:30"));
        click(d, QStringLiteral("btnApplica"));
    });
    f.messages.clear();
    click(f.window, QStringLiteral("cmdDettagliEvento"));
    // The time is stored normalised, "9:30" becoming "09:30".
    QCOMPARE(f.window->eventDetails().startTime, QStringLiteral("09:30"));
}

void TestEventSheet::duplicateFromAnEarlierYear()
{
    // The fixture files quote 1 in the 2024 archive while the clock says 2026.
    Fixture f(QStringLiteral("2024"));
    quotes::writeEventDetails(QStringLiteral("2024"), 1, wedding());
    click(f.window, QStringLiteral("cmdUltimo"));
    QCOMPARE(f.window->eventDetails(), wedding());
    click(f.window, QStringLiteral("cmdDuplica")); // the question is answered Yes
    // The duplicate goes to the current year's archive, which the window switches to.
    QCOMPARE(f.window->lblFile->text(), quotes::quoteArchivePath(QStringLiteral("2026")));
    QCOMPARE(f.window->eventDetails(), wedding());
    click(f.window, QStringLiteral("cmdSalva"));
    QCOMPARE(f.position(), QStringLiteral("1"));
    // The copy is the first record in 2026, so its details are stored at position 1 there, and the
    // 2024 entry is left in place.
    QCOMPARE(quotes::readEventDetails(QStringLiteral("2026"), 1), wedding());
    QCOMPARE(quotes::readEventDetails(QStringLiteral("2024"), 1), wedding());
}

void TestEventSheet::warningLabel()
{
    Fixture f;
    click(f.window, QStringLiteral("cmdUltimo"));
    QCOMPARE(f.warning(), QString()); // no allergies given
    // Milk: the lasagne and the tiramisù.
    inDetails(f.window, [](QWidget *d) { child<QSpinBox>(d, spin(7))->setValue(2); });
    QCOMPARE(f.warning(),
             QStringLiteral("Attenzione: 2 piatti contengono allergeni segnalati dagli ospiti."));
    // Mustard: only the dish matched by its name cut to the line.
    inDetails(f.window, [](QWidget *d) {
        child<QSpinBox>(d, spin(7))->setValue(0);
        // Milk goes back to 0 while one guest is allergic to mustard (10), which only the
        // long-named recipe declares.
        child<QSpinBox>(d, spin(10))->setValue(1);
    });
    QCOMPARE(f.warning(),
             QStringLiteral("Attenzione: 1 piatto contiene allergeni segnalati dagli ospiti."));
    // A line changed: the dish is gone, so is the warning.
    auto *line = child<QLineEdit>(f.window, "txtDesc02");
    // Emitting editingFinished directly does what leaving the field would do, and the warning is
    // recomputed for the new line text.
    line->setFocus();
    line->setText(QStringLiteral("Orata al forno"));
    QMetaObject::invokeMethod(line, "editingFinished");
    QCOMPARE(f.warning(), QString());
    // Reading a quote shows its own.
    quotes::writeEventDetails(QStringLiteral("2026"), 1, wedding());
    click(f.window, QStringLiteral("cmdPrimo"));
    QCOMPARE(f.warning(),
             QStringLiteral("Attenzione: 2 piatti contengono allergeni segnalati dagli ospiti."));
}

void TestEventSheet::sheetText()
{
    // pdftotext is needed to read the sheet back; without it the whole test is skipped, not
    // failed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("no pdftotext");
    struct Case
    {
        const char *name;
        EventDetails details;
        QStringList expected;
        QStringList absent;
    };
    // Without guest counts or other diets, the sheet must say that no allergy was reported and
    // print neither warnings nor the diets line.
    EventDetails noAllergies = wedding();
    noAllergies.guests = {};
    noAllergies.otherDiets.clear();
    EventDetails several = wedding();
    // Five gluten-allergic guests add a gluten warning, the first allergen number.
    several.guests[1 - 1] = 5;
    const QList<Case> cases = {
        {"allergic guests",
         wedding(),
         {"SCHEDA EVENTO",
          "Preventivo n. 1 del 05/03/2026",
          "Rossi Mario",
          "Matrimonio Rossi - Bianchi",
          "Ora di inizio: 19:30",
          "Sala o luogo: Sala degli specchi",
          "Totale persone: 80",
          "Totale tavoli: 10",
          "Acconto: 500,00",
          "Saldo: 2.500,00",
          "Tavolo imperiale per gli sposi",
          "Lasagne alla bolognese",
          "Allergeni: Cereali contenenti glutine (1), Uova (3), Latte (7)",
          "ATTENZIONE: contiene Latte (7): 2 ospiti",
          "ATTENZIONE: contiene Latte (7): 2 ospiti; può contenere tracce di Frutta a guscio (8): "
          "1 ospite",
          "Allergeni: Cereali contenenti glutine (1), Senape (10)",
          "Allergeni: Cereali contenenti glutine (1) - tracce: Sedano (9)",
          "Torta nuziale del pasticcere",
          "Allergeni: non in archivio ricette: allergeni da verificare",
          "Allergeni: allergeni non indicati",
          "Latte (7): 2 ospiti",
          "Frutta a guscio (8): 1 ospite",
          "Altre intolleranze e diete: 3 vegetariani, 1 vegano",
          "Note per la cucina: Torta alle 23:00",
          "Note per la sala: Segnaposto a cura degli sposi"},
         {"12,50", "6,00", "€", "Nessuna allergia segnalata."}},
        {"several allergies",
         several,
         {"ATTENZIONE: contiene Cereali contenenti glutine (1): 5 ospiti",
          "Cereali contenenti glutine (1): 5 ospiti"},
         {}},
        {"no allergies",
         noAllergies,
         {"Nessuna allergia segnalata.", "Allergeni: Cereali contenenti glutine (1), Uova (3), "
                                         "Latte (7)"},
         {"ATTENZIONE", "Altre intolleranze"}},
    };
    TempProgramFolder folder;
    storeRecipes();
    // The quote texts come from a record, as the window would read them, and the same texts serve
    // every case.
    const quotes::QuoteTexts texts = quotes::quoteTextsFrom(quote(QStringLiteral("1")));
    for (const Case &c : cases) {
        brisvola::documents::Report report;
        QVERIFY(brisvola::documents::fillDocument(report,
                                                  quotes::eventSheetDocument(texts, c.details)));
        report.prepare();
        QCOMPARE(report.name(), QStringLiteral("Scheda evento"));
        const QString path = folder.file(QStringLiteral("SchedaEvento.pdf"));
        QVERIFY(brisvola::documents::writePdf(report, path, QStringLiteral("Scheda evento"),
                                              QStringLiteral("1")));
        // -raw keeps text in content order and -enc UTF-8 keeps accented letters; simplified turns
        // every run of blanks and line breaks into one space before the substring checks.
        const QString text =
            run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-enc"),
                                              QStringLiteral("UTF-8"), path, QStringLiteral("-")})
                .simplified();
        for (const QString &e : c.expected)
            QVERIFY2(
                text.contains(e),
                qPrintable(
                    QStringLiteral("%1: no \"%2\" in %3").arg(QLatin1String(c.name), e, text)));
        for (const QString &a : c.absent)
            QVERIFY2(
                !text.contains(a),
                qPrintable(QStringLiteral("%1: \"%2\" in %3").arg(QLatin1String(c.name), a, text)));
        const QString info = run(QStringLiteral("pdfinfo"), {path}).simplified();
        QVERIFY2(info.contains(QStringLiteral("Title: Scheda evento")), qPrintable(info));
        // The subject is the quote number passed to writePdf; the trailing space keeps a longer
        // subject that starts with 1 from passing.
        QVERIFY2(info.contains(QStringLiteral("Subject: 1 ")), qPrintable(info));
    }
}

void TestEventSheet::pagesNumberedWhenLong()
{
    TempProgramFolder folder;
    storeRecipes();
    // Not const, because the loop below rewrites every description in the same map that the sheet
    // lambda captures by reference.
    quotes::QuoteTexts texts = quotes::quoteTextsFrom(quote(QStringLiteral("1")));
    const auto sheet = [&texts](const EventDetails &details) {
        auto report = std::make_unique<brisvola::documents::Report>();
        // qFatal instead of a failed check because this runs inside a lambda that has to return a
        // report.
        if (!brisvola::documents::fillDocument(*report, quotes::eventSheetDocument(texts, details)))
            qFatal("the sheet cannot be filled");
        report->prepare();
        return report;
    };
    // One page: no page number.
    const auto one = sheet(wedding());
    QCOMPARE(one->pageCount(), 1);
    QVERIFY(!one->pageLines(0).join(QLatin1Char(' ')).contains(QStringLiteral("Pagina")));
    // Thirty dishes and long notes run over: every page says which it is.
    for (int line = 1; line <= quotes::lineCount; ++line)
        texts.insert(quotes::lineField("Desc", line), QStringLiteral("Lasagne alla bolognese"));
    EventDetails long_ = wedding();
    // The repeated kitchen note and lasagne on every quote line push the sheet past one page.
    long_.kitchenNotes = QStringLiteral("Nota lunga per la cucina. ").repeated(30);
    const auto two = sheet(long_);
    QVERIFY(two->pageCount() >= 2);
    // Each page p must carry the exact line "Pagina p+1 di n", n being the final page count.
    for (int p = 0; p < two->pageCount(); ++p)
        QVERIFY2(two->pageLines(p).contains(
                     QStringLiteral("Pagina %1 di %2").arg(p + 1).arg(two->pageCount())),
                 qPrintable(two->pageLines(p).join(QLatin1Char('|'))));
}

void TestEventSheet::pdfThatCannotBeWrittenKeepsTheOld()
{
    Fixture f;
    click(f.window, QStringLiteral("cmdUltimo"));
    const QString path = f.folder.file(QStringLiteral("SchedaEvento.pdf"));
    QVERIFY(writeFile(path, "%PDF old sheet"));
    {
        // Both guards make the folder and the old file read-only until the end of this block.
        // Ending the block restores them before the old file is read back below.
        const ReadOnlyPath folderGuard(f.folder.path());
        const ReadOnlyPath fileGuard(path);
        // Confirms that the read-only setting took effect; otherwise the failure path would not be
        // exercised.
        QVERIFY(!fileGuard.writable());
        const auto expectation = onNextModal([](QWidget *d) {
            QCOMPARE(d->objectName(), QStringLiteral("TfrmSchedaEvento"));
            click(d, QStringLiteral("optPDF"));
            click(d, QStringLiteral("btnStampa"));
            // After the failed write the dialog stays open, so Annulla is needed to end the modal
            // loop.
            QVERIFY(d->isVisible()); // the dialog stays for another try
            click(d, QStringLiteral("btnAnnulla"));
        });
        f.messages.clear();
        click(f.window, QStringLiteral("cmdSchedaEvento"));
        QCOMPARE(f.messages.texts(), QStringList{texts::pdfFailure});
    }
    QFile old(path);
    QVERIFY(old.open(QIODevice::ReadOnly));
    // The failed export must leave the old file's bytes as they were.
    QCOMPARE(old.readAll(), QByteArray("%PDF old sheet"));
}

QTEST_MAIN(TestEventSheet)
#include "tst_eventsheet.moc"
