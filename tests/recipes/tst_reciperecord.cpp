/*
 * Checks how a recipe card is stored and saved. It covers the fixed-size record layout and its
 * field offsets, single-byte text with a zero terminator and cut at the field's length, reading a
 * damaged archive, and price normalisation. The save rules of ArchiveSession are checked against a
 * fake screen. Each session test builds a Session, which puts the archive in a temporary program
 * folder and fills the three fields a save requires. Each test then changes the screen, calls
 * save, newCard or duplicate, and reads the messages, focus and position the session wrote back,
 * or the records stored in the file.
 */
#include "archive/ArchiveSession.h"
#include "archive/RecordFile.h"
#include "recipes/RecipeRecord.h"

#include "FolderSupport.h"

#include <QFile>
#include <QTest>

using brisvola::MessageButtons;
using brisvola::MessageKind;
using recipes::recipeLayout;

// The texts the user reads, as documented.
namespace texts {
// Compared exactly with the text the session shows, line breaks included.
const QString nameRequired = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare il nome della ricetta.");
const QString courseRequired =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la portata.");
const QString descriptionRequired = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare la descrizione da inserire nel menu.");
const QString inserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString updated =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString duplicated =
    QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                   "Al termine premere Salva per inserire la scheda in archivio.");
const QString refused = QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire "
                                       "soltanto dopo che questa è stata inserita in archivio.");
const QString archiveFailure = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere "
    "i privilegi di scrittura nella cartella di installazione del programma.");
} // namespace texts

namespace {

// The recipe session in a program folder of its own, a card that can be saved on screen.
struct Session
{
    // Members are built in declaration order. The folder comes first so the archive path points
    // into it, and the screen comes before the session, which is given a reference to it.
    TempProgramFolder folder;
    FakeScreen screen{recipeLayout()};
    ArchiveSession session{recipeLayout(), recipes::sessionConfig(), screen};

    // Clears the session, then fills name, course and description, the three fields the save
    // checks. Each test then starts from a card that saves as is.
    Session()
    {
        session.clear();
        screen.set("Nome", QStringLiteral("Risotto alla milanese"));
        screen.set("Portata", QStringLiteral("Primi piatti"));
        screen.set("Descrizione", QStringLiteral("Risotto allo zafferano"));
    }
    // Reads every stored record back, from position 1 to count(), in file order.
    QList<Record> stored() const
    {
        RecordFile file(recipes::archivePath(), recipeLayout());
        QList<Record> records;
        for (qint64 p = 1; p <= file.count(); ++p)
            records << file.read(p);
        return records;
    }
};

} // namespace

class TestRecipeRecord : public QObject
{
    Q_OBJECT

private slots:
    void layoutOffsets();
    void fieldBytes();
    void corruptArchiveOpens();
    void price_data();
    void price();
    void saveChecksInOrder_data();
    void saveChecksInOrder();
    void newCardDefaults();
    void saveAppendsThenOverwritesAsTyped();
    void duplicateEmptiesTheAttachmentsOnly();
    void saveFailureIsPlainWithOk();
};

void TestRecipeRecord::layoutOffsets()
{
    // The offsets give each field's size. Nome takes 121 bytes, that is 120 characters plus the
    // terminator, and Ingredienti takes 5388 − 387 = 5001. The last field, Desc03, starts at 12467
    // and has 251 bytes, closing the 12718-byte record.
    const RecordLayout &l = recipeLayout();
    QCOMPARE(l.encoding(), FieldEncoding::ZeroTerminated);
    QCOMPARE(l.recordSize(), 12718);
    const std::pair<const char *, int> offsets[] = {{"Nome", 0},
                                                    {"Portata", 121},
                                                    {"Nazionalita", 172},
                                                    {"Difficolta", 223},
                                                    {"Vino", 274},
                                                    {"Tempo", 325},
                                                    {"Calorie", 356},
                                                    {"Ingredienti", 387},
                                                    {"Preparazione", 5388},
                                                    {"Descrizione", 10389},
                                                    {"Prezzo", 10640},
                                                    {"Fonte", 10656},
                                                    {"Servizio", 10707},
                                                    {"Note", 10958},
                                                    {"Segnalata", 11209},
                                                    {"File01", 11212},
                                                    {"File02", 11463},
                                                    {"File03", 11714},
                                                    {"Desc01", 11965},
                                                    {"Desc02", 12216},
                                                    {"Desc03", 12467}};
    QCOMPARE(l.fieldCount(), 21);
    for (int i = 0; i < 21; ++i) {
        QCOMPARE(QLatin1String(l.name(i)), QLatin1String(offsets[i].first));
        QCOMPARE(l.offset(i), offsets[i].second);
    }
}

