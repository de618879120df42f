/*
 * Qt Test cases for the quote windows, each building a QuotesFixture or its own temporary program
 * folder and message recorder. Each case drives controls looked up by object name through the
 * child, text, setText and click helpers, then checks field values, focus, which windows are
 * visible, the recorded messages and the archive written through RecordFile. The fixture registers
 * the application windows, re-registers the launcher name so that it yields a plain QWidget, and
 * points the quote window at an archive path before a test shows it. Destroying the fixture calls
 * destroyWindows, so each fixture-based case gets its own windows.
 */
#include "TestSupport.h"

#include "archive/ArchiveWindow.h"
#include "archive/RecordFile.h"
#include "core/Clock.h"
#include "core/WindowSet.h"
#include "quotes/DatiVeicolo.h"
#include "quotes/Logo.h"
#include "quotes/LogoFile.h"
#include "quotes/MenuPreventivi.h"
#include "quotes/Numerazione.h"
#include "quotes/Preventivi.h"
#include "quotes/QuoteRecord.h"
#include "quotes/QuoteSettings.h"
#include "shell/AppWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

// The texts the user reads, as documented.
namespace texts {
// Compared whole against the recorded message text, so its two CR LF pairs must match exactly.
const QString settingsNotWritten = QStringLiteral(
    "Attenzione: non è stato possibile salvare le impostazioni nel file Numerazione.ini.\r\n\r\n"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del "
    "programma.");
} // namespace texts

using brisvola::MessageKind;

namespace {

// Expected warnings from the save checks in saveChecksInOrder, each compared verbatim, line breaks
// included.
const QString customerMessage = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del "
    "cliente.");
const QString numberMessage = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare il numero del preventivo.");
const QString dateMessage = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare la data del preventivo.");
// Its line-break characters are compared exactly as written here.
const QString badDateMessage = QStringLiteral(
    "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario "
    "indicare una data valida nel formato gg/mm/anno.");

// Looks up a descendant by object name and type. A missing or renamed control ends the whole run
// through qFatal instead of failing later on a null pointer.
template <class T = QWidget> T *child(QWidget *w, const QString &name)
{
    T *c = w->findChild<T *>(name);
    if (!c)
        qFatal("no control %s", qPrintable(name));
    return c;
}

// Reads through ArchiveWindow::fieldText, so line edits, combo boxes and other field kinds can all
// be read by name.
QString text(QWidget *w, const QString &name)
{
    return ArchiveWindow::fieldText(child(w, name));
}

// The counterpart of text, used to fill a field by name whatever control it is.
void setText(QWidget *w, const QString &name, const QString &value)
{
    ArchiveWindow::setFieldText(child(w, name), value);
}

// Casting to QAbstractButton lets one helper press push buttons, tool buttons and check boxes
// alike.
void click(QWidget *w, const QString &name)
{
    child<QAbstractButton>(w, name)->click();
}

// The quote window opened on a year, shown and active, with the launcher standing by.
struct QuotesFixture
{
    // Archive and settings paths resolve inside this folder; the opening test expects the year
    // archive at folder.file("2030.pre").
    TempProgramFolder folder;
    // Every date-driven expectation derives from this moment: the default year "2026", the date
    // "10/12/2026" and the "/2026" number suffix.
    FixedClock clock{QDateTime(QDate(2026, 12, 10), QTime(10, 0))};
    MessageRecorder messages;
    // Taken from the window registry in the constructor; the fixture never deletes it itself, the
    // destructor calls destroyWindows instead.
    TfrmPreventivi *window = nullptr;
    QWidget *launcher = nullptr;

    QuotesFixture()
    {
        brisvola::registerAppWindows();
        // The launcher is a stand-in, declared after the real one so that it is the one made.
        brisvola::registerWindow(QStringLiteral("TfrmAvvio"), [] { return new QWidget; });
        // Made through the name registered just above, so the quote window's closing paths bring
        // back this plain widget.
        launcher = brisvola::window(QStringLiteral("TfrmAvvio"));
        window = brisvola::window<TfrmPreventivi>(QStringLiteral("TfrmPreventivi"));
        // Tests that skip the opening window therefore work on the 2024 archive; path() reads this
        // label back.
        window->lblFile->setText(quotes::quoteArchivePath(QStringLiteral("2024")));
    }
    ~QuotesFixture() { brisvola::destroyWindows(); }
    // Shows the window and makes it active; false when it does not come on screen.
    [[nodiscard]] bool show()
    {
        window->show();
        // Focus and visibility checks only hold once the window is really on screen, so the test
        // fails here if it never is.
        if (!QTest::qWaitForWindowExposed(window))
            return false;
        // Without an active window, QApplication::focusWidget would not report the quote window's
        // focus.
        QApplication::setActiveWindow(window);
        return true;
    }
    // The label is the window's current archive file; the opening window rewrites it when a year
    // is opened.
    QString path() const { return window->lblFile->text(); }
};

} // namespace

