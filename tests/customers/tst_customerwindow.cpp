/*
 * Drives the customer window, TfrmFornitori, as a user would, and checks what reaches the archive,
 * the message boxes, printed reports, PDF and spreadsheet files and the other windows. Each test
 * builds a Fixture, which sets up a temporary program folder, a fixed clock and a MessageRecorder,
 * registers the program's windows and shows the customer window. Controls are found by object
 * name. Modal dialogs are handled by callbacks given to onNextModal before the click that opens
 * them. The archive is read back through a new RecordFile each time, so every check sees what the
 * window last wrote.
 */
#include "archive/AllegaCartella.h"
#include "archive/ArchiveWindow.h"
#include "archive/RecordFile.h"
#include "core/Clock.h"
#include "core/Picture.h"
#include "core/WindowSet.h"
#include "customers/CustomerRecord.h"
#include "customers/ExpFornitori.h"
#include "customers/Fornitori.h"
#include "customers/TrovaFornitori.h"
#include "quotes/Preventivi.h"
#include "quotes/QuoteRecord.h"
#include "shell/AppWindows.h"
#include "shell/Avvio.h"

#include "ReportRecorder.h"
#include "TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

// The texts the user reads, as documented.
namespace texts {
// Compared whole against the window title, the leading blank included.
const QString caption = QStringLiteral(" Brisvola - Clienti abituali");
const QString nameRequired =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del Cliente.");
const QString inserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString updated =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
// The notice shown after cmdDuplica, compared whole with its line breaks as written.
const QString duplicated =
    QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                   "Al termine premere Salva per inserire la scheda in archivio.");
const QString pdfDone =
    QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole "
                   "aprire il file?");
const QString pdfFailure = QStringLiteral(
    "Attenzione: il sistema non permette di creare il file PDF.\r\n\r\nAccertarsi che il file "
    "Clienti.pdf non sia già aperto in un altro programma e di possedere i privilegi di scrittura "
    "nella cartella di installazione del programma.");
const QString noMailProgram = QStringLiteral(
    "Attenzione: non è stato possibile aprire il programma di posta elettronica.\r\n\r\nVerificare "
    "che nel computer sia installato e configurato un programma di posta elettronica.");
const QString pdfNotOpened = QStringLiteral(
    "Attenzione: non è stato possibile aprire il file Clienti.pdf.\r\n\r\nVerificare che nel "
    "computer sia installato un programma per leggere i file PDF.");
// The count line of the find dialog for the two cards found in findByTwoCriteria.
const QString findCount = QStringLiteral("Il presente riepilogo contiene 2 schede.");
} // namespace texts

using brisvola::MessageAnswer;
using brisvola::MessageKind;

namespace {

// Runs an external program and returns its standard output decoded as UTF-8, waiting at most 60
// seconds. If the program is missing or fails to start, the result is empty, so the checks on it
// fail instead of the test hanging.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The program's windows, the customer window shown and active, the launcher standing by.
struct Fixture
{
    // Declared first, so it is built before the windows and destroyed last, after ~Fixture has
    // already destroyed them.
    TempProgramFolder folder;
    // Fixes the time printed on reports and PDFs to 10/12/2026 09:30:15.
    FixedClock clock{QDateTime(QDate(2026, 12, 10), QTime(9, 30, 15))};
    // Records each message box the window shows, and supplies the answers queued with answerNext
    // in their order.
    MessageRecorder messages;
    // Not deleted here: ~Fixture calls destroyWindows.
    TfrmFornitori *w = nullptr;

    Fixture()
    {
        // The windows must be registered before window<T> can look one up by name.
        brisvola::registerAppWindows();
        w = brisvola::window<TfrmFornitori>(QStringLiteral("TfrmFornitori"));
        w->show();
        // Making the window active lets focus and key events reach its controls; if it is never
        // exposed, it is left inactive.
        if (QTest::qWaitForWindowExposed(w))
            QApplication::setActiveWindow(w);
    }
    ~Fixture() { brisvola::destroyWindows(); }
    // Looks up a child control by object name and type; a missing control ends the whole run with
    // qFatal instead of failing later on a null pointer.
    template <class T = QWidget> T *get(const char *name) const
    {
        T *c = w->findChild<T *>(QLatin1String(name));
        if (!c)
            qFatal("no control %s", name);
        return c;
    }
    QLineEdit *edit(const char *name) const { return get<QLineEdit>(name); }
    void click(const char *name) const
    {
        QTest::mouseClick(get<QAbstractButton>(name), Qt::LeftButton);
    }
    // Empty for a card not yet filed, otherwise its 1-based position in the archive.
    QString position() const { return get<QLabel>("lblPosizione")->text(); }
    // Opens the archive anew on each call, so the count includes whatever the window has just
    // written.
    qint64 count() const
    {
        return RecordFile(customers::archivePath(), customers::customerLayout()).count();
    }
    Record stored(qint64 p) const
    {
        return RecordFile(customers::archivePath(), customers::customerLayout()).read(p);
    }
    // Files a customer through the window and leaves it on screen.
    void file(const QString &name, const QString &town, bool recontact = false,
              const QString &issues = {})
    {
        click("cmdNuovo");
        edit("txtDitta")->setText(name);
        edit("txtComuneRes")->setText(town);
        edit("txtQuestioni")->setText(issues);
        get<QCheckBox>("chkRicontatta")->setChecked(recontact);
        click("cmdSalva");
    }
};

} // namespace

class TestCustomerWindow : public QObject
{
    Q_OBJECT
private slots:
    void windowAndChain();
    void typedKeys_data();
    void typedKeys();
    void inputRules();
    void saveAndNavigate();
    void sameCustomerTwice();
    void duplicateKeepsFlagDropsAttachments();
    void attachments();
    void mailAndChecks();
    void cardRows();
    void cardPdf();
    void cardPdfCannotBeWritten();
    void findByTwoCriteria();
    void identicalLinesBringTheOneClicked();
    void unwritableArchive();
    void recontactList();
    void pickIntoQuote();
    void exportFile();
    void launcherAndHelp();
};

