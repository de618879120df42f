/*
 * Drives the recipe window end to end through its allergens dialog. Each test builds a window over
 * a fresh program folder, fills the required fields, declares allergens by clicking the dialog's
 * tristate boxes, and saves. It then checks the label on the card, the messages shown and what the
 * allergen file holds for each recipe number. The Window helper finds controls by object name and
 * stops the run if one is absent. Its declare method arms a handler for the next modal dialog
 * before pressing the button that opens it. Later tests cover cancelling, duplicating, folders
 * with no allergen file, failed writes and the printed and RTF cards.
 */
#include "archive/RecordFile.h"
#include "documents/Report.h"
#include "documents/ReportFilling.h"
#include "recipes/AllergenFile.h"
#include "recipes/RecipeCard.h"
#include "recipes/RecipeRecord.h"
#include "recipes/RecipeTargets.h"
#include "recipes/Ricette.h"
#include "recipes/StampaRicette.h"

#include "AllergenSupport.h"
#include "ArchiveTexts.h"
#include "TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using allergens::Declaration;
using allergens::State;

namespace {

// Pads the number to two digits, so box 7 is "chkAllergene07" and box 14 is "chkAllergene14".
QString boxName(int n)
{
    return QStringLiteral("chkAllergene%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Owns the window for one test; the unique_ptr destroys it when the test returns.
struct Window
{
    std::unique_ptr<TfrmRicette> w{new TfrmRicette};

    // A missing control is fatal rather than a failed check, because every later step would
    // otherwise dereference null.
    template <class T = QWidget> T *get(const char *name) const
    {
        T *c = w->findChild<T *>(QLatin1String(name));
        if (!c)
            qFatal("no control %s", name);
        return c;
    }
    void click(const char *name) const
    {
        QTest::mouseClick(get<QAbstractButton>(name), Qt::LeftButton);
    }
    QString state() const { return get<QLabel>("lblAllergeni")->text(); }
    // The window must be exposed before the mouse clicks below can reach its buttons.
    bool show() const
    {
        w->show();
        return QTest::qWaitForWindowExposed(w.get());
    }
    // Sets the name, course and description fields, which the saves below need before Salva stores
    // a card.
    void fillRequired(const QString &name) const
    {
        get<QLineEdit>("txtNome")->setText(name);
        get<QLineEdit>("txtPortata")->setText(QStringLiteral("Primo piatto"));
        get<QLineEdit>("txtDescrizione")->setText(QStringLiteral("Pasta fresca al ragù"));
    }
    // Opens the allergens dialog with "Allergeni", clicks the boxes given (a number twice for
    // traces), checks what the dialog showed when it opened, and leaves it with the button named.
    void declare(const QList<int> &clicks, const char *button,
                 const QList<Qt::CheckState> &shownAtOpening = {}) const
    {
        // The dialog is modal, so the handler is registered before the click that opens it and
        // runs inside that click; the returned guard must outlive the click.
        const auto expectation = onNextModal([&](QWidget *dialog) {
            QCOMPARE(dialog->objectName(), QStringLiteral("TfrmAllergeni"));
            QCOMPARE(dialog->windowTitle(), QStringLiteral(" Allergeni"));
            // The openness check is skipped when no expected states are given, so callers can just
            // declare without restating the starting boxes.
            for (int n = 1; n <= 14; ++n) {
                auto *box = dialog->findChild<QCheckBox *>(boxName(n));
                QVERIFY(box);
                QVERIFY(box->isTristate());
                if (!shownAtOpening.isEmpty())
                    QCOMPARE(box->checkState(), shownAtOpening.at(n - 1));
            }
            // Each click advances one box through its three states, so repeating a number in
            // clicks is how traces and clearing are reached.
            for (int n : clicks)
                QTest::mouseClick(dialog->findChild<QCheckBox *>(boxName(n)), Qt::LeftButton, {},
                                  QPoint(8, 8));
            auto *b = dialog->findChild<QPushButton *>(QLatin1String(button));
            QVERIFY(b);
            QTest::mouseClick(b, Qt::LeftButton);
        });
        click("cmdAllergeni");
    }
};

// Maps a declaration to what the dialog should show: contained is checked, traces partly checked,
// anything else unchecked. A none declaration and an undeclared one therefore both give fourteen
// unchecked boxes.
QList<Qt::CheckState> states(const Declaration &d)
{
    QList<Qt::CheckState> out;
    for (int n = 1; n <= 14; ++n)
        out.append(d.state(n) == State::Contained ? Qt::Checked
                   : d.state(n) == State::Traces  ? Qt::PartiallyChecked
                                                  : Qt::Unchecked);
    return out;
}

} // namespace

class TestAllergenWindow : public QObject
{
    Q_OBJECT

private slots:
    void declaredSavedAndRead();
    void cancelAndLeavingDropNothingStored();
    void duplicateTakesThemAlong();
    void existingInstallationAndFailures();
    void cardLine();
};

void TestAllergenWindow::declaredSavedAndRead()
{
    TempProgramFolder folder;
    MessageRecorder messages;
    Window f;
    QVERIFY(f.show());
    QCOMPARE(f.state(), QStringLiteral("Allergeni non indicati"));
    QCOMPARE(f.get<QPushButton>("cmdAllergeni")->text(), QStringLiteral("Allergeni"));

    // One click contains, two clicks may contain traces, three clicks clear again.
    f.fillRequired(QStringLiteral("Lasagne"));
    // 7, 1 and 3 are clicked once and become contained; 8 twice becomes traces; 5 three times ends
    // unchecked, as it began.
    f.declare({7, 1, 3, 8, 8, 5, 5, 5}, "btnApplica", states(Declaration::none()));
    QCOMPARE(f.state(), QStringLiteral("Allergeni: 1, 3, 7 - Tracce: 8"));
    f.click("cmdSalva");
    QCOMPARE(messages.texts(), QStringList{texts::inserted});
    QCOMPARE(recipes::readAllergens(1), declared({1, 3, 7}, {8}));

    // Only traces; then "Nessun allergene" clears the boxes and declares none.
    f.click("cmdNuovo");
    QCOMPARE(f.state(), QStringLiteral("Allergeni non indicati"));
    f.fillRequired(QStringLiteral("Tiramisù"));
    // Saved next, this card becomes recipe 2 and Insalata becomes recipe 3.
    f.declare({8, 8}, "btnApplica");
    QCOMPARE(f.state(), QStringLiteral("Tracce: 8"));
    f.click("cmdSalva");
    f.click("cmdNuovo");
    f.fillRequired(QStringLiteral("Insalata"));
    {
        // Box 4 is checked first so that btnNessuno is seen to clear a box that was set, not just
        // leave empty boxes alone.
        const auto expectation = onNextModal([](QWidget *dialog) {
            QTest::mouseClick(dialog->findChild<QCheckBox *>(boxName(4)), Qt::LeftButton, {},
                              QPoint(8, 8));
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnNessuno")),
                              Qt::LeftButton);
            for (int n = 1; n <= 14; ++n)
                QCOMPARE(dialog->findChild<QCheckBox *>(boxName(n))->checkState(), Qt::Unchecked);
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnApplica")),
                              Qt::LeftButton);
        });
        f.click("cmdAllergeni");
    }
    QCOMPARE(f.state(), QStringLiteral("Nessun allergene"));
    f.click("cmdSalva");
    QCOMPARE(recipes::readAllergens(3), Declaration::none());

