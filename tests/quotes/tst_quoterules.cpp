/*
 * Tests the quote rules that run without a window. They cover the fixed-size record layout and its
 * bytes, the per-year archive paths, the rounding of number texts, and the totals computed from
 * the line texts. They also cover the price and plain field rules, the numbering and issuer
 * settings in the ini file, and the customer block copied into a quote. The `Session` fixture
 * drives an `ArchiveSession` over a `FakeScreen`, with callbacks standing in for the window, for
 * the save checks, New and Duplicate.
 */
#include "FolderSupport.h"

#include "archive/ArchiveSession.h"
#include "archive/NumberText.h"
#include "archive/RecordFile.h"
#include "archive/YearArchive.h"
#include "core/Clock.h"
#include "core/IniFile.h"
#include "customers/CustomerRecord.h"
#include "quotes/QuoteRecord.h"
#include "quotes/QuoteSession.h"
#include "quotes/QuoteSettings.h"
#include "quotes/QuoteTotals.h"

#include <QFile>
#include <QtTest>

using brisvola::MessageButtons;
using brisvola::MessageKind;
using namespace quotes;

// The texts the user reads, as documented.
namespace texts {
// Messages compared verbatim, including their "\n\r\n\r" and "\r\n\r\n" breaks.
const QString customerRequired =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome o la ragione "
                   "sociale del cliente.");
const QString numberRequired = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare il numero del preventivo.");
const QString dateRequired = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare la data del preventivo.");
const QString dateInvalid =
    QStringLiteral("Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è "
                   "necessario indicare una data valida nel formato gg/mm/anno.");
const QString archiveFailure = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere "
    "i privilegi di scrittura nella cartella di installazione del programma.");
const QString duplicated =
    QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                   "Al termine premere Salva per inserire la scheda in archivio.");
const QString inserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString updated =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
// The years match the `Session` fixture: a 2024 archive open while the clock reads 10/12/2026.
const QString fromEarlierYear =
    QStringLiteral("Il preventivo corrente appartiene all'archivio dell'anno 2024.\r\n\r\n"
                   "Si vuole inserire la copia nell'archivio dell'anno 2026?");
} // namespace texts

namespace {

// A line of the totals table: quantity, price, discount, exempt.
struct Line
{
    QString quant, prezzo, sconto;
    bool esente = false;
};

// Copies the given lines into the first slots. The remaining lines keep their defaults.
QuoteTotalsTexts quoteOf(const QList<Line> &lines, const QString &percIva)
{
    QuoteTotalsTexts q;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        q.lines[i].quant = lines[i].quant;
        q.lines[i].prezzo = lines[i].prezzo;
        q.lines[i].sconto = lines[i].sconto;
        q.lines[i].esente = lines[i].esente;
    }
    q.percIva = percIva;
    return q;
}

// The five totals in a fixed order: taxable, tax, VAT included, exempt, total.
QStringList totalsOf(const QuoteTotalsTexts &q)
{
    return {q.totImponibile, q.totImposta, q.totIva, q.totEsente, q.totFattura};
}

const QByteArray startAt100 = "[Numerazione Preventivi]\r\nInizio=100\r\n";

// The quote session over a year's archive in a program folder of its own, today 10/12/2026. The
// window's part is played here: the questions are answered with `answer`, and a move to another
// year changes the archive.
struct Session
{
    // Declared before `path`, so the constructor can build `path` from the folder.
    TempProgramFolder folder;
    QString path;
    // Returned for every yes/no question. Each question's text is recorded in `questions`.
    bool answer = false;
    QStringList questions;
    QStringList opened;
    QList<NumberingSettings> numberingRead;
    // Declared before `session`, which is built with a reference to it.
    FakeScreen screen{quoteLayout()};
    // `archivePath` reads `path` on each call, so `openYear` changing `path` switches the archive
    // the session works on.
    ArchiveSession session{
        quoteLayout(),
        sessionConfig({
            .archivePath = [this] { return path; },
            .askYesNo =
                [this](const QString &question) {
                    questions << question;
                    return answer;
                },
            .openYear =
                [this](const QString &year) {
                    opened << year;
                    path = quoteArchivePath(year);
                },
            .numberingRead =
                [this](const NumberingSettings &settings) { numberingRead << settings; },
        }),
        screen};
    // Last, as the clock is fixed once the session is made.
    FixedClock clock{QDateTime(QDate(2026, 12, 10), QTime(9, 30))};

    // The archive file is not created here. `stored` reports -1 until something writes it.
    explicit Session(const QString &year) : path(folder.file(year + QStringLiteral(".pre"))) {}

    // A quote of the open year for the customer, pending, line 2 exempt.
    static Record quote(const QString &customer, const QString &number)
    {
        Record r(quoteLayout());
        r.setText("Cliente", customer);
        r.setText("NumFatt", number);
        r.setText("Data", QStringLiteral("03/05/2024"));
        r.setText("Ditta", QStringLiteral("Trattoria Da Gino"));
        r.setText("Pagamento", QStringLiteral("Bonifico"));
        r.setText("Note", QStringLiteral("Tavolo degli sposi"));
        r.setText("InSospeso", QStringLiteral("Sì"));
        for (int line = 1; line <= lineCount; ++line)
            r.setText(lineField("Es", line).toLatin1().constData(),
                      line == 2 ? QStringLiteral("Sì") : QStringLiteral("No"));
        return r;
    }
    // Fills an archive with `count` quotes.
    static void fill(const QString &archive, int count)
    {
        RecordFile file(archive, quoteLayout());
        for (int i = 1; i <= count; ++i)
            file.append(quote(QStringLiteral("Cliente %1").arg(i), QString::number(i)));
    }
    // Returns -1 for an archive that does not exist, which tells it apart from an empty archive
    // (0).
    qint64 stored(const QString &archive) const
    {
        return QFile::exists(archive) ? RecordFile(archive, quoteLayout()).count() : -1;
    }
};

} // namespace