// Checks the window's fixed shape: caption, the command column, field limits and the province
// list, then the Enter chain and the hints.
void TestCustomerWindow::windowAndChain()
{
    Fixture f;
    QCOMPARE(f.w->windowTitle(), texts::caption);
    // Thirteen commands in a column: each below the one before, all at one left edge.
    const char *column[] = {"cmdNuovo",     "cmdDuplica", "cmdFile", "cmdSalva",      "cmdTrova",
                            "cmdAnteprima", "cmdStampa",  "cmdPDF",  "cmdRicontatta", "cmdStorico",
                            "cmdEsporta",   "cmdGuida",   "cmdEsci"};
    // Starts above every real position, so the first command passes the check.
    int top = -1;
    const int left = f.get(column[0])->mapTo(f.w, QPoint()).x();
    for (const char *name : column) {
        const QPoint at = f.get(name)->mapTo(f.w, QPoint());
        QVERIFY2(at.y() > top, name);
        QCOMPARE(at.x(), left);
        top = at.y();
    }
    // The command column lies to the right of the fields.
    QVERIFY(left > f.edit("txtTitolare")->mapTo(f.w, QPoint()).x());
    // The limits follow the layout's widths. Titolare runs from offset 51 to 172, which is 120
    // characters after its length byte. CapRes gives 334 - 328 - 1 = 5, and Iban 879 - 851 - 1 =
    // 27.
    QCOMPARE(f.edit("txtDitta")->maxLength(), 50);
    QCOMPARE(f.edit("txtTitolare")->maxLength(), 120);
    QCOMPARE(f.edit("txtCapRes")->maxLength(), 5);
    QCOMPARE(f.edit("txtIban")->maxLength(), 27);
    // 112 entries, as many as provinceCodes() holds.
    QCOMPARE(f.get<QComboBox>("txtProvRes")->count(), 112);
    QCOMPARE(f.get<QCheckBox>("chkRicontatta")->text(), QStringLiteral("Da ricontattare"));

    // Enter runs along the card and from the notes back to the name; the focus rectangle follows.
    const char *chain[] = {"txtDitta",      "txtTitolare",  "txtRecapito", "txtIndirizzoRes",
                           "txtProvRes",    "txtComuneRes", "txtCapRes",   "txtPagamento",
                           "txtTelCasa",    "txtTelUff",    "txtTelCel",   "txtFax",
                           "txtEmail",      "txtCodFisc",   "txtCarta",    "txtScadeCarta",
                           "txtPartitaIva", "txtIban",      "txtArticoli", "txtOfferte",
                           "txtOrdine",     "txtQuestioni", "txtNote",     "txtDitta"};
    f.edit("txtDitta")->setFocus();
    for (int i = 0; i + 1 < int(std::size(chain)); ++i) {
        QWidget *from = f.get(chain[i]);
        // Focus may sit on the field or on a child of it, because the province box's line edit
        // takes the focus for the combo.
        QCOMPARE(QApplication::focusWidget() == from ||
                     QApplication::focusWidget()->parentWidget() == from,
                 true);
        // Each field's focus rectangle is named eff plus the field's name without "txt", so
        // txtDitta goes with effDitta; it must be visible while the field has focus.
        QVERIFY2(
            f.get(
                 QStringLiteral("eff%1").arg(QLatin1String(chain[i]).mid(3)).toLatin1().constData())
                ->isVisible(),
            chain[i]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(QApplication::focusWidget(), f.get("txtDitta"));
    // Once the chain has come back to the name, the notes' rectangle is hidden again.
    QVERIFY(!f.get("effNote")->isVisible());
    // Tab takes the check box between the pending issues and the notes; Enter does not.
    f.edit("txtQuestioni")->setFocus();
    QTest::keyClick(f.edit("txtQuestioni"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.get("chkRicontatta"));
    QTest::keyClick(f.get("chkRicontatta"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), f.get("txtNote"));

    // Hints, as the pointer enters each control (the column lies beyond the test screen's width,
    // where the test cursor cannot go).
    const std::pair<const char *, const char *> hints[] = {
        {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
        {"cmdRicontatta", "Visualizza l'elenco dei Clienti da ricontattare."},
        {"cmdStorico", "Visualizza lo storico dei preventivi e delle prenotazioni del Cliente."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"chkRicontatta", "Annota che il Cliente è da ricontattare per questioni in sospeso."},
        {"btnIban", "Controlla l'IBAN."},
    };
    // A synthetic enter event stands in for the pointer; the info panel must show the control's
    // hint at once.
    for (const auto &[name, hint] : hints) {
        QWidget *control = f.get(name);
        QEnterEvent enter(QPointF(2, 2), control->mapTo(f.w, QPointF(2, 2)),
                          control->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(control, &enter);
        QCOMPARE(f.get<QLabel>("panInfo")->text(), QString::fromUtf8(hint));
    }
}

// Each row types keys one by one into a control and compares the text it then shows. The card and
// VAT fields refuse anything but digits, blanks included. The e-mail, tax code and IBAN fields
// apply their rule after each key, and the contact field keeps what is typed.
void TestCustomerWindow::typedKeys_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("typed");
    QTest::newRow("card: digits only") << "txtCarta"
                                       << "41a1 x"
                                       << "411";
    QTest::newRow("VAT number: digits only") << "txtPartitaIva"
                                             << "0z1"
                                             << "01";
    QTest::newRow("address: no blanks") << "txtEmail"
                                        << "a@b.it "
                                        << "a@b.it";
    // Trimmed after every key: a blank typed at the end goes at once.
    QTest::newRow("tax code: capitals, no blanks") << "txtCodFisc"
                                                   << "rss mra"
                                                   << "RSSMRA";
    QTest::newRow("IBAN: capitals") << "txtIban"
                                    << "it60x"
                                    << "IT60X";
    QTest::newRow("contact: as typed") << "txtRecapito"
                                       << "casa "
                                       << "casa ";
}

void TestCustomerWindow::typedKeys()
{
    QFETCH(QString, control);
    QFETCH(QString, keys);
    QFETCH(QString, typed);
    Fixture f;
    // An empty result from typeInto fails the test, naming the control.
    const std::optional<QString> shown = typeInto(f.w, control, keys);
    QVERIFY2(shown, qPrintable(control));
    QCOMPARE(*shown, typed);
}

void TestCustomerWindow::inputRules()
{
    Fixture f;
    auto *province = f.get<QComboBox>("txtProvRes");
    province->setFocus();
    // Typing into the box's line edit upper-cases as it goes.
    QTest::keyClicks(province->lineEdit(), QStringLiteral("rm"));
    QCOMPARE(province->currentText(), QStringLiteral("RM"));
    // Index 3 of the province list is AO.
    province->setCurrentIndex(3);
    f.edit("txtDitta")->setFocus();
    province->setFocus(); // taking the focus drops the list selection, not the text
    QCOMPARE(province->currentIndex(), -1);
    QCOMPARE(province->currentText(), QStringLiteral("AO"));
    province->lineEdit()->clear();
    QTest::keyClicks(province->lineEdit(), QStringLiteral("ab"));
    QCOMPARE(province->currentText(), QStringLiteral("AB"));

    // A province off the list is filed as shown, the card number as its digits.
    QTest::keyClicks(f.edit("txtCarta"), QStringLiteral("41a1 x"));
    // The card number typed as "41a1 x" keeps only its digits, 411, and that is what Save files.
    f.edit("txtDitta")->setText(QStringLiteral("Rossi Mario"));
    f.click("cmdSalva");
    QCOMPARE(f.stored(1).text("ProvRes"), QStringLiteral("AB"));
    QCOMPARE(f.stored(1).text("Carta"), QStringLiteral("411"));
}

void TestCustomerWindow::sameCustomerTwice()
{
    // A customer entered a second time: the question comes before the card is filed; No files
    // nothing and leaves the card on screen, Yes files it. The card saved again never asks.
    Fixture f;
    f.file(QStringLiteral("Rossi Mario"), QStringLiteral("Roma"));
    // Saving card 1 again with only its notes changed keeps its identity, so only the update
    // notice appears and no duplicate question.
    f.edit("txtNote")->setText(QStringLiteral("Tavolo vicino alla finestra"));
    f.messages.clear();
    f.click("cmdSalva");
    QCOMPARE(f.messages.texts(), QStringList{texts::updated});

    f.click("cmdNuovo");
    // This name is card 1's once capitals are ignored and blanks collapsed.
    f.edit("txtDitta")->setText(QStringLiteral("ROSSI   mario"));
    f.edit("txtComuneRes")->setText(QStringLiteral("Tivoli"));
    f.messages.clear();
    f.messages.answerNext(MessageAnswer::No);
    f.click("cmdSalva");
    const QString question =
        QStringLiteral("Esiste già un cliente con lo stesso nome: Rossi Mario (scheda 1).\r\n\r\n"
                       "Salvare comunque questa scheda?");
    QCOMPARE(f.messages.texts(), QStringList{question});
    QCOMPARE(f.messages.shown[0].kind, MessageKind::Question);
    QCOMPARE(f.messages.shown[0].buttons, brisvola::MessageButtons::YesNo);
    QCOMPARE(f.count(), 1);
    // The position stays empty: the card is still unfiled, and its fields remain as typed.
    QCOMPARE(f.position(), QString());
    QCOMPARE(f.edit("txtComuneRes")->text(), QStringLiteral("Tivoli"));

    f.messages.clear();
    f.messages.answerNext(MessageAnswer::Yes);
    f.click("cmdSalva");
    QCOMPARE(f.messages.texts(), (QStringList{question, texts::inserted}));
    QCOMPARE(f.count(), 2);
    // The card is stored as typed, inner blanks and capitals kept; only the comparison normalises
    // them.
    QCOMPARE(f.stored(2).text("Ditta"), QStringLiteral("ROSSI   mario"));
    QCOMPARE(f.stored(2).text("ComuneRes"), QStringLiteral("Tivoli"));
}

void TestCustomerWindow::saveAndNavigate()
{
    Fixture f;
    // A name of blanks only: the warning, the focus on the name, nothing filed.
    f.edit("txtDitta")->setText(QStringLiteral("   "));
    // Focus is put elsewhere first, so the check below shows the window moving it back to the
    // name.
    f.edit("txtNote")->setFocus();
    f.click("cmdSalva");
    QCOMPARE(f.messages.texts(), QStringList{texts::nameRequired});
    QCOMPARE(f.messages.shown[0].kind, MessageKind::Warning);
    QCOMPARE(QApplication::focusWidget(), f.get("txtDitta"));
    QCOMPARE(f.count(), 0);

    f.messages.clear();
    // Outer blanks are trimmed on save. The ticked flag stores the same bytes as in the record
    // test, and the unticked one stores the No bytes.
    f.file(QStringLiteral("  Rossi Mario "), QStringLiteral("Roma"), true);
    QCOMPARE(f.messages.texts(), QStringList{texts::inserted});
    QCOMPARE(f.position(), QStringLiteral("1"));
    QCOMPARE(f.stored(1).text("Ditta"), QStringLiteral("Rossi Mario"));
    QCOMPARE(f.stored(1).bytes().mid(2134, 3), QByteArray("\x02\x53\xEC", 3));
    f.file(QStringLiteral("Bianchi Anna"), QStringLiteral("Milano"));
    QCOMPARE(f.stored(2).bytes().mid(2134, 3), QByteArray("\x02\x4E\x6F", 3));

    // cmdPrimo, cmdUltimo and cmdIndietro load cards by position, and the flag box follows each
    // card's stored text.
    f.click("cmdPrimo");
    QCOMPARE(f.edit("txtDitta")->text(), QStringLiteral("Rossi Mario"));
    QVERIFY(f.get<QCheckBox>("chkRicontatta")->isChecked());
    f.edit("txtNote")->setText(QStringLiteral("€ à è ì ò ù"));
    f.messages.clear();
    // Saving a card already filed updates it in place, so the count stays at 2.
    f.click("cmdSalva");
    QCOMPARE(f.messages.texts(), QStringList{texts::updated});
    QCOMPARE(f.count(), 2);
    f.click("cmdUltimo");
    QCOMPARE(f.position(), QStringLiteral("2"));
    QVERIFY(!f.get<QCheckBox>("chkRicontatta")->isChecked());
    f.click("cmdIndietro");
    // Card 1 again: its accented note survives the archive's one byte per character.
    QCOMPARE(f.edit("txtNote")->text(), QStringLiteral("€ à è ì ò ù"));

    // New empties everything, the province's list selection too.
    f.get<QComboBox>("txtProvRes")->setCurrentIndex(5);
    f.click("cmdNuovo");
    QCOMPARE(f.position(), QString());
    QCOMPARE(f.edit("txtNote")->text(), QString());
    QCOMPARE(f.get<QComboBox>("txtProvRes")->currentIndex(), -1);
    QCOMPARE(f.get<QComboBox>("txtProvRes")->currentText(), QString());
    QVERIFY(!f.get<QCheckBox>("chkRicontatta")->isChecked());
}

void TestCustomerWindow::duplicateKeepsFlagDropsAttachments()
{
    // cmdDuplica turns the card on screen into an unfiled copy. The copy keeps its fields and flag
    // but loses its attachment labels and its position, so the next Save inserts a new card.
    Fixture f;
    f.click("cmdDuplica"); // a card never filed cannot be duplicated
    // Exactly one message is shown and nothing is filed; its text is not checked.
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.count(), 0);
    f.click("cmdNuovo");
    f.edit("txtDitta")->setText(QStringLiteral("Verdi Luca"));
    f.get<QCheckBox>("chkRicontatta")->setChecked(true);
    f.get<QLabel>("lblFile01")->setText(QStringLiteral("documento.pdf"));
    f.get<QLabel>("lblDesc01")->setText(QStringLiteral("Carta d'identità"));
    f.click("cmdSalva");
    f.messages.clear();
    f.click("cmdDuplica");
    QCOMPARE(f.messages.texts(), QStringList{texts::duplicated});
    QCOMPARE(f.position(), QString());
    QVERIFY(f.get<QCheckBox>("chkRicontatta")->isChecked());
    QCOMPARE(f.edit("txtDitta")->text(), QStringLiteral("Verdi Luca"));
    QCOMPARE(f.get<QLabel>("lblFile01")->text(), QString());
    QCOMPARE(f.get<QLabel>("lblDesc01")->text(), QString());
    f.click("cmdSalva");
    QCOMPARE(f.count(), 2);
    QCOMPARE(f.stored(2).text("Ricontatta"), QStringLiteral("Sì"));
    QCOMPARE(f.stored(2).text("File01"), QString());
    // The original card keeps its attachment.
    QCOMPARE(f.stored(1).text("File01"), QStringLiteral("documento.pdf"));
}

void TestCustomerWindow::attachments()
{
    // The attachment labels are edited in the folder dialog, TfrmAllegaCartella. The dialog
    // receives the labels trimmed and writes its changes back to them after Apply.
    Fixture f;
    f.get<QLabel>("lblFile03")->setText(QStringLiteral(" contratto.pdf "));
    f.get<QLabel>("lblDesc03")->setText(QStringLiteral("Contratto"));
    // The handler must be set up before the click that opens the modal dialog.
    const auto dialog = onNextModal([](QWidget *w) {
        auto *d = qobject_cast<TfrmAllegaCartella *>(w);
        QVERIFY(d);
        QCOMPARE(d->lblMemory->text(), QStringLiteral("fornitori"));
        QCOMPARE(d->findChild<QLineEdit *>(QStringLiteral("txtFile03"))->text(),
                 QStringLiteral("contratto.pdf"));
        d->findChild<QLineEdit *>(QStringLiteral("txtDesc01"))->setText(QStringLiteral("Menù"));
        QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("btnApplica")),
                          Qt::LeftButton);
    });
    f.click("cmdFile");
    QCOMPARE(f.get<QLabel>("lblDesc01")->text(), QStringLiteral("Menù"));
    // The label's outer blanks are gone after the dialog.
    QCOMPARE(f.get<QLabel>("lblFile03")->text(), QStringLiteral("contratto.pdf"));
    f.edit("txtDitta")->setText(QStringLiteral("Neri Paola"));
    f.click("cmdSalva");
    const Record r = f.stored(1);
    QCOMPARE(r.text("Desc01"), QStringLiteral("Menù"));
    QCOMPARE(r.text("File03"), QStringLiteral("contratto.pdf"));
    QCOMPARE(r.text("Desc03"), QStringLiteral("Contratto"));
}

void TestCustomerWindow::mailAndChecks()
{
    // btnEmail opens a mailto link through the desktop services, which UrlCatcher catches instead
    // of a real mail program.
    Fixture f;
    UrlCatcher catcher({QStringLiteral("mailto")});
    f.edit("txtEmail")->setText(QStringLiteral("mario.rossi@example.it"));
    f.click("btnEmail"); // a card not filed: the mail program opens all the same
    catcher.stop();
    QCOMPARE(catcher.opened.size(), 1);
    QCOMPARE(catcher.opened[0].toString(), QStringLiteral("mailto:mario.rossi@example.it"));
    QVERIFY(f.messages.shown.isEmpty());
    {
        // No mail program: a warning with the buttons of the window's notices.
        RefusingShell shell;
        f.click("btnEmail");
        QCOMPARE(shell.asked, catcher.opened);
        QCOMPARE(f.messages.texts(), QStringList{texts::noMailProgram});
        QCOMPARE(f.messages.shown[0].kind, MessageKind::Warning);
        QCOMPARE(f.messages.shown[0].buttons, brisvola::MessageButtons::OkCancel);
    }

    // Each check button opens its check with its field's value, trimmed; a tax code of digits
    // opens the partita IVA check.
    const std::tuple<const char *, const char *, QString, const char *, const char *> cases[] = {
        {"btnCodFisc", "txtCodFisc", QStringLiteral(" 01234567890 "), "TfrmPartitaIva",
         "txtPartitaIva"},
        {"btnCodFisc", "txtCodFisc", QString(), "TfrmCodFisc", "txtCodFisc"},
        {"btnPartitaIva", "txtPartitaIva", QStringLiteral("07643520567"), "TfrmPartitaIva",
         "txtPartitaIva"},
        {"btnCarta", "txtCarta", QStringLiteral("4111111111111111"), "TfrmCarta", "txtNumero"},
        {"btnIban", "txtIban", QStringLiteral("IT60X0542811101000000123456"), "TfrmIban",
         "txtIban"},
    };
    // For each case a handler records which dialog opened and the text its field received, then
    // closes it so that the click returns.
    for (const auto &[button, field, value, tool, toolField] : cases) {
        f.edit(field)->setText(value);
        QString seenTool, seenValue;
        {
            const auto check = onNextModal([&](QWidget *w) {
                seenTool = w->objectName();
                if (auto *e = w->findChild<QLineEdit *>(QLatin1String(toolField)))
                    seenValue = e->text();
                w->close();
            });
            f.click(button);
        }
        QCOMPARE(seenTool, QLatin1String(tool));
        QCOMPARE(seenValue, value.trimmed());
    }
}

void TestCustomerWindow::cardRows()
{
    // ReportRecorder captures each report the window sends to preview or print, so the report
    // lines can be compared as text.
    Fixture f;
    ReportRecorder recorder;
    f.click("cmdNuovo");
    f.click("cmdAnteprima");
    QCOMPARE(recorder.outputs.size(), 1);
    QVERIFY(recorder.outputs[0].preview);
    const QStringList empty = recorder.outputs[0].lines();
    QVERIFY2(empty.contains(QStringLiteral("SCHEDA ANAGRAFICA CLIENTE")),
             qPrintable(empty.join('\n')));
    // The 24 labels in their order, the empty values left out, the flag row reading "No".
    const QStringList labels = {"Cognome e nome:",
                                "Denominazione Ditta:",
                                "Recapito preferenziale:",
                                "Indirizzo:",
                                "Città:",
                                "Provincia:",
                                "CAP:",
                                "Modalità pagamento:",
                                "Tel. casa:",
                                "Tel. ufficio:",
                                "Tel. cellulare:",
                                "PEC:",
                                "E-mail:",
                                "Codice fiscale:",
                                "Partita IVA:",
                                "Carta di credito n.",
                                "Scadenza carta di credito:",
                                "IBAN:",
                                "Segnalazioni del cliente:",
                                "Intolleranze alimentari:",
                                "Preferenze:",
                                "Questioni in sospeso:",
                                "Da ricontattare:",
                                "Note:"};
    // Without the blank lines, 27 remain: one line before the 22 labels, the flag label with its
    // value, Note:, and one last line.
    QStringList shown = empty;
    shown.removeAll(QString());
    QCOMPARE(shown.mid(1, 22), labels.mid(0, 22));
    // A label and its value share a line: the engine may list either first.
    QStringList flagRow = shown.mid(23, 2);
    flagRow.sort();
    QCOMPARE(flagRow, (QStringList{"Da ricontattare:", "No"}));
    QCOMPARE(shown.value(25), QStringLiteral("Note:"));
    QCOMPARE(shown.size(), 27);
    QVERIFY(empty.contains(QStringLiteral("Stampa eseguita in data 10/12/2026 alle ore 09:30:15")));

    f.edit("txtDitta")->setText(QStringLiteral("Rossi Mario"));
    f.edit("txtIndirizzoRes")->setText(QStringLiteral(" Via Roma 1 "));
    f.edit("txtPartitaIva")->setText(QStringLiteral("01234567890"));
    f.edit("txtCarta")->setText(QStringLiteral("5500000000000004"));
    f.get<QCheckBox>("chkRicontatta")->setChecked(true);
    f.click("cmdStampa");
    QCOMPARE(recorder.outputs.size(), 2);
    QVERIFY(!recorder.outputs[1].preview);
    // Joining with '|' lets neighbouring lines be tested as one string.
    const QString page = recorder.outputs[1].lines().join('|');
    // On paper the card number shows its last four digits only; the window keeps it whole.
    QVERIFY2(page.contains(QStringLiteral("************0004|Carta di credito n.")),
             qPrintable(page));
    QVERIFY(!page.contains(QStringLiteral("5500")));
    QCOMPARE(f.edit("txtCarta")->text(), QStringLiteral("5500000000000004"));
    // Each value is listed just before its label (the two share a line).
    QVERIFY2(page.contains(QStringLiteral("Via Roma 1|Indirizzo:")), qPrintable(page));
    QVERIFY(page.contains(QStringLiteral("Sì|Da ricontattare:")));
    // The VAT number comes before the card number, the address before the town.
    QVERIFY(page.indexOf(QStringLiteral("Partita IVA:")) <
            page.indexOf(QStringLiteral("Carta di credito n.")));
    QVERIFY(page.indexOf(QStringLiteral("Indirizzo:")) < page.indexOf(QStringLiteral("Città:")));
    // 23 of the 24 labels end in a colon, and each of them must have another line after it.
    QCOMPARE(page.count(QRegularExpression(QStringLiteral(":\\|"))) >= 23, true);
}

void TestCustomerWindow::cardPdf()
{
    // Writes Clienti.pdf in the program folder and asks whether to open it; No leaves it unopened,
    // and an accepted question hands its file URL to the desktop services.
    Fixture f;
    UrlCatcher catcher({QStringLiteral("file")});
    f.edit("txtDitta")->setText(QStringLiteral("Rossi Mario"));
    f.edit("txtComuneRes")->setText(QStringLiteral("Città di Castello"));
    f.edit("txtIban")->setText(QStringLiteral("IT60X0542811101000000123456"));
    f.edit("txtCarta")->setText(QStringLiteral("4111111111111111"));
    f.edit("txtNote")->setText(QStringLiteral("Tavolo vicino alla finestra €"));
    f.messages.answerNext(MessageAnswer::No);
    f.click("cmdPDF");
    QCOMPARE(f.messages.texts(), QStringList{texts::pdfDone});
    QCOMPARE(f.messages.shown[0].kind, MessageKind::Question);
    QVERIFY(catcher.opened.isEmpty());
    // Again, answering Yes: the file is replaced without a question and opened.
    f.edit("txtDitta")->setText(QStringLiteral("Rossi Maria"));
    f.messages.clear();
    f.click("cmdPDF");
    catcher.stop();
    QCOMPARE(f.messages.texts(), QStringList{texts::pdfDone});
    const QString path = f.folder.file(QStringLiteral("Clienti.pdf"));
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(path)});

    // Setting BRISVOLA_KEEP_PDF keeps a copy of the PDF at that path.
    if (const QString keep = qEnvironmentVariable("BRISVOLA_KEEP_PDF"); !keep.isEmpty()) {
        QFile::remove(keep);
        QFile::copy(path, keep);
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    QVERIFY2(!bytes.contains("/FlateDecode"), "a compressed stream");
    // pdfinfo and pdftotext must be on the path; without them the output is empty and these checks
    // fail.
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    QVERIFY2(
        info.contains(QRegularExpression(QStringLiteral("(?m)^Title:\\s+Scheda informativa$"))),
        qPrintable(info));
    QVERIFY(
        info.contains(QRegularExpression(QStringLiteral("(?m)^Subject:\\s+Scheda informativa$"))));
    QVERIFY(info.contains(QRegularExpression(QStringLiteral("(?m)^Pages:\\s+1$"))));
    // simplified() folds the layout's runs of blanks and line breaks into single blanks, so each
    // label reads together with its value.
    const QString flat =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")})
            .simplified();
    for (const char *expected :
         {"SCHEDA ANAGRAFICA CLIENTE", "Cognome e nome: Rossi Maria", "Città: Città di Castello",
          "IBAN: IT60X0542811101000000123456", "Carta di credito n. ************1111",
          "Note: Tavolo vicino alla finestra €", "Da ricontattare: No",
          "Stampa eseguita in data 10/12/2026 alle ore 09:30:15"})
        QVERIFY2(flat.contains(QString::fromUtf8(expected)), expected);
    // Only the latest name is in the file, since the second export replaced the first; the card
    // number appears masked, as on paper.
    QVERIFY(!flat.contains(QStringLiteral("Rossi Mario")));
    QVERIFY(!flat.contains(QStringLiteral("4111111111111111")));

    // A system without a PDF reader: the file is written all the same, and a warning names it.
    RefusingShell shell;
    f.messages.clear();
    f.click("cmdPDF");
    QCOMPARE(shell.asked, QList<QUrl>{QUrl::fromLocalFile(path)});
    QCOMPARE(f.messages.texts(), (QStringList{texts::pdfDone, texts::pdfNotOpened}));
    QCOMPARE(f.messages.shown[1].kind, MessageKind::Warning);
    QCOMPARE(f.messages.shown[1].buttons, brisvola::MessageButtons::Ok);
}

