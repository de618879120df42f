/*
 * Checks the customer archive's record layout and the rules built on it, without any window.
 * Records are built field by field with Record::setText and written through RecordFile into the
 * archive that customers::archivePath points at. They are then read back both as raw bytes and
 * through the layout. The other tests call the helpers directly: input rules, card masking, the
 * province list, list lines, spreadsheet export and the duplicate search. The duplicate search's
 * order of keys is checked both on fixed cards and against a seeded random model. Tests that touch
 * the archive first create a TempProgramFolder, and recordBytes checks that archivePath then lies
 * inside it.
 */
#include "archive/ArchiveSession.h"
#include "archive/RecordFile.h"
#include "archive/SpreadsheetWriter.h"
#include "core/ProvinceCodes.h"
#include "customers/CustomerLists.h"
#include "customers/CustomerRecord.h"
#include "customers/DuplicateCustomers.h"

#include "FolderSupport.h"

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

using customers::customerLayout;
using customers::InputRule;

class TestCustomerRecord : public QObject
{
    Q_OBJECT

private slots:
    void layoutOffsets();
    void recordBytes();
    void oddFiles();
    void inputRules_data();
    void inputRules();
    void provinceList();
    void maskedCardNumber_data();
    void maskedCardNumber();
    void listLines();
    void exportRow();
    void duplicateCustomers_data();
    void duplicateCustomers();
    void duplicateCheckOnlyWhenTheIdentityChanges();
    void duplicatesAsTheRulesSay();
};

namespace {

// Builds a blank customer card with only the four fields the duplicate search compares; any
// argument left out stays empty, and the duplicate tests show that an empty field matches no card.
Record customer(const QString &name, const QString &taxCode = {}, const QString &vat = {},
                const QString &email = {})
{
    Record r(customerLayout());
    r.setText("Ditta", name);
    r.setText("CodFisc", taxCode);
    r.setText("PartitaIva", vat);
    r.setText("Email", email);
    return r;
}

} // namespace

// Pins the on-disk layout: each field takes one length byte plus its width, so a field's width is
// the gap to the next offset minus one. For example, Ditta runs from 0 to Titolare at 51 and holds
// 50 characters, and Desc03 at 3392 ends at the record size 3643, leaving it 250.
void TestCustomerRecord::layoutOffsets()
{
    const RecordLayout &l = customerLayout();
    QCOMPARE(l.encoding(), FieldEncoding::LengthPrefixed);
    QCOMPARE(l.recordSize(), 3643);
    const std::pair<const char *, int> offsets[] = {
        {"Ditta", 0},        {"Titolare", 51},    {"Recapito", 172}, {"IndirizzoRes", 223},
        {"ProvRes", 274},    {"ComuneRes", 277},  {"CapRes", 328},   {"Pagamento", 334},
        {"TelCasa", 585},    {"TelUff", 616},     {"TelCel", 647},   {"Fax", 678},
        {"Email", 709},      {"CodFisc", 760},    {"Carta", 777},    {"ScadeCarta", 808},
        {"PartitaIva", 839}, {"Iban", 851},       {"Articoli", 879}, {"Offerte", 1130},
        {"Ordine", 1381},    {"Questioni", 1632}, {"Note", 1883},    {"Ricontatta", 2134},
        {"File01", 2137},    {"File02", 2388},    {"File03", 2639},  {"Desc01", 2890},
        {"Desc02", 3141},    {"Desc03", 3392}};
    QCOMPARE(l.fieldCount(), 30);
    // The table must follow the layout's own field order, because name(i) and offset(i) are
    // compared index by index.
    for (int i = 0; i < 30; ++i) {
        QCOMPARE(QLatin1String(l.name(i)), QLatin1String(offsets[i].first));
        QCOMPARE(l.offset(i), offsets[i].second);
    }
}

