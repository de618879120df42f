/*
 * Drives the recipe card window, TfrmRicette, through Qt Test as a user would: typing, clicking,
 * pressing Enter and Tab, and answering its dialogs. It checks what it shows and the message
 * texts, kinds and buttons. It also reads back what is written to disk, both the record archive
 * and the per-record photo files. Each test builds its own temporary program folder, message
 * recorder and window, so no state passes between tests. Modal dialogs are handled through
 * callbacks prepared before the click that opens them. The last test checks that the window is
 * registered and hands control back to the launcher.
 */
#include "archive/AllegaCartella.h"
#include "archive/ArchiveError.h"
#include "archive/ArchiveWindow.h"
#include "archive/RecordFile.h"
#include "core/WindowSet.h"
#include "recipes/ImportaPortata.h"
#include "recipes/PhotoFiles.h"
#include "recipes/RecipeRecord.h"
#include "recipes/Ricette.h"
#include "shell/AppWindows.h"

#include "ArchiveTexts.h"
#include "TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

// The texts the user reads, as documented.
namespace texts {
const QString nameRequired = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare il nome della ricetta.");
const QString courseRequired =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la portata.");
const QString descriptionRequired = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare la descrizione da inserire nel menu.");
const QString noCourseSelected =
    QStringLiteral("Attenzione: selezionare dall'elenco la portata da importare prima di premere "
                   "il pulsante Importa dati.");
// The \r\n pairs are part of the text and the tests compare messages exactly, so these breaks must
// match the window's own text character for character.
const QString overwriteQuestion =
    QStringLiteral("Attenzione: nella cartella dei documenti allegati è presente un file con lo "
                   "stesso nome.\r\n\r\n"
                   "Si vuole sovrascrivere il file esistente?");
const QString invalidAttachmentName =
    QStringLiteral("Attenzione: il nome del file allegato non è valido.\r\n\r\n"
                   "Il nome deve indicare un file della cartella dei documenti allegati, senza "
                   "percorso: il file non può essere aperto.");
} // namespace texts

using brisvola::MessageKind;

namespace {

// Types text, sending non-ASCII characters one by one.
void type(QWidget *w, const QString &text)
{
    // Each character goes out as its own key event with Qt::Key_unknown and the character as the
    // event text. Characters such as è and €, which have no Qt key code, therefore still arrive as
    // typed text and pass through the same key handling as real typing.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// A 640×480 solid picture. Its size differs from the 366×274 placeholder, so the tests tell a
// loaded photo from the placeholder by size alone.
QImage testPhoto(QColor colour)
{
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Owns one recipe window for the length of a test and looks up its controls by object name. The
// window is destroyed when the test function returns.
struct Window
{
    std::unique_ptr<TfrmRicette> w{new TfrmRicette};

    // A missing or differently typed control stops the whole test run through qFatal rather than
    // returning null. Renaming a control in the window therefore breaks every test that uses it.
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
    // The position label is empty for a card not yet saved and holds the record number once it is
    // saved. The first record is "1".
    QString position() const { return get<QLabel>("lblPosizione")->text(); }
    // Returns false if the window is never exposed or never becomes active. The focus checks
    // depend on this, because QApplication::focusWidget refers to the active window.
    bool show() const
    {
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            return false;
        QApplication::setActiveWindow(w.get());
        return QTest::qWaitForWindowActive(w.get());
    }
    // Fills exactly the three fields that Salva requires (name, course and description), so the
    // card can be saved. setText bypasses the key handling, so no picker opens for the course.
    void fillRequired(const QString &name) const
    {
        edit("txtNome")->setText(name);
        edit("txtPortata")->setText(QStringLiteral("Primo piatto"));
        edit("txtDescrizione")->setText(QStringLiteral("Pasta fresca al ragù"));
    }
};

// Opens the archive afresh on each call and reads the record at position p. The tests therefore
// check what is on disk, not what the window shows.
Record stored(qint64 p)
{
    return RecordFile(recipes::archivePath(), recipes::recipeLayout()).read(p);
}

} // namespace

class TestRecipeWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test. Any relative path used during a test resolves in the system
    // temporary folder.
    void init() { QDir::setCurrent(QDir::tempPath()); }
    void controlsAndShow();
    void typeSaveBrowse();
    void requiredFieldsInOrder();
    void priceLeftAndSavedWhileFocused();
    void typingIntoThePriceReplacesIt();
    void courseFieldAndPicker();
    void enterStopsAtTheCourseAndTheMemos();
    void photoWrittenAndRead();
    void duplicateWithPhoto();
    void saveFailureKeepsTyping();
    void damagedArchiveOpens();
    void attachments();
    void attachmentNamesAreBare();
    void attachmentThatCannotBeOpened();
    void declaredAndReturnsToLauncher();
};

void TestRecipeWindow::controlsAndShow()
{
    TempProgramFolder folder;
    MessageRecorder messages;
    Window f;
    QCOMPARE(f.w->windowTitle(), QStringLiteral(" Brisvola - Archivio ricette"));
    // Each field's length limit, checked against the line edit's maxLength.
    const std::pair<const char *, int> maxLengths[] = {
        {"txtNome", 120},  {"txtPortata", 50}, {"txtNazionalita", 50}, {"txtDifficolta", 50},
        {"txtVino", 50},   {"txtTempo", 30},   {"txtCalorie", 30},     {"txtDescrizione", 250},
        {"txtPrezzo", 15}, {"txtFonte", 50},   {"txtServizio", 250},   {"txtNote", 250}};
    for (const auto &[name, length] : maxLengths)
        QCOMPARE(f.edit(name)->maxLength(), length);
    // The buttons that open dialogs are usable even on an empty, unsaved card.
    for (const char *dialog : {"cmdTrova", "cmdStampa", "cmdWord", "cmdEsporta", "cmdSegnalate"})
        QVERIFY(f.get(dialog)->isEnabled());
    for (const char *hidden : {"lblFile01", "lblDesc03", "imgBianco"})
        QVERIFY(f.get(hidden)->isHidden());
    QCOMPARE(f.get<QLabel>("panInfo")->text(), texts::readyHint);

    // Leftover text is put in the name and the position before showing, to prove that showing
    // clears them.
    f.edit("txtNome")->setText(QStringLiteral("avanzo"));
    f.get<QLabel>("lblPosizione")->setText(QStringLiteral("3"));
    QVERIFY(f.show());
    // Showing runs New: an empty card, the price at "0,00", the focus in the name.
    QVERIFY(f.edit("txtNome")->text().isEmpty());
    QCOMPARE(f.edit("txtPrezzo")->text(), QStringLiteral("0,00"));
    QVERIFY(f.position().isEmpty());
    QCOMPARE(QApplication::focusWidget(), f.edit("txtNome"));

    // Tab order.
    const char *tabs[] = {"txtNome",        "chkSegnalata",   "txtPortata",      "txtNazionalita",
                          "txtDifficolta",  "txtVino",        "txtTempo",        "txtCalorie",
                          "txtIngredienti", "txtDescrizione", "txtPreparazione", "txtPrezzo",
                          "txtFonte",       "txtServizio",    "txtNote"};
    // Follows the focus chain the way Tab does, skipping widgets that do not take Tab focus or are
    // hidden.
    auto nextTab = [](QWidget *w) {
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible());
        return w;
    };
    // Compares each pair of neighbours, so the last field is not checked against a wrap-around.
    for (size_t i = 0; i + 1 < std::size(tabs); ++i)
        QCOMPARE(nextTab(f.get(tabs[i]))->objectName(), QLatin1String(tabs[i + 1]));

