/*
 * Tests ArchiveSession against a widget-less FakeScreen and a record file in a temporary folder.
 * Each Fixture owns the folder, the file path, the screen and a session whose archive path is
 * pointed at that file. Tests type by writing screen.values, read back position, focus and the
 * shown messages, and queue replies in screen.answers. Cases cover appending and overwriting,
 * checks and derived fields, new and duplicate cards with their proposals and failures, flag
 * handling on show, navigation, failure kinds, and the question asked when another writer changed
 * a record or its beside data. The last test starts archive_append_helper as a second process to
 * check the archive's lock.
 */
#include "ArchiveTexts.h"
#include "FolderSupport.h"

#include "archive/ArchiveError.h"
#include "archive/ArchiveSession.h"
#include "archive/RecordFile.h"
#include "quotes/QuoteRecord.h"

#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <deque>
#include <set>

using brisvola::MessageButtons;
using brisvola::MessageKind;

namespace {

// Seven fields in one static instance, so every fixture and RecordFile here shares one layout and
// the returned reference stays valid.
const RecordLayout &layout()
{
    static const RecordLayout l(FieldEncoding::LengthPrefixed, {{"Nome", 20},
                                                                {"Citta", 10},
                                                                {"Sigla", 4},
                                                                {"Segnalato", 2},
                                                                {"File01", 30},
                                                                {"Desc01", 30},
                                                                {"Nascosto", 8}});
    return l;
}

// A screen without widgets: every field but the last ones named in `unbound` has a control.
struct Fixture
{
    // The folder is declared before path because path's initialiser reads it. Members are
    // destroyed in reverse order, so the session goes before the folder.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Prova.pro"));
    FakeScreen screen;
    ArchiveSession session;

    // Any archivePath in the given config is replaced here, so every test writes only inside its
    // own temporary folder.
    explicit Fixture(const RecordLayout &l = layout(), ArchiveSession::Config config = {})
        : screen(l), session(l, std::move(config), screen)
    {
        session.config().archivePath = [this] { return path; };
    }
    // Writes the field's value straight into the fake screen, as typing would; the session reads
    // it at save.
    void set(const char *field, const QString &text)
    {
        screen.values[session.layout().field(field)] = text;
    }
    QString get(const char *field) const
    {
        return screen.values.value(session.layout().field(field));
    }
};

} // namespace

class TestArchiveSession : public QObject
{
    Q_OBJECT

private slots:
    void saveAppendsThenOverwritesAndKeepsUnboundBytes();
    void checksRunInOrderAndDeriveAtSave();
    void newCardDefaultsKeptFieldsAndProposals();
    void newCardStopsWhenItsProposalFails();
    void duplicateEmptiesOnlyTheConfiguredAttachments();
    void duplicateOfAQuoteKeepsItsLineDescriptions();
    void duplicatePutsItsValuesOrStopsUnchanged();
    void flagPolicyOnShow_data();
    void flagPolicyOnShow();
    void navigation();
    void archiveFailureUsesTheCommandsKind();
    void saveOverAnotherWritersChange();
    void besideWrittenUnderTheArchivesLock_data();
    void besideWrittenUnderTheArchivesLock();
};