class TestQuoteRules : public QObject
{
    Q_OBJECT
private slots:
    void layoutMatchesTheFileFormat_data();
    void layoutMatchesTheFileFormat();
    void recordBytes();
    void yearArchive();
    void numberTexts_data();
    void numberTexts();
    void totals_data();
    void totals();
    void totalsSideEffectsAndSkippedLines();
    void failedConversionZeroesTotals();
    void largeAmountsStayNumbers();
    void fieldRules_data();
    void fieldRules();
    void numbering_data();
    void numbering();
    void startNormalisation_data();
    void startNormalisation();
    void issuerDataRoundTrip();
    void saveChecksInOrder_data();
    void saveChecksInOrder();
    void newProposesNumberAndDate_data();
    void newProposesNumberAndDate();
    void duplicateInTheOpenYear();
    void duplicateFromAnEarlierYear_data();
    void duplicateFromAnEarlierYear();
    void customerBlock();
};

// Each field takes `bytes` bytes, one length byte plus its text. The 28 header fields fill 0–1085.
// Seven groups of 30 line fields follow, laid out column by column. Then come the eight totals,
// note and pending fields, ending at 4886.
void TestQuoteRules::layoutMatchesTheFileFormat_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("bytes");
    const QList<std::tuple<const char *, int, int>> rows = {
        {"NumFatt", 0, 31},          {"Data", 31, 21},
        {"Ditta", 52, 51},           {"ViaDitta", 103, 51},
        {"CapDitta", 154, 13},       {"CittaDitta", 167, 51},
        {"ProvDitta", 218, 3},       {"IvaDitta", 221, 31},
        {"CodFiscDitta", 252, 31},   {"Libero01", 283, 51},
        {"Libero02", 334, 51},       {"Cliente", 385, 51},
        {"ViaCliente", 436, 51},     {"CapCliente", 487, 13},
        {"CittaCliente", 500, 51},   {"ProvCliente", 551, 3},
        {"IvaCliente", 554, 31},     {"CodFiscCliente", 585, 31},
        {"Riferimenti", 616, 51},    {"Pagamento", 667, 51},
        {"Banca", 718, 51},          {"Iban", 769, 51},
        {"TipoEvento", 820, 51},     {"DataEvento", 871, 51},
        {"Acconto", 922, 51},        {"TotalePersone", 973, 31},
        {"Saldo", 1004, 51},         {"TotaleTavoli", 1055, 31},
        {"TotImponibile", 4566, 11}, {"PercIva", 4577, 11},
        {"TotImposta", 4588, 11},    {"TotIva", 4599, 11},
        {"TotEsente", 4610, 11},     {"TotFattura", 4621, 11},
        {"Note", 4632, 251},         {"InSospeso", 4883, 3},
    };
    for (const auto &[name, offset, bytes] : rows)
        QTest::newRow(name) << QString::fromLatin1(name) << offset << bytes;
    // Line groups: first offset and bytes each; element NN is at first + (NN - 1) x bytes.
    const QList<std::tuple<const char *, int, int>> groups = {
        {"Quant", 1086, 7},      {"Codice", 1296, 21},  {"Desc", 1926, 56}, {"Prezzo", 3606, 11},
        {"PercSconto", 3936, 7}, {"Importo", 4146, 11}, {"Es", 4476, 3},
    };
    for (const auto &[column, first, bytes] : groups)
        for (int nn : {1, 2, 17, 30}) {
            const QString name = lineField(column, nn);
            QTest::newRow(qPrintable(name)) << name << first + (nn - 1) * bytes << bytes;
        }
}

void TestQuoteRules::layoutMatchesTheFileFormat()
{
    QFETCH(QString, field);
    QFETCH(int, offset);
    QFETCH(int, bytes);
    const RecordLayout &layout = quoteLayout();
    QCOMPARE(layout.recordSize(), 4886);
    QCOMPARE(layout.fieldCount(), 246);
    QCOMPARE(layout.encoding(), FieldEncoding::LengthPrefixed);
    // `indexOf` is given the name as a Latin-1 view. A name not in the layout gives a negative
    // index, and the test stops with the field's name.
    const int i = layout.indexOf(QLatin1StringView(field.toLatin1()));
    QVERIFY2(i >= 0, qPrintable(field));
    QCOMPARE(layout.offset(i), offset);
    // `length` counts only the text, so the length byte adds one.
    QCOMPARE(layout.length(i) + 1, bytes);
}