    // Enter chain, with the highlight following the focus.
    const char *chain[] = {"txtNazionalita", "txtDifficolta", "txtVino",
                           "txtTempo",       "txtCalorie",    "txtIngredienti"};
    // Enter moves through the short fields from nationality to ingredients. Enter is not pressed
    // in the ingredients memo here.
    f.edit("txtNazionalita")->setFocus();
    for (size_t i = 0; i + 1 < std::size(chain); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(chain[i + 1]));
    }
    // From the price, Enter runs to the notes and then wraps round to the name.
    f.edit("txtPrezzo")->setFocus();
    for (const char *next : {"txtFonte", "txtServizio", "txtNote", "txtNome"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(next));
    }
    // Enter in the name skips chkSegnalata and goes straight to the course, whereas Tab does visit
    // the checkbox.
    QTest::keyClick(f.edit("txtNome"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), f.edit("txtPortata"));
    // The highlight moves with the focus. The newly focused course gets the yellow colour, and the
    // name it left gets the other two colours in its style sheet.
    QVERIFY(f.edit("txtPortata")->styleSheet().contains(QLatin1String("#ffff00")));
    QVERIFY(f.edit("txtNome")->styleSheet().contains(QLatin1String("#ffffff")));
    QVERIFY(f.edit("txtNome")->styleSheet().contains(QLatin1String("#87CEEB")));
    QVERIFY(messages.shown.isEmpty());
}