// The slots run in declaration order; each _data slot supplies the rows for the slot named after
// it.
class TestQuoteWindows : public QObject
{
    Q_OBJECT
private slots:
    void openingWindow();
    void numbering_data();
    void numbering();
    void saveChecksInOrder();
    void savedQuoteComesBack();
    void typingEmptiesAmountsAndFieldsNormalise();
    void pages();
    void eventDetails();
    void newKeepsIssuerAndClosingStoresIt();
    void closingWithUnwritableSettings();
    void typedKeys_data();
    void typedKeys();
    void inputRules();
    void tabOrderAndProvinces();
    void numberingWindow();
    void logoWindow();
};

void TestQuoteWindows::openingWindow()
{
    QuotesFixture f;
    auto *opening = brisvola::window<TfrmMenuPreventivi>(QStringLiteral("TfrmMenuPreventivi"));
    opening->show();
    // The year field starts from the fixed clock's year.
    QCOMPARE(opening->txtAnnoPreventivi->text(), QStringLiteral("2026"));
    // The same text is expected again after the window is shown a second time at the end.
    QCOMPARE(opening->lblMemory->text(), QStringLiteral("avvio"));

    // Closed without a year: the launcher comes back, not the quote window.
    opening->close();
    QVERIFY(f.launcher->isVisible());
    QVERIFY(!f.window->isVisible());
    QVERIFY(!opening->isVisible());

    f.launcher->hide();
    opening->show();
    // Two digits are refused with a warning, and the window stays open.
    opening->txtAnnoPreventivi->setText(QStringLiteral("24"));
    click(opening, QStringLiteral("btnApriPreventivi"));
    QCOMPARE(f.messages.last(),
             QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
    QCOMPARE(f.messages.shown.last().kind, MessageKind::Warning);
    QVERIFY(opening->isVisible());

    // Enter moves from the year to Apri, and Enter there opens the year.
    QVERIFY(QTest::qWaitForWindowExposed(opening));
    QApplication::setActiveWindow(opening);
    opening->txtAnnoPreventivi->setFocus();
    opening->txtAnnoPreventivi->clear();
    // The letter is dropped as it is typed, leaving four digits.
    QTest::keyClicks(opening->txtAnnoPreventivi, "20x30");
    QCOMPARE(opening->txtAnnoPreventivi->text(), QStringLiteral("2030"));
    QTest::keyClick(opening->txtAnnoPreventivi, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), opening->btnApriPreventivi);
    QTest::keyClick(opening->btnApriPreventivi, Qt::Key_Return);
    QVERIFY(!opening->isVisible());
    QVERIFY(f.window->isVisible());
    QVERIFY(!f.launcher->isVisible());
    // Opening a year replaces the fixture's 2024 path with the year's ".pre" file in the program
    // folder.
    QCOMPARE(f.window->lblFile->text(), f.folder.file(QStringLiteral("2030.pre")));
    // Compared exactly, leading space included.
    QCOMPARE(f.window->windowTitle(), QStringLiteral(" Brisvola - Emissione preventivi anno 2030"));

    // Shown again, it asks again.
    f.window->close();
    QVERIFY(f.launcher->isVisible());
    opening->show();
    QCOMPARE(opening->lblMemory->text(), QStringLiteral("avvio"));
}

void TestQuoteWindows::numbering_data()
{
    // Columns: the settings file content (empty means no file), how many blank quotes the archive
    // already holds, and the number New should propose.
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("number");
    // No settings: the count starts at 1.
    QTest::newRow("no settings") << QByteArray() << 0 << "1";
    // The number is start plus stored quotes, 100 + 3 = 103.
    QTest::newRow("start 100, 3 quotes")
        << QByteArray("[Numerazione Preventivi]\r\nInizio=100\r\n") << 3 << "103";
    // The year flag adds "/" and the clock's year, giving 103/2026.
    QTest::newRow("with the year")
        << QByteArray("[Numerazione Preventivi]\r\nInizio=100\r\nIndicazione Anno Solare=S\xec\r\n")
        << 3 << "103/2026";
}

void TestQuoteWindows::numbering()
{
    QFETCH(QByteArray, ini);
    QFETCH(int, stored);
    QFETCH(QString, number);
    QuotesFixture f;
    // An empty row writes no file, so the window's defaults apply.
    if (!ini.isEmpty())
        QVERIFY(writeFile(quotes::settingsPath(), ini));
    // Blank records are appended to the fixture's archive before the window is shown, so New sees
    // their count.
    RecordFile file(f.path(), quotes::quoteLayout());
    for (int i = 0; i < stored; ++i)
        file.append(Record(quotes::quoteLayout()));
    QVERIFY(f.show());
    QVERIFY(text(f.window, "txtNumFatt").isEmpty());
    click(f.window, QStringLiteral("cmdNuovo"));
    QCOMPARE(text(f.window, "txtNumFatt"), number);
    QCOMPARE(text(f.window, "txtData"), QStringLiteral("10/12/2026"));
    QCOMPARE(QApplication::focusWidget(), child(f.window, "txtCliente"));
    QVERIFY(f.messages.shown.isEmpty());

    // A start that is not a whole number: the archive message, as an error.
    QVERIFY(writeFile(quotes::settingsPath(), "[Numerazione Preventivi]\r\nInizio=1a\r\n"));
    click(f.window, QStringLiteral("cmdNuovo"));
    // Exactly one message, so the failure is not also reported a second way.
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.messages.shown.last().kind, MessageKind::Error);
}