void TestCustomerRecord::recordBytes()
{
    TempProgramFolder folder;
    // The archive path lies inside the temporary folder, so the RecordFile below writes there and
    // not into a real program folder.
    QCOMPARE(customers::archivePath(), folder.file(QStringLiteral("Clienti.pro")));
    const RecordLayout &l = customerLayout();
    Record r(l);
    // 52 characters go into a 50-character field; the two extra ones are dropped on write, as the
    // length byte and the read-back below confirm.
    r.setText("Ditta", QString(50, QLatin1Char('a')) + QStringLiteral("bc"));
    r.setText("Note", QStringLiteral("€ à è ì ò ù"));
    r.setText("Ricontatta", QStringLiteral("Sì"));
    // Builds the names File01 to File03 and Desc01 to Desc03; the two-digit, zero-padded number
    // must match the layout's field names exactly, or setText would address no field.
    for (int k = 1; k <= 3; ++k) {
        r.setText(QStringLiteral("File%1").arg(k, 2, 10, QLatin1Char('0')).toLatin1().constData(),
                  QStringLiteral("f%1.pdf").arg(k));
        r.setText(QStringLiteral("Desc%1").arg(k, 2, 10, QLatin1Char('0')).toLatin1().constData(),
                  QStringLiteral("d%1").arg(k));
    }
    // Opening an archive that does not exist yet gives zero records; append returns the 1-based
    // position of the new record.
    RecordFile file(customers::archivePath(), l);
    QCOMPARE(file.count(), 0); // created empty
    QCOMPARE(file.append(r), 1);

    QFile raw(customers::archivePath());
    QVERIFY(raw.open(QIODevice::ReadOnly));
    const QByteArray b = raw.readAll();
    // One record of exactly 3643 bytes and nothing more: the file has no header and no separator
    // between records.
    QCOMPARE(b.size(), 3643);
    QCOMPARE(b.mid(0, 1), QByteArray("\x32")); // the name cut at 50
    // The flag field holds a length byte of 2 followed by one byte per character of the stored
    // text.
    QCOMPARE(b.mid(2134, 3), QByteArray("\x02\x53\xEC", 3));
    // The eleven characters of the note, euro sign included, take eleven bytes after the length
    // byte, so the archive stores one byte per character rather than UTF-8.
    QCOMPARE(b.mid(1883, 12), QByteArray("\x0B\x80 \xE0 \xE8 \xEC \xF2 \xF9", 12));
    // Files first, then descriptions.
    QCOMPARE(b.mid(2137, 7), QByteArray("\x06"
                                        "f1.pdf"));
    QCOMPARE(b.mid(2388, 7), QByteArray("\x06"
                                        "f2.pdf"));
    QCOMPARE(b.mid(2639, 7), QByteArray("\x06"
                                        "f3.pdf"));
    QCOMPARE(b.mid(2890, 3), QByteArray("\x02"
                                        "d1"));
    QCOMPARE(b.mid(3141, 3), QByteArray("\x02"
                                        "d2"));
    QCOMPARE(b.mid(3392, 3), QByteArray("\x02"
                                        "d3"));

    // Positions are 1-based: read(1) is the record appended above.
    const Record back = file.read(1);
    QCOMPARE(back.text("Ditta"), QString(50, QLatin1Char('a')));
    QCOMPARE(back.text("Note"), QStringLiteral("€ à è ì ò ù"));
    // The flag is checked through flagFromText rather than as a literal, so the stored text and
    // its reading stay tied to flagText.
    QVERIFY(ArchiveSession::flagFromText(back.text("Ricontatta")));
    QCOMPARE(back.text("Desc03"), QStringLiteral("d3"));

    // The "No" bytes read back as not flagged.
    Record no(l);
    // The text flagText gives for false takes the same three bytes as the ticked one, a length
    // byte of 2 and two characters, and flagFromText reads it as not ticked.
    no.setText("Ricontatta", ArchiveSession::flagText(false));
    QCOMPARE(no.bytes().mid(2134, 3), QByteArray("\x02\x4E\x6F", 3));
    QVERIFY(!ArchiveSession::flagFromText(no.text("Ricontatta")));
}