void TestCustomerWindow::cardPdfCannotBeWritten()
{
    Fixture f;
    const QString path = f.folder.file(QStringLiteral("Clienti.pdf"));
    // A folder in the file's place: nothing can replace it.
    QVERIFY(QDir(f.folder.path()).mkdir(QStringLiteral("Clienti.pdf")));
    f.edit("txtDitta")->setText(QStringLiteral("Rossi Mario"));
    f.click("cmdPDF");
    QCOMPARE(f.messages.texts(), QStringList{texts::pdfFailure});
    QCOMPARE(f.messages.shown[0].kind, MessageKind::Warning);
    QVERIFY(QFileInfo(path).isDir());
    // The folder is removed before the next part, which needs a real file in that place.
    QVERIFY(QDir(f.folder.path()).rmdir(QStringLiteral("Clienti.pdf")));
    f.messages.clear();

    // A read-only program folder: the previous file stays whole.
    {
        // Scoped so that the file is closed, and its bytes written, before the folder is made
        // read-only.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("previous card");
    }
    ReadOnlyPath guard(f.folder.path());
    // Where the folder stays writable despite the guard, the rest cannot be tested and is skipped.
    if (guard.writable())
        QSKIP("the file system cannot make the folder read-only");
    f.click("cmdPDF");
    // The failure is told and no question follows; the previous file is whole.
    QCOMPARE(f.messages.texts(), QStringList{texts::pdfFailure});
    QCOMPARE(f.messages.shown[0].kind, MessageKind::Warning);
    QFile old(path);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("previous card"));
}