void TestRecipeWindow::typeSaveBrowse()
{
    TempProgramFolder folder;
    MessageRecorder messages;
    Window f;
    QVERIFY(f.show());
    // Leading spaces are typed on purpose. The record keeps them, while browsing shows the name
    // trimmed.
    QTest::keyClicks(f.edit("txtNome"), QStringLiteral("  Lasagne"));
    f.edit("txtPortata")->setText(QStringLiteral("Primo piatto"));
    f.edit("txtNazionalita")->setFocus();
    // nationality holds è and €, which have no key codes, so the helper sends them as event text.
    type(f.edit("txtNazionalita"), QStringLiteral("Italiana è €"));
    f.get<QPlainTextEdit>("txtIngredienti")->setPlainText(QStringLiteral("sfoglia\nragù"));
    f.edit("txtDescrizione")->setText(QStringLiteral("Lasagne al forno"));
    f.get<QCheckBox>("chkSegnalata")->setChecked(true);
    // The first Salva inserts the record and sets the position to "1". The second Salva on the
    // same card updates that record instead of adding one.
    f.click("cmdSalva");
    QCOMPARE(messages.texts(), QStringList{texts::inserted});
    QCOMPARE(f.position(), QStringLiteral("1"));
    f.click("cmdSalva");
    QCOMPARE(messages.last(), texts::updated);

    const Record r = stored(1);
    QCOMPARE(r.rawText(0), QStringLiteral("  Lasagne")); // stored as typed
    QCOMPARE(r.text("Nazionalita"), QStringLiteral("Italiana è €"));
    // A line break typed as \n is stored as \r\n and shown again as \n when the record is browsed
    // back.
    QCOMPARE(r.text("Ingredienti"), QStringLiteral("sfoglia\r\nragù"));
    // The checkbox is stored as the text "Sì". A price left untouched is stored as the default
    // "0,00".
    QCOMPARE(r.text("Segnalata"), QStringLiteral("Sì"));
    QCOMPARE(r.text("Prezzo"), QStringLiteral("0,00"));

    // Nuovo clears every field, the checkbox included, and leaves the position empty until the
    // next save.
    f.click("cmdNuovo");
    QVERIFY(f.edit("txtNome")->text().isEmpty());
    QVERIFY(!f.get<QCheckBox>("chkSegnalata")->isChecked());
    f.fillRequired(QStringLiteral("Tiramisù"));
    f.click("cmdSalva");
    QCOMPARE(f.position(), QStringLiteral("2"));
    f.click("cmdPrimo");
    QCOMPARE(f.edit("txtNome")->text(), QStringLiteral("Lasagne")); // shown trimmed
    QCOMPARE(f.get<QPlainTextEdit>("txtIngredienti")->toPlainText(),
             QStringLiteral("sfoglia\nragù"));
    QVERIFY(f.get<QCheckBox>("chkSegnalata")->isChecked());
    f.click("cmdAvanti");
    QCOMPARE(f.edit("txtNome")->text(), QStringLiteral("Tiramisù"));
    QVERIFY(!f.get<QCheckBox>("chkSegnalata")->isChecked());
}

void TestRecipeWindow::requiredFieldsInOrder()
{
    TempProgramFolder folder;
    MessageRecorder messages;
    Window f;
    QVERIFY(f.show());
    struct Step
    {
        const char *fill;
        QString message;
        const char *focus;
    };
    // Each step fills one more required field. Salva then names the next missing field, in the
    // fixed order name, course, description, and puts the focus on it. A null fill fills nothing.
    const Step steps[] = {{nullptr, texts::nameRequired, "txtNome"},
                          {"txtNome", texts::courseRequired, "txtPortata"},
                          {"txtPortata", texts::descriptionRequired, "txtDescrizione"}};
    for (const Step &s : steps) {
        if (s.fill)
            f.edit(s.fill)->setText(QStringLiteral("x"));
        // The focus is parked in the notes before each Salva, so the move to the missing field can
        // be seen.
        f.edit("txtNote")->setFocus();
        f.click("cmdSalva");
        QCOMPARE(messages.last(), s.message);
        QCOMPARE(messages.shown.last().kind, MessageKind::Warning);
        QCOMPARE(messages.shown.last().buttons, brisvola::MessageButtons::OkCancel);
        QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(s.focus));
    }
    // No archive file exists afterwards, so a save refused for a missing field writes nothing.
    QVERIFY(!QFile::exists(recipes::archivePath()));
}

void TestRecipeWindow::priceLeftAndSavedWhileFocused()
{
    TempProgramFolder folder;
    MessageRecorder messages;
    Window f;
    QVERIFY(f.show());
    QLineEdit *price = f.edit("txtPrezzo");
    price->setFocus();
    price->selectAll();
    // "1a2,-5x" gives "12,5": the letters and the minus sign are dropped as typed. Leaving the
    // field then pads it to two decimals, "12,50".
    QTest::keyClicks(price, QStringLiteral("1a2,-5x"));
    QCOMPARE(price->text(), QStringLiteral("12,5")); // only digits and the comma get in
    f.edit("txtFonte")->setFocus();
    QCOMPARE(price->text(), QStringLiteral("12,50"));

    // Saving with the cursor still in the price saves the normalised price.
    f.fillRequired(QStringLiteral("Risotto"));
    price->setFocus();
    price->selectAll();
    // "2,346" rounded to two decimals is "2,35". The same value appears on screen and in the
    // record, and afterwards the focus rests on btnFocus.
    QTest::keyClicks(price, QStringLiteral("2,346"));
    f.click("cmdSalva");
    QCOMPARE(price->text(), QStringLiteral("2,35"));
    QCOMPARE(stored(1).text("Prezzo"), QStringLiteral("2,35"));
    QCOMPARE(QApplication::focusWidget(), f.get("btnFocus"));
}

