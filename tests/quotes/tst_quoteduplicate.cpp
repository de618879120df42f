/*
 * Tests the quote window's Duplica command against real archive files in a temporary program
 * folder, with a fixed clock and recorded messages. DuplicateFixture writes the numbering
 * settings, opens a year's archive, and appends two wedding quotes to it. It keeps the archive's
 * bytes so each test can prove that nothing is written before Salva. The tests cover a refusal on
 * an unfiled quote, a copy within the current year, and a copy from 2024, where the answer to a
 * question picks the archive that receives the copy.
 */
#include "TestSupport.h"

#include "archive/ArchiveWindow.h"
#include "archive/RecordFile.h"
#include "core/Clock.h"
#include "core/WindowSet.h"
#include "quotes/Preventivi.h"
#include "quotes/QuoteRecord.h"
#include "quotes/QuoteSettings.h"
#include "shell/AppWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QtTest>

// The texts the user reads, as documented.
namespace texts {
const QString refused = QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire "
                                       "soltanto dopo che questa è stata inserita in archivio.");
const QString duplicated =
    QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                   "Al termine premere Salva per inserire la scheda in archivio.");
const QString inserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString duplicateHint = QStringLiteral(
    "Prepara la schermata per l'inserimento di una nuova scheda duplicando i dati correnti.");
const QString fromEarlierYear =
    QStringLiteral("Il preventivo corrente appartiene all'archivio dell'anno 2024.\r\n\r\n"
                   "Si vuole inserire la copia nell'archivio dell'anno 2026?");
} // namespace texts

using brisvola::MessageAnswer;
using brisvola::MessageButtons;
using brisvola::MessageKind;