// The bytes are compared at the offsets checked above. Each field is a length byte followed by
// that many bytes.
void TestQuoteRules::recordBytes()
{
    const RecordLayout &layout = quoteLayout();
    Record r(layout);
    r.setText("Cliente", QStringLiteral("   Rossi Mario  ")); // windows trim; so does the rule
    r.setText("Desc07", QString(55, u'x') + QStringLiteral("TAGLIATO"));
    r.setText("Es07", yes);
    r.setText("InSospeso", no);
    r.setText("Prezzo07", QStringLiteral("12,50"));
    r.setText("Note", QStringLiteral("€ 5"));
    const QByteArray &b = r.bytes();
    QCOMPARE(b.size(), 4886);
    // The field write cuts to N and keeps what it is given; the window trims before it.
    QCOMPARE(quint8(b[385]), quint8(16));
    QCOMPARE(r.text("Cliente"), QStringLiteral("Rossi Mario"));
    // Desc07 lies at 1926 + 6 × 56 = 2262. The 63 characters given are cut to the field's 55, and
    // "TAGLIATO" is dropped.
    const int desc07 = 1926 + 6 * 56;
    QCOMPARE(quint8(b[desc07]), quint8(55));
    QCOMPARE(b.mid(desc07 + 1, 55), QByteArray(55, 'x'));
    // The yes text takes two bytes, after the length byte 2.
    QCOMPARE(b.mid(4476 + 6 * 3, 3), QByteArray("\x02S\xec"));
    QCOMPARE(b.mid(4883, 3), QByteArray("\x02No"));
    QCOMPARE(b.mid(3606 + 6 * 11, 6), QByteArray("\x05"
                                                 "12,50"));
    // "€ 5" is three characters stored in three bytes, so the euro sign takes one byte and the
    // length byte is 3.
    QCOMPARE(b.mid(4632, 4), QByteArray("\x03\x80 5"));
    QCOMPARE(b.mid(4146, 11), QByteArray(11, '\0')); // an untouched field: length 0, zeros
}

// A year is valid only as exactly four digits. `yearOf` gives the year only for a path named
// "<year><suffix>", and an empty text otherwise.
void TestQuoteRules::yearArchive()
{
    TempProgramFolder folder;
    QVERIFY(yeararchive::isValidYear(QStringLiteral("2024")));
    for (const char *bad : {"24", "", "202", "20245", "20a4", " 202"})
        QVERIFY2(!yeararchive::isValidYear(QString::fromLatin1(bad)), bad);
    // The reservations' archive of a year, from the same rule.
    QCOMPARE(yeararchive::archivePath(QStringLiteral("2031"), QStringLiteral(".tav")),
             folder.file(QStringLiteral("2031.tav")));

    const QString path = quoteArchivePath(QStringLiteral("2030"));
    QCOMPARE(path, folder.file(QStringLiteral("2030.pre")));
    QCOMPARE(yeararchive::yearOf(path, quoteArchiveSuffix), QStringLiteral("2030"));
    for (const char *notYearly : {"", "/tmp/Ricette.ric", "/tmp/2030.tav", "/tmp/x2030.pre"})
        QVERIFY2(yeararchive::yearOf(QString::fromLatin1(notYearly), quoteArchiveSuffix).isEmpty(),
                 notYearly);
    // Opening a `RecordFile` on a missing path creates it empty. `append` returns the new 1-based
    // position, and the file grows by one 4886-byte record.
    RecordFile file(path, quoteLayout());
    QCOMPARE(file.count(), 0);
    QVERIFY(QFile::exists(path));
    QCOMPARE(QFileInfo(path).size(), 0);
    Record r(quoteLayout());
    r.setText("Cliente", QStringLiteral("Bianchi"));
    QCOMPARE(file.append(r), 1);
    QCOMPARE(QFileInfo(path).size(), 4886);
    QCOMPARE(file.read(1).text("Cliente"), QStringLiteral("Bianchi"));
}

// Texts use a comma as decimal separator. `R` rounds half up to the given decimals, and
// `floatToStr` writes the shortest form.
void TestQuoteRules::numberTexts_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("rounded");
    QTest::newRow("half up") << "2,34565" << 4 << "2,3457";
    // The double nearest 2,025 lies just below it, so half-up gives 2,02. 3,375 is exact in binary
    // and gives 3,38.
    QTest::newRow("the double decides ties") << "2,025" << 2 << "2,02";
    QTest::newRow("cent") << "3,375" << 2 << "3,38";
    QTest::newRow("12,345678") << "12,345678" << 4 << "12,3457";
    QTest::newRow("whole") << "2,5" << 0 << "3";
    QTest::newRow("shortest form") << "12,50" << 4 << "12,5";
    QTest::newRow("zero") << "0" << 2 << "0";
    QTest::newRow("sum error hidden") << "0,30000000000000004" << 4 << "0,3";
    // Negative amounts (discounts above 100) round as the mirror of their absolute value.
    QTest::newRow("negative exact") << "-5" << 4 << "-5";
    QTest::newRow("negative half") << "-2,6" << 0 << "-3";
    QTest::newRow("negative cent") << "-3,375" << 2 << "-3,38";
}

void TestQuoteRules::numberTexts()
{
    QFETCH(QString, input);
    QFETCH(int, decimals);
    QFETCH(QString, rounded);
    const auto v = numtext::strToFloat(input);
    QVERIFY(v.has_value());
    QCOMPARE(numtext::floatToStr(numtext::R(*v, decimals)), rounded);
}