void TestRecipeRecord::fieldBytes()
{
    const RecordLayout &l = recipeLayout();
    Record r(l);
    // The flag is stored as one byte per character followed by the zero terminator, and reads back
    // unchanged.
    r.setText("Segnalata", QStringLiteral("Sì"));
    r.setText("Nome", QStringLiteral("Crème brûlée € α"));
    // 5003 x's plus "yz" exceed the 5000-character limit, so only the first 5000 x's stay.
    const QString longText(5003, QLatin1Char('x'));
    r.setText("Ingredienti", longText + QStringLiteral("yz"));
    r.setText("Prezzo", QStringLiteral("12,50"));

    const QByteArray &b = r.bytes();
    QCOMPARE(b.mid(l.offset(l.field("Segnalata")), 3), QByteArray("\x53\xEC\x00", 3));
    QCOMPARE(r.text("Segnalata"), QStringLiteral("Sì"));
    // "€" is in the code page (0x80) and survives; a Greek letter comes back as "?".
    QCOMPARE(b.mid(0, 17), QByteArray("Cr\xE8me br\xFBl\xE9"
                                      "e \x80 ?",
                                      17));
    QCOMPARE(r.text("Nome"), QStringLiteral("Crème brûlée € ?"));
    // Ingredients over 5000 characters are cut, the terminator kept.
    const int ing = l.offset(l.field("Ingredienti"));
    QCOMPARE(r.text("Ingredienti"), QString(5000, QLatin1Char('x')));
    QCOMPARE(b.at(ing + 5000), '\0');
    // The byte after the terminator is the first byte of Preparazione, which was never set and is
    // therefore zero.
    QCOMPARE(b.at(ing + 5001), 'x' - 'x'); // Preparazione starts empty
    // Written back and read from a file, the bytes are unchanged.
    TempProgramFolder folder;
    RecordFile file(recipes::archivePath(), l);
    // append returns the 1-based position of the new record: 1 in an empty archive.
    QCOMPARE(file.append(r), 1);
    QVERIFY(file.read(1) == r);
    // One record makes the file exactly one record size long.
    QCOMPARE(QFileInfo(recipes::archivePath()).size(), 12718);
}

void TestRecipeRecord::corruptArchiveOpens()
{
    TempProgramFolder folder;
    const RecordLayout &l = recipeLayout();
    // One whole record without a single terminator and with bytes undefined in code page 1252,
    // then a partial record.
    QByteArray bytes(l.recordSize(), 'A');
    for (int i = 0; i < bytes.size(); i += 7)
        bytes[i] = char(0x81);
    bytes[0] = 'N';
    bytes[l.offset(l.field("Segnalata"))] = char(0x8D);
    // 500 extra bytes make a trailing partial record, which count() leaves out.
    bytes += QByteArray(500, 'B');
    QFile f(recipes::archivePath());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();

    RecordFile file(recipes::archivePath(), l);
    QCOMPARE(file.count(), 1);
    const Record r = file.read(1);
    QCOMPARE(r.text("Nome").size(), 120); // no terminator: the field's N characters
    // With no terminator, Ingredienti is read at its full 5000 characters, as Nome is at 120.
    QCOMPARE(r.text("Ingredienti").size(), 5000);
    QVERIFY(!r.text("Segnalata").isEmpty());
    // The next append overwrites the partial record.
    QCOMPARE(file.append(Record(l)), 2);
    QCOMPARE(QFileInfo(recipes::archivePath()).size(), 2 * 12718);
}

