// Two workstations on one program folder: a Salva over a card another workstation changed since it
// was shown here asks first, in each of the five archive windows; the other workstation is a
// second process writing through the archive's own calls. The last test starts two copies of a
// window program on one folder and lets them save the same card at once.
#include "archive/ArchiveWindow.h"
#include "archive/RecordFile.h"
#include "core/WindowSet.h"
#include "quotes/EventDetails.h"
#include "recipes/AllergenFile.h"
#include "recipes/PhotoFiles.h"
#include "recipes/RecipeRecord.h"

#include "ArchiveTexts.h"
#include "ArchiveWindowCases.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryFile>
#include <QTest>

using brisvola::MessageAnswer;
using brisvola::MessageButtons;
using brisvola::MessageKind;

namespace {

const QString question = QStringLiteral(
    "Questa scheda è stata modificata da un'altra postazione dopo che è stata aperta qui.\r\n\r\n"
    "Sì: salva le modifiche fatte qui al posto di quelle dell'altra postazione.\r\n"
    "No: mostra la scheda come è ora in archivio; le modifiche fatte qui non vengono salvate.\r\n"
    "Annulla: torna alla scheda senza salvare.");

const QString typedHere = QStringLiteral("Scritto su questa postazione");
const QString typedThere = QStringLiteral("Scritto sull'altra postazione");

const QString writerPath = QStringLiteral(BRISVOLA_TEST_BINARY_DIR "/archive_append_helper");
const QString programPath = QStringLiteral(BRISVOLA_TEST_BINARY_DIR "/twoworkstations_program");

// One window of the table, opened on a fresh program folder, its messages recorded.
struct Fixture
{
    TempProgramFolder folder;
    FixedClock clock{QDateTime(QDate(2026, 12, 10), QTime(10, 0))};
    MessageRecorder messages;
    const archivecases::ArchiveCase &archive;
    ArchiveFrame *window = nullptr;

    explicit Fixture(const QString &tag) : archive(*archivecases::find(tag))
    {
        window = archivecases::open(archive);
    }
    ~Fixture() { brisvola::destroyWindows(); }

    RecordFile file() const { return RecordFile(archive.path(), archive.layout()); }
    Record stored(qint64 p) const { return file().read(p); }
    // Nuovo, a card of its own, Salva: false unless it was appended with no question.
    [[nodiscard]] bool addCard(int n)
    {
        archivecases::fillNew(window, n);
        messages.clear();
        if (!clickButton(window, "cmdSalva") || messages.shown.size() != 1 ||
            messages.shown.first().kind != MessageKind::Information)
            return false;
        return archivecases::positionText(window) == QString::number(file().count());
    }
    [[nodiscard]] bool save()
    {
        messages.clear();
        return clickButton(window, "cmdSalva");
    }
};

// The file of the bytes the other workstation's process saves.
std::unique_ptr<QTemporaryFile> bytesFile(const QByteArray &bytes)
{
    auto file = std::make_unique<QTemporaryFile>();
    if (!file->open() || file->write(bytes) != bytes.size() || !file->flush())
        qFatal("cannot write a temporary file");
    return file;
}

// Runs the other workstation's writer to its end; fails the test when it does not end well.
void runWriter(const QStringList &arguments)
{
    QProcess writer;
    writer.start(writerPath, arguments);
    QVERIFY2(writer.waitForFinished(30000), "the other workstation's save never ended");
    QCOMPARE(writer.exitStatus(), QProcess::NormalExit);
    QCOMPARE(writer.exitCode(), 0);
}

// Record p as another workstation saves it: what is stored now with its note changed to note.
QByteArray otherWorkstationSaves(const Fixture &f, qint64 p, const QString &note)
{
    Record theirs = f.stored(p);
    theirs.setText("Note", note);
    const auto bytes = bytesFile(theirs.bytes());
    runWriter({f.archive.path(), QStringLiteral("put"), QString::number(p), bytes->fileName()});
    return theirs.bytes();
}

void addWindowRows()
{
    QTest::addColumn<QString>("window");
    for (const archivecases::ArchiveCase &c : archivecases::cases())
        QTest::newRow(c.tag) << QString::fromLatin1(c.tag);
}

void verifyQuestion(const MessageRecorder &messages)
{
    QVERIFY(!messages.shown.isEmpty());
    QCOMPARE(messages.shown.first().text, question);
    QCOMPARE(messages.shown.first().kind, MessageKind::Warning);
    QCOMPARE(messages.shown.first().buttons, MessageButtons::YesNoCancel);
}

} // namespace