void TestCustomerRecord::oddFiles()
{
    TempProgramFolder folder;
    // One record and a half, with the name's length byte beyond its field: the whole record
    // counts, its name is cut at the field's 50 characters, and the next field is its own.
    QByteArray bytes(3643 + 100, 'x');
    // A length of 200 in a 50-character field: the reader must clamp it to the field's width
    // instead of reading on into Titolare's bytes.
    bytes[0] = char(200);
    bytes[51] = 3;
    QFile raw(customers::archivePath());
    QVERIFY(raw.open(QIODevice::WriteOnly));
    raw.write(bytes);
    raw.close();
    RecordFile file(customers::archivePath(), customerLayout());
    // The 100 trailing bytes are fewer than one record, so count() rounds down to the single whole
    // record.
    QCOMPARE(file.count(), 1);
    const Record r = file.read(1);
    QCOMPARE(r.text("Ditta"), QString(50, QLatin1Char('x')));
    // Titolare's own length byte, 3, is read at offset 51, so the name's oversized length does not
    // shift the fields after it.
    QCOMPARE(r.text("Titolare"), QStringLiteral("xxx"));
}

// Each row names a field, what the user types, what applyRule makes of it and the rule inputRule
// must give that field. Capitals trims both ends and upper-cases, as with "rssmra80a01h501u " and
// " ab"; NoOuterBlanks only trims, keeping inner blanks such as "a b"; DigitsOnly and Free leave
// the text as typed, blanks included.
void TestCustomerRecord::inputRules_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("rule");
    QTest::newRow("province") << "ProvRes"
                              << "rm"
                              << "RM" << int(InputRule::Capitals);
    // A code off the province list is still accepted and capitalised: the rule does not consult
    // the list.
    QTest::newRow("province off the list") << "ProvRes"
                                           << " ab"
                                           << "AB" << int(InputRule::Capitals);
    QTest::newRow("tax code") << "CodFisc"
                              << "rssmra80a01h501u "
                              << "RSSMRA80A01H501U" << int(InputRule::Capitals);
    QTest::newRow("iban") << "Iban"
                          << " it60x"
                          << "IT60X" << int(InputRule::Capitals);
    // The field named Fax takes the same trimming rule as the e-mail address.
    QTest::newRow("pec") << "Fax"
                         << " a@pec.it "
                         << "a@pec.it" << int(InputRule::NoOuterBlanks);
    QTest::newRow("e-mail blank at end") << "Email"
                                         << "Mario@x.it "
                                         << "Mario@x.it" << int(InputRule::NoOuterBlanks);
    QTest::newRow("e-mail inner blank") << "Email"
                                        << "a b"
                                        << "a b" << int(InputRule::NoOuterBlanks);
    QTest::newRow("card") << "Carta"
                          << "4111 1"
                          << "4111 1" << int(InputRule::DigitsOnly);
    QTest::newRow("vat") << "PartitaIva"
                         << "0123"
                         << "0123" << int(InputRule::DigitsOnly);
    QTest::newRow("name") << "Ditta"
                          << " rossi "
                          << " rossi " << int(InputRule::Free);
    QTest::newRow("town") << "ComuneRes"
                          << "roma"
                          << "roma" << int(InputRule::Free);
}

void TestCustomerRecord::inputRules()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, rule);
    // The rule travels as an int so that the data column stays a plain type for QFETCH.
    QCOMPARE(int(customers::inputRule(field)), rule);
    QCOMPARE(customers::applyRule(customers::inputRule(field), typed), shown);
}

// Every digit but the last four becomes '*', and any other character keeps its place. In "37828
// 2246 31000 5" the last four digits are 0, 0, 0 and 5 and straddle a blank, so 11 of its 15
// digits are starred. Four digits or fewer, and text without digits, come back unchanged.
void TestCustomerRecord::maskedCardNumber_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("shown");
    QTest::newRow("sixteen digits") << "4111111111111111"
                                    << "************1111";
    QTest::newRow("groups keep their blanks") << "4111 1111 1111 1111"
                                              << "**** **** **** 1111";
    QTest::newRow("and their dashes") << "5500-0000-0000-0004"
                                      << "****-****-****-0004";
    QTest::newRow("last four across a blank") << "37828 2246 31000 5"
                                              << "***** **** **000 5";
    // Five digits: only the first one is hidden.
    QTest::newRow("five digits") << "12345"
                                 << "*2345";
    QTest::newRow("four digits") << "4111"
                                 << "4111";
    QTest::newRow("fewer") << "41"
                           << "41";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("no digits") << "da chiedere"
                               << "da chiedere";
}