namespace {

QWidget *child(QWidget *w, const QString &name)
{
    // A missing control stops the whole run here, so callers never get null back.
    QWidget *c = w->findChild<QWidget *>(name);
    if (!c)
        qFatal("no control %s", qPrintable(name));
    return c;
}

QString text(QWidget *w, const QString &name)
{
    // Reads through ArchiveWindow's own field accessor, so text boxes, labels and check boxes all
    // compare as plain strings.
    return ArchiveWindow::fieldText(child(w, name));
}

// Clicks a named button; false when the window has none so named.
[[nodiscard]] bool click(QWidget *w, const QString &name)
{
    // The cast is null when the named control exists but is not a button; a missing name has
    // already ended the run inside child.
    auto *b = qobject_cast<QAbstractButton *>(child(w, name));
    if (!b)
        return false;
    b->click();
    return true;
}

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    // An unreadable or absent file yields an empty array, so an archive that was never created
    // compares equal to the empty snapshot taken of it.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// A wedding quote as it was filed, its stored totals and amounts out of date (as an archive
// written elsewhere may hold them): 2 x 10,00 less 10 %, 1 x 5,00 exempt, 3 x 2,50, VAT 10 %.
Record weddingQuote(const QString &date)
{
    // Starts from the quote layout, so every field not set below keeps the layout's initial text,
    // which copyFaults then expects to find unchanged in the copy.
    Record r(quotes::quoteLayout());
    const std::pair<const char *, const char *> values[] = {
        {"NumFatt", "7"},
        {"Ditta", "Trattoria Da Pino"},
        {"ViaDitta", "Via Roma 1"},
        {"Cliente", "Rossi Mario e Bianchi Anna"},
        {"ViaCliente", "Via Verdi 12"},
        {"CapCliente", "00100"},
        {"CittaCliente", "Roma"},
        {"ProvCliente", "RM"},
        {"IvaCliente", "01234567890"},
        {"Riferimenti", "Matrimonio Rossi"},
        {"Pagamento", "Bonifico"},
        {"TipoEvento", "matrimonio"},
        {"DataEvento", "12/09/2026"},
        {"Acconto", "500,00"},
        {"TotalePersone", "120"},
        {"Saldo", "2.500,00"},
        {"TotaleTavoli", "12"},
        {"Quant01", "2"},
        {"Codice01", "Antipasti"},
        {"Desc01", "Antipasto della casa"},
        {"Prezzo01", "10,00"},
        {"PercSconto01", "10"},
        {"Importo01", "1,00"},
        {"Quant02", "1"},
        {"Codice02", "Primi"},
        {"Desc02", "Risotto ai funghi"},
        {"Prezzo02", "5,00"},
        {"Quant03", "3"},
        {"Codice03", "Dolci"},
        {"Desc03", "Tiramisù"},
        {"Prezzo03", "2,50"},
        {"PercIva", "10"},
        {"TotImponibile", "1,00"},
        {"TotImposta", "1,00"},
        {"TotIva", "1,00"},
        {"TotEsente", "1,00"},
        {"TotFattura", "1,00"},
        {"Note", "Tavolo degli sposi al centro"},
        {"InSospeso", "Sì"},
    };
    // Values are UTF-8 literals so the accented "Sì" and "Tiramisù" survive the conversion.
    for (const auto &[field, value] : values)
        r.setText(field, QString::fromUtf8(value));
    // Data is set apart so the fixture can file the same quote under different dates.
    r.setText("Data", date);
    for (int line = 1; line <= quotes::lineCount; ++line)
        r.setText(quotes::lineField("Es", line).toLatin1().constData(),
                  line == 2 ? QStringLiteral("Sì") : QStringLiteral("No"));
    return r;
}

// The fields a duplicate changes, with the value the copy has (today is 10/12/2026).
QHash<QString, QString> changedByDuplicate(const QString &number)
{
    return {{QStringLiteral("NumFatt"), number},
            {QStringLiteral("Data"), QStringLiteral("10/12/2026")},
            {QStringLiteral("InSospeso"), QStringLiteral("No")},
            {QStringLiteral("Importo01"), QStringLiteral("18,00")},
            {QStringLiteral("Importo02"), QStringLiteral("5,00")},
            {QStringLiteral("Importo03"), QStringLiteral("7,50")},
            {QStringLiteral("TotImponibile"), QStringLiteral("25,50")},
            {QStringLiteral("TotImposta"), QStringLiteral("2,55")},
            {QStringLiteral("TotIva"), QStringLiteral("28,05")},
            {QStringLiteral("TotEsente"), QStringLiteral("5,00")},
            {QStringLiteral("TotFattura"), QStringLiteral("33,05")}};
}

// Every field of the copy is the original's, but those the duplicate changes. The fields that
// differ, each with the copy's text; empty when there are none.
[[nodiscard]] QString copyFaults(const Record &copy, const Record &original, const QString &number)
{
    // The copy's number varies by case, so it is passed in rather than fixed in the table.
    const QHash<QString, QString> changed = changedByDuplicate(number);
    const RecordLayout &l = quotes::quoteLayout();
    QStringList faults;
    for (int i = 0; i < l.fieldCount(); ++i) {
        const QString name = QLatin1StringView(l.name(i));
        // Fields absent from the change table fall back to the original's text, so any field the
        // duplicate alters unexpectedly is reported.
        const QString expected = changed.value(name, original.text(i));
        if (copy.text(i) != expected)
            faults << name + QStringLiteral(": ") + copy.text(i);
    }
    return faults.join(QStringLiteral("; "));
}

// The quote window on a year's archive holding two quotes (the wedding quote last), shown on the
// wedding quote, with the numbering starting at 100.
struct DuplicateFixture
{
    TempProgramFolder folder;
    // Fixed at 10/12/2026, which sets the copy's Data and makes 2026 the current year that a 2024
    // archive is compared against.
    FixedClock clock{QDateTime(QDate(2026, 12, 10), QTime(10, 0))};
    MessageRecorder messages;
    TfrmPreventivi *window = nullptr;
    // Dated in 2024 even when the fixture opens 2026, and appended second, so it is the quote
    // shown after cmdUltimo.
    Record original = weddingQuote(QStringLiteral("05/03/2024"));
    QString openPath;
    QByteArray openBytes;