void TestQuoteWindows::saveChecksInOrder()
{
    QuotesFixture f;
    QVERIFY(f.show());
    // One line of 2 × 5 makes every total 10,00, which shows the totals were computed even on a
    // refused save.
    setText(f.window, "txtQuant01", "2");
    setText(f.window, "txtPrezzo01", "5");
    // Each step names the field that must take focus, the message expected while it is wrong, and
    // the value to put there so the next check is reached. The empty date fails first; 31/02/2024
    // does not exist; 29/02/2024 exists because 2024 is a leap year.
    const QList<std::tuple<const char *, QString, const char *>> steps = {
        {"txtCliente", customerMessage, "Rossi"},
        {"txtNumFatt", numberMessage, "7"},
        {"txtData", dateMessage, "31/02/2024"},
        {"txtData", badDateMessage, "29/02/2024"},
    };
    for (const auto &[field, message, value] : steps) {
        f.messages.clear();
        click(f.window, QStringLiteral("cmdSalva"));
        QCOMPARE(f.messages.texts(), QStringList{message});
        QCOMPARE(f.messages.shown.last().kind, MessageKind::Warning);
        QCOMPARE(QApplication::focusWidget(), child(f.window, QLatin1StringView(field)));
        // Nothing is written while any check fails; the size stays 0 whether the file is empty or
        // absent.
        QCOMPARE(QFileInfo(f.path()).size(), 0);
        // The totals were computed before the checks.
        QCOMPARE(text(f.window, "txtImporto01"), QStringLiteral("10,00"));
        QCOMPARE(text(f.window, "txtTotFattura"), QStringLiteral("10,00"));
        setText(f.window, QLatin1StringView(field), QLatin1StringView(value));
    }
    f.messages.clear();
    click(f.window, QStringLiteral("cmdSalva"));
    QCOMPARE(f.messages.texts(),
             QStringList{QStringLiteral("La scheda corrente è stata inserita in archivio.")});
    QCOMPARE(text(f.window, "lblPosizione"), QStringLiteral("1"));
    // One record of the quote layout takes 4886 bytes.
    QCOMPARE(QFileInfo(f.path()).size(), 4886);
    // Saving the same record again rewrites it in place: the size is unchanged and the message is
    // the modification one.
    click(f.window, QStringLiteral("cmdSalva"));
    QCOMPARE(f.messages.last(), QStringLiteral("Le modifiche apportate alla scheda corrente sono "
                                               "state salvate in archivio."));
    QCOMPARE(QFileInfo(f.path()).size(), 4886);
}