void TestCustomerRecord::maskedCardNumber()
{
    QFETCH(QString, number);
    QFETCH(QString, shown);
    QCOMPARE(customers::maskedCardNumber(number), shown);
}

// The list holds 112 codes, as many as the window's province box shows; AG first, RM at index 85
// and VV last fix its order.
void TestCustomerRecord::provinceList()
{
    const QStringList &codes = brisvola::provinceCodes();
    QCOMPARE(codes.size(), 112);
    QCOMPARE(codes.first(), QStringLiteral("AG"));
    QCOMPARE(codes.at(85), QStringLiteral("RM"));
    QCOMPARE(codes.last(), QStringLiteral("VV"));
}

// Both list lines start with the same head: the name trimmed and padded to 30 characters, two
// blanks, the holder cut from 35 to its first 30 characters, and the contact after "  Tel. "
// padded to a fixed width. findLine then adds the trimmed notes and recontactLine the pending
// issues, each after two blanks.
void TestCustomerRecord::listLines()
{
    Record r(customerLayout());
    r.setText("Ditta", QStringLiteral(" Rossi Mario "));
    r.setText("Titolare", QString(35, QLatin1Char('T')));
    r.setText("Recapito", QStringLiteral("333 1234567"));
    r.setText("Note", QStringLiteral(" cliente storico "));
    r.setText("Questioni", QStringLiteral("conto da saldare"));
    const RecordView v(customerLayout(), r.bytes().constData());
    const QString head = QStringLiteral("Rossi Mario                   ") + QStringLiteral("  ") +
                         QString(30, QLatin1Char('T')) +
                         QStringLiteral("  Tel. 333 1234567         ");
    QCOMPARE(customers::findLine()(v), head + QStringLiteral("  cliente storico"));
    QCOMPARE(customers::recontactLine()(v), head + QStringLiteral("  conto da saldare"));
}

// Column 4 merges town and province into one cell, "Milano MI". The writer then turns one row into
// the spreadsheet text: the sheet name, left-aligned bold headers with their widths, and cells
// with &, < and > escaped.
void TestCustomerRecord::exportRow()
{
    const QList<spreadsheet::Column> &columns = customers::exportColumns();
    QCOMPARE(columns.size(), 22);
    QCOMPARE(columns.at(4).header, QStringLiteral("Città"));
    QCOMPARE(columns.at(14).header, QStringLiteral("Carta di credito n."));
    QCOMPARE(columns.at(14).width, 300);
    Record r(customerLayout());
    r.setText("Ditta", QStringLiteral("Verdi & <Figli>"));
    r.setText("ComuneRes", QStringLiteral("Milano"));
    r.setText("ProvRes", QStringLiteral("MI"));
    const RecordView v(customerLayout(), r.bytes().constData());
    QCOMPARE(spreadsheet::cellBytes(columns.at(4), v), QByteArray("Milano MI"));

    QBuffer out;
    QVERIFY(out.open(QIODevice::WriteOnly));
    spreadsheet::Writer writer(out, QStringLiteral("Riepilogo Clienti"), columns);
    writer.begin();
    // The writer takes byte views, which own nothing; held keeps each cell's bytes alive until
    // row() has used them.
    QByteArrayView cells[22];
    QByteArray held[22];
    for (int c = 0; c < 22; ++c) {
        held[c] = spreadsheet::cellBytes(columns.at(c), v);
        cells[c] = held[c];
    }
    writer.row(cells);
    QVERIFY(writer.end());
    const QByteArray file = out.data();
    QVERIFY(file.contains("<x:Name>Riepilogo Clienti</x:Name>"));
    QVERIFY(file.contains(
        "<td style=\"text-align: left; font-weight: bold;\" width=250>Citt\xE0</td>"));
    QVERIFY(file.contains("<tr><td style=\"text-align: left;\">Verdi &amp; &lt;Figli&gt;</td>"));
    QVERIFY(file.contains("<td style=\"text-align: left;\">Milano MI</td>"));
}