    explicit DuplicateFixture(const QString &year)
    {
        brisvola::registerAppWindows();
        // The launcher is a stand-in, declared after the real one so that it is the one made.
        brisvola::registerWindow(QStringLiteral("TfrmAvvio"), [] { return new QWidget; });
        // The numbering start of 100 is written before the window is created and the year opened;
        // with two quotes filed, a new quote is numbered 102.
        QFile ini(quotes::settingsPath());
        if (!ini.open(QIODevice::WriteOnly))
            qFatal("no settings file");
        ini.write("[Numerazione Preventivi]\r\nInizio=100\r\n");
        ini.close();
        window = brisvola::window<TfrmPreventivi>(QStringLiteral("TfrmPreventivi"));
        window->openYear(year);
        openPath = quotes::quoteArchivePath(year);
        RecordFile file(openPath, quotes::quoteLayout());
        // The first record is dated in the opened year and only fills position 1.
        file.append(weddingQuote(QStringLiteral("01/02/") + year));
        file.append(original);
        // A snapshot taken after both appends; tests compare against it to show that a duplicate
        // alone writes nothing.
        openBytes = bytesOf(openPath);
    }
    // Tears down every registered window, including the quote window, between tests.
    ~DuplicateFixture() { brisvola::destroyWindows(); }
    // Shows the window on its last quote; why it could not, empty when it did.
    [[nodiscard]] QString showLastQuote()
    {
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            return QStringLiteral("the window did not show");
        QApplication::setActiveWindow(window);
        // Moves the window to its last record, the wedding quote filed as position 2.
        if (!click(window, QStringLiteral("cmdUltimo")))
            return QStringLiteral("no cmdUltimo");
        if (text(window, "lblPosizione") != QLatin1String("2"))
            return QStringLiteral("position ") + text(window, "lblPosizione");
        // Clears messages from showing and navigation so later checks see only what Duplica
        // produced.
        messages.clear();
        return {};
    }
    // The copy on screen, before any save: what differs from it, empty when nothing does.
    [[nodiscard]] QString copyOnScreenFaults(const QString &number)
    {
        // Collects every mismatch instead of stopping at the first, so one failure message lists
        // them all.
        QStringList faults;
        const auto expect = [&](const QString &what, const QString &shown,
                                const QString &expected) {
            if (shown != expected)
                faults << QStringLiteral("%1: \"%2\" shown, \"%3\" expected")
                              .arg(what, shown, expected);
        };
        // All recorded message texts are joined, so any extra message besides the information
        // makes this check fail.
        expect(QStringLiteral("messages"), messages.texts().join(QLatin1Char('|')),
               texts::duplicated);
        if (messages.shown.isEmpty() || messages.shown.last().kind != MessageKind::Information)
            faults << QStringLiteral("the message is not an information");
        // An empty position means the copy is not yet a filed record.
        expect(QStringLiteral("lblPosizione"), text(window, "lblPosizione"), QString());
        if (QApplication::focusWidget() != child(window, "txtCliente"))
            faults << QStringLiteral("the focus is not on txtCliente");
        const QHash<QString, QString> changed = changedByDuplicate(number);
        for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
            // The paid state appears as the chkSaldata check box; every other changed field has a
            // text box named txt plus the field name.
            const QString control = (it.key() == QLatin1String("InSospeso"))
                                        ? QStringLiteral("chkSaldata")
                                        : QStringLiteral("txt") + it.key();
            expect(control, text(window, control), it.value());
        }
        // Descriptions are not in the change table, so these checks show that line contents carry
        // over unchanged.
        expect(QStringLiteral("txtDesc01"), text(window, "txtDesc01"),
               QStringLiteral("Antipasto della casa"));
        expect(QStringLiteral("txtDesc02"), text(window, "txtDesc02"),
               QStringLiteral("Risotto ai funghi"));
        expect(QStringLiteral("txtDesc03"), text(window, "txtDesc03"), QStringLiteral("Tiramisù"));
        // memVeicolo is expected to show the event type, matrimonio.
        expect(QStringLiteral("memVeicolo"), window->memVeicolo->text(),
               QStringLiteral("matrimonio"));
        return faults.join(QStringLiteral("; "));
    }
};

} // namespace

class TestQuoteDuplicate : public QObject
{
    Q_OBJECT
private slots:
    void refusedOnAQuoteNotFiled();
    void copyInTheCurrentYear();
    void copyFromAnEarlierYear_data();
    void copyFromAnEarlierYear();
};