    // Reading shows each recipe's own, and the dialog opens on them.
    f.click("cmdPrimo");
    // Navigating reloads each card's declaration from the file: recipes 1, 2 and 3 in order.
    QCOMPARE(f.state(), QStringLiteral("Allergeni: 1, 3, 7 - Tracce: 8"));
    f.click("cmdAvanti");
    QCOMPARE(f.state(), QStringLiteral("Tracce: 8"));
    f.click("cmdAvanti");
    QCOMPARE(f.state(), QStringLiteral("Nessun allergene"));
    f.click("cmdPrimo");
    // Opens on recipe 1 and cancels at once, only to check that the boxes reflect the stored
    // declaration.
    f.declare({}, "btnAnnulla", states(declared({1, 3, 7}, {8})));

    // A change saved again replaces the entry, the others stay.
    f.declare({3, 3, 8, 8}, "btnApplica");
    // Box 3 was checked, so two clicks go partly checked then unchecked; box 8 was partly checked,
    // so two clicks go unchecked then checked. That turns 1, 3, 7 with traces of 8 into 1, 7, 8.
    QCOMPARE(f.state(), QStringLiteral("Allergeni: 1, 7, 8"));
    f.click("cmdSalva");
    QCOMPARE(recipes::readAllergens(1), declared({1, 7, 8}));
    QCOMPARE(recipes::readAllergens(2), declared({}, {8}));
}