class TestTwoWorkstations : public QObject
{
    Q_OBJECT

private slots:
    void init() { QDir::setCurrent(QDir::tempPath()); }
    void changedElsewhere_data();
    void changedElsewhere();
    void unchangedSavesWithoutAsking_data() { addWindowRows(); }
    void unchangedSavesWithoutAsking();
    void appendNeverAsks_data() { addWindowRows(); }
    void appendNeverAsks();
    void besideChangedElsewhere_data();
    void besideChangedElsewhere();
    void twoCopiesOnOneFolder_data();
    void twoCopiesOnOneFolder();
};

void TestTwoWorkstations::changedElsewhere_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<MessageAnswer>("answer");
    const std::pair<const char *, MessageAnswer> answers[] = {
        {"yes", MessageAnswer::Yes}, {"no", MessageAnswer::No}, {"cancel", MessageAnswer::Cancel}};
    for (const archivecases::ArchiveCase &c : archivecases::cases())
        for (const auto &[name, answer] : answers)
            QTest::addRow("%s %s", c.tag, name) << QString::fromLatin1(c.tag) << answer;
}

void TestTwoWorkstations::changedElsewhere()
{
    QFETCH(QString, window);
    QFETCH(MessageAnswer, answer);
    Fixture f(window);
    QVERIFY(f.window);
    QVERIFY(f.addCard(1));
    QVERIFY(f.addCard(2));
    QVERIFY(clickButton(f.window, "cmdPrimo"));
    QCOMPARE(archivecases::positionText(f.window), QStringLiteral("1"));
    const QByteArray second = f.stored(2).bytes();

    archivecases::set(f.window, "txtNote", typedHere);
    const QByteArray theirs = otherWorkstationSaves(f, 1, typedThere);
    if (QTest::currentTestFailed())
        return;
    f.messages.answerNext(answer);
    QVERIFY(f.save());
    verifyQuestion(f.messages);

    switch (answer) {
    case MessageAnswer::Yes:
        QCOMPARE(f.stored(1).text("Note"), typedHere);
        QCOMPARE(f.stored(1).bytes(), f.window->archive()->recordFromScreen().bytes());
        QCOMPARE(f.messages.texts(), (QStringList{question, texts::updated}));
        // What this window wrote is what the next Salva compares with.
        QVERIFY(f.save());
        QCOMPARE(f.messages.texts(), QStringList{texts::updated});
        break;
    case MessageAnswer::No:
        QCOMPARE(f.stored(1).bytes(), theirs);
        QCOMPARE(archivecases::text(f.window, "txtNote"), typedThere);
        QCOMPARE(archivecases::positionText(f.window), QStringLiteral("1"));
        QCOMPARE(f.messages.shown.size(), 1);
        // The card shown is now the stored one: saving it asks nothing.
        QVERIFY(f.save());
        QCOMPARE(f.messages.texts(), QStringList{texts::updated});
        QCOMPARE(f.stored(1).text("Note"), typedThere);
        break;
    default:
        QCOMPARE(f.stored(1).bytes(), theirs);
        QCOMPARE(archivecases::text(f.window, "txtNote"), typedHere);
        QCOMPARE(archivecases::positionText(f.window), QStringLiteral("1"));
        QCOMPARE(f.messages.shown.size(), 1);
        // Nothing was learnt from the question: the next Salva asks again.
        f.messages.answerNext(MessageAnswer::Yes);
        QVERIFY(f.save());
        verifyQuestion(f.messages);
        QCOMPARE(f.stored(1).text("Note"), typedHere);
        break;
    }
    QCOMPARE(f.stored(2).bytes(), second);
    QCOMPARE(f.file().count(), 2);
}

void TestTwoWorkstations::unchangedSavesWithoutAsking()
{
    QFETCH(QString, window);
    Fixture f(window);
    QVERIFY(f.window);
    QVERIFY(f.addCard(1));
    QVERIFY(f.addCard(2));
    QVERIFY(clickButton(f.window, "cmdPrimo"));

    // Another workstation changing another card is no change of this one.
    const QByteArray theirs = otherWorkstationSaves(f, 2, typedThere);
    if (QTest::currentTestFailed())
        return;
    for (const QString &note : {QStringLiteral("prima nota"), QStringLiteral("seconda nota")}) {
        archivecases::set(f.window, "txtNote", note);
        QVERIFY(f.save());
        QCOMPARE(f.messages.texts(), QStringList{texts::updated});
        QCOMPARE(f.stored(1).text("Note"), note);
    }
    QCOMPARE(f.stored(2).bytes(), theirs);
}