// Checks where the Duplica button sits and its hint, then shows that a new, unsaved quote cannot
// be duplicated.
void TestQuoteDuplicate::refusedOnAQuoteNotFiled()
{
    DuplicateFixture f(QStringLiteral("2026"));
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window));
    // Beside Nuovo, with the usual hint.
    auto *bar = child(f.window, "cmdNuovo")->parentWidget();
    QCOMPARE(child(f.window, "cmdDuplica")->parentWidget(), bar);
    QVERIFY(child(f.window, "cmdDuplica")->x() > child(f.window, "cmdNuovo")->x());
    QVERIFY(child(f.window, "cmdDuplica")->x() < child(f.window, "cmdSalva")->x());
    // The row still fits its panel: no button is squeezed.
    QVERIFY(bar->parentWidget()->sizeHint().width() <= bar->parentWidget()->width());
    // Hovering over the button puts its hint in the info panel.
    QTest::mouseMove(child(f.window, "cmdDuplica"));
    QCOMPARE(text(f.window, "panInfo"), texts::duplicateHint);

    QVERIFY(click(f.window, QStringLiteral("cmdNuovo")));
    ArchiveWindow::setFieldText(child(f.window, "txtCliente"), QStringLiteral("Verdi"));
    QVERIFY(click(f.window, QStringLiteral("cmdDuplica")));
    QCOMPARE(f.messages.texts(), QStringList{texts::refused});
    QCOMPARE(f.messages.shown.last().kind, MessageKind::Warning);
    // The new quote keeps its proposed number 102, which is the start of 100 plus the two filed
    // quotes, and the typed client, after the refusal.
    QCOMPARE(text(f.window, "txtNumFatt"), QStringLiteral("102"));
    QCOMPARE(text(f.window, "txtCliente"), QStringLiteral("Verdi"));
    // A refused duplicate leaves the archive byte for byte as it was.
    QCOMPARE(bytesOf(f.openPath), f.openBytes);
}

// Duplicates a quote in the current year's archive, then saves the copy as the third record.
void TestQuoteDuplicate::copyInTheCurrentYear()
{
    DuplicateFixture f(QStringLiteral("2026"));
    QVERIFY(f.showLastQuote().isEmpty());
    QVERIFY(click(f.window, QStringLiteral("cmdDuplica")));
    // No question in the current year; the number as New proposes it.
    const QString onScreen = f.copyOnScreenFaults(QStringLiteral("102"));
    QVERIFY2(onScreen.isEmpty(), qPrintable(onScreen));
    QCOMPARE(bytesOf(f.openPath), f.openBytes);

    // Clears the duplicate's information message so only the save's confirmation is checked.
    f.messages.clear();
    QVERIFY(click(f.window, QStringLiteral("cmdSalva")));
    QCOMPARE(f.messages.texts(), QStringList{texts::inserted});
    QCOMPARE(text(f.window, "lblPosizione"), QStringLiteral("3"));
    const QByteArray after = bytesOf(f.openPath);
    // Exactly one more fixed-size record, and the first two records keep their bytes, so the save
    // only appended.
    QCOMPARE(after.size(), 3 * quotes::quoteLayout().recordSize());
    QCOMPARE(after.left(f.openBytes.size()), f.openBytes);
    // Records are read by 1-based position here, matching lblPosizione.
    const QString copied = copyFaults(RecordFile(f.openPath, quotes::quoteLayout()).read(3),
                                      f.original, QStringLiteral("102"));
    QVERIFY2(copied.isEmpty(), qPrintable(copied));
}

void TestQuoteDuplicate::copyFromAnEarlierYear_data()
{
    // Each row gives the answer to the year question, how many quotes 2026 already holds, and the
    // number the copy is expected to take.
    QTest::addColumn<bool>("yes");
    QTest::addColumn<int>("thisYearHolds"); // -1: this year's archive not made yet
    QTest::addColumn<QString>("number");
    // A Yes answer numbers within 2026: one filed quote gives 101, and no archive gives 100. A No
    // answer keeps 2024, whose two quotes give 102.
    QTest::newRow("Yes, this year's archive holds one quote") << true << 1 << "101";
    QTest::newRow("Yes, this year's archive not made yet") << true << -1 << "100";
    QTest::newRow("No: into the open year") << false << 1 << "102";
}