void TestRecipeWindow::typingIntoThePriceReplacesIt()
{
    // Clicking into "0,00" and typing 12,5 once gave "12,50,00", which the normalisation turned
    // into 0,00: the whole price is selected as the field takes the focus.
    TempProgramFolder folder;
    Window f;
    QVERIFY(f.show());
    QLineEdit *price = f.edit("txtPrezzo");
    QCOMPARE(price->text(), QStringLiteral("0,00"));
    // The click lands 10 pixels in, at half the height. QTRY_COMPARE retries for a while, so the
    // check still passes if the whole-text selection appears only after the event loop has run.
    QTest::mouseClick(price, Qt::LeftButton, {}, QPoint(10, price->height() / 2));
    QTRY_COMPARE(price->selectedText(), QStringLiteral("0,00"));
    QTest::keyClicks(price, QStringLiteral("12,5"));
    f.edit("txtFonte")->setFocus();
    QCOMPARE(price->text(), QStringLiteral("12,50"));

    // Backtab from the source field goes back to the price and selects it all as well. Typing 7
    // then replaces "12,50" outright, and no normalisation happens while the focus stays there.
    QTest::keyClick(f.edit("txtFonte"), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), price);
    QTRY_COMPARE(price->selectedText(), QStringLiteral("12,50"));
    QTest::keyClicks(price, QStringLiteral("7"));
    QCOMPARE(price->text(), QStringLiteral("7"));
}

void TestRecipeWindow::courseFieldAndPicker()
{
    TempProgramFolder folder;
    MessageRecorder messages;
    Window f;
    QVERIFY(f.show());
    QLineEdit *course = f.edit("txtPortata");
    course->setText(QStringLiteral("Pizza"));
    course->setFocus();
    // Backspace edits the field without opening the picker, which the absence of any modal widget
    // confirms.
    QTest::keyClick(course, Qt::Key_Backspace); // empties without opening the picker
    QVERIFY(course->text().isEmpty());
    QVERIFY(!QApplication::activeModalWidget());

    // A letter opens the picker; "Importa dati" with nothing selected warns and stays open.
    bool checked = false;
    // The callback runs while the picker is open, during the key press below; checked proves it
    // ran. The list holds 15 courses with "Caffè" in row 13, and starts with nothing selected and
    // the hand icon hidden. Importa with no row chosen warns and keeps the picker open. Once a row
    // is clicked, the icon shows.
    const auto picker = onNextModal([&](QWidget *w) {
        auto *picker = qobject_cast<TfrmImportaPortata *>(w);
        QVERIFY(picker);
        QCOMPARE(picker->windowTitle(), QStringLiteral(" Importazione portata"));
        auto *list = picker->findChild<QListWidget *>(QStringLiteral("lstRecords"));
        QCOMPARE(list->count(), 15);
        QCOMPARE(list->item(13)->text(), QStringLiteral("Caffè"));
        QVERIFY(list->selectedItems().isEmpty());
        QVERIFY(picker->findChild<QLabel *>(QStringLiteral("icoMano"))->isHidden());
        QTest::mouseClick(picker->findChild<QPushButton *>(QStringLiteral("btnImporta")),
                          Qt::LeftButton);
        QCOMPARE(messages.last(), texts::noCourseSelected);
        QVERIFY(picker->isVisible());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(13)).center());
        QVERIFY(!picker->findChild<QLabel *>(QStringLiteral("icoMano"))->isHidden());
        QTest::mouseClick(picker->findChild<QPushButton *>(QStringLiteral("btnImporta")),
                          Qt::LeftButton);
        checked = true;
    });
    QTest::keyClick(course, Qt::Key_C);
    QVERIFY(checked);
    // The imported course replaces the field, and the letter that opened the picker is not kept.
    QCOMPARE(course->text(), QStringLiteral("Caffè"));

    // "Chiudi" changes nothing; the picker icon opens it too.
    const auto closed = onNextModal([](QWidget *w) {
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btnChiudi")), Qt::LeftButton);
    });
    // The impPortata icon opens the same picker. Closing it with Chiudi leaves "Caffè" in place.
    f.click("impPortata");
    QCOMPARE(course->text(), QStringLiteral("Caffè"));
}

void TestRecipeWindow::enterStopsAtTheCourseAndTheMemos()
{
    // The description leads into the preparation, where Enter is a new line; Enter in the course
    // opens the picker and the focus stays.
    TempProgramFolder folder;
    MessageRecorder messages;
    Window f;
    QVERIFY(f.show());
    f.edit("txtDescrizione")->setFocus();
    QTest::keyClick(f.edit("txtDescrizione"), Qt::Key_Return);
    auto *preparation = f.get<QPlainTextEdit>("txtPreparazione");
    QCOMPARE(QApplication::focusWidget(), preparation);
    // Inside the preparation memo, Enter inserts a line break and the focus stays.
    QTest::keyClick(preparation, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), preparation);
    QCOMPARE(preparation->toPlainText(), QStringLiteral("\n"));

    QLineEdit *course = f.edit("txtPortata");
    course->setFocus();
    bool opened = false;
    const auto picker = onNextModal([&](QWidget *w) {
        opened = qobject_cast<TfrmImportaPortata *>(w) != nullptr;
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btnChiudi")), Qt::LeftButton);
    });
    QTest::keyClick(course, Qt::Key_Return);
    QVERIFY(opened);
    // When the picker closes, the focus returns to the course field.
    QCOMPARE(f.w->focusWidget(), course);
    QVERIFY(messages.shown.isEmpty());
}