void TestCustomerWindow::findByTwoCriteria()
{
    // Only cards 1 and 4 meet both criteria when capitals are ignored: card 2 fails on the town
    // and card 3 on the name.
    Fixture f;
    f.file(QStringLiteral("Rossi Mario"), QStringLiteral("Roma"));
    f.file(QStringLiteral("Rossi Luigi"), QStringLiteral("Milano"));
    f.file(QStringLiteral("Bianchi Anna"), QStringLiteral("Roma"));
    f.file(QStringLiteral("ROSSI Carla"), QStringLiteral("ROMA"));
    f.click("cmdNuovo");
    QString count;
    QStringList lines;
    const auto find = onNextModal([&](QWidget *w) {
        auto *d = qobject_cast<TfrmTrovaFornitori *>(w);
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QStringLiteral(" Trova clienti abituali in archivio"));
        QCOMPARE(d->lblMemory->text(), QStringLiteral("fornitori"));
        d->criterion(QStringLiteral("txtDitta"))->setText(QStringLiteral("rossi"));
        d->criterion(QStringLiteral("txtComuneRes"))->setText(QStringLiteral("roma"));
        d->btnCercaClick();
        const std::optional<QStringList> found = recordLines(d);
        QVERIFY(found);
        lines = *found;
        for (QLabel *l : d->findChildren<QLabel *>())
            if (l->text().startsWith(QStringLiteral("Il presente")))
                count = l->text();
        // Printing from the dialog makes one summary report, whose first line is its title.
        ReportRecorder reports;
        QVERIFY(clickButton(d, "btnStampa"));
        QCOMPARE(reports.outputs.size(), 1);
        QCOMPARE(reports.outputs[0].lines().value(0), QStringLiteral("Riepilogo clienti abituali"));
        // The second line, "Rossi Mario", comes back: the line clicked.
        QVERIFY(doubleClickRow(d, 1));
    });
    f.click("cmdTrova");
    QCOMPARE(count, texts::findCount);
    QCOMPARE(lines.size(), 2);
    // The lines do not follow filing order: card 4, filed last, comes first, its name padded to a
    // fixed width.
    QVERIFY(lines[0].startsWith(QStringLiteral("ROSSI Carla                     ")));
    QVERIFY(lines[1].startsWith(QStringLiteral("Rossi Mario ")));
    QCOMPARE(f.edit("txtDitta")->text(), QStringLiteral("Rossi Mario"));
    // Double-clicking the second line loaded card 1.
    QCOMPARE(f.position(), QStringLiteral("1"));
}