// A stored record with "Nascosto" unbound is shown, edited and saved. The result is an overwrite
// at 1 with "Nome" trimmed, and the unbound field's bytes still read "segreto". After clear(), the
// save appends at 2 with an Information message and OkCancel buttons, and the new record's unbound
// field is empty.
void TestArchiveSession::saveAppendsThenOverwritesAndKeepsUnboundBytes()
{
    Fixture f;
    f.screen.unbound = {layout().field("Nascosto")};
    Record stored(layout());
    stored.setText("Nome", QStringLiteral("Primo"));
    stored.setText("Nascosto", QStringLiteral("segreto"));
    RecordFile(f.path, layout()).append(stored);

    f.session.first();
    QCOMPARE(f.screen.position, QStringLiteral("1"));
    f.set("Nome", QStringLiteral("  Rossi  "));
    QVERIFY(f.session.save());
    QCOMPARE(f.screen.texts(), QStringList{texts::updated});
    const Record back = RecordFile(f.path, layout()).read(1);
    QCOMPARE(back.text("Nome"), QStringLiteral("Rossi")); // trimmed on writing
    QCOMPARE(back.text("Nascosto"), QStringLiteral("segreto"));

    f.session.clear();
    QVERIFY(f.screen.position.isEmpty());
    f.set("Nome", QStringLiteral("Bianchi"));
    QVERIFY(f.session.save());
    QCOMPARE(f.screen.texts().last(), texts::inserted);
    QCOMPARE(f.screen.messages.last().kind, MessageKind::Information);
    QCOMPARE(f.screen.messages.last().buttons, MessageButtons::OkCancel);
    QCOMPARE(f.screen.position, QStringLiteral("2"));
    QCOMPARE(RecordFile(f.path, layout()).read(2).text("Nascosto"), QString());
}

// The checks run in the order listed and stop at the first failure. With "   " and "BAR" only the
// name message appears, as a Warning focusing txtNome, even though the sigla is also wrong.
// Nothing is written until both checks pass, and derive runs at the save that succeeds, turning
// "BA" into "BA-X".
void TestArchiveSession::checksRunInOrderAndDeriveAtSave()
{
    ArchiveSession::Config config;
    config.checks = {
        ArchiveSession::required(QStringLiteral("Nome"), QStringLiteral("txtNome"),
                                 QStringLiteral("Attenzione: manca il nome.")),
        {QStringLiteral("txtSigla"),
         [](const ArchiveSession &s) { return s.text(QStringLiteral("Sigla")).size() == 2; },
         QStringLiteral("La sigla ha due lettere."), MessageKind::Plain, MessageButtons::Ok},
    };
    config.derive = [](Record &r) { r.setText("Citta", r.text("Sigla") + QStringLiteral("-X")); };
    Fixture f(layout(), config);

    f.set("Nome", QStringLiteral("   "));
    f.set("Sigla", QStringLiteral("BAR"));
    QVERIFY(!f.session.save());
    QCOMPARE(f.screen.texts(), QStringList{QStringLiteral("Attenzione: manca il nome.")});
    QCOMPARE(f.screen.messages.last().kind, MessageKind::Warning);
    QCOMPARE(f.screen.focused, QStringList{QStringLiteral("txtNome")});

    f.set("Nome", QStringLiteral("Rossi"));
    QVERIFY(!f.session.save());
    QCOMPARE(f.screen.texts().last(), QStringLiteral("La sigla ha due lettere."));
    QCOMPARE(f.screen.messages.last().kind, MessageKind::Plain);
    QCOMPARE(f.screen.messages.last().buttons, MessageButtons::Ok);
    QCOMPARE(f.screen.focused.last(), QStringLiteral("txtSigla"));
    QCOMPARE(RecordFile(f.path, layout()).count(), 0);

    f.set("Sigla", QStringLiteral("BA"));
    QVERIFY(f.session.save());
    QCOMPARE(RecordFile(f.path, layout()).read(1).text("Citta"), QStringLiteral("BA-X"));
}