// The stored cards: 1 Rossi Mario with codes and e-mail, 2 Bianchi Anna with only a name, 3 a
// card with no name or codes at all, 4 Verdi with a VAT number, 5 "Rossi  MARIO" again by name,
// 6 Gialli Sara with her codes written with blanks, 7 Fabbri Luca with a tab between the words,
// 8 Nicolò Àlberti in capitals with accents, 9 Fabbri Luca again with a no-break space (a blank
// outside ASCII) and his VAT number with a tab.
void TestCustomerRecord::duplicateCustomers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("taxCode");
    QTest::addColumn<QString>("vat");
    QTest::addColumn<QString>("email");
    QTest::addColumn<qint64>("own");
    QTest::addColumn<QString>("question"); // empty: no other card matches

    // Each expected question names the kind of match and the other card's name as stored, with its
    // own capitals and blanks, followed by its 1-based position.
    const QString ask =
        QStringLiteral("Esiste già un cliente con %1.\r\n\r\nSalvare comunque questa scheda?");
    // A tax code is compared upper-cased with its blanks removed, so the small letters typed still
    // match card 1.
    QTest::newRow("tax code in small letters")
        << "Neri Luca"
        << "rssmra80a01h501u"
        << ""
        << "" << qint64(0) << ask.arg("lo stesso codice fiscale: ROSSI MARIO (scheda 1)");
    // Card 6 holds its codes with blanks.
    QTest::newRow("codes stored with blanks")
        << "Neri Luca"
        << "gllsra"
        << ""
        << "" << qint64(0) << ask.arg("lo stesso codice fiscale: GIALLI SARA (scheda 6)");
    // Card 6's VAT number "0123 456789" loses its blank and gives the ten digits typed here.
    QTest::newRow("VAT number typed without the blank")
        << "Neri Luca"
        << ""
        << "0123456789"
        << "" << qint64(0) << ask.arg("la stessa partita IVA: GIALLI SARA (scheda 6)");
    // Eleven digits match only card 4; card 6's ten digits are a prefix of them and do not match,
    // so codes are compared whole.
    QTest::newRow("VAT number") << "Neri Luca"
                                << ""
                                << "01234567890"
                                << "" << qint64(0)
                                << ask.arg("la stessa partita IVA: VERDI SRL (scheda 4)");
    QTest::newRow("e-mail in capitals") << "Neri Luca"
                                        << ""
                                        << ""
                                        << "MARIO.ROSSI@EXAMPLE.IT" << qint64(0)
                                        << ask.arg("lo stesso indirizzo e-mail: ROSSI MARIO "
                                                   "(scheda 1)");
    // The typed name loses its outer blanks and has its inner runs collapsed, and capitals are
    // ignored, so it matches card 2.
    QTest::newRow("name, blanks collapsed")
        << "  bianchi    anna "
        << ""
        << ""
        << "" << qint64(0) << ask.arg("lo stesso nome: Bianchi Anna (scheda 2)");
    // The tax code of card 1 wins over the name of card 5 that comes later, and over card 1's
    // own name that matches too.
    QTest::newRow("the tax code before the name")
        << "Rossi Mario"
        << "RSSMRA80A01H501U"
        << ""
        << "" << qint64(0) << ask.arg("lo stesso codice fiscale: ROSSI MARIO (scheda 1)");
    // Cards 1 and 5 share this name once it is collapsed and case-folded; the earlier card, 1, is
    // the one named.
    QTest::newRow("the first card of a name")
        << "ROSSI MARIO"
        << ""
        << ""
        << "" << qint64(0) << ask.arg("lo stesso nome: ROSSI MARIO (scheda 1)");
    // Card 1 saved again keeps its own codes: only card 5's name matches.
    QTest::newRow("a card is not its own twin")
        << "Rossi Mario"
        << "RSSMRA80A01H501U"
        << ""
        << "mario.rossi@example.it" << qint64(1)
        << ask.arg("lo stesso nome: Rossi  MARIO (scheda 5)");
    // Empty fields never match (card 3 has none).
    QTest::newRow("empty codes") << "Neri Luca"
                                 << ""
                                 << ""
                                 << "" << qint64(0) << "";
    // A tab counts as a blank under the name rule, so card 7 matches.
    QTest::newRow("a tab between the words")
        << "fabbri luca"
        << ""
        << ""
        << "" << qint64(0) << ask.arg("lo stesso nome: Fabbri\tLuca (scheda 7)");
    // own = 7 takes card 7 out of the search, leaving card 9, whose no-break space also counts as
    // a blank.
    QTest::newRow("a no-break space between the words")
        << "fabbri luca"
        << ""
        << ""
        << "" << qint64(7) << ask.arg("lo stesso nome: FABBRI\u00a0LUCA (scheda 9)");
    // Case folding reaches accented capitals, so the small accented letters match card 8.
    QTest::newRow("accented capitals")
        << "nicolò àlberti"
        << ""
        << ""
        << "" << qint64(0) << ask.arg("lo stesso nome: NICOLÒ ÀLBERTI (scheda 8)");
    // Accents are kept, not stripped, so the unaccented name matches no card.
    QTest::newRow("an accent is a letter of its own") << "Nicolo Alberti"
                                                      << ""
                                                      << ""
                                                      << "" << qint64(0) << "";
    QTest::newRow("e-mail stored in capitals")
        << "Neri Luca"
        << ""
        << ""
        << "n.alberti@example.it" << qint64(0)
        << ask.arg("lo stesso indirizzo e-mail: NICOLÒ ÀLBERTI (scheda 8)");
    // Card 9 stores "55\t566677"; its tab is removed like any blank before the comparison.
    QTest::newRow("VAT number stored with a tab")
        << "Neri Luca"
        << ""
        << "55566677"
        << "" << qint64(0) << ask.arg("la stessa partita IVA: FABBRI\u00a0LUCA (scheda 9)");
    // Names match only whole after normalising: "Rossi" is just part of two stored names, and the
    // e-mail differs from card 1's, so no question is asked.
    QTest::newRow("a name that only contains another") << "Rossi"
                                                       << ""
                                                       << ""
                                                       << "rossi@example.it" << qint64(0) << "";
}