void TestQuoteRules::totals_data()
{
    QTest::addColumn<QList<Line>>("lines");
    QTest::addColumn<QString>("percIva");
    QTest::addColumn<QStringList>("amounts"); // of the lines given
    QTest::addColumn<QStringList>("totals");  // imponibile, imposta, IVA inclusa, esente, totale

    QTest::newRow("worked example")
        << QList<Line>{{"3", "12,50", "10", false}, {"2", "5", "", true}} << "10"
        << QStringList{"33,75", "10,00"} << QStringList{"33,75", "3,38", "37,13", "10,00", "47,13"};
    QTest::newRow("worked example without exemption")
        << QList<Line>{{"3", "12,50", "10", false}, {"2", "5", "", false}} << "10"
        << QStringList{"33,75", "10,00"} << QStringList{"43,75", "4,38", "48,13", "0,00", "48,13"};
    // Line amounts keep up to four decimals, such as 3 × 0,3333 = 0,9999. The totals are rounded
    // to the cent, 1,00.
    QTest::newRow("four decimals kept on the line, cent on the total")
        << QList<Line>{{"3", "0,3333", "", false}} << "0" << QStringList{"0,9999"}
        << QStringList{"1,00", "0,00", "1,00", "0,00", "1,00"};
    QTest::newRow("discount of 100")
        << QList<Line>{{"2", "7,50", "100", false}} << "22" << QStringList{"0,00"}
        << QStringList{"0,00", "0,00", "0,00", "0,00", "0,00"};
    // 10 less 150% is -5. Added to 20 that makes 15,00, and the VAT at 10% is 1,50.
    QTest::newRow("discount above 100 is summed like any other")
        << QList<Line>{{"1", "10", "150", false}, {"1", "20", "", false}} << "10"
        << QStringList{"-5,00", "20,00"} << QStringList{"15,00", "1,50", "16,50", "0,00", "16,50"};
    QTest::newRow("price only gets quantity 1")
        << QList<Line>{{"", "4,50", "", false}} << "" << QStringList{"4,50"}
        << QStringList{"4,50", "0,00", "4,50", "0,00", "4,50"};
    QTest::newRow("quantity only gets price 0,00")
        << QList<Line>{{"2", "", "", false}} << "10" << QStringList{"0,00"}
        << QStringList{"0,00", "0,00", "0,00", "0,00", "0,00"};
    QTest::newRow("no used line") << QList<Line>{} << "" << QStringList{}
                                  << QStringList{"0,00", "0,00", "0,00", "0,00", "0,00"};
    // Taxable and exempt are each 0,125 → 0,13. The total is 0,25, taken from 0,125 + 0,125 rather
    // than from 0,13 + 0,13.
    QTest::newRow("each total rounded once from unrounded parts")
        << QList<Line>{{"1", "0,125", "", false}, {"1", "0,125", "", true}} << "0"
        << QStringList{"0,125", "0,125"} << QStringList{"0,13", "0,00", "0,13", "0,13", "0,25"};
    QTest::newRow("three decimals from a discount")
        << QList<Line>{{"1", "3,75", "10", false}} << "22" << QStringList{"3,375"}
        << QStringList{"3,38", "0,74", "4,12", "0,00", "4,12"};
    QTest::newRow("VAT from the unrounded taxable sum")
        << QList<Line>{{"1", "0,005", "", false}} << "100" << QStringList{"0,005"}
        << QStringList{"0,01", "0,01", "0,01", "0,00", "0,01"};
}

void TestQuoteRules::totals()
{
    QFETCH(QList<Line>, lines);
    QFETCH(QString, percIva);
    QFETCH(QStringList, amounts);
    QFETCH(QStringList, totals);
    QuoteTotalsTexts q = quoteOf(lines, percIva);
    // `computeTotals` writes each line's amount and the totals into `q`. It returns false when a
    // text cannot be read.
    QVERIFY(computeTotals(q));
    for (qsizetype i = 0; i < amounts.size(); ++i)
        QCOMPARE(q.lines[i].importo, amounts[i]);
    QCOMPARE(totalsOf(q), totals);
}

// Missing inputs are filled in: a price without quantity gets quantity "1", a quantity without
// price gets "0,00", and an empty VAT rate becomes "0". A line with neither keeps its old amount,
// which still counts: 4,50 + 0,00 + 1,00 = 5,50. An empty exempt line gets no amount and adds
// nothing.
void TestQuoteRules::totalsSideEffectsAndSkippedLines()
{
    QuoteTotalsTexts q = quoteOf({{"", "4,50", "", false}, {"2", "", "", false}}, QString());
    q.lines[4].importo = QStringLiteral("1,00"); // skipped line with an old amount: it counts
    q.lines[9].esente = true;                    // description-only line: nothing to add
    QVERIFY(computeTotals(q));
    QCOMPARE(q.lines[0].quant, QStringLiteral("1"));
    QCOMPARE(q.lines[1].prezzo, QStringLiteral("0,00"));
    QCOMPARE(q.percIva, QStringLiteral("0"));
    QCOMPARE(q.lines[4].importo, QStringLiteral("1,00"));
    QVERIFY(q.lines[9].importo.isEmpty());
    QCOMPARE(q.totImponibile, QStringLiteral("5,50"));
    QCOMPARE(q.totEsente, QStringLiteral("0,00"));
}

void TestQuoteRules::failedConversionZeroesTotals()
{
    // Texts pasted into number fields that were not left before computing.
    for (const char *bad : {"abc", "1,2,3", "€", "12.5", "--1", "1e", "1 2"}) {
        QuoteTotalsTexts q = quoteOf({{"2", "5", "", false},
                                      {"1", QString::fromUtf8(bad), "", false},
                                      {"3", "4", "", false}},
                                     QStringLiteral("10"));
        q.lines[2].importo = QStringLiteral("9,99");
        q.totImponibile = QStringLiteral("7");
        QVERIFY2(!computeTotals(q), bad);
        QCOMPARE(q.lines[0].importo, QStringLiteral("10,00")); // done before the failure
        QCOMPARE(q.lines[2].importo, QStringLiteral("9,99"));  // untouched after it
        QCOMPARE(totalsOf(q), QStringList(5, QStringLiteral("0,00")));
    }
    // A VAT rate that cannot be read fails after the line amounts are written.
    QuoteTotalsTexts vat = quoteOf({{"1", "5", "", false}}, QStringLiteral(","));
    QVERIFY(!computeTotals(vat));
    QCOMPARE(vat.lines[0].importo, QStringLiteral("5,00"));
    QCOMPARE(totalsOf(vat), QStringList(5, QStringLiteral("0,00")));

    // Totals beyond a double (the VAT of a huge taxable amount) fail as a bad text does, rather
    // than showing "inf,00".
    QuoteTotalsTexts huge = quoteOf({{"1", "1e300", "", false}}, QStringLiteral("1e300"));
    QVERIFY(!computeTotals(huge));
    QCOMPARE(totalsOf(huge), QStringList(5, QStringLiteral("0,00")));
}