void TestQuoteWindows::savedQuoteComesBack()
{
    QuotesFixture f;
    QVERIFY(f.show());
    click(f.window, QStringLiteral("cmdNuovo"));
    setText(f.window, "txtCliente", "  Bianchi Anna ");
    setText(f.window, "txtProvCliente", "RM");
    setText(f.window, "txtQuant07", "3");
    setText(f.window, "txtCodice07", "Primo");
    setText(f.window, "txtDesc07", "Risotto ai funghi");
    setText(f.window, "txtPrezzo07", "12,50");
    setText(f.window, "txtPercSconto07", "10");
    child<QCheckBox>(f.window, "chkEs07")->setChecked(true);
    child<QCheckBox>(f.window, "chkSaldata")->setChecked(true);
    setText(f.window, "txtPercIva", "10");
    setText(f.window, "txtNote", "Tavolo degli sposi");
    click(f.window, QStringLiteral("cmdSalva"));
    QCOMPARE(text(f.window, "lblPosizione"), QStringLiteral("1"));

    const Record r = RecordFile(f.path(), quotes::quoteLayout()).read(1);
    QCOMPARE(r.text("NumFatt"), QStringLiteral("1"));
    QCOMPARE(r.text("Data"), QStringLiteral("10/12/2026"));
    // The customer was typed with surrounding spaces, and the stored field holds it without them.
    QCOMPARE(r.rawText(r.layout().field("Cliente")), QStringLiteral("Bianchi Anna"));
    QCOMPARE(r.text("ProvCliente"), QStringLiteral("RM"));
    // 3 × 12,50 = 37,50, less 10 % = 33,75.
    QCOMPARE(r.text("Importo07"), QStringLiteral("33,75"));
    // The ticked exemption is stored as "Sì", an untouched one as "No".
    QCOMPARE(r.text("Es07"), QStringLiteral("Sì"));
    QCOMPARE(r.text("Es06"), QStringLiteral("No"));
    QCOMPARE(r.text("Quant06"), QString());
    // The ticked chkSaldata box is stored in InSospeso as "Sì".
    QCOMPARE(r.text("InSospeso"), QStringLiteral("Sì"));
    // The line is exempt, so all 33,75 counts as exempt and no VAT is added to the total.
    QCOMPARE(r.text("TotEsente"), QStringLiteral("33,75"));
    QCOMPARE(r.text("TotFattura"), QStringLiteral("33,75"));
    QCOMPARE(r.text("PercIva"), QStringLiteral("10"));

    click(f.window, QStringLiteral("cmdNuovo"));
    QVERIFY(text(f.window, "txtCliente").isEmpty());
    QVERIFY(text(f.window, "txtImporto07").isEmpty());
    QVERIFY(!child<QCheckBox>(f.window, "chkSaldata")->isChecked());
    // New leaves the province list with no entry selected.
    QCOMPARE(child<QComboBox>(f.window, "txtProvCliente")->currentIndex(), -1);
    // From a new, unsaved quote, Avanti loads record 1.
    click(f.window, QStringLiteral("cmdAvanti")); // from a new quote: the first one
    QCOMPARE(text(f.window, "lblPosizione"), QStringLiteral("1"));
    QCOMPARE(text(f.window, "txtCliente"), QStringLiteral("Bianchi Anna"));
    QCOMPARE(text(f.window, "txtDesc07"), QStringLiteral("Risotto ai funghi"));
    QCOMPARE(text(f.window, "txtImporto07"), QStringLiteral("33,75"));
    QCOMPARE(text(f.window, "txtTotIva"), QStringLiteral("0,00"));
    QCOMPARE(text(f.window, "txtProvCliente"), QStringLiteral("RM"));
    QVERIFY(child<QCheckBox>(f.window, "chkEs07")->isChecked());
    QVERIFY(child<QCheckBox>(f.window, "chkSaldata")->isChecked());
    f.messages.clear();
    // Forward from the last record and back from the first do nothing and show no message.
    click(f.window, QStringLiteral("cmdAvanti")); // the last one: nothing
    click(f.window, QStringLiteral("cmdPrimo"));
    click(f.window, QStringLiteral("cmdIndietro")); // the first one: nothing
    QCOMPARE(text(f.window, "lblPosizione"), QStringLiteral("1"));
    QVERIFY(f.messages.shown.isEmpty());

    // A flag that is neither "Sì" nor "No" leaves its check box as it was.
    Record odd = RecordFile(f.path(), quotes::quoteLayout()).read(1);
    odd.setText("Es07", QStringLiteral("X"));
    odd.setText("InSospeso", QStringLiteral("No"));
    RecordFile(f.path(), quotes::quoteLayout()).append(odd);
    click(f.window, QStringLiteral("cmdUltimo"));
    QCOMPARE(text(f.window, "lblPosizione"), QStringLiteral("2"));
    // The unknown "X" flag leaves chkEs07 ticked as record 1 left it, while the "No" flag unticks
    // chkSaldata.
    QVERIFY(child<QCheckBox>(f.window, "chkEs07")->isChecked());
    QVERIFY(!child<QCheckBox>(f.window, "chkSaldata")->isChecked());
}