// newCard proposes "Nuovo" for Nome from newValues and keeps Citta from keptByNew. It fills Sigla
// from defaults, sets the flag field to "No" and empties the rest, such as File01. It also clears
// the position, calls the clear hook and focuses firstControl without any message.
void TestArchiveSession::newCardDefaultsKeptFieldsAndProposals()
{
    ArchiveSession::Config config;
    config.defaults = {{QStringLiteral("Sigla"), QStringLiteral("0,00")}};
    config.keptByNew = {QStringLiteral("Citta")};
    config.flagFields = {QStringLiteral("Segnalato")};
    config.firstControl = QStringLiteral("txtNome");
    config.newValues = [] {
        return std::optional<QHash<QString, QString>>(
            QHash<QString, QString>{{QStringLiteral("Nome"), QStringLiteral("Nuovo")}});
    };
    Fixture f(layout(), config);
    f.set("Nome", QStringLiteral("Rossi"));
    f.set("Citta", QStringLiteral("Bari"));
    f.set("Segnalato", QStringLiteral("Sì"));
    f.set("File01", QStringLiteral("a.pdf"));
    f.screen.position = QStringLiteral("3");
    bool cleared = false;
    f.session.hooks.clear = [&] { cleared = true; };

    f.session.newCard();
    QCOMPARE(f.get("Nome"), QStringLiteral("Nuovo"));
    QCOMPARE(f.get("Citta"), QStringLiteral("Bari"));
    QCOMPARE(f.get("Sigla"), QStringLiteral("0,00"));
    QCOMPARE(f.get("Segnalato"), QStringLiteral("No"));
    QCOMPARE(f.get("File01"), QString());
    QVERIFY(f.screen.position.isEmpty());
    QVERIFY(cleared);
    QCOMPARE(f.screen.focused, QStringList{QStringLiteral("txtNome")});
    QVERIFY(f.screen.messages.isEmpty());
}

// A failing prepareNew stops before anything is cleared, with an Error naming archive access. A
// newValues returning nullopt fails after the clear, so the card is empty and unfocused.
void TestArchiveSession::newCardStopsWhenItsProposalFails()
{
    ArchiveSession::Config config;
    config.prepareNew = [] { return false; };
    Fixture before(layout(), config);
    before.set("Nome", QStringLiteral("Rossi"));
    before.screen.position = QStringLiteral("2");
    before.session.newCard();
    QCOMPARE(before.screen.texts(), QStringList{texts::archiveAccess});
    QCOMPARE(before.screen.messages.last().kind, MessageKind::Error);
    QCOMPARE(before.get("Nome"), QStringLiteral("Rossi")); // nothing changed
    QCOMPARE(before.screen.position, QStringLiteral("2"));

    // A proposal that cannot be made after clearing leaves the cleared card, without the focus.
    ArchiveSession::Config late;
    late.newValues = [] { return std::optional<QHash<QString, QString>>(); };
    late.firstControl = QStringLiteral("txtNome");
    Fixture after(layout(), late);
    after.set("Nome", QStringLiteral("Rossi"));
    after.session.newCard();
    QCOMPARE(after.screen.texts(), QStringList{texts::archiveAccess});
    QCOMPARE(after.get("Nome"), QString());
    QVERIFY(after.screen.focused.isEmpty());
}

// Duplicating a card never filed is refused with a Warning. A filed card is copied with only the
// configured attachment fields emptied and the position cleared, so the next save appends a second
// record and leaves the first untouched.
void TestArchiveSession::duplicateEmptiesOnlyTheConfiguredAttachments()
{
    ArchiveSession::Config config;
    config.attachmentFields = {QStringLiteral("File01"), QStringLiteral("Desc01")};
    config.firstControl = QStringLiteral("txtNome");
    Fixture f(layout(), config);
    f.session.duplicate();
    QCOMPARE(f.screen.texts(), QStringList{texts::duplicateRefused});
    QCOMPARE(f.screen.messages.last().kind, MessageKind::Warning);

    Record stored(layout());
    stored.setText("Nome", QStringLiteral("Rossi"));
    stored.setText("File01", QStringLiteral("carta.pdf"));
    stored.setText("Desc01", QStringLiteral("Carta"));
    RecordFile(f.path, layout()).append(stored);
    f.session.first();
    f.session.duplicate();
    QCOMPARE(f.screen.texts().last(), texts::duplicated);
    QCOMPARE(f.screen.messages.last().kind, MessageKind::Information);
    QCOMPARE(f.get("Nome"), QStringLiteral("Rossi"));
    QCOMPARE(f.get("File01"), QString());
    QCOMPARE(f.get("Desc01"), QString());
    QVERIFY(f.screen.position.isEmpty());

    QVERIFY(f.session.save()); // appends: the original stays whole
    QCOMPARE(RecordFile(f.path, layout()).count(), 2);
    QCOMPARE(RecordFile(f.path, layout()).read(1).text("File01"), QStringLiteral("carta.pdf"));
}