void TestRecipeWindow::photoWrittenAndRead()
{
    TempProgramFolder folder;
    MessageRecorder messages;
    Window f;
    QVERIFY(f.show());
    // No photo loaded: the placeholder picture is written.
    f.fillRequired(QStringLiteral("Senza foto"));
    f.click("cmdSalva");
    // Each photo is saved as its record position plus ".jpg" in the program folder, so record 1
    // gives 1.jpg. A card saved without a photo still writes the 366×274 placeholder.
    const QImage written = recipes::readPicture(folder.file(QStringLiteral("1.jpg")));
    QCOMPARE(written.size(), QSize(366, 274));

    // A loaded photo is written under the new position and read back when shown.
    const QString source = folder.file(QStringLiteral("rossa.png"));
    QVERIFY(testPhoto(Qt::red).save(source));
    f.click("cmdNuovo");
    QVERIFY(f.w->photoIsPlaceholder());
    f.fillRequired(QStringLiteral("Con foto"));
    // The prepared path is what the load button's file dialog returns.
    const auto chooser = chooseFile(source);
    f.click("btnCaricaFoto");
    QCOMPARE(f.w->photo().size(), QSize(640, 480));
    f.click("cmdSalva");
    const QImage second = recipes::readPicture(folder.file(QStringLiteral("2.jpg")));
    QCOMPARE(second.size(), QSize(640, 480));
    // The red channel is checked with a margin rather than for exactly 255, because JPEG
    // compression alters pixel values slightly.
    QVERIFY(qRed(second.pixel(10, 10)) > 240);
    f.click("cmdPrimo");
    // Browsing reads each record's photo back from its file: record 1 shows the placeholder and
    // record 2 the loaded picture.
    QCOMPARE(f.w->photo().size(), QSize(366, 274));
    f.click("cmdAvanti");
    QCOMPARE(f.w->photo().size(), QSize(640, 480));

    // A photo file deleted by hand shows the placeholder, without a message.
    QFile::remove(folder.file(QStringLiteral("2.jpg")));
    // Stepping back and forward reloads record 2, and so rereads its photo file.
    f.click("cmdIndietro");
    f.click("cmdAvanti");
    QVERIFY(f.w->photoIsPlaceholder());
    // A file that is not a picture: the placeholder again.
    QFile junk(folder.file(QStringLiteral("2.jpg")));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a jpeg");
    junk.close();
    f.click("cmdIndietro");
    f.click("cmdAvanti");
    QVERIFY(f.w->photoIsPlaceholder());
    // Only the two save notices were shown, so a missing or unreadable photo file gives no
    // message.
    QCOMPARE(messages.texts(), (QStringList{texts::inserted, texts::inserted}));

    // Clearing the photo, and saving the photo to a chosen file (".jpg" added).
    f.w->setPhoto(testPhoto(Qt::blue));
    const auto saveChooser = chooseFile(folder.file(QStringLiteral("copia")));
    f.click("btnSalvaFoto");
    QCOMPARE(recipes::readPicture(folder.file(QStringLiteral("copia.jpg"))).size(),
             QSize(640, 480));
    f.click("btnCancFoto");
    QVERIFY(f.w->photoIsPlaceholder());
}

void TestRecipeWindow::duplicateWithPhoto()
{
    TempProgramFolder folder;
    MessageRecorder messages;
    Window f;
    QVERIFY(f.show());
    f.fillRequired(QStringLiteral("Orata"));
    f.edit("txtPrezzo")->setText(QStringLiteral("18,00"));
    f.get<QLabel>("lblFile01")->setText(QStringLiteral("orata.pdf"));
    f.get<QLabel>("lblDesc01")->setText(QStringLiteral("Scheda fornitore"));
    f.w->setPhoto(testPhoto(Qt::green));
    f.click("cmdSalva");
    messages.clear();
    // Duplica keeps the card's text, but clears the position, the photo and the attachment slots,
    // and puts the focus on the name.
    f.click("cmdDuplica");
    QCOMPARE(messages.texts(), QStringList{texts::duplicated});
    QVERIFY(f.position().isEmpty());
    QVERIFY(f.w->photoIsPlaceholder());
    QCOMPARE(f.edit("txtNome")->text(), QStringLiteral("Orata"));
    QVERIFY(f.get<QLabel>("lblFile01")->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), f.edit("txtNome"));
    f.click("cmdSalva");
    // The duplicate is saved as a new record, 2, with the price copied and no attachments. Record
    // 1 keeps its attachment, and 2.jpg is the placeholder because the photo was not carried over.
    QCOMPARE(f.position(), QStringLiteral("2"));
    Record copy = stored(2);
    QCOMPARE(copy.text("Prezzo"), QStringLiteral("18,00"));
    QVERIFY(copy.text("File01").isEmpty() && copy.text("Desc01").isEmpty());
    QCOMPARE(stored(1).text("File01"), QStringLiteral("orata.pdf"));
    QCOMPARE(recipes::readPicture(folder.file(QStringLiteral("2.jpg"))).size(), QSize(366, 274));
}