void TestQuoteDuplicate::copyFromAnEarlierYear()
{
    QFETCH(bool, yes);
    QFETCH(int, thisYearHolds);
    QFETCH(QString, number);
    DuplicateFixture f(QStringLiteral("2024"));
    const QString thisYear = f.folder.file(QStringLiteral("2026.pre"));
    // For -1 and 0 the loop appends nothing; only when records are appended does the file get
    // created.
    for (int i = 0; i < thisYearHolds; ++i)
        RecordFile(thisYear, quotes::quoteLayout())
            .append(weddingQuote(QStringLiteral("01/01/2026")));
    const QByteArray thisYearBytes = bytesOf(thisYear);
    QVERIFY(f.showLastQuote().isEmpty());

    // The answer is queued before the click because the question is asked during Duplica.
    f.messages.answerNext(yes ? MessageAnswer::Yes : MessageAnswer::No);
    QVERIFY(click(f.window, QStringLiteral("cmdDuplica")));
    QVERIFY(!f.messages.shown.isEmpty());
    QCOMPARE(f.messages.shown.first().text, texts::fromEarlierYear);
    QCOMPARE(f.messages.shown.first().kind, MessageKind::Question);
    QCOMPARE(f.messages.shown.first().buttons, MessageButtons::YesNo);
    // Drops the question so copyOnScreenFaults, which joins every message text, sees only the
    // information.
    f.messages.shown.removeFirst();
    const QString onScreen = f.copyOnScreenFaults(number);
    QVERIFY2(onScreen.isEmpty(), qPrintable(onScreen));
    // Yes switches the window to the 2026 archive and No keeps the 2024 one; the label and the
    // title must follow that choice.
    const QString target = yes ? thisYear : f.openPath;
    QCOMPARE(f.window->lblFile->text(), target);
    QCOMPARE(f.window->windowTitle(), yes ? QStringLiteral(" Brisvola - Emissione preventivi "
                                                           "anno 2026")
                                          : QStringLiteral(" Brisvola - Emissione preventivi "
                                                           "anno 2024"));
    // Nothing written yet, not even an empty archive.
    QCOMPARE(bytesOf(f.openPath), f.openBytes);
    // Switching to 2026 must not create its archive; it exists only if the row filled it
    // beforehand.
    QCOMPARE(QFileInfo::exists(thisYear), thisYearHolds >= 0);
    QCOMPARE(bytesOf(thisYear), thisYearBytes);

    // The save appends into the archive the window now holds; the other one stays whole.
    QVERIFY(click(f.window, QStringLiteral("cmdSalva")));
    // Records already in the receiving archive: for Yes, the 2026 count with -1 counted as 0; for
    // No, the fixture's two. For example, Yes with -1 gives 0, so the copy lands at position 1 in
    // a file one record long.
    const qint64 before = yes ? qMax(thisYearHolds, 0) : 2;
    QCOMPARE(text(f.window, "lblPosizione"), QString::number(before + 1));
    // The archive not chosen must keep the bytes it had before Duplica.
    const QByteArray untouched = yes ? f.openBytes : thisYearBytes;
    QCOMPARE(bytesOf(yes ? f.openPath : thisYear), untouched);
    const QByteArray grown = bytesOf(target);
    const QByteArray kept = yes ? thisYearBytes : f.openBytes;
    QCOMPARE(grown.size(), (before + 1) * quotes::quoteLayout().recordSize());
    // The receiving archive keeps its earlier records as a prefix, so the copy was appended.
    QCOMPARE(grown.left(kept.size()), kept);
    const QString copied =
        copyFaults(RecordFile(target, quotes::quoteLayout()).read(before + 1), f.original, number);
    QVERIFY2(copied.isEmpty(), qPrintable(copied));

    // The window goes on numbering in the archive it holds.
    QVERIFY(click(f.window, QStringLiteral("cmdNuovo")));
    // The next number follows the archive the window now holds. For example, Yes with one quote
    // gives 100 + 1 + 1 = 102, and No gives 100 + 2 + 1 = 103.
    QCOMPARE(text(f.window, "txtNumFatt"), QString::number(100 + before + 1));
}

// QTEST_MAIN supplies the application object and main. The moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestQuoteDuplicate)
#include "tst_quoteduplicate.moc"