void TestRecipeRecord::price_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Each pair is the typed text and the text the price field shows. A comma is the decimal mark
    // and the result always has two decimals. More than one comma ("1,2,3"), blanks or nothing at
    // all give "0,00". Rounding can carry into the integer part: "99999,999" becomes "100000,00".
    const std::pair<const char *, const char *> rows[] = {{"12,5", "12,50"},
                                                          {"7", "7,00"},
                                                          {",5", "0,50"},
                                                          {"", "0,00"},
                                                          {"   ", "0,00"},
                                                          {"1,2,3", "0,00"},
                                                          {"2,346", "2,35"},
                                                          {"1,125", "1,13"},
                                                          {"1,005", "1,00"},
                                                          {"0", "0,00"},
                                                          {"12,", "12,00"},
                                                          {",", "0,00"},
                                                          {"0012,30", "12,30"},
                                                          {"99999,999", "100000,00"},
                                                          {"3,14159", "3,14"},
                                                          {"4,10", "4,10"},
                                                          {"1e15", "1000000000000000,00"}};
    // An empty typed text would make an empty row name, so that row is named "empty".
    for (const auto &[typed, shown] : rows)
        QTest::newRow(typed[0] ? typed : "empty")
            << QString::fromUtf8(typed) << QString::fromUtf8(shown);
}

void TestRecipeRecord::price()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QCOMPARE(recipes::normalisePrice(typed), shown);
}

void TestRecipeRecord::saveChecksInOrder_data()
{
    QTest::addColumn<QStringList>("emptied");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("control");
    // Each row blanks some of the required fields. Only the first failing check, in the order
    // name, course, description, gives a message and takes the focus.
    QTest::newRow("all three missing: the name first")
        << QStringList{"Nome", "Portata", "Descrizione"} << texts::nameRequired << "txtNome";
    QTest::newRow("course and description missing: the course")
        << QStringList{"Portata", "Descrizione"} << texts::courseRequired << "txtPortata";
    QTest::newRow("description missing")
        << QStringList{"Descrizione"} << texts::descriptionRequired << "txtDescrizione";
}

void TestRecipeRecord::saveChecksInOrder()
{
    QFETCH(QStringList, emptied);
    QFETCH(QString, message);
    QFETCH(QString, control);
    Session s;
    // Blanks count as empty.
    for (const QString &field : emptied)
        s.screen.set(field, QStringLiteral("   "));
    // The refused save shows one warning with OK and Cancel, focuses the field's control and
    // creates no archive file.
    QVERIFY(!s.session.save());
    QCOMPARE(s.screen.messages.size(), 1);
    QCOMPARE(s.screen.messages[0].text, message);
    QCOMPARE(s.screen.messages[0].kind, MessageKind::Warning);
    QCOMPARE(s.screen.messages[0].buttons, MessageButtons::OkCancel);
    QCOMPARE(s.screen.focused, QStringList{control});
    QVERIFY(!QFile::exists(recipes::archivePath()));
}

void TestRecipeRecord::newCardDefaults()
{
    Session s;
    const RecordLayout &l = recipeLayout();
    // Every field holds "x" and the position reads 4 before newCard, so any value it fails to
    // reset would still show.
    for (int i = 0; i < l.fieldCount(); ++i)
        s.screen.values[i] = QStringLiteral("x");
    s.screen.position = QStringLiteral("4");
    s.session.newCard();
    // Nothing is kept: the price gets "0,00", the flag "No", every other field empties.
    for (int i = 0; i < l.fieldCount(); ++i) {
        const QString name = QLatin1StringView(l.name(i));
        const QString expected = name == QStringLiteral("Prezzo")      ? QStringLiteral("0,00")
                                 : name == QStringLiteral("Segnalata") ? QStringLiteral("No")
                                                                       : QString();
        QVERIFY2(s.screen.values.value(i) == expected, qPrintable(name));
    }
    QCOMPARE(s.screen.position, QString());
    QCOMPARE(s.screen.focused, QStringList{"txtNome"});
    QVERIFY(s.screen.messages.isEmpty());
}