void TestAllergenWindow::cancelAndLeavingDropNothingStored()
{
    TempProgramFolder folder;
    MessageRecorder messages;
    Window f;
    QVERIFY(f.show());
    f.fillRequired(QStringLiteral("Lasagne"));
    f.declare({1}, "btnApplica");
    f.click("cmdSalva");

    // Annulla changes nothing, however the boxes were left.
    f.declare({2, 3, 1}, "btnAnnulla");
    QCOMPARE(f.state(), QStringLiteral("Allergeni: 1"));

    // Applied but not saved: leaving the card drops it, as for the other fields.
    f.declare({7}, "btnApplica");
    QCOMPARE(f.state(), QStringLiteral("Allergeni: 1, 7"));
    // Moving to a new card discards the applied 7; the file still holds only 1.
    f.click("cmdNuovo");
    QCOMPARE(f.state(), QStringLiteral("Allergeni non indicati"));
    f.click("cmdPrimo");
    QCOMPARE(f.state(), QStringLiteral("Allergeni: 1"));
    QCOMPARE(recipes::readAllergens(1), declared({1}));
}

void TestAllergenWindow::duplicateTakesThemAlong()
{
    TempProgramFolder folder;
    MessageRecorder messages;
    Window f;
    QVERIFY(f.show());
    f.fillRequired(QStringLiteral("Lasagne"));
    f.declare({1, 9, 9}, "btnApplica");
    f.click("cmdSalva");
    // The duplicate card carries the declaration before it is saved, so saving it writes the same
    // entry for recipe 2.
    f.click("cmdDuplica");
    QCOMPARE(f.state(), QStringLiteral("Allergeni: 1 - Tracce: 9"));
    f.click("cmdSalva");
    QCOMPARE(f.get<QLabel>("lblPosizione")->text(), QStringLiteral("2"));
    QCOMPARE(recipes::readAllergens(2), declared({1}, {9}));
}