void TestQuoteWindows::typingEmptiesAmountsAndFieldsNormalise()
{
    QuotesFixture f;
    QVERIFY(f.show());
    setText(f.window, "txtQuant01", "1");
    setText(f.window, "txtPrezzo01", "4");
    setText(f.window, "txtQuant03", "2");
    setText(f.window, "txtPrezzo03", "3");
    click(f.window, QStringLiteral("cmdCalcola"));
    // 1 × 4 + 2 × 3 = 10,00.
    QCOMPARE(text(f.window, "txtTotImponibile"), QStringLiteral("10,00"));
    // With no settings file the VAT rate shows 0.
    QCOMPARE(text(f.window, "txtPercIva"), QStringLiteral("0"));

    auto *quant3 = child<QLineEdit>(f.window, "txtQuant03");
    quant3->setFocus();
    // Typing into one line's quantity empties that line's amount and all five totals, but not the
    // other lines' amounts.
    QTest::keyClick(quant3, Qt::Key_5);
    QVERIFY(text(f.window, "txtImporto03").isEmpty());
    QCOMPARE(text(f.window, "txtImporto01"), QStringLiteral("4,00"));
    for (const char *t :
         {"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"})
        QVERIFY(text(f.window, QLatin1StringView(t)).isEmpty());

    // Only digits and the comma reach a number field; leaving it normalises it.
    auto *price = child<QLineEdit>(f.window, "txtPrezzo01");
    price->setFocus();
    price->selectAll();
    QTest::keyClicks(price, "12a,345678");
    // The letter is dropped as it is typed.
    QCOMPARE(price->text(), QStringLiteral("12,345678"));
    QVERIFY(text(f.window, "txtImporto01").isEmpty());
    QTest::keyClick(price, Qt::Key_Return); // the chain: the discount
    QCOMPARE(QApplication::focusWidget(), child(f.window, "txtPercSconto01"));
    // Leaving the field rounds the price to four decimals: 12,345678 becomes 12,3457.
    QCOMPARE(price->text(), QStringLiteral("12,3457"));
    auto *discount = child<QLineEdit>(f.window, "txtPercSconto01");
    QTest::keyClicks(discount, "10,50");
    QTest::keyClick(discount, Qt::Key_Return);
    // Leaving the discount drops the trailing zero: 10,50 becomes 10,5.
    QCOMPARE(discount->text(), QStringLiteral("10,5"));
    QCOMPARE(QApplication::focusWidget(), child(f.window, "chkEs01"));

    // Ticking the exemption empties nothing.
    click(f.window, QStringLiteral("cmdCalcola"));
    // Totals are computed first, so there is something that ticking could empty.
    child<QCheckBox>(f.window, "chkEs01")->click();
    QVERIFY(!text(f.window, "txtTotFattura").isEmpty());
    QVERIFY(!text(f.window, "txtImporto01").isEmpty());

    // A pasted text that is not a number: totals 0,00, no message.
    child<QLineEdit>(f.window, "txtQuant02")->setText(QStringLiteral("1,2,3"));
    click(f.window, QStringLiteral("cmdCalcola"));
    QCOMPARE(text(f.window, "txtTotFattura"), QStringLiteral("0,00"));
    QVERIFY(f.messages.shown.isEmpty());
}

void TestQuoteWindows::pages()
{
    QuotesFixture f;
    QVERIFY(f.show());
    // Returns the one visible page, 0 when none is visible, and -1 as soon as a second page is
    // visible.
    auto visiblePage = [&] {
        int shown = 0;
        for (int p = 1; p <= 6; ++p)
            if (child(f.window, QStringLiteral("grpPage%1").arg(p, 2, 10, QLatin1Char('0')))
                    ->isVisible())
                shown = shown ? -1 : p;
        return shown;
    };
    QCOMPARE(visiblePage(), 1);
    // Back from page 1 stays on page 1.
    click(f.window, QStringLiteral("imgIndietro_A"));
    QCOMPARE(visiblePage(), 1);
    const QStringList nextArrows = {"imgAvanti_A", "imgAvanti_B", "imgAvanti_C", "imgAvanti_D",
                                    "imgAvanti_E"};
    for (int k = 0; k < 5; ++k) {
        click(f.window, nextArrows[k]);
        QCOMPARE(visiblePage(), k + 2);
        QCOMPARE(
            QApplication::focusWidget(),
            child(f.window, QStringLiteral("txtQuant%1").arg(5 * k + 6, 2, 10, QLatin1Char('0'))));
    }
    // Forward from page 6 stays on page 6.
    click(f.window, QStringLiteral("imgAvanti_F"));
    QCOMPARE(visiblePage(), 6);
    click(f.window, QStringLiteral("imgIndietro_F"));
    click(f.window, QStringLiteral("imgIndietro_E"));
    // Two steps back from page 6 give page 4, whose first line is 5 × 2 + 6 = 16.
    QCOMPARE(visiblePage(), 4);
    QCOMPARE(QApplication::focusWidget(), child(f.window, "txtQuant16"));

    // Saving and loading keep the page; New goes back to page 1.
    setText(f.window, "txtCliente", "Verdi");
    setText(f.window, "txtNumFatt", "1");
    setText(f.window, "txtData", "01/03/2024");
    click(f.window, QStringLiteral("cmdSalva"));
    click(f.window, QStringLiteral("cmdPrimo"));
    QCOMPARE(visiblePage(), 4);
    click(f.window, QStringLiteral("cmdNuovo"));
    QCOMPARE(visiblePage(), 1);
}