// With the quote layout and no attachmentFields configured, duplicate empties nothing.
void TestArchiveSession::duplicateOfAQuoteKeepsItsLineDescriptions()
{
    // Desc01...Desc30 of a quote are its lines, not attachments: nothing names them as such.
    Fixture f(quotes::quoteLayout());
    Record stored(quotes::quoteLayout());
    stored.setText("Desc01", QStringLiteral("Antipasto della casa"));
    stored.setText("Desc03", QStringLiteral("Tiramisù"));
    RecordFile(f.path, quotes::quoteLayout()).append(stored);
    f.session.first();
    f.session.duplicate();
    QCOMPARE(f.get("Desc01"), QStringLiteral("Antipasto della casa"));
    QCOMPARE(f.get("Desc03"), QStringLiteral("Tiramisù"));
}

void TestArchiveSession::duplicatePutsItsValuesOrStopsUnchanged()
{
    ArchiveSession::Config config;
    config.attachmentFields = {QStringLiteral("File01")};
    config.firstControl = QStringLiteral("txtNome");
    // A failure of Duplicate is reported with the Error kind.
    config.failures[ArchiveSession::Command::Duplicate] = {MessageKind::Error};
    Fixture f(layout(), config);
    Record stored(layout());
    stored.setText("Nome", QStringLiteral("Rossi"));
    stored.setText("Sigla", QStringLiteral("RS"));
    stored.setText("File01", QStringLiteral("carta.pdf"));
    stored.setText("Nascosto", QStringLiteral("segreto"));
    RecordFile(f.path, layout()).append(stored);
    f.set("Nome", QStringLiteral("x"));

    // Never asked on a card not filed.
    int asked = 0;
    f.session.config().duplicateValues = [&]() -> std::optional<QHash<QString, QString>> {
        ++asked;
        return std::nullopt;
    };
    // With no position, duplicate is refused before duplicateValues is called.
    f.session.duplicate();
    QCOMPARE(asked, 0);
    QCOMPARE(f.screen.texts(), QStringList{texts::duplicateRefused});

    // Its proposal failing, or the archive failing under it: the failure message, the copy
    // not begun (position, attachments, focus as they were).
    f.session.first();
    f.screen.messages.clear();
    // The first duplicate gets nullopt from duplicateValues and the second gets a thrown
    // ArchiveError. Both show the archive-access message and leave position, attachment and focus
    // unchanged.
    f.session.duplicate();
    f.session.config().duplicateValues = []() -> std::optional<QHash<QString, QString>> {
        throw ArchiveError("locked");
    };
    f.session.duplicate();
    QCOMPARE(f.screen.texts(), (QStringList{texts::archiveAccess, texts::archiveAccess}));
    QCOMPARE(f.screen.messages.last().kind, MessageKind::Error);
    QCOMPARE(f.screen.position, QStringLiteral("1"));
    QCOMPARE(f.get("File01"), QStringLiteral("carta.pdf"));
    QVERIFY(f.screen.focused.isEmpty());

    // Its values go into the copy, a field without a control included; the rest stays.
    f.screen.messages.clear();
    f.session.config().duplicateValues = [] {
        return std::optional<QHash<QString, QString>>{
            {{QStringLiteral("Sigla"), QStringLiteral("NV")},
             {QStringLiteral("Nascosto"), QStringLiteral("nuovo")}}};
    };
    f.screen.unbound = {layout().field("Nascosto")};
    // The proposed values land even in "Nascosto", which has no control. Saving then appends them
    // as record 2 while record 1 keeps exactly the stored bytes.
    f.session.duplicate();
    QCOMPARE(f.screen.texts(), QStringList{texts::duplicated});
    QCOMPARE(f.get("Nome"), QStringLiteral("Rossi"));
    QCOMPARE(f.get("Sigla"), QStringLiteral("NV"));
    QCOMPARE(f.get("File01"), QString());
    QVERIFY(f.screen.position.isEmpty());
    QVERIFY(f.session.save());
    const Record copy = RecordFile(f.path, layout()).read(2);
    QCOMPARE(copy.text("Nascosto"), QStringLiteral("nuovo"));
    QCOMPARE(copy.text("Sigla"), QStringLiteral("NV"));
    QCOMPARE(RecordFile(f.path, layout()).read(1).bytes(), stored.bytes());
}