void TestAllergenWindow::existingInstallationAndFailures()
{
    // A folder of an existing installation: a recipe, no allergen file.
    TempProgramFolder folder;
    // The record is appended directly through the archive, so no allergen entry exists for recipe
    // 1.
    Record r(recipes::recipeLayout());
    r.setText("Nome", QStringLiteral("Arrosto"));
    r.setText("Portata", QStringLiteral("Secondo piatto"));
    r.setText("Descrizione", QStringLiteral("Arrosto di vitello"));
    RecordFile(recipes::archivePath(), recipes::recipeLayout()).append(r);
    MessageRecorder messages;
    Window f;
    QVERIFY(f.show());
    f.click("cmdPrimo");
    QCOMPARE(f.state(), QStringLiteral("Allergeni non indicati"));
    // Saving a card whose allergens were never declared reports the update and still creates no
    // allergen file.
    f.click("cmdSalva");
    QCOMPARE(messages.texts(), QStringList{texts::updated});
    QVERIFY(!QFileInfo::exists(recipes::allergenFilePath()));

    // A damaged entry reads as not declared.
    QVERIFY(writeFile(recipes::allergenFilePath(), QByteArray("1x000000000000\0\0", 16)));
    // The entry's second character is not a valid state, so recipe 1 reads as not declared.
    f.click("cmdPrimo");
    QCOMPARE(f.state(), QStringLiteral("Allergeni non indicati"));

    // The allergens cannot be written: the archive message instead of the notice; the card keeps
    // them, so that the next Salva stores them.
    f.declare({6}, "btnApplica");
    messages.clear();
    {
        const ReadOnlyPath readOnly(recipes::allergenFilePath());
        QVERIFY(!readOnly.writable());
        // The record itself is saved, but the allergen write fails and its message replaces the
        // usual update notice.
        f.click("cmdSalva");
        QCOMPARE(messages.texts(), QStringList{texts::archiveAccess});
    }
    QCOMPARE(f.state(), QStringLiteral("Allergeni: 6"));
    // The failed write left the damaged entry untouched, which still reads as not declared.
    QCOMPARE(recipes::readAllergens(1), Declaration());
    messages.clear();
    // The card kept the applied declaration of 6, so a plain Salva with the file writable again
    // stores it.
    f.click("cmdSalva");
    QCOMPARE(messages.texts(), QStringList{texts::updated});
    QCOMPARE(recipes::readAllergens(1), declared({6}));
}

void TestAllergenWindow::cardLine()
{
    TempProgramFolder folder;
    MessageRecorder messages;
    Window f;
    QVERIFY(f.show());
    f.fillRequired(QStringLiteral("Lasagne"));
    // Reads the allergen line from the values the window would print, so the checks below follow
    // the card as edited, saved or not.
    const auto line = [&f] { return recipes::screenValues(f.w.get())(recipecard::allergenValue); };
    QCOMPARE(line(), QStringLiteral("Allergeni: non indicati."));
    f.declare({1, 7, 8, 8}, "btnApplica");
    const QString expected =
        QStringLiteral("Allergeni: Cereali contenenti glutine (1), Latte (7). Può contenere "
                       "tracce di: Frutta a guscio (8).");
    QCOMPARE(line(), expected);

    // The printed card, with and without the photo: the line below the card's own content.
    for (bool withPhoto : {true, false}) {
        brisvola::documents::Report report;
        // The card is filled from the same screen values, once with the photo and once without.
        QVERIFY(TfrmStampaRicette::fillCard(report, withPhoto, recipes::screenValues(f.w.get()),
                                            f.w->photo()));
        report.prepare();
        const QStringList lines = report.pageLines(0);
        QVERIFY2(lines.join(QLatin1Char(' ')).contains(expected), qPrintable(lines.join('|')));
        const auto *allergenLine = report.object(QStringLiteral("txtAllergeni"));
        const auto *foot = report.object(QStringLiteral("txtCalce"));
        QVERIFY(allergenLine && foot);
        // The allergen line must sit at or below the bottom of the foot text, whichever layout the
        // photo chooses.
        QVERIFY(allergenLine->rect.top() >= foot->rect.bottom());
    }

    // The RTF card ends with the line.
    const QByteArray rtf = recipecard::rtf(recipes::screenValues(f.w.get()));
    // The RTF card must end with the allergen line followed by the paragraph closings.
    QVERIFY(rtf.endsWith("\\par \\b0 Allergeni: Cereali contenenti glutine (1), Latte (7). "
                         "Pu\xf2 contenere tracce di: Frutta a guscio (8).\\par\\par }"));

    f.click("cmdNuovo");
    f.fillRequired(QStringLiteral("Insalata"));
    // Applying with every box unchecked declares none, so the line reads "nessuno" rather than
    // "non indicati".
    f.declare({}, "btnApplica");
    QCOMPARE(line(), QStringLiteral("Allergeni: nessuno."));
}

QTEST_MAIN(TestAllergenWindow)
#include "tst_allergenwindow.moc"