// Files the nine cards described above in order, giving them positions 1 to 9, and then searches
// for the row's card; own is the position of the card being saved, and rows for a card not yet
// filed give 0.
void TestCustomerRecord::duplicateCustomers()
{
    QFETCH(QString, name);
    QFETCH(QString, taxCode);
    QFETCH(QString, vat);
    QFETCH(QString, email);
    QFETCH(qint64, own);
    QFETCH(QString, question);
    TempProgramFolder folder;
    RecordFile file(customers::archivePath(), customerLayout());
    file.append(customer(QStringLiteral("ROSSI MARIO"), QStringLiteral("RSSMRA80A01H501U"), {},
                         QStringLiteral("mario.rossi@example.it")));
    file.append(customer(QStringLiteral("Bianchi Anna")));
    file.append(customer(QString()));
    file.append(customer(QStringLiteral("VERDI SRL"), {}, QStringLiteral("01234567890")));
    file.append(customer(QStringLiteral("Rossi  MARIO")));
    file.append(customer(QStringLiteral("GIALLI SARA"), QStringLiteral("GLL SRA"),
                         QStringLiteral("0123 456789")));
    file.append(customer(QStringLiteral("Fabbri\tLuca")));
    file.append(
        customer(QStringLiteral("NICOLÒ ÀLBERTI"), {}, {}, QStringLiteral("N.Alberti@Example.IT")));
    file.append(customer(QStringLiteral("FABBRI\u00a0LUCA"), {}, QStringLiteral("55\t566677")));

    // Identity::of reduces the card to its compared fields; when findDuplicate finds nothing, the
    // test expects an empty question.
    const std::optional<customers::Duplicate> twin =
        customers::findDuplicate(customers::Identity::of(customer(name, taxCode, vat, email)), own);
    QCOMPARE(twin ? customers::duplicateQuestion(*twin) : QString(), question);
}