void TestCustomerWindow::identicalLinesBringTheOneClicked()
{
    // Two cards give the same line; the dialog must map each row to its own card's position rather
    // than find a card by the line's text.
    Fixture f;
    f.file(QStringLiteral("Rossi Mario"), QStringLiteral("Roma"));
    f.file(QStringLiteral("Rossi Mario"), QStringLiteral("Milano"));
    f.click("cmdNuovo");
    QStringList lines;
    const auto find = onNextModal([&](QWidget *w) {
        auto *d = qobject_cast<TfrmTrovaFornitori *>(w);
        QVERIFY(d);
        d->btnCercaClick();
        const std::optional<QStringList> found = recordLines(d);
        QVERIFY(found);
        lines = *found;
        QVERIFY(doubleClickRow(d, 0));
    });
    f.click("cmdTrova");
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], lines[1]);
    // The line clicked is the first in the file: that customer comes back, not the later one.
    QCOMPARE(f.position(), QStringLiteral("1"));
    QCOMPARE(f.edit("txtComuneRes")->text(), QStringLiteral("Roma"));
}

void TestCustomerWindow::unwritableArchive()
{
    // With the archive made read-only, Save must fail without changing either the file or the
    // screen.
    Fixture f;
    f.file(QStringLiteral("Rossi Mario"), QStringLiteral("Roma"));
    // The archive's bytes before the failed save, compared with the file afterwards.
    const QByteArray before = [] {
        QFile file(customers::archivePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    ReadOnlyPath guard(customers::archivePath());
    if (guard.writable())
        QSKIP("the file system cannot make the archive read-only");
    f.edit("txtDitta")->setText(QStringLiteral("Rossi Mario Luigi"));
    f.messages.clear();
    f.click("cmdSalva");
    // The archive message, the card kept on screen, the file as it was.
    QCOMPARE(f.messages.texts(),
             QStringList{QStringLiteral(
                 "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                 "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                 "installazione del programma.")});
    QCOMPARE(f.edit("txtDitta")->text(), QStringLiteral("Rossi Mario Luigi"));
    QCOMPARE(f.position(), QStringLiteral("1"));
    QFile file(customers::archivePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void TestCustomerWindow::recontactList()
{
    Fixture f;
    f.file(QStringLiteral("Rossi Mario"), QStringLiteral("Roma"), true,
           QStringLiteral("conto da saldare"));
    f.file(QStringLiteral("Bianchi Anna"), QStringLiteral("Roma"));
    f.file(QStringLiteral("Verdi Luca"), QStringLiteral("Roma"), true,
           QStringLiteral("prenotazione da confermare"));
    // Opens the recontact list, keeps its lines, prints it and closes the dialog with reject, then
    // returns the lines.
    const auto listed = [&f] {
        QStringList lines;
        const auto list = onNextModal([&](QWidget *w) {
            QCOMPARE(w->objectName(), QStringLiteral("TfrmRicontattaFor"));
            QCOMPARE(w->windowTitle(), QStringLiteral(" Riepilogo clienti da ricontattare"));
            const std::optional<QStringList> found = recordLines(w);
            QVERIFY(found);
            lines = *found;
            ReportRecorder reports;
            QVERIFY(clickButton(w, "btnStampa"));
            QCOMPARE(reports.outputs.size(), 1);
            QCOMPARE(reports.outputs[0].lines().value(0),
                     QStringLiteral("Riepilogo clienti da ricontattare"));
            static_cast<QDialog *>(w)->reject();
        });
        f.click("cmdRicontatta");
        return lines;
    };
    QStringList lines = listed();
    // Only the two cards with the flag ticked are listed, in filing order, each line ending with
    // its pending issues.
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[0].startsWith(QStringLiteral("Rossi Mario")));
    QVERIFY(lines[0].endsWith(QStringLiteral("  conto da saldare")));
    QVERIFY(lines[1].endsWith(QStringLiteral("  prenotazione da confermare")));

    // Cleared and saved: the customer leaves the list. Ticked: another joins it.
    f.click("cmdPrimo");
    f.get<QCheckBox>("chkRicontatta")->setChecked(false);
    f.click("cmdSalva");
    f.click("cmdAvanti");
    f.get<QCheckBox>("chkRicontatta")->setChecked(true);
    f.click("cmdSalva");
    lines = listed();
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[0].startsWith(QStringLiteral("Bianchi Anna")));
    QVERIFY(lines[1].startsWith(QStringLiteral("Verdi Luca")));

    // A double click brings the customer into the window.
    f.click("cmdNuovo");
    // Row 1 is Verdi Luca, card 3.
    const auto choose = onNextModal([](QWidget *w) { QVERIFY(doubleClickRow(w, 1)); });
    f.click("cmdRicontatta");
    QCOMPARE(f.edit("txtDitta")->text(), QStringLiteral("Verdi Luca"));
    QCOMPARE(f.position(), QStringLiteral("3"));
    QVERIFY(f.get<QCheckBox>("chkRicontatta")->isChecked());
}

void TestCustomerWindow::pickIntoQuote()
{
    // A customer filed here is imported into the quote window through the same find dialog, opened
    // in its quote mode.
    Fixture f;
    f.click("cmdNuovo");
    f.edit("txtDitta")->setText(QStringLiteral("Gialli Sara"));
    f.edit("txtIndirizzoRes")->setText(QStringLiteral("Via Po 3"));
    f.edit("txtCapRes")->setText(QStringLiteral("10100"));
    f.edit("txtComuneRes")->setText(QStringLiteral("Torino"));
    f.get<QComboBox>("txtProvRes")->setEditText(QStringLiteral("TO"));
    f.edit("txtPartitaIva")->setText(QStringLiteral("01234567890"));
    f.edit("txtCodFisc")->setText(QStringLiteral("GLLSRA80A41L219X"));
    // The customer's notes are not carried into the quote, as the last check shows.
    f.edit("txtNote")->setText(QStringLiteral("resta qui"));
    f.click("cmdSalva");

    auto *quote = brisvola::window<TfrmPreventivi>(QStringLiteral("TfrmPreventivi"));
    // Gives the quote window an archive file for 2026; the import button is then required to be
    // enabled.
    quote->lblFile->setText(quotes::quoteArchivePath(QStringLiteral("2026")));
    quote->show();
    QVERIFY(QTest::qWaitForWindowExposed(quote));
    const auto pick = onNextModal([](QWidget *w) {
        auto *d = qobject_cast<TfrmTrovaFornitori *>(w);
        QVERIFY(d);
        QCOMPARE(d->lblMemory->text(), QStringLiteral("preventivi"));
        d->btnCercaClick();
        QVERIFY(doubleClickRow(d, 0));
    });
    auto *import = quote->findChild<QToolButton *>(QStringLiteral("impCliente"));
    QVERIFY(import->isEnabled());
    import->click();
    const auto value = [quote](const char *name) {
        return ArchiveWindow::fieldText(quote->findChild<QWidget *>(QLatin1String(name)));
    };
    QCOMPARE(value("txtCliente"), QStringLiteral("Gialli Sara ")); // the blank of no company
    QCOMPARE(value("txtViaCliente"), QStringLiteral("Via Po 3"));
    QCOMPARE(value("txtCapCliente"), QStringLiteral("10100"));
    QCOMPARE(value("txtCittaCliente"), QStringLiteral("Torino"));
    QCOMPARE(value("txtProvCliente"), QStringLiteral("TO"));
    QCOMPARE(value("txtIvaCliente"), QStringLiteral("01234567890"));
    QCOMPARE(value("txtCodFiscCliente"), QStringLiteral("GLLSRA80A41L219X"));
    QCOMPARE(value("txtNote"), QString()); // nothing else of the quote changes
}

void TestCustomerWindow::exportFile()
{
    // After the second save, the card also holds a card number and the province MI.
    Fixture f;
    f.file(QStringLiteral("Verdi & <Figli>"), QStringLiteral("Milano"));
    f.edit("txtCarta")->setText(QStringLiteral("4111111111111111"));
    f.get<QComboBox>("txtProvRes")->setEditText(QStringLiteral("MI"));
    f.click("cmdSalva");
    const QString path = f.folder.file(QStringLiteral("Clienti.xls"));
    const auto exporting = onNextModal([](QWidget *w) {
        auto *d = qobject_cast<TfrmExpFornitori *>(w);
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QStringLiteral(" Esporta archivio clienti abituali in Excel"));
        QCOMPARE(d->model()->columnCount(), 23); // "N." and the 22 columns
        QVERIFY(clickButton(d, "cmdEsporta"));
        static_cast<QDialog *>(w)->reject();
    });
    // Answers are used in order: first to export, then not to open the file.
    f.messages.answerNext(MessageAnswer::Yes); // export
    f.messages.answerNext(MessageAnswer::No);  // do not open
    f.click("cmdEsporta");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.contains("<x:Name>Riepilogo Clienti</x:Name>"));
    QVERIFY(bytes.contains("width=250>Cognome e nome</td>"));
    QVERIFY(bytes.contains("width=300>Note</td></tr>"));
    QVERIFY(bytes.contains("<tr><td style=\"text-align: left;\">Verdi &amp; &lt;Figli&gt;</td>"));
    QVERIFY(bytes.contains("<td style=\"text-align: left;\">Milano MI</td>"));
    // Unlike the printed card and the PDF, the export holds the card number whole.
    QVERIFY(bytes.contains("<td style=\"text-align: left;\">4111111111111111</td>"));
    // 22 header cells plus 22 cells for the single card.
    QCOMPARE(bytes.count("<td"), 2 * 22);
}

void TestCustomerWindow::launcherAndHelp()
{
    // cmdEsci swaps the customer window for the launcher, and the launcher's tile imgApp04 swaps
    // them back.
    Fixture f;
    auto *launcher = brisvola::window<TfrmAvvio>(QStringLiteral("TfrmAvvio"));
    f.click("cmdEsci");
    QVERIFY(f.w->isHidden());
    QVERIFY(launcher->isVisible());
    auto *tile = launcher->findChild<brisvola::Picture *>(QStringLiteral("imgApp04"));
    QVERIFY(tile->isEnabled());
    QTest::mouseClick(tile, Qt::LeftButton);
    QVERIFY(f.w->isVisible());
    QVERIFY(launcher->isHidden());

    QString title;
    const auto help = onNextModal([&](QWidget *w) {
        if (auto *label = w->findChild<QLabel *>(QStringLiteral("lblTitolo")))
            title = label->text();
        w->close();
    });
    // The help dialog's title label names this window's page.
    f.click("cmdGuida");
    QCOMPARE(title, QStringLiteral("App Clienti abituali"));
}

// QTEST_MAIN builds a full QApplication, which the windows need.
QTEST_MAIN(TestCustomerWindow)
#include "tst_customerwindow.moc"