void TestRecipeWindow::saveFailureKeepsTyping()
{
    // The archive's name taken by a folder: it can be neither opened nor created, as in a program
    // folder without write permission.
    TempProgramFolder folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("Ricettario.pro")));
    MessageRecorder messages;
    Window f;
    QVERIFY(f.show());
    f.fillRequired(QStringLiteral("Gnocchi"));
    f.get<QPlainTextEdit>("txtPreparazione")->setPlainText(QStringLiteral("Impastare..."));
    f.click("cmdSalva");
    // Only the archive-access message is shown, as a plain message with Ok alone. The card keeps
    // everything typed and stays unsaved.
    QCOMPARE(messages.texts(), QStringList{texts::archiveAccess});
    QCOMPARE(messages.shown[0].kind, MessageKind::Plain);
    QCOMPARE(messages.shown[0].buttons, brisvola::MessageButtons::Ok);
    QVERIFY(f.position().isEmpty());
    QCOMPARE(f.edit("txtNome")->text(), QStringLiteral("Gnocchi"));
    QCOMPARE(f.get<QPlainTextEdit>("txtPreparazione")->toPlainText(),
             QStringLiteral("Impastare..."));
    messages.clear();
    // Browsing while the archive cannot be opened shows an Error message and leaves the card as it
    // was.
    f.click("cmdUltimo");
    QCOMPARE(messages.shown.at(0).kind, MessageKind::Error);
    QCOMPARE(f.edit("txtNome")->text(), QStringLiteral("Gnocchi"));

    // Once the folder is writable again, the same card is saved.
    QVERIFY(QDir(folder.path()).rmdir(QStringLiteral("Ricettario.pro")));
    // The same card, unchanged, is now inserted as record 1.
    f.click("cmdSalva");
    QCOMPARE(f.position(), QStringLiteral("1"));
    QCOMPARE(stored(1).text("Preparazione"), QStringLiteral("Impastare..."));

    // A photo file that cannot be written: the record is saved, a warning comes before the usual
    // notice, and the photo stays on screen, so that the next Salva writes it (the placeholder
    // it used to give way to would have been written there instead).
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("2.jpg")));
    f.click("cmdNuovo");
    f.fillRequired(QStringLiteral("Polenta"));
    f.w->setPhoto(testPhoto(Qt::yellow));
    messages.clear();
    f.click("cmdSalva");
    // The photo warning comes first and the insert notice after it, because the record itself was
    // saved.
    QCOMPARE(messages.texts(),
             (QStringList{QStringLiteral("Attenzione: non è stato possibile salvare la foto della "
                                         "ricetta.\r\n\r\nAccertarsi di possedere i privilegi di "
                                         "scrittura nella cartella di installazione del programma "
                                         "e che il disco non sia pieno."),
                          texts::inserted}));
    QCOMPARE(messages.shown[0].kind, MessageKind::Warning);
    QCOMPARE(f.position(), QStringLiteral("2"));
    QVERIFY(!f.w->photoIsPlaceholder());
    // Once the folder blocking 2.jpg is removed, the next Salva updates record 2 and writes the
    // photo still on screen at 640×480.
    QVERIFY(QDir(folder.path()).rmdir(QStringLiteral("2.jpg")));
    f.click("cmdSalva");
    QCOMPARE(recipes::readPicture(folder.file(QStringLiteral("2.jpg"))).size(), QSize(640, 480));
}