// needsDuplicateCheck compares a card with the bytes it was read from: an empty byte array marks a
// card never filed. After that, only a change to one of the four identity fields, judged after the
// same normalising the search uses, asks for a new check.
void TestCustomerRecord::duplicateCheckOnlyWhenTheIdentityChanges()
{
    const Record read = customer(QStringLiteral("Rossi Mario"), QStringLiteral("RSSMRA80A01H501U"),
                                 {}, QStringLiteral("mario@example.it"));
    QVERIFY(customers::needsDuplicateCheck(read, QByteArray())); // a new card
    Record same = read;
    same.setText("Note", QStringLiteral("Tavolo vicino alla finestra"));
    // This name differs from "Rossi Mario" only in capitals and inner blanks, which the identity
    // ignores.
    same.setText("Ditta", QStringLiteral("rossi   mario"));
    QVERIFY(!customers::needsDuplicateCheck(same, read.bytes()));
    // Each identity field must trigger the check on its own; the field's name is the failure
    // message.
    for (const char *field : {"Ditta", "CodFisc", "PartitaIva", "Email"}) {
        Record changed = read;
        changed.setText(field, QStringLiteral("X1"));
        QVERIFY2(customers::needsDuplicateCheck(changed, read.bytes()), field);
    }
}

// Many small cards written with every kind of capital, blank and accent, and many cards looked for
// among them: what findDuplicate finds is what the rules give, card by card.
void TestCustomerRecord::duplicatesAsTheRulesSay()
{
    TempProgramFolder folder;
    // Lower and upper letters, an ASCII blank, a tab, a no-break space, an accented letter in both
    // cases and a dot, so the random texts reach every normalising rule.
    const QString letters = QStringLiteral("aAbBcC \t\u00a0\u00e0\u00c0.");
    // A fixed seed makes every run draw the same cards, so a failure repeats.
    QRandomGenerator random(20261214);
    // Words are 0 to 8 characters long; the empty ones check that empty fields never match.
    const auto word = [&] {
        QString w;
        for (int n = int(random.bounded(9)); n > 0; --n)
            w += letters.at(int(random.bounded(letters.size())));
        return w;
    };
    const auto someCard = [&] { return customer(word(), word(), word(), word()); };
    // The rules on the texts as stored (trimmed): names with blanks collapsed and capitals
    // ignored, codes without blanks and in capitals, e-mails trimmed with capitals ignored.
    using Kind = customers::Duplicate::Kind;
    // A model of the rules, indexed in the order the test assumes for Duplicate::Kind: tax code,
    // VAT number, e-mail, name.
    const auto keys = [](const Record &r) {
        const auto code = [](QString t) {
            t.removeIf([](QChar c) { return c.isSpace(); });
            return t.toUpper();
        };
        return std::array<QString, 4>{code(r.text("CodFisc")), code(r.text("PartitaIva")),
                                      r.text("Email").trimmed().toCaseFolded(),
                                      r.text("Ditta").simplified().toCaseFolded()};
    };

    RecordFile file(customers::archivePath(), customerLayout());
    QList<std::array<QString, 4>> stored;
    for (int i = 0; i < 200; ++i) {
        const Record r = someCard();
        file.append(r);
        stored << keys(r);
    }
    int found = 0;
    for (int probe = 0; probe < 300; ++probe) {
        const Record card = someCard();
        // About one probe in three plays a card already filed, whose own position, 1 to 200, is
        // left out of the search.
        const qint64 own = random.bounded(3) == 0 ? 1 + random.bounded(200) : 0;
        const std::array<QString, 4> mine = keys(card);
        std::optional<std::pair<Kind, qint64>> expected;
        // The expected answer is the first kind, in order, that has any match, and within it the
        // lowest position, skipping own and empty keys. The test therefore requires findDuplicate
        // to rank kind before position.
        for (int kind = 0; kind < 4 && !expected; ++kind)
            for (qint64 p = 1; p <= stored.size() && !expected; ++p)
                if (p != own && !mine[kind].isEmpty() && stored[p - 1][kind] == mine[kind])
                    expected = std::pair(Kind(kind), p);
        const std::optional<customers::Duplicate> twin =
            customers::findDuplicate(customers::Identity::of(card), own);
        QCOMPARE(twin.has_value(), expected.has_value());
        if (twin) {
            QCOMPARE(int(twin->kind), int(expected->first));
            QCOMPARE(twin->position, expected->second);
            ++found;
        }
    }
    // Both sides of the table were tried.
    QVERIFY2(found > 30 && found < 270, qPrintable(QString::number(found)));
}

// The tests create no window, so they run without a GUI application object.
QTEST_GUILESS_MAIN(TestCustomerRecord)
#include "tst_customerrecord.moc"