// Read shows whatever text is stored. KeepUnlessYesOrNo replaces the box only for a recognised
// value, so with "No" stored it shows "No", and with "x" or "" it keeps what the box held.
void TestArchiveSession::flagPolicyOnShow_data()
{
    QTest::addColumn<int>("policy");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    const int read = int(ArchiveSession::FlagOnShow::Read);
    const int keep = int(ArchiveSession::FlagOnShow::KeepUnlessYesOrNo);
    QTest::newRow("read: No") << read << "No"
                              << "No";
    QTest::newRow("read: unknown text is shown as it is") << read << "x"
                                                          << "x";
    QTest::newRow("keep: No") << keep << "No"
                              << "No";
    QTest::newRow("keep: unknown text leaves the box") << keep << "x"
                                                       << "Sì";
    QTest::newRow("keep: empty leaves the box") << keep << ""
                                                << "Sì";
}

void TestArchiveSession::flagPolicyOnShow()
{
    QFETCH(int, policy);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    ArchiveSession::Config config;
    config.flagFields = {QStringLiteral("Segnalato")};
    config.flagOnShow = ArchiveSession::FlagOnShow(policy);
    Fixture f(layout(), config);
    // The box is preset to "Sì" before show, so a kept value is visible in the result.
    f.set("Segnalato", QStringLiteral("Sì"));
    Record r(layout());
    r.setText("Segnalato", stored);
    f.session.show(r, 1);
    QCOMPARE(f.get("Segnalato"), shown);
}

// On an empty archive each of the four moves shows the empty-archive message. With three records,
// moving past either end leaves the position unchanged. After clear(), next starts from record 1,
// and none of these moves shows a message.
void TestArchiveSession::navigation()
{
    Fixture f;
    f.session.first();
    f.session.last();
    f.session.next();
    f.session.previous();
    QCOMPARE(f.screen.texts(), QStringList(4, texts::emptyArchive));

    RecordFile file(f.path, layout());
    for (const char *name : {"Uno", "Due", "Tre"}) {
        Record r(layout());
        r.setText("Nome", QLatin1StringView(name));
        file.append(r);
    }
    f.screen.messages.clear();
    f.session.last();
    f.session.next(); // at the end: nothing happens
    QCOMPARE(f.screen.position, QStringLiteral("3"));
    f.session.previous();
    QCOMPARE(f.get("Nome"), QStringLiteral("Due"));
    f.session.first();
    f.session.previous(); // at the start: nothing happens
    QCOMPARE(f.screen.position, QStringLiteral("1"));
    f.session.clear();
    f.session.next(); // from a new card: the first record
    QCOMPARE(f.get("Nome"), QStringLiteral("Uno"));
    QVERIFY(f.screen.messages.isEmpty());
}

// Position "x" is no number, so save fails with archive access shown as Plain, the kind configured
// for Save. next has no configured kind and shows an Error. In both cases the screen keeps
// "Rossi".
void TestArchiveSession::archiveFailureUsesTheCommandsKind()
{
    ArchiveSession::Config config;
    config.failures[ArchiveSession::Command::Save] = {MessageKind::Plain, MessageButtons::Ok};
    Fixture f(layout(), config);
    f.screen.position = QStringLiteral("x"); // not a position
    f.set("Nome", QStringLiteral("Rossi"));
    QVERIFY(!f.session.save());
    QCOMPARE(f.screen.texts(), QStringList{texts::archiveAccess});
    QCOMPARE(f.screen.messages.last().kind, MessageKind::Plain);
    f.session.next();
    QCOMPARE(f.screen.messages.last().kind, MessageKind::Error);
    QCOMPARE(f.get("Nome"), QStringLiteral("Rossi"));
}