void TestQuoteWindows::eventDetails()
{
    QuotesFixture f;
    QVERIFY(f.show());
    // The handler runs when the next modal window opens, inside the click below; it is kept in a
    // variable for the rest of the test.
    const auto applied = onNextModal([](QWidget *modal) {
        auto *d = qobject_cast<TfrmDatiVeicolo *>(modal);
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QStringLiteral(" Altre informazioni"));
        QCOMPARE(QApplication::focusWidget(), d->txtVeicolo);
        // The surrounding spaces are removed when the value is applied, as the quote window's
        // field shows.
        d->txtVeicolo->setText(QStringLiteral("  matrimonio "));
        d->txtImmatricolazione->setText(QStringLiteral("120"));
        // Enter moves from the event type on to the next field.
        QTest::keyClick(d->txtVeicolo, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), d->txtMarca);
        d->btnApplica->click();
    });
    click(f.window, QStringLiteral("cmdDatiComputer"));
    QCOMPARE(f.window->memVeicolo->text(), QStringLiteral("matrimonio"));
    QCOMPARE(f.window->memImmatricolazione->text(), QStringLiteral("120"));

    // Annulla changes nothing; reopening shows the values applied.
    const auto cancelled = onNextModal([](QWidget *modal) {
        auto *d = qobject_cast<TfrmDatiVeicolo *>(modal);
        QCOMPARE(d->txtVeicolo->text(), QStringLiteral("matrimonio"));
        d->txtVeicolo->setText(QStringLiteral("battesimo"));
        d->btnAnnulla->click();
    });
    click(f.window, QStringLiteral("cmdDatiComputer"));
    QCOMPARE(f.window->memVeicolo->text(), QStringLiteral("matrimonio"));

    setText(f.window, "txtCliente", "Neri");
    setText(f.window, "txtNumFatt", "1");
    setText(f.window, "txtData", "01/03/2024");
    click(f.window, QStringLiteral("cmdSalva"));
    const Record r = RecordFile(f.path(), quotes::quoteLayout()).read(1);
    // The dialog's two values are stored in the TipoEvento and TotalePersone fields.
    QCOMPARE(r.text("TipoEvento"), QStringLiteral("matrimonio"));
    QCOMPARE(r.text("TotalePersone"), QStringLiteral("120"));

    // New clears both values, and loading the record brings them back.
    click(f.window, QStringLiteral("cmdNuovo"));
    QVERIFY(f.window->memVeicolo->text().isEmpty());
    QVERIFY(f.window->memImmatricolazione->text().isEmpty());
    click(f.window, QStringLiteral("cmdUltimo"));
    QCOMPARE(f.window->memVeicolo->text(), QStringLiteral("matrimonio"));
}

void TestQuoteWindows::newKeepsIssuerAndClosingStoresIt()
{
    QuotesFixture f;
    // An issuer block, a VAT rate and a numbering start of 5, read when the window is shown.
    QVERIFY(
        writeFile(quotes::settingsPath(),
                  "[Ditta Emittente]\r\nNome=Trattoria da Gino\r\nProvincia=FI\r\nIban=IT60X\r\n"
                  "Aliquota Iva=10\r\n[Numerazione Preventivi]\r\nInizio=5\r\n"));
    QVERIFY(f.show());
    QCOMPARE(text(f.window, "txtDitta"), QStringLiteral("Trattoria da Gino"));
    QCOMPARE(text(f.window, "txtProvDitta"), QStringLiteral("FI"));
    QCOMPARE(text(f.window, "txtPercIva"), QStringLiteral("10"));
    setText(f.window, "txtPagamento", "Bonifico");
    setText(f.window, "txtCliente", "Rossi");
    click(f.window, QStringLiteral("cmdNuovo"));
    // No quotes are stored yet, so New proposes the start itself, 5.
    QCOMPARE(text(f.window, "txtNumFatt"), QStringLiteral("5"));
    QVERIFY(text(f.window, "txtCliente").isEmpty());
    // New clears the customer but keeps the issuer, payment, IBAN and VAT rate.
    QCOMPARE(text(f.window, "txtDitta"), QStringLiteral("Trattoria da Gino"));
    QCOMPARE(text(f.window, "txtProvDitta"), QStringLiteral("FI"));
    QCOMPARE(text(f.window, "txtPagamento"), QStringLiteral("Bonifico"));
    QCOMPARE(text(f.window, "txtIban"), QStringLiteral("IT60X"));
    QCOMPARE(text(f.window, "txtPercIva"), QStringLiteral("10"));

    // The clear button empties the issuer's name and province but leaves the IBAN.
    click(f.window, QStringLiteral("btnCancDitta"));
    QVERIFY(text(f.window, "txtDitta").isEmpty());
    QVERIFY(text(f.window, "txtProvDitta").isEmpty());
    QCOMPARE(text(f.window, "txtIban"), QStringLiteral("IT60X"));
    setText(f.window, "txtDitta", " Osteria Nuova ");

    click(f.window, QStringLiteral("cmdEsci"));
    QVERIFY(!f.window->isVisible());
    QVERIFY(f.launcher->isVisible());
    QVERIFY(f.messages.shown.isEmpty());
    // Closing writes the issuer data back: the name trimmed, the payment and the VAT rate at the
    // indexes checked below, with the numbering start left as it was.
    const QStringList stored = quotes::readIssuerData(quotes::settingsPath());
    QCOMPARE(stored[0], QStringLiteral("Osteria Nuova"));
    QCOMPARE(stored[9], QStringLiteral("Bonifico"));
    QCOMPARE(stored[12], QStringLiteral("10"));
    QCOMPARE(quotes::readNumbering(quotes::settingsPath()).start, QStringLiteral("5"));
}