// 2 × 5e14 = 1e15 is written in full. Taxable 1e15, VAT 1e14, and the exempt 1 gives a total of
// 1100000000000001,00.
void TestQuoteRules::largeAmountsStayNumbers()
{
    // Large prices and totals are written out in full: each reads back, and the rule applied
    // again keeps them (the exponent form "1e+15,00" read as no number).
    QCOMPARE(priceRule(QStringLiteral("1e15")), QStringLiteral("1000000000000000,00"));
    QCOMPARE(priceRule(QStringLiteral("1000000000000000,00")),
             QStringLiteral("1000000000000000,00"));
    QuoteTotalsTexts q =
        quoteOf({{"2", "5e14", "", false}, {"1", "1", "", true}}, QStringLiteral("10"));
    QVERIFY(computeTotals(q));
    QCOMPARE(q.lines[0].importo, QStringLiteral("1000000000000000,00"));
    QCOMPARE(totalsOf(q), (QStringList{"1000000000000000,00", "100000000000000,00",
                                       "1100000000000000,00", "1,00", "1100000000000001,00"}));
}

// `priceRule` gives at least two and at most four decimals, turns unreadable text into "0,00" and
// empty or blank text into "". `plainRule` gives the shortest form, and "" for text it cannot
// read.
void TestQuoteRules::fieldRules_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("plain");
    QTest::newRow("empty") << ""
                           << ""
                           << "";
    QTest::newRow("blanks") << "  "
                            << ""
                            << "";
    QTest::newRow("whole") << "5"
                           << "5,00"
                           << "5";
    QTest::newRow("one decimal") << "12,5"
                                 << "12,50"
                                 << "12,5";
    QTest::newRow("trailing zeros") << "1,50"
                                    << "1,50"
                                    << "1,5";
    QTest::newRow("leading zeros") << "007"
                                   << "7,00"
                                   << "7";
    QTest::newRow("ten point zero") << "10,0"
                                    << "10,00"
                                    << "10";
    QTest::newRow("four decimals") << "3,1416"
                                   << "3,1416"
                                   << "3,1416";
    QTest::newRow("rounded to four") << "12,345678"
                                     << "12,3457"
                                     << "12,3457";
    QTest::newRow("three decimals") << "3,375"
                                    << "3,375"
                                    << "3,375";
    QTest::newRow("comma only") << ","
                                << "0,00"
                                << "";
    QTest::newRow("two commas") << "1,2,3"
                                << "0,00"
                                << "";
    QTest::newRow("letters") << "abc"
                             << "0,00"
                             << "";
    // 0,00004 rounds to 0 at four decimals, so the price rule shows "0,00" and the plain rule "0".
    QTest::newRow("tiny") << "0,00004"
                          << "0,00"
                          << "0";
}

void TestQuoteRules::fieldRules()
{
    QFETCH(QString, typed);
    QFETCH(QString, price);
    QFETCH(QString, plain);
    QCOMPARE(priceRule(typed), price);
    QCOMPARE(plainRule(typed), plain);
}

// The proposal is start + number of quotes, with start 1 when there is no file or the value is
// empty. "/year" is added only when "Indicazione Anno Solare" holds the yes text exactly. For
// example, start 100 with 3 quotes gives 103, and with the year 103/2026.
void TestQuoteRules::numbering_data()
{
    QTest::addColumn<QByteArray>("ini"); // empty: no settings file
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("number"); // empty: refused
    QTest::newRow("no settings file") << QByteArray() << 0 << "1";
    QTest::newRow("no settings file, 4 quotes") << QByteArray() << 4 << "5";
    QTest::newRow("start 100, 3 quotes")
        << QByteArray("[Numerazione Preventivi]\r\nInizio=100\r\n") << 3 << "103";
    QTest::newRow("with the year") << QByteArray("[Numerazione Preventivi]\r\nInizio=100\r\n"
                                                 "Indicazione Anno Solare=S\xec\r\n")
                                   << 3 << "103/2026";
    QTest::newRow("year only when Sì")
        << QByteArray("[Numerazione Preventivi]\r\nIndicazione Anno Solare=Si\r\n") << 0 << "1";
    QTest::newRow("start 0") << QByteArray("[Numerazione Preventivi]\r\nInizio=0\r\n") << 0 << "0";
    QTest::newRow("empty start is 1")
        << QByteArray("[Numerazione Preventivi]\r\nInizio=\r\n") << 2 << "3";
    QTest::newRow("start not a number")
        << QByteArray("[Numerazione Preventivi]\r\nInizio=12a\r\n") << 2 << "";
}

void TestQuoteRules::numbering()
{
    QFETCH(QByteArray, ini);
    QFETCH(int, count);
    QFETCH(QString, number);
    TempProgramFolder folder;
    // Rows with an empty ini write no file at all.
    if (!ini.isEmpty())
        QVERIFY(writeFile(settingsPath(), ini));
    // The year suffix is today's year, whatever archive is open.
    const auto proposed = proposedNumber(readNumbering(settingsPath()), count, QDate(2026, 12, 10));
    QCOMPARE(proposed.value_or(QString()), number);
}