// Another workstation's Salva between this one's read and its Salva: the record, or what lies
// beside it, changed on disk.
void TestArchiveSession::saveOverAnotherWritersChange()
{
    // Expected verbatim, with \r\n line breaks, as the Yes/No/Cancel warning the session asks.
    const QString question = QStringLiteral(
        "Questa scheda è stata modificata da un'altra postazione dopo che è stata aperta "
        "qui.\r\n\r\nSì: salva le modifiche fatte qui al posto di quelle dell'altra "
        "postazione.\r\nNo: mostra la scheda come è ora in archivio; le modifiche fatte qui non "
        "vengono salvate.\r\nAnnulla: torna alla scheda senza salvare.");
    Fixture f;
    QByteArray beside = "photo 1";
    // The beside data the session reads for a record is whatever this variable holds at that
    // moment, so changing it simulates another writer changing only the beside data.
    f.session.hooks.besideRead = [&](qint64) { return beside; };
    RecordFile file(f.path, layout());
    Record first(layout());
    first.setText("Nome", QStringLiteral("Rossi"));
    file.append(first);
    file.append(first);
    // Rewrites record 1 through this separate RecordFile handle, as another workstation's save
    // would.
    const auto otherWrites = [&](const QString &name) {
        Record r = file.read(1);
        r.setText("Nome", name);
        file.write(1, r);
    };

    // Unchanged since read: saved as always, and saved again without a question.
    f.session.first();
    f.set("Nome", QStringLiteral("Rossi Mario"));
    QVERIFY(f.session.save());
    f.set("Nome", QStringLiteral("Rossi Mario Luigi"));
    QVERIFY(f.session.save());
    QCOMPARE(f.screen.texts(), (QStringList{texts::updated, texts::updated}));

    // Changed elsewhere, Cancel: nothing written, the screen as it was.
    otherWrites(QStringLiteral("Verdi"));
    f.screen.messages.clear();
    f.set("Nome", QStringLiteral("Neri"));
    f.screen.answers = {brisvola::MessageAnswer::Cancel};
    QVERIFY(!f.session.save());
    QCOMPARE(f.screen.texts(), QStringList{question});
    QCOMPARE(f.screen.messages[0].kind, MessageKind::Warning);
    QCOMPARE(f.screen.messages[0].buttons, MessageButtons::YesNoCancel);
    QCOMPARE(file.read(1).text("Nome"), QStringLiteral("Verdi"));
    QCOMPARE(f.get("Nome"), QStringLiteral("Neri"));

    // No: the stored record on screen, nothing written; a Salva then goes through.
    f.screen.messages.clear();
    f.screen.answers = {brisvola::MessageAnswer::No};
    QVERIFY(!f.session.save());
    QCOMPARE(f.get("Nome"), QStringLiteral("Verdi"));
    QCOMPARE(file.read(1).text("Nome"), QStringLiteral("Verdi"));
    f.set("Nome", QStringLiteral("Verdi Anna"));
    QVERIFY(f.session.save());
    QCOMPARE(f.screen.texts(), (QStringList{question, texts::updated}));

    // Yes: written over the other's.
    otherWrites(QStringLiteral("Bianchi"));
    f.screen.messages.clear();
    f.set("Nome", QStringLiteral("Gialli"));
    f.screen.answers = {brisvola::MessageAnswer::Yes};
    QVERIFY(f.session.save());
    QCOMPARE(f.screen.texts(), (QStringList{question, texts::updated}));
    QCOMPARE(file.read(1).text("Nome"), QStringLiteral("Gialli"));
    QCOMPARE(file.read(2).text("Nome"), QStringLiteral("Rossi"));

    // Only what lies beside the record changed: the same question.
    beside = "photo 2";
    f.screen.messages.clear();
    f.screen.answers = {brisvola::MessageAnswer::Cancel};
    QVERIFY(!f.session.save());
    QCOMPARE(f.screen.texts(), QStringList{question});

    // A new card is appended without comparing anything.
    f.session.clear();
    f.screen.messages.clear();
    f.set("Nome", QStringLiteral("Nuovo"));
    QVERIFY(f.session.save());
    QCOMPARE(f.screen.texts(), QStringList{texts::inserted});
    QCOMPARE(file.count(), 3);
}