void TestRecipeWindow::damagedArchiveOpens()
{
    // A whole record without terminators and with bytes that code page 1252 leaves undefined,
    // then half a record.
    TempProgramFolder folder;
    MessageRecorder messages;
    // Exactly one record's worth of 'A' bytes, with every fifth byte from index 1 replaced. The
    // 6000 'Z' bytes that follow are the incomplete trailing part.
    QByteArray bytes(recipes::recipeLayout().recordSize(), 'A');
    for (int i = 1; i < bytes.size(); i += 5)
        bytes[i] = char(0x81 + (i % 3) * 12); // 0x81, 0x8D, 0x99
    bytes += QByteArray(6000, 'Z');
    QFile file(recipes::archivePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    Window f;
    QVERIFY(f.show());
    f.click("cmdUltimo");
    QCOMPARE(f.position(), QStringLiteral("1"));
    // The name read from the damaged record starts with 'A' and stays within the 120-character
    // field limit. The ingredients stay within 5000 characters, and the checkbox is unchecked.
    QVERIFY(f.edit("txtNome")->text().startsWith(QLatin1Char('A')));
    QVERIFY(f.edit("txtNome")->text().size() <= 120);
    QVERIFY(f.get<QPlainTextEdit>("txtIngredienti")->toPlainText().size() <= 5000);
    QVERIFY(!f.get<QCheckBox>("chkSegnalata")->isChecked());
    f.click("cmdAvanti"); // the half record is not a record
    QCOMPARE(f.position(), QStringLiteral("1"));
    QVERIFY(messages.shown.isEmpty());
    // Saving it again writes a whole, terminated record in its place.
    f.click("cmdSalva");
    // After the save there is still one record, and the save is reported as an update of record 1,
    // not as an insert.
    QCOMPARE(RecordFile(recipes::archivePath(), recipes::recipeLayout()).count(), 1);
    QCOMPARE(messages.last(), texts::updated);
}

void TestRecipeWindow::attachments()
{
    TempProgramFolder folder;
    MessageRecorder messages;
    // Catches requests to open file URLs and records them in opened, which the test reads.
    UrlCatcher catcher({QStringLiteral("file")});
    Window f;
    QVERIFY(f.show());
    const QString outside = folder.file(QStringLiteral("fuori"));
    QDir().mkpath(outside);
    auto write = [](const QString &path, const QByteArray &data) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(data);
    };
    write(outside + QStringLiteral("/menù.txt"), "nuovo");
    const QString attached = TfrmAllegaCartella::folder() + QStringLiteral("/menù.txt");

    // Padding spaces round a description are trimmed both in the dialog and on the card after
    // Applica.
    f.get<QLabel>("lblDesc02")->setText(QStringLiteral("  resta  "));
    // Attach into slot 1, apply: the labels of the card change, the file is in the folder.
    const auto attach = onNextModal([&](QWidget *w) {
        auto *dialog = qobject_cast<TfrmAllegaCartella *>(w);
        QVERIFY(dialog);
        QCOMPARE(dialog->lblMemory->text(), QStringLiteral("ricette"));
        QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("txtDesc02"))->text(),
                 QStringLiteral("resta"));
        auto *apri = dialog->findChild<QPushButton *>(QStringLiteral("btnApri01"));
        // Apri stays disabled while a slot is empty, and becomes enabled once a file has been
        // browsed into it.
        QVERIFY(!apri->isEnabled());
        const auto chooser = chooseFile(outside + QStringLiteral("/menù.txt"));
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnSfoglia01")),
                          Qt::LeftButton);
        QVERIFY(apri->isEnabled());
        type(dialog->findChild<QLineEdit *>(QStringLiteral("txtDesc01")), QStringLiteral("Menù"));
        QTest::mouseClick(apri, Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnApplica")),
                          Qt::LeftButton);
    });
    f.click("cmdFile");
    QCOMPARE(f.get<QLabel>("lblFile01")->text(), QStringLiteral("menù.txt"));
    QCOMPARE(f.get<QLabel>("lblDesc01")->text(), QStringLiteral("Menù"));
    QCOMPARE(f.get<QLabel>("lblDesc02")->text(), QStringLiteral("resta"));
    QVERIFY(QFile::exists(attached));
    // The URL opened by Apri is the copy in the attachment folder, not the outside file. value()
    // returns an empty QUrl when nothing was opened, so the check fails instead of crashing.
    QCOMPARE(catcher.opened.value(catcher.opened.size() - 1), QUrl::fromLocalFile(attached));

    // The same name again, answering No: the old file stays and the slot refers to it.
    write(outside + QStringLiteral("/menù.txt"), "nuovissimo");
    // The prepared No answers the overwrite question asked when the same name is browsed again.
    // The old content "nuovo" stays on disk, and slot 2 refers to the existing file.
    messages.answerNext(brisvola::MessageAnswer::No);
    const auto keep = onNextModal([&](QWidget *w) {
        const auto chooser = chooseFile(outside + QStringLiteral("/menù.txt"));
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btnSfoglia02")),
                          Qt::LeftButton);
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btnApplica")),
                          Qt::LeftButton);
    });
    f.click("cmdFile");
    QCOMPARE(messages.last(), texts::overwriteQuestion);
    QCOMPARE(messages.shown.last().kind, MessageKind::Question);
    QCOMPARE(f.get<QLabel>("lblFile02")->text(), QStringLiteral("menù.txt"));
    QFile old(attached);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("nuovo"));
    old.close();

    // Yes replaces it; then "Annulla" after clearing a slot leaves the card's slots as they were.
    messages.answerNext(brisvola::MessageAnswer::Yes);
    const auto replace = onNextModal([&](QWidget *w) {
        const auto chooser = chooseFile(outside + QStringLiteral("/menù.txt"));
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btnSfoglia03")),
                          Qt::LeftButton);
        QTest::mouseClick(w->findChild<QToolButton *>(QStringLiteral("imgCancella01")),
                          Qt::LeftButton);
        QVERIFY(w->findChild<QLineEdit *>(QStringLiteral("txtFile01"))->text().isEmpty());
        QVERIFY(!w->findChild<QPushButton *>(QStringLiteral("btnApri01"))->isEnabled());
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btnAnnulla")),
                          Qt::LeftButton);
    });
    f.click("cmdFile");
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("nuovissimo"));
    QCOMPARE(f.get<QLabel>("lblFile01")->text(), QStringLiteral("menù.txt"));
    QVERIFY(f.get<QLabel>("lblFile03")->text().isEmpty());

    // Saved with the card; a duplicate drops them.
    f.fillRequired(QStringLiteral("Con allegati"));
    f.click("cmdSalva");
    // The attachment names and descriptions are saved with the record, in its File01 and Desc01
    // fields.
    QCOMPARE(stored(1).text("File01"), QStringLiteral("menù.txt"));
    QCOMPARE(stored(1).text("Desc01"), QStringLiteral("Menù"));
}