// An empty or unreadable start becomes 1. Leading zeros are dropped, a fraction rounds half up,
// and 0 stays 0.
void TestQuoteRules::startNormalisation_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("start");
    QTest::newRow("empty") << ""
                           << "1";
    QTest::newRow("zero stays") << "0"
                                << "0";
    QTest::newRow("leading zeros") << "00100"
                                   << "100";
    QTest::newRow("half up") << "2,5"
                             << "3";
    QTest::newRow("comma") << ","
                           << "1";
    QTest::newRow("letters") << "ab"
                             << "1";
    QTest::newRow("five digits") << "99999"
                                 << "99999";
}

void TestQuoteRules::startNormalisation()
{
    QFETCH(QString, typed);
    QFETCH(QString, start);
    QCOMPARE(normalisedStart(typed), start);
}

// With no file, the 13 issuer values read back as empty texts. Written values come back trimmed.
// `writeIssuerData` keeps the numbering keys, and `writeStart` changes only "Inizio".
void TestQuoteRules::issuerDataRoundTrip()
{
    TempProgramFolder folder;
    QCOMPARE(readIssuerData(settingsPath()), QStringList(13, QString()));
    QVERIFY(writeFile(settingsPath(), "[Numerazione Preventivi]\r\nInizio=100\r\n"
                                      "Indicazione Anno Solare=S\xec\r\n"));
    QStringList values;
    for (int i = 0; i < 13; ++i)
        values << QStringLiteral(" Valore %1 ").arg(i);
    values[0] = QStringLiteral("Trattoria Città €");
    QVERIFY(writeIssuerData(settingsPath(), values));
    // Written after the issuer data, so the checks below show "Inizio" changed to 200 while the
    // year flag stays.
    QVERIFY(writeStart(settingsPath(), QStringLiteral("200")));
    const QStringList back = readIssuerData(settingsPath());
    QCOMPARE(back[0], QStringLiteral("Trattoria Città €"));
    QCOMPARE(back[12], QStringLiteral("Valore 12"));
    IniFile ini(settingsPath());
    QCOMPARE(ini.value(QStringLiteral("Ditta Emittente"), QStringLiteral("Aliquota Iva")),
             QStringLiteral("Valore 12"));
    QCOMPARE(ini.value(QStringLiteral("Ditta Emittente"), QStringLiteral("Partita IVA")),
             QStringLiteral("Valore 5"));
    // The numbering settings survive the issuer write, and "Inizio" the other keys.
    const NumberingSettings n = readNumbering(settingsPath());
    QCOMPARE(n.start, QStringLiteral("200"));
    QCOMPARE(n.yearSuffix, QStringLiteral("Sì"));
    QFile raw(settingsPath());
    QVERIFY(raw.open(QIODevice::ReadOnly));
    // The name is stored in the file as single bytes.
    QVERIFY(raw.readAll().contains("Nome=Trattoria Citt\xe0 \x80"));

    // A settings file that cannot be written is reported, and nothing else changes.
    TempProgramFolder readOnly;
    // A directory now occupies the settings file's path, so the write must fail and return false.
    QVERIFY(QDir().mkpath(readOnly.file(QStringLiteral("Numerazione.ini"))));
    QVERIFY(!writeIssuerData(settingsPath(), values));
}

// The checks run in a fixed order: customer, then number, then date, then whether the date exists.
// Only the first failure is reported, as a warning with OK and Cancel, with focus on its control.
void TestQuoteRules::saveChecksInOrder_data()
{
    QTest::addColumn<QStringList>("emptied");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("control");
    QTest::newRow("all missing: the customer first")
        << QStringList{"Cliente", "NumFatt", "Data"} << "" << texts::customerRequired
        << "txtCliente";
    QTest::newRow("number and date missing: the number")
        << QStringList{"NumFatt", "Data"} << "" << texts::numberRequired << "txtNumFatt";
    QTest::newRow("date missing") << QStringList{"Data"} << "" << texts::dateRequired << "txtData";
    QTest::newRow("31 April") << QStringList{} << "31/04/2026" << texts::dateInvalid << "txtData";
    QTest::newRow("another format")
        << QStringList{} << "2026-04-10" << texts::dateInvalid << "txtData";
}

void TestQuoteRules::saveChecksInOrder()
{
    QFETCH(QStringList, emptied);
    QFETCH(QString, date);
    QFETCH(QString, message);
    QFETCH(QString, control);
    Session s(QStringLiteral("2026"));
    // Shows a complete quote, then clears the position, so the card has no stored record and
    // nothing is written when the save fails.
    s.session.show(Session::quote(QStringLiteral("Rossi"), QStringLiteral("7")), 1);
    s.screen.position.clear();
    s.screen.set("Data", date);
    // Blanks count as empty.
    for (const QString &field : emptied)
        s.screen.set(field, QStringLiteral("  "));
    QVERIFY(!s.session.save());
    QCOMPARE(s.screen.messages.size(), 1);
    QCOMPARE(s.screen.messages[0].text, message);
    QCOMPARE(s.screen.messages[0].kind, MessageKind::Warning);
    QCOMPARE(s.screen.messages[0].buttons, MessageButtons::OkCancel);
    QCOMPARE(s.screen.focused, QStringList{control});
    // No archive is created when a save fails.
    QVERIFY(!QFile::exists(s.path));
}