void TestTwoWorkstations::appendNeverAsks()
{
    QFETCH(QString, window);
    Fixture f(window);
    QVERIFY(f.window);
    QVERIFY(f.addCard(1));
    const auto bytes = bytesFile(f.stored(1).bytes());

    // The other workstation appends cards while this one saves a new card, and once more after
    // it was begun here.
    constexpr int theirs = 200;
    QProcess writer;
    writer.start(writerPath, {f.archive.path(), QStringLiteral("add"), bytes->fileName(),
                              QString::number(theirs)});
    QVERIFY(writer.waitForStarted(30000));
    archivecases::fillNew(f.window, 2);
    QVERIFY(f.save());
    QVERIFY2(writer.waitForFinished(30000), "the other workstation's appends never ended");
    QCOMPARE(writer.exitCode(), 0);
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.messages.shown.first().kind, MessageKind::Information);
    const qint64 mine = archivecases::positionText(f.window).toLongLong();
    QVERIFY(mine >= 2);
    QCOMPARE(f.stored(mine).text("Note"), QString());
    QVERIFY(f.stored(mine).bytes() != f.stored(1).bytes());

    archivecases::fillNew(f.window, 3);
    runWriter({f.archive.path(), QStringLiteral("add"), bytes->fileName(), QStringLiteral("1")});
    if (QTest::currentTestFailed())
        return;
    QVERIFY(f.save());
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.messages.shown.first().kind, MessageKind::Information);
    QCOMPARE(archivecases::positionText(f.window), QString::number(theirs + 4));
    QCOMPARE(f.file().count(), theirs + 4);
    int copies = 0;
    for (qint64 p = 1; p <= f.file().count(); ++p)
        copies += f.stored(p).bytes() == f.stored(1).bytes() ? 1 : 0;
    QCOMPARE(copies, theirs + 2);
}

void TestTwoWorkstations::besideChangedElsewhere_data()
{
    // What the other workstation changes beside the card, written from here through the
    // program's own writers (which lock and sync those files as any workstation does).
    QTest::addColumn<QString>("window");
    QTest::addColumn<std::function<void()>>("change");
    QTest::addColumn<std::function<bool()>>("changed");
    QTest::newRow("ricette: allergeni") << QStringLiteral("ricette") << std::function<void()>([] {
        allergens::Declaration d = allergens::Declaration::none();
        d.set(7, allergens::State::Contained);
        recipes::writeAllergens(1, d);
    }) << std::function<bool()>([] {
        return recipes::readAllergens(1).state(7) == allergens::State::Contained;
    });
    QTest::newRow("ricette: foto") << QStringLiteral("ricette") << std::function<void()>([] {
        QImage photo(64, 48, QImage::Format_RGB32);
        photo.fill(Qt::red);
        if (!recipes::writeJpeg(photo, recipes::photoPath(1)))
            qFatal("cannot write the photo");
    }) << std::function<bool()>([] {
        const QImage photo(recipes::photoPath(1));
        return photo.size() == QSize(64, 48);
    });
    QTest::newRow("preventivi: dettagli dell'evento")
        << QStringLiteral("preventivi") << std::function<void()>([] {
               quotes::EventDetails details;
               details.place = QStringLiteral("Sala grande");
               details.guests[0] = 4;
               quotes::writeEventDetails(archivecases::quoteYear, 1, details);
           })
        << std::function<bool()>([] {
               return quotes::readEventDetails(archivecases::quoteYear, 1).place ==
                      QStringLiteral("Sala grande");
           });
}