void TestRecipeWindow::attachmentNamesAreBare()
{
    TempProgramFolder folder;
    MessageRecorder messages;
    UrlCatcher catcher({QStringLiteral("file")});
    // Names that step up a folder, contain either kind of slash, or are absolute are rejected. A
    // plain name with spaces, an apostrophe and an accent is accepted.
    for (const char *name :
         {"../Ricettario.pro", "..\\segreti.txt", "/etc/passwd", "a/b.txt", ".."})
        QVERIFY2(!TfrmAllegaCartella::isBareFileName(QString::fromLatin1(name)), name);
    QVERIFY(TfrmAllegaCartella::isBareFileName(QStringLiteral("Carta d'identità.pdf")));

    Window f;
    // A stored name that is not bare still enables Apri. Pressing it shows the invalid-name
    // message and opens nothing.
    f.get<QLabel>("lblFile01")->setText(QStringLiteral("../Ricettario.pro"));
    const auto invalid = onNextModal([&](QWidget *w) {
        auto *apri = w->findChild<QPushButton *>(QStringLiteral("btnApri01"));
        QVERIFY(apri->isEnabled());
        QTest::mouseClick(apri, Qt::LeftButton);
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btnAnnulla")),
                          Qt::LeftButton);
    });
    f.click("cmdFile");
    QCOMPARE(messages.texts(), QStringList{texts::invalidAttachmentName});
    QVERIFY(catcher.opened.isEmpty());
}

void TestRecipeWindow::attachmentThatCannotBeOpened()
{
    TempProgramFolder folder;
    MessageRecorder messages;
    // Records each requested URL in asked and makes the opening fail, so each Apri ends in a
    // message.
    RefusingShell shell;
    Window f;
    f.get<QLabel>("lblFile01")->setText(QStringLiteral("Carta d'identità.pdf"));
    f.get<QLabel>("lblFile02")->setText(QStringLiteral("menù.txt"));
    const auto dialog = onNextModal([&](QWidget *w) {
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btnApri01")), Qt::LeftButton);
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btnApri02")), Qt::LeftButton);
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btnAnnulla")),
                          Qt::LeftButton);
    });
    f.click("cmdFile");
    // Both files are requested in the order clicked, each as the attachment folder plus "/" plus
    // the stored name.
    QCOMPARE(shell.asked, (QList<QUrl>{QUrl::fromLocalFile(TfrmAllegaCartella::folder() +
                                                           QStringLiteral("/Carta d'identità.pdf")),
                                       QUrl::fromLocalFile(TfrmAllegaCartella::folder() +
                                                           QStringLiteral("/menù.txt"))}));
    // Each named by itself; a PDF asks for a PDF reader, any other file for its own program.
    QCOMPARE(messages.texts(),
             QStringList({QStringLiteral("Attenzione: non è stato possibile aprire il file Carta "
                                         "d'identità.pdf.\r\n\r\nVerificare che nel computer "
                                         "sia installato un programma per leggere i file PDF."),
                          QStringLiteral("Attenzione: non è stato possibile aprire il file "
                                         "menù.txt.\r\n\r\nVerificare che nel computer sia "
                                         "installato un programma per aprire questo tipo di "
                                         "file.")}));
    // Every failure to open is shown as a Warning with Ok and Cancel.
    for (const auto &shown : messages.shown) {
        QCOMPARE(shown.kind, MessageKind::Warning);
        QCOMPARE(shown.buttons, brisvola::MessageButtons::OkCancel);
    }
}

void TestRecipeWindow::declaredAndReturnsToLauncher()
{
    TempProgramFolder folder;
    // After registration the recipe window can be found by name. The launcher is registered
    // through a factory that returns a widget on the stack.
    brisvola::registerAppWindows();
    QVERIFY(brisvola::hasWindow(QStringLiteral("TfrmRicette")));
    QWidget launcher;
    brisvola::registerWindow(QStringLiteral("TfrmAvvio"), [&] { return &launcher; });
    QWidget *w = brisvola::window(QStringLiteral("TfrmRicette"));
    QCOMPARE(w->objectName(), QStringLiteral("TfrmRicette"));
    launcher.hide();
    w->show();
    // Esci hides the recipe window and shows the launcher again. The window obtained by name is
    // deleted by the test itself.
    QTest::mouseClick(w->findChild<QAbstractButton *>(QStringLiteral("cmdEsci")), Qt::LeftButton);
    QVERIFY(w->isHidden());
    QVERIFY(launcher.isVisible());
    delete w;
}

// Creates the QApplication and runs each private slot as a test. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestRecipeWindow)
#include "tst_recipewindow.moc"