// The proposed number is start + quotes in the open year's archive. For example, start 100 with 2
// quotes gives 102, and no settings with no archive gives 1. With a start that is not a number,
// New reports the archive failure and leaves the number and date empty.
void TestQuoteRules::newProposesNumberAndDate_data()
{
    QTest::addColumn<QByteArray>("ini"); // empty: no settings file
    QTest::addColumn<int>("holds");      // -1: the year's archive not made yet
    QTest::addColumn<QString>("number"); // empty: New refused
    QTest::newRow("no settings, no archive") << QByteArray() << -1 << "1";
    QTest::newRow("start 100, two quotes") << startAt100 << 2 << "102";
    QTest::newRow("with the year")
        << QByteArray(startAt100 + "Indicazione Anno Solare=S\xec\r\n") << 2 << "102/2026";
    QTest::newRow("start not a number")
        << QByteArray("[Numerazione Preventivi]\r\nInizio=12a\r\n") << 2 << "";
}

void TestQuoteRules::newProposesNumberAndDate()
{
    QFETCH(QByteArray, ini);
    QFETCH(int, holds);
    QFETCH(QString, number);
    Session s(QStringLiteral("2026"));
    if (!ini.isEmpty())
        QVERIFY(writeFile(settingsPath(), ini));
    if (holds >= 0)
        Session::fill(s.path, holds);
    s.session.show(Session::quote(QStringLiteral("Rossi"), QStringLiteral("7")), 1);
    const QStringList kept = {"Ditta",    "ViaDitta",     "CapDitta", "CittaDitta", "ProvDitta",
                              "IvaDitta", "CodFiscDitta", "Libero01", "Libero02",   "Pagamento",
                              "Banca",    "Iban",         "PercIva"};
    for (const QString &field : kept)
        s.screen.set(field, field + QStringLiteral(" di prima"));

    // Reads the numbering settings once, through the callback.
    s.session.newCard();
    QCOMPARE(s.numberingRead.size(), 1);
    // The issuer block, terms, bank, IBAN and VAT rate stay; the quote part empties.
    for (const QString &field : kept)
        QCOMPARE(s.screen.get(field), field + QStringLiteral(" di prima"));
    QCOMPARE(s.screen.get("Cliente"), QString());
    QCOMPARE(s.screen.get("Note"), QString());
    QCOMPARE(s.screen.get("InSospeso"), QStringLiteral("No"));
    QCOMPARE(s.screen.get("Es02"), QStringLiteral("No"));
    QCOMPARE(s.screen.position, QString());
    // Counting the quotes does not make the archive.
    QCOMPARE(s.stored(s.path), qint64(holds));
    if (number.isEmpty()) {
        QCOMPARE(s.screen.messages.size(), 1);
        QCOMPARE(s.screen.messages[0].text, texts::archiveFailure);
        QCOMPARE(s.screen.messages[0].kind, MessageKind::Error);
        QCOMPARE(s.screen.get("NumFatt"), QString());
        QCOMPARE(s.screen.get("Data"), QString());
        return;
    }
    QVERIFY(s.screen.messages.isEmpty());
    QCOMPARE(s.screen.get("NumFatt"), number);
    QCOMPARE(s.screen.get("Data"), QStringLiteral("10/12/2026"));
    QCOMPARE(s.screen.focused, QStringList{"txtCliente"});
}

// The open year is the clock's year, so no question is asked and no archive changes. The copy gets
// number 100 + 2 = 102, today's date and a cleared pending flag. Every other field, the exempt
// flags included, stays as it was.
void TestQuoteRules::duplicateInTheOpenYear()
{
    Session s(QStringLiteral("2026"));
    QVERIFY(writeFile(settingsPath(), startAt100));
    Session::fill(s.path, 2);
    QVERIFY(s.session.showPosition(2));
    s.session.duplicate();
    QVERIFY(s.questions.isEmpty());
    QVERIFY(s.opened.isEmpty());
    QCOMPARE(s.screen.messages.size(), 1);
    QCOMPARE(s.screen.messages[0].text, texts::duplicated);
    QCOMPARE(s.screen.get("NumFatt"), QStringLiteral("102"));
    QCOMPARE(s.screen.get("Data"), QStringLiteral("10/12/2026"));
    QCOMPARE(s.screen.get("InSospeso"), QStringLiteral("No"));
    // The rest is the original's, the exempt line's flag too.
    QCOMPARE(s.screen.get("Cliente"), QStringLiteral("Cliente 2"));
    QCOMPARE(s.screen.get("Es02"), QStringLiteral("Sì"));
    QCOMPARE(s.screen.position, QString());
    QCOMPARE(s.screen.focused, QStringList{"txtCliente"});

    // The copy is appended, then saved again over itself, trimmed.
    s.screen.set("Note", QStringLiteral("  Tavolo rotondo  "));
    // The copy has no position, so the first save appends it at 3 and reports an insert. The
    // second save updates position 3 in place.
    QVERIFY(s.session.save());
    QCOMPARE(s.screen.position, QStringLiteral("3"));
    QCOMPARE(s.screen.messages.last().text, texts::inserted);
    s.screen.set("Cliente", QStringLiteral("Bianchi"));
    QVERIFY(s.session.save());
    QCOMPARE(s.screen.position, QStringLiteral("3"));
    QCOMPARE(s.screen.messages.last().text, texts::updated);
    RecordFile file(s.path, quoteLayout());
    QCOMPARE(file.count(), 3);
    const Record copy = file.read(3);
    QCOMPARE(copy.text("Cliente"), QStringLiteral("Bianchi"));
    QCOMPARE(copy.text("NumFatt"), QStringLiteral("102"));
    // `rawText` shows the stored note itself was trimmed, not just what `text` returns.
    QCOMPARE(copy.rawText(quoteLayout().field("Note")), QStringLiteral("Tavolo rotondo"));
    QCOMPARE(copy.text("InSospeso"), QStringLiteral("No"));
    QCOMPARE(file.read(2).text("Cliente"), QStringLiteral("Cliente 2"));
}