void TestRecipeRecord::saveAppendsThenOverwritesAsTyped()
{
    Session s;
    // Spaces around the name pass the required-field check but are kept in the stored bytes, as
    // rawText shows below.
    s.screen.set("Nome", QStringLiteral("  Risotto  "));
    s.screen.set("Segnalata", QStringLiteral("Sì"));
    // The first save appends at position 1 and reports the insertion.
    QVERIFY(s.session.save());
    QCOMPARE(s.screen.position, QStringLiteral("1"));
    QCOMPARE(s.screen.messages.last().text, texts::inserted);
    QCOMPARE(s.screen.messages.last().kind, MessageKind::Information);

    // The second save of the same card overwrites record 1 instead of appending, so the file still
    // holds one record.
    s.screen.set("Note", QStringLiteral("per quattro"));
    QVERIFY(s.session.save());
    QCOMPARE(s.screen.position, QStringLiteral("1"));
    QCOMPARE(s.screen.messages.last().text, texts::updated);
    const QList<Record> records = s.stored();
    QCOMPARE(records.size(), 1);
    // Stored as typed: the spaces stay.
    QCOMPARE(records[0].rawText(recipeLayout().field("Nome")), QStringLiteral("  Risotto  "));
    QCOMPARE(records[0].text("Note"), QStringLiteral("per quattro"));
    QCOMPARE(records[0].text("Segnalata"), QStringLiteral("Sì"));
}

void TestRecipeRecord::duplicateEmptiesTheAttachmentsOnly()
{
    Session s;
    // A card never saved has no position, so duplication is refused with a single message and the
    // screen is left as it is.
    s.session.duplicate();
    QCOMPARE(s.screen.messages.size(), 1);
    QCOMPARE(s.screen.messages[0].text, texts::refused);

    s.screen.set("Segnalata", QStringLiteral("Sì"));
    s.screen.set("Prezzo", QStringLiteral("12,50"));
    // All six attachment fields, files and their descriptions, are filled to show that duplication
    // empties just these.
    for (const char *field : {"File01", "File02", "File03", "Desc01", "Desc02", "Desc03"})
        s.screen.set(field, QStringLiteral("scheda.pdf"));
    QVERIFY(s.session.save());
    // Messages and focus are cleared, so what follows counts only what duplicate() produced.
    s.screen.messages.clear();
    s.screen.focused.clear();
    s.session.duplicate();
    for (const char *field : {"File01", "File02", "File03", "Desc01", "Desc02", "Desc03"})
        QVERIFY2(s.screen.get(field).isEmpty(), field);
    QCOMPARE(s.screen.get("Nome"), QStringLiteral("Risotto alla milanese"));
    QCOMPARE(s.screen.get("Prezzo"), QStringLiteral("12,50"));
    QCOMPARE(s.screen.get("Segnalata"), QStringLiteral("Sì"));
    // The position is cleared, so the next save appends the copy as a new record instead of
    // overwriting the original.
    QCOMPARE(s.screen.position, QString());
    QCOMPARE(s.screen.focused, QStringList{"txtNome"});
    QCOMPARE(s.screen.messages.size(), 1);
    QCOMPARE(s.screen.messages[0].text, texts::duplicated);

    QVERIFY(s.session.save());
    // The copy is stored at position 2, next to the original.
    QCOMPARE(s.screen.position, QStringLiteral("2"));
    QCOMPARE(s.stored().size(), 2);
}

void TestRecipeRecord::saveFailureIsPlainWithOk()
{
    Session s;
    // Makes the program folder read-only for the test's lifetime. The test is skipped where that
    // does not take effect.
    ReadOnlyPath readOnly(s.folder.path());
    if (readOnly.writable())
        QSKIP("the program folder cannot be made read-only here");
    // The failed save shows the archive message as a plain box with OK only. It leaves the screen
    // as typed, with no position.
    QVERIFY(!s.session.save());
    QCOMPARE(s.screen.messages.size(), 1);
    QCOMPARE(s.screen.messages[0].text, texts::archiveFailure);
    QCOMPARE(s.screen.messages[0].kind, MessageKind::Plain);
    QCOMPARE(s.screen.messages[0].buttons, MessageButtons::Ok);
    QCOMPARE(s.screen.get("Nome"), QStringLiteral("Risotto alla milanese"));
    QCOMPARE(s.screen.position, QString());
}

QTEST_MAIN(TestRecipeRecord)
#include "tst_reciperecord.moc"