void TestQuoteWindows::closingWithUnwritableSettings()
{
    QuotesFixture f;
    // A folder at the file's path makes writing the settings fail.
    QVERIFY(QDir().mkpath(quotes::settingsPath())); // a folder where the file should be
    QVERIFY(f.show());
    // The failure is reported, but closing still goes ahead and the launcher comes back.
    f.window->close();
    QCOMPARE(f.messages.texts(), QStringList{texts::settingsNotWritten});
    QCOMPARE(f.messages.shown.last().kind, MessageKind::Warning);
    QVERIFY(!f.window->isVisible());
    QVERIFY(f.launcher->isVisible());
}

void TestQuoteWindows::typedKeys_data()
{
    // Columns: the control's name, the keys typed into it, and the text it should then show.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("typed");
    // Letters and the space are dropped.
    QTest::newRow("VAT number: digits only") << "txtIvaCliente"
                                             << "12ab 34"
                                             << "1234";
    QTest::newRow("tax code: capitals") << "txtCodFiscCliente"
                                        << "rssmra"
                                        << "RSSMRA";
}

void TestQuoteWindows::typedKeys()
{
    QFETCH(QString, control);
    QFETCH(QString, keys);
    QFETCH(QString, typed);
    QuotesFixture f;
    QVERIFY(f.show());
    // typeInto yields no value when the keys could not be typed into the control, and the failure
    // message then names it.
    const std::optional<QString> shown = typeInto(f.window, control, keys);
    QVERIFY2(shown, qPrintable(control));
    QCOMPARE(*shown, typed);
}

void TestQuoteWindows::inputRules()
{
    QuotesFixture f;
    // The hint panel already holds its ready text before the window is shown.
    QCOMPARE(text(f.window, "panInfo"),
             QStringLiteral("Pronto per archiviare una nuova scheda..."));
    QVERIFY(f.show());
    auto *vat = child<QLineEdit>(f.window, "txtIvaCliente");
    auto *province = child<QComboBox>(f.window, "txtProvCliente");
    // 112 provinces, from AG to VV.
    QCOMPARE(province->count(), 112);
    QCOMPARE(province->itemText(0), QStringLiteral("AG"));
    QCOMPARE(province->itemText(111), QStringLiteral("VV"));
    province->setFocus();
    // Typed lower case, the text is matched to the entry "MI".
    QTest::keyClicks(province, "mi");
    QCOMPARE(province->currentText(), QStringLiteral("MI"));
    // Enter follows the chain; the yellow rectangle follows the focus.
    QTest::keyClick(province, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), vat);
    // Only the focused field's highlight is visible.
    QVERIFY(child(f.window, "effIvaCliente")->isVisible());
    QVERIFY(!child(f.window, "effProvCliente")->isVisible());
    auto *note = child<QLineEdit>(f.window, "txtNote");
    note->setFocus();
    QTest::keyClick(note, Qt::Key_Return);
    // Enter in the note wraps round to the first issuer field.
    QCOMPARE(QApplication::focusWidget(), child(f.window, "txtDitta"));
    auto *rate = child<QLineEdit>(f.window, "txtPercIva");
    rate->setFocus();
    // Enter in the VAT rate goes to the note.
    QTest::keyClick(rate, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), note);

    // The button fills the date from the clock.
    click(f.window, QStringLiteral("impOggi"));
    QCOMPARE(text(f.window, "txtData"), QStringLiteral("10/12/2026"));
    // The customer import opens the customer find (its picking is tested with the customers).
    QVERIFY(child(f.window, "impCliente")->isEnabled());
    // Hints.
    QTest::mouseMove(child(f.window, "cmdNuovo"));
    QCOMPARE(text(f.window, "panInfo"),
             QStringLiteral("Predispone la schermata per l'emissione di un nuovo preventivo."));
}