// A quote of 2024's archive (two quotes) duplicated on 10/12/2026.
void TestQuoteRules::duplicateFromAnEarlierYear_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<int>("thisYearHolds"); // -1: not made yet
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("number"); // empty: Duplicate refused
    // Yes numbers the copy in the 2026 archive: 100 + 1 = 101, or 100 + 0 when that archive does
    // not exist yet. No keeps it in the 2024 archive: 100 + 2 = 102. An unreadable start refuses
    // the duplicate.
    QTest::newRow("Yes, this year's archive holds one quote") << true << 1 << startAt100 << "101";
    QTest::newRow("Yes, this year's archive not made yet") << true << -1 << startAt100 << "100";
    QTest::newRow("No: into the open year") << false << 1 << startAt100 << "102";
    QTest::newRow("Yes, but the start is not a number")
        << true << 1 << QByteArray("[Numerazione Preventivi]\r\nInizio=x\r\n") << "";
}

void TestQuoteRules::duplicateFromAnEarlierYear()
{
    QFETCH(bool, yes);
    QFETCH(int, thisYearHolds);
    QFETCH(QByteArray, ini);
    QFETCH(QString, number);
    Session s(QStringLiteral("2024"));
    // Kept because `path` changes when `openYear` is called.
    const QString openPath = s.path;
    const QString thisYear = s.folder.file(QStringLiteral("2026.pre"));
    QVERIFY(writeFile(settingsPath(), ini));
    Session::fill(openPath, 2);
    if (thisYearHolds >= 0)
        Session::fill(thisYear, thisYearHolds);
    QVERIFY(s.session.showPosition(2));
    s.answer = yes;

    s.session.duplicate();
    // Asked exactly once, whatever the answer or outcome.
    QCOMPARE(s.questions, QStringList{texts::fromEarlierYear});
    if (number.isEmpty()) {
        // Nothing changes, and the window stays on its year.
        QCOMPARE(s.screen.messages.size(), 1);
        QCOMPARE(s.screen.messages[0].text, texts::archiveFailure);
        QCOMPARE(s.screen.messages[0].kind, MessageKind::Error);
        QVERIFY(s.opened.isEmpty());
        QCOMPARE(s.path, openPath);
        QCOMPARE(s.screen.position, QStringLiteral("2"));
        QCOMPARE(s.screen.get("NumFatt"), QStringLiteral("2"));
        QCOMPARE(s.screen.get("InSospeso"), QStringLiteral("Sì"));
        return;
    }
    QCOMPARE(s.screen.messages.size(), 1);
    QCOMPARE(s.screen.messages[0].text, texts::duplicated);
    QCOMPARE(s.opened, yes ? QStringList{"2026"} : QStringList{});
    const QString target = yes ? thisYear : openPath;
    QCOMPARE(s.path, target);
    QCOMPARE(s.screen.get("NumFatt"), number);
    QCOMPARE(s.screen.get("Data"), QStringLiteral("10/12/2026"));
    QCOMPARE(s.screen.get("InSospeso"), QStringLiteral("No"));
    QCOMPARE(s.screen.get("Cliente"), QStringLiteral("Cliente 2"));
    // Nothing written yet, not even an empty archive.
    QCOMPARE(s.stored(thisYear), qint64(thisYearHolds));

    QVERIFY(s.session.save());
    // Records already in the target before the save: those of the 2026 archive (0 if it did not
    // exist) when the answer is yes, or the two of 2024 when it is no. The copy lands at the next
    // position, and the other archive keeps its count.
    const qint64 before = yes ? qMax(thisYearHolds, 0) : 2;
    QCOMPARE(s.screen.position, QString::number(before + 1));
    QCOMPARE(s.stored(target), before + 1);
    QCOMPARE(s.stored(yes ? openPath : thisYear), yes ? 2 : qint64(thisYearHolds));
    QCOMPARE(RecordFile(target, quoteLayout()).read(before + 1).text("NumFatt"), number);
}

// Maps a customer record to the quote's customer controls, in this order. `txtCliente` is "Ditta",
// a blank, then "Titolare", so it ends in a blank when "Titolare" is empty.
void TestQuoteRules::customerBlock()
{
    Record r(customers::customerLayout());
    r.setText("Ditta", QStringLiteral("Bianchi Anna"));
    r.setText("IndirizzoRes", QStringLiteral("Via Roma 1"));
    r.setText("CapRes", QStringLiteral("00100"));
    r.setText("ComuneRes", QStringLiteral("Roma"));
    r.setText("ProvRes", QStringLiteral("RM"));
    r.setText("PartitaIva", QStringLiteral("01234567890"));
    r.setText("CodFisc", QStringLiteral("BNCNNA80A41H501X"));
    const QList<QPair<QString, QString>> expected = {{"txtCliente", "Bianchi Anna "},
                                                     {"txtViaCliente", "Via Roma 1"},
                                                     {"txtCapCliente", "00100"},
                                                     {"txtCittaCliente", "Roma"},
                                                     {"txtProvCliente", "RM"},
                                                     {"txtIvaCliente", "01234567890"},
                                                     {"txtCodFiscCliente", "BNCNNA80A41H501X"}};
    QCOMPARE(quotes::customerBlock(r), expected);
    r.setText("Titolare", QStringLiteral("Bianchi srl"));
    QCOMPARE(quotes::customerBlock(r).first().second, QStringLiteral("Bianchi Anna Bianchi srl"));
}

// The rules need no windows, so the test runs without a GUI.
QTEST_GUILESS_MAIN(TestQuoteRules)
#include "tst_quoterules.moc"