// An overwrite writes what lies beside the record before another workstation may save: a save of
// another process, started while the beside entries are written, waits for them.
void TestArchiveSession::besideWrittenUnderTheArchivesLock_data()
{
    QTest::addColumn<bool>("read");
    QTest::addColumn<bool>("changedElsewhere");
    QTest::newRow("unchanged since read") << true << false;
    QTest::newRow("changed elsewhere, Yes") << true << true;
    QTest::newRow("position typed, nothing read") << false << false;
}

// The besideRecord hook starts the helper, which writes "Verdi" to record 2 under the lock, and
// waits only 700 ms for it. If the session holds the archive's lock while writing beside entries,
// the helper cannot finish in that time. Once the save releases the lock, the helper's write lands
// last, so record 2 reads "Verdi".
void TestArchiveSession::besideWrittenUnderTheArchivesLock()
{
    QFETCH(bool, read);
    QFETCH(bool, changedElsewhere);
    Fixture f;
    RecordFile file(f.path, layout());
    Record card(layout());
    card.setText("Nome", QStringLiteral("Rossi"));
    file.append(card);
    file.append(card);
    Record theirs = card;
    theirs.setText("Nome", QStringLiteral("Verdi"));
    QTemporaryFile theirsFile;
    // The bytes are flushed so the helper reads the whole record when it opens the file.
    QVERIFY(theirsFile.open());
    theirsFile.write(theirs.bytes());
    theirsFile.flush();

    QProcess other;
    bool otherDoneDuringBeside = true;
    int besideWrites = 0;
    f.session.hooks.besideRecord = [&](qint64 p) {
        ++besideWrites;
        QCOMPARE(p, qint64(2));
        other.start(QStringLiteral(BRISVOLA_TEST_BINARY_DIR "/archive_append_helper"),
                    {f.path, QStringLiteral("put"), QStringLiteral("2"), theirsFile.fileName()});
        otherDoneDuringBeside = other.waitForFinished(700);
    };
    if (read) {
        f.session.last();
    } else {
        f.screen.position = QStringLiteral("2");
    }
    // A change to Citta alone makes record 2 differ from what was read, so the question is asked
    // and the queued Yes goes ahead.
    if (changedElsewhere) {
        Record changed = card;
        changed.setText("Citta", QStringLiteral("Roma"));
        file.write(2, changed);
        f.screen.answers = {brisvola::MessageAnswer::Yes};
    }
    f.set("Nome", QStringLiteral("Bianchi"));
    QVERIFY(f.session.save());
    QCOMPARE(besideWrites, 1);
    QVERIFY2(!otherDoneDuringBeside, "another workstation saved while the beside entries were "
                                     "being written");
    // The long wait covers the helper finishing after the lock is released; exit code 0 means its
    // write went through.
    QVERIFY(other.waitForFinished(30000));
    QCOMPARE(other.exitCode(), 0);
    QCOMPARE(file.read(2).text("Nome"), QStringLiteral("Verdi"));
    QCOMPARE(f.screen.texts().last(), texts::updated);
}

// No GUI application is needed, because the fake screen has no widgets.
QTEST_GUILESS_MAIN(TestArchiveSession)
#include "tst_archivesession.moc"