void TestTwoWorkstations::besideChangedElsewhere()
{
    QFETCH(QString, window);
    QFETCH(std::function<void()>, change);
    QFETCH(std::function<bool()>, changed);
    Fixture f(window);
    QVERIFY(f.window);
    QVERIFY(f.addCard(1));
    const QByteArray stored = f.stored(1).bytes();
    // The card read back from the archive, then edited here while the other workstation saves.
    QVERIFY(clickButton(f.window, "cmdPrimo"));
    archivecases::set(f.window, "txtNote", typedHere);
    change();

    f.messages.answerNext(MessageAnswer::Cancel);
    QVERIFY(f.save());
    verifyQuestion(f.messages);
    QCOMPARE(f.stored(1).bytes(), stored);
    QVERIFY(changed());
    QCOMPARE(archivecases::text(f.window, "txtNote"), typedHere);

    // No: the card and what lies beside it as the other workstation left them, and a Salva of
    // that asks nothing.
    f.messages.answerNext(MessageAnswer::No);
    QVERIFY(f.save());
    verifyQuestion(f.messages);
    QCOMPARE(archivecases::text(f.window, "txtNote"), QString());
    QVERIFY(f.save());
    QCOMPARE(f.messages.texts(), QStringList{texts::updated});
    QVERIFY(changed());
}

void TestTwoWorkstations::twoCopiesOnOneFolder_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("answer");
    for (const char *window : {"ricette", "clienti"})
        for (const char *answer : {"yes", "cancel"})
            QTest::addRow("%s %s", window, answer)
                << QString::fromLatin1(window) << QString::fromLatin1(answer);
}

void TestTwoWorkstations::twoCopiesOnOneFolder()
{
    QFETCH(QString, window);
    QFETCH(QString, answer);
    Fixture f(window);
    QVERIFY(f.window);
    for (int n = 1; n <= 3; ++n)
        QVERIFY(f.addCard(n));
    brisvola::destroyWindows();
    const QByteArray before[] = {f.stored(1).bytes(), f.stored(2).bytes(), f.stored(3).bytes()};

    struct Copy
    {
        QString note;
        std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
        QByteArray out;
    };
    Copy copies[2];
    copies[0].note = QStringLiteral("Scritto dalla cassa");
    copies[1].note = QStringLiteral("Scritto in sala");
    for (Copy &c : copies) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        c.process->setProcessEnvironment(env);
        c.process->start(programPath,
                         {f.folder.path(), window, QStringLiteral("2"), c.note, answer});
    }
    // Both copies show the card and hold their edit before either saves.
    for (Copy &c : copies) {
        QDeadlineTimer deadline(60000);
        while (!c.out.contains("ready\n") && !deadline.hasExpired() &&
               c.process->state() != QProcess::NotRunning) {
            c.process->waitForReadyRead(200);
            c.out += c.process->readAllStandardOutput();
        }
        QVERIFY2(c.out.contains("ready\n"),
                 qPrintable(QStringLiteral("a copy of the program never got ready: ") +
                            QString::fromUtf8(c.out + c.process->readAllStandardError())));
    }
    for (Copy &c : copies)
        c.process->write("\n");
    for (Copy &c : copies) {
        QVERIFY2(c.process->waitForFinished(60000), "a copy of the program never ended");
        c.out += c.process->readAllStandardOutput();
        QCOMPARE(c.process->exitCode(), 0);
    }

    // Each copy says whether the question came and what it wrote (nothing when it kept).
    const auto said = [](const QByteArray &out, const QByteArray &what) {
        for (const QByteArray &line : out.split('\n'))
            if (line.startsWith(what + ' '))
                return line.mid(what.size() + 1);
        return QByteArray();
    };
    const bool asked[] = {said(copies[0].out, "question") == "yes",
                          said(copies[1].out, "question") == "yes"};
    QVERIFY2(asked[0] != asked[1],
             qPrintable(QString::fromUtf8(copies[0].out + " / " + copies[1].out)));
    const Copy &first = asked[0] ? copies[1] : copies[0];
    const Copy &second = asked[0] ? copies[0] : copies[1];
    QCOMPARE(said(second.out, "written").isEmpty(), answer != QLatin1String("yes"));
    // Whole records only: the record is the one the last writer wrote, byte for byte.
    const Copy &last = answer == QLatin1String("yes") ? second : first;
    const Record now = f.stored(2);
    QCOMPARE(now.text("Note"), last.note);
    const QByteArray written = QByteArray::fromHex(said(last.out, "written"));
    QCOMPARE(now.bytes(), written);
    QCOMPARE(f.stored(1).bytes(), before[0]);
    QCOMPARE(f.stored(3).bytes(), before[2]);
    QCOMPARE(f.file().count(), 3);
}

QTEST_MAIN(TestTwoWorkstations)
#include "tst_twoworkstations.moc"