void TestQuoteWindows::tabOrderAndProvinces()
{
    QuotesFixture f;
    QVERIFY(f.show());
    // Tab walks the blocks, then the 30 lines (all pages), then the VAT rate and the note.
    QStringList tabs = {"txtDitta",        "txtViaDitta",    "txtCapDitta",     "txtCittaDitta",
                        "txtProvDitta",    "txtIvaDitta",    "txtCodFiscDitta", "txtLibero01",
                        "txtLibero02",     "txtCliente",     "txtViaCliente",   "txtCapCliente",
                        "txtCittaCliente", "txtProvCliente", "txtIvaCliente",   "txtCodFiscCliente",
                        "txtRiferimenti",  "txtNumFatt",     "txtData",         "txtPagamento",
                        "txtBanca",        "txtIban"};
    // Six controls per line, with two-digit line numbers, e.g. txtQuant01 to chkEs30.
    for (int line = 1; line <= quotes::lineCount; ++line)
        for (const char *column :
             {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto", "chkEs"})
            tabs << QLatin1StringView(column) + QStringLiteral("%1").arg(line, 2, 10, QChar(u'0'));
    tabs << QStringLiteral("txtPercIva") << QStringLiteral("txtNote");
    // Walks the focus chain, skipping widgets that take no Tab focus or have no object name.
    auto nextTab = [](QWidget *w) {
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || w->objectName().isEmpty());
        return w;
    };
    // Each field's next Tab stop must be the next name in the list.
    for (qsizetype i = 0; i + 1 < tabs.size(); ++i)
        QCOMPARE(nextTab(child(f.window, tabs[i]))->objectName(), tabs[i + 1]);
    // Enter leaves the IBAN for the note, past the lines.
    auto *iban = child<QLineEdit>(f.window, "txtIban");
    iban->setFocus();
    QTest::keyClick(iban, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), child(f.window, "txtNote"));

    // Both province lists: capitals while typing, no entry selected as they take the focus;
    // only the customer's is trimmed as it is left.
    for (const char *name : {"txtProvDitta", "txtProvCliente"}) {
        auto *province = child<QComboBox>(f.window, QLatin1StringView(name));
        // Selecting MI and then moving focus in clears the selected index but keeps the text.
        province->setCurrentIndex(province->findText(QStringLiteral("MI")));
        iban->setFocus();
        province->setFocus();
        QCOMPARE(province->currentIndex(), -1);
        QCOMPARE(province->currentText(), QStringLiteral("MI"));
        province->lineEdit()->clear();
        // Typed characters become capitals, and the field takes two characters at most.
        QTest::keyClicks(province, " m"); // two characters at most
        QCOMPARE(province->currentText(), QStringLiteral(" M"));
        iban->setFocus();
        // Leaving the issuer's list keeps the leading space; leaving the customer's removes it.
        QCOMPARE(province->currentText(), QLatin1StringView(name) == QLatin1String("txtProvDitta")
                                              ? QStringLiteral(" M")
                                              : QStringLiteral("M"));
    }
}

void TestQuoteWindows::numberingWindow()
{
    // No fixture here: the dialogs are built directly, on their own folder and recorder.
    TempProgramFolder folder;
    MessageRecorder messages;
    QVERIFY(writeFile(quotes::settingsPath(), "[Numerazione Preventivi]\r\nInizio=40\r\n"));
    {
        TfrmNumerazione w(nullptr, quotes::settingsPath()); // as the quote window opens it
        w.show();
        QCOMPARE(w.txtInizio->text(), QStringLiteral("40"));
        // Leading zeros are dropped when the value is stored, so "0070" is written as 70.
        w.txtInizio->setText(QStringLiteral("0070"));
        w.btnApplica->click();
        // Applying accepts the dialog.
        QCOMPARE(w.result(), int(QDialog::Accepted));
    }
    QCOMPARE(quotes::readNumbering(quotes::settingsPath()).start, QStringLiteral("70"));
    {
        TfrmNumerazione w; // not opened by the quote window: reads and writes nothing
        w.show();
        // With no settings path the field starts at 1, and the stored 70 below stays untouched.
        QCOMPARE(w.txtInizio->text(), QStringLiteral("1"));
        w.txtInizio->setText(QStringLiteral("9"));
        w.btnApplica->click();
    }
    QCOMPARE(quotes::readNumbering(quotes::settingsPath()).start, QStringLiteral("70"));
    QVERIFY(messages.shown.isEmpty());
}

void TestQuoteWindows::logoWindow()
{
    TempProgramFolder folder;
    MessageRecorder messages;
    {
        // With no logo file saved, the window shows a 297 × 184 picture.
        TfrmLogo w;
        w.show();
        QCOMPARE(w.picture().size(), QSize(297, 184)); // the euro picture
        // Clearing and applying writes the 2 × 2 picture the next window reads back.
        w.btnCancLogo->click();
        w.btnApplica->click();
    }
    QCOMPARE(QImage(quotes::logoPath()).size(), QSize(2, 2));
    {
        TfrmLogo w;
        w.show();
        QCOMPARE(w.picture().size(), QSize(2, 2));
        // A file that does not exist leaves the picture at the default logo.
        w.loadPicture(folder.file(QStringLiteral("manca.jpg")));
        QCOMPARE(w.picture(), quotes::defaultLogo());
        // The button puts back the 297 × 184 picture, and applying writes it.
        w.imgEuro->click();
        w.btnApplica->click();
    }
    QCOMPARE(QImage(quotes::logoPath()).size(), QSize(297, 184));
    QVERIFY(messages.shown.isEmpty());

    // A logo that cannot be written is reported and the window stays open.
    QVERIFY(QFile::remove(quotes::logoPath()));
    // A folder at the logo's path makes saving fail.
    QVERIFY(QDir().mkpath(quotes::logoPath()));
    TfrmLogo w;
    w.show();
    w.btnApplica->click();
    // Exactly one message, and the window does not close.
    QCOMPARE(messages.shown.size(), 1);
    QVERIFY(w.isVisible());
}

// QTEST_MAIN creates the QApplication the widgets need and runs the slots. The moc include is
// needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestQuoteWindows)
#include "tst_quotewindows.moc"
