/*
 * Builds a catalogue of the program's windows and dialogs, each opened in a known state over a
 * fixed scene of stored archives. Fixture's constructor writes recipes, a menu, a customer, a
 * quote and reservations, takes an automatic backup and registers the app windows, so it must
 * exist before any entry is opened. entries() only pairs names with opening functions;
 * Fixture::open runs one, waits until its window is on screen and settled, and turns a missing
 * window or any recorded message into an error. Each Opened carries its own close: windows of the
 * window set are only hidden, while dialogs are hidden and then deleted.
 */
#include "WindowCatalogue.h"

#include "ReportRecorder.h"
#include "TestSupport.h"

#include "archive/AllegaCartella.h"
#include "archive/ArchiveError.h"
#include "archive/ArchiveWindow.h"
#include "archive/ExportDialog.h"
#include "archive/ProgressDialog.h"
#include "archive/RecordFile.h"
#include "backup/Backups.h"
#include "backup/Copie.h"
#include "calendar/CalendarioServizi.h"
#include "calendar/Coperti.h"
#include "calendar/CopertiMese.h"
#include "checks/Carta.h"
#include "checks/CodFisc.h"
#include "checks/Iban.h"
#include "checks/PartitaIVA.h"
#include "core/Clock.h"
#include "core/FileChooser.h"
#include "core/Guida.h"
#include "core/HelpTopics.h"
#include "core/Messages.h"
#include "core/ProgramFolder.h"
#include "core/WindowSet.h"
#include "customers/CustomerRecord.h"
#include "customers/ExpFornitori.h"
#include "customers/Fornitori.h"
#include "customers/RicontattaFor.h"
#include "customers/SchedaCliente.h"
#include "customers/TrovaFornitori.h"
#include "documents/DocumentDialog.h"
#include "history/HistoryRules.h"
#include "history/Storico.h"
#include "menus/AnteprimaMenu.h"
#include "menus/ExpMenu.h"
#include "menus/Menu.h"
#include "menus/MenuRecord.h"
#include "menus/MenuSegnalati.h"
#include "menus/StampaMenu.h"
#include "menus/TrovaMenu.h"
#include "quotes/AnteprimaPrev.h"
#include "quotes/Crea_PDF_Prev.h"
#include "quotes/DatiVeicolo.h"
#include "quotes/DettagliEvento.h"
#include "quotes/ExpPreventivi.h"
#include "quotes/ImportaMagazzino.h"
#include "quotes/Logo.h"
#include "quotes/MenuPreventivi.h"
#include "quotes/Numerazione.h"
#include "quotes/Preventivi.h"
#include "quotes/QuoteCommands.h"
#include "quotes/QuoteRecord.h"
#include "quotes/QuoteSettings.h"
#include "quotes/SchedaEvento.h"
#include "quotes/Sospesi.h"
#include "quotes/StampaPrev.h"
#include "quotes/TrovaPreventivi.h"
#include "recipes/AllergenCriterion.h"
#include "recipes/AllergenFile.h"
#include "recipes/Allergeni.h"
#include "recipes/CostoRicetta.h"
#include "recipes/CreaRTF.h"
#include "recipes/ExpRicette.h"
#include "recipes/FoodCost.h"
#include "recipes/ImportaPortata.h"
#include "recipes/Listino.h"
#include "recipes/PriceList.h"
#include "recipes/RecipeRecord.h"
#include "recipes/RecipeTargets.h"
#include "recipes/Ricette.h"
#include "recipes/RicetteSegnalate.h"
#include "recipes/StampaRicette.h"
#include "recipes/TrovaRicette.h"
#include "recipes/WebCam.h"
#include "recipes/Zoom.h"
#include "reservations/ExpPrenotazioni.h"
#include "reservations/Prenotazioni.h"
#include "reservations/ReservationRecord.h"
#include "reservations/TrovaPrenotazioni.h"
#include "shell/AppWindows.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Info.h"
#include "shell/Password.h"
#include "shell/Splash.h"
#include "shell/StartUp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QProgressDialog>
#include <QTest>

namespace catalogue {

namespace {

// --- the archives of the scene -------------------------------------------------------------

const QString year = QStringLiteral("2026");

// Builds one record of the layout, sets only the named fields by their text, and appends it to the
// file at path; fields not named keep whatever a new Record holds. Each call opens the file again
// through a temporary RecordFile, so the order of calls is the order of the records.
void append(const QString &path, const RecordLayout &layout,
            const QList<std::pair<const char *, QString>> &fields)
{
    Record r(layout);
    for (const auto &[name, text] : fields)
        r.setText(name, text);
    RecordFile(path, layout).append(r);
}

// Starts from an empty declaration, marks numbers 1, 3, 7 and 9 as contained and 8 as traces. It
// is used both for recipe 1's stored allergens and for the TfrmAllergeni entry, so that dialog
// shows what the archive holds.
allergens::Declaration lasagneAllergens()
{
    allergens::Declaration d = allergens::Declaration::none();
    for (int n : {1, 3, 7, 9})
        d.set(n, allergens::State::Contained);
    d.set(8, allergens::State::Traces);
    return d;
}

// The cost of the lasagne: four portions over a price list of five ingredients, the eggs
// without a price yet.
foodcost::Sheet lasagneCost()
{
    // Only rows 0 to 3 are filled. The first text of each row is a number of an ingredient in
    // storePriceList's list, so ingredient 5, the one without a price, is not used; rows after
    // index 3 stay as a new Sheet has them.
    foodcost::Sheet sheet;
    sheet.portions = QStringLiteral("4");
    sheet.rows[0] = {QStringLiteral("1"), QStringLiteral("500"), QStringLiteral("g")};
    sheet.rows[1] = {QStringLiteral("2"), QStringLiteral("300"), QStringLiteral("g")};
    sheet.rows[2] = {QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("l")};
    sheet.rows[3] = {QStringLiteral("4"), QStringLiteral("80"), QStringLiteral("g")};
    return sheet;
}

void storePriceList()
{
    // Prices are kept as text with a decimal comma, as the Italian locale set by the Fixture
    // writes them. Ingredients 1 to 4 share one change date, while ingredient 5 has an empty price
    // and a null date, so the list holds one ingredient that was never priced.
    pricelist::PriceList list;
    const QDate changed(2026, 3, 2);
    list.ingredients = {
        {1, QStringLiteral("Sfoglia all'uovo"), pricelist::kg, QStringLiteral("6,80"),
         QStringLiteral("100"), QStringLiteral("Pastificio Emiliano"), changed},
        {2, QStringLiteral("Ragù di carne"), pricelist::kg, QStringLiteral("11,50"),
         QStringLiteral("100"), QString(), changed},
        {3, QStringLiteral("Besciamella"), pricelist::litre, QStringLiteral("3,20"),
         QStringLiteral("100"), QString(), changed},
        {4, QStringLiteral("Parmigiano Reggiano"), pricelist::kg, QStringLiteral("19,90"),
         QStringLiteral("90"), QStringLiteral("Caseificio Val d'Enza"), changed},
        {5, QStringLiteral("Uova"), pricelist::piece, QString(), QStringLiteral("100"), QString(),
         QDate()},
    };
    // The whole list is written in one call; nothing is read back here.
    pricelist::write(list);
}

// Appends three recipes, then writes the side data that refers to them by number: allergens for 1
// and 2 and a cost sheet for 1. Two recipes are flagged and one is not.
void storeRecipes()
{
    // Every field except name, course, price and flag is the same for all three recipes, and each
    // call appends to the recipe archive.
    const auto recipe = [](const QString &name, const QString &course, const QString &price,
                           bool flagged) {
        append(recipes::archivePath(), recipes::recipeLayout(),
               {{"Nome", name},
                {"Portata", course},
                {"Nazionalita", QStringLiteral("Italiana")},
                {"Difficolta", QStringLiteral("Media")},
                {"Vino", QStringLiteral("Sangiovese di Romagna")},
                {"Tempo", QStringLiteral("2 ore e mezza")},
                {"Calorie", QStringLiteral("650 kcal")},
                {"Ingredienti", QStringLiteral("500 g di sfoglia all'uovo\r\n300 g di ragù\r\n"
                                               "1 l di besciamella")},
                {"Preparazione", QStringLiteral("Alternare strati di sfoglia, ragù e "
                                                "besciamella.\r\nCuocere in forno a 180 °C.")},
                {"Descrizione", QStringLiteral("Fatte in casa con ragù di carne")},
                {"Prezzo", price},
                {"Fonte", QStringLiteral("Ricettario di famiglia")},
                {"Servizio", QStringLiteral("Calde, in piatto piano")},
                {"Note", QStringLiteral("Si possono preparare il giorno prima")},
                {"Segnalata", flagged ? QStringLiteral("Sì") : QStringLiteral("No")}});
    };
    // The order of these three calls fixes the numbers used below: the lasagne are appended first
    // and get allergens and a cost sheet under 1, and the tiramisù comes second and gets its
    // traces under 2.
    recipe(QStringLiteral("Lasagne alla bolognese"), QStringLiteral("Primo piatto"),
           QStringLiteral("12,50"), true);
    recipe(QStringLiteral("Tiramisù"), QStringLiteral("Dessert"), QStringLiteral("6,00"), true);
    recipe(QStringLiteral("Arrosto di vitello"), QStringLiteral("Secondo piatto"),
           QStringLiteral("16,00"), false);
    // The lasagne declare their allergens, the tiramisù only traces; the roast declares none.
    recipes::writeAllergens(1, lasagneAllergens());
    storePriceList();
    foodcost::writeSheet(1, lasagneCost());
    // A declaration that contains nothing and has only number 8 as traces, unlike the lasagne's,
    // which also has contained allergens.
    allergens::Declaration tiramisu = allergens::Declaration::none();
    tiramisu.set(8, allergens::State::Traces);
    recipes::writeAllergens(2, tiramisu);
}

void storeMenu()
{
    // A single flagged menu. Its two dishes repeat the names, descriptions and prices of the first
    // two recipes, so the menu and the recipe archive agree.
    append(menus::archivePath(), menus::menuLayout(),
           {{"Titolo", QStringLiteral("Menu della domenica")},
            {"Stagione", QStringLiteral("Primavera")},
            {"Coperto", QStringLiteral("2,50")},
            {"Avvertenze", QStringLiteral("Alcuni piatti possono contenere tracce di frutta a "
                                          "guscio.")},
            {"Nome01", QStringLiteral("Lasagne alla bolognese")},
            {"Descrizione01", QStringLiteral("Fatte in casa con ragù di carne")},
            {"Prezzo01", QStringLiteral("12,50")},
            {"Nome02", QStringLiteral("Tiramisù")},
            {"Descrizione02", QStringLiteral("Savoiardi, mascarpone e caffè")},
            {"Prezzo02", QStringLiteral("6,00")},
            {"Note", QStringLiteral("Pane e coperto compresi.")},
            {"Segnalato", QStringLiteral("Sì")}});
}

void storeCustomer()
{
    // A single customer to recall. Its CodFisc, PartitaIva, Iban and Carta texts are the same
    // strings the check-tool entries near the end of entries() open with, so each check tool shows
    // the stored card's value.
    append(customers::archivePath(), customers::customerLayout(),
           {{"Ditta", QStringLiteral("Rossi Mario")},
            {"Titolare", QStringLiteral("Bar & Grill Rossi")},
            {"Recapito", QStringLiteral("333 1234567")},
            {"IndirizzoRes", QStringLiteral("Via Roma, 12")},
            {"ProvRes", QStringLiteral("FI")},
            {"ComuneRes", QStringLiteral("Firenze")},
            {"CapRes", QStringLiteral("50100")},
            {"Pagamento", QStringLiteral("Bonifico a 30 giorni")},
            {"TelCasa", QStringLiteral("055 123456")},
            {"Email", QStringLiteral("mario.rossi@example.com")},
            {"CodFisc", QStringLiteral("RSSMRA80A01D612Z")},
            {"Carta", QStringLiteral("4111111111111111")},
            {"ScadeCarta", QStringLiteral("12/2028")},
            {"PartitaIva", QStringLiteral("01234567890")},
            {"Iban", QStringLiteral("IT60X0542811101000000123456")},
            {"Note", QStringLiteral("Preferisce il tavolo vicino alla finestra.")},
            {"Ricontatta", QStringLiteral("Sì")}});
}

void storeQuote()
{
    // The quote goes into the archive of the catalogue's year, the same one quoteOpener opens.
    // InSospeso takes the program's own quotes::yes value, whereas the other archives here write
    // the literal Sì for their yes fields.
    append(quotes::quoteArchivePath(year), quotes::quoteLayout(),
           {{"NumFatt", QStringLiteral("1")},
            {"Data", QStringLiteral("05/03/2026")},
            {"Ditta", QStringLiteral("Trattoria Da Gino")},
            {"ViaDitta", QStringLiteral("Via Dante, 3")},
            {"CapDitta", QStringLiteral("50123")},
            {"CittaDitta", QStringLiteral("Firenze")},
            {"ProvDitta", QStringLiteral("FI")},
            {"IvaDitta", QStringLiteral("01234567890")},
            {"Cliente", QStringLiteral("Mario Rossi")},
            {"ViaCliente", QStringLiteral("Via Roma, 12")},
            {"CittaCliente", QStringLiteral("Prato")},
            {"ProvCliente", QStringLiteral("PO")},
            {"Riferimenti", QStringLiteral("Matrimonio Rossi - Bianchi")},
            {"Pagamento", QStringLiteral("Bonifico bancario")},
            {"TipoEvento", QStringLiteral("Matrimonio")},
            {"DataEvento", QStringLiteral("20/06/2026")},
            {"TotalePersone", QStringLiteral("80")},
            {"Quant01", QStringLiteral("80")},
            {"Codice01", QStringLiteral("Primo piatto")},
            {"Desc01", QStringLiteral("Lasagne alla bolognese")},
            {"Prezzo01", QStringLiteral("12,50")},
            {"PercIva", QStringLiteral("10")},
            {"Note", QStringLiteral("Torta nuziale a parte.")},
            {"InSospeso", quotes::yes}});
}

void storeReservations()
{
    // Every reservation goes into the archive of the catalogue's year. The lambda captures path
    // and year by reference, which is safe here because it runs only inside this function.
    const QString path = reservations::reservationArchivePath(year);
    const auto reservation = [&](const QString &day, const QString &hour, const QString &customer,
                                 const QString &persons, const QString &amount) {
        Record r(reservations::reservationLayout());
        r.setText("GiornoRit", day);
        r.setText("MeseRit", QStringLiteral("Marzo"));
        r.setText("AnnoRit", year);
        r.setText("OreRit", hour);
        r.setText("MinutiRit", QStringLiteral("30"));
        r.setText("Stato", QStringLiteral("Confermata"));
        r.setText("Cliente", customer);
        r.setText("Recapito", QStringLiteral("333 1234567"));
        r.setText("Persone", persons);
        r.setText("Pasto", QStringLiteral("Cena"));
        r.setText("Email", QStringLiteral("cliente@example.com"));
        r.setText("Segnalazioni", QStringLiteral("Un seggiolone per bambini"));
        r.setText("Tavoli", QStringLiteral("4 e 5"));
        r.setText("Cameriere", QStringLiteral("Luca"));
        r.setText("OreRic", QStringLiteral("23"));
        r.setText("MinutiRic", QStringLiteral("00"));
        r.setText("Totale", amount);
        // Called after every field is set and before the append, so the fields the program derives
        // are in the stored record too.
        reservations::deriveFields(r);
        RecordFile(path, reservations::reservationLayout()).append(r);
    };
    // Two dinners on day 05, the same day as Fixture::now, for 2 + 6 = 8 persons, plus one on day
    // 12. With the fixed minutes, the hours 20, 21 and 13 give 20:30, 21:30 and 13:30.
    reservation(QStringLiteral("05"), QStringLiteral("20"), QStringLiteral("Bianchi Luca"),
                QStringLiteral("2"), QStringLiteral("45,50"));
    reservation(QStringLiteral("05"), QStringLiteral("21"), QStringLiteral("Rossi Mario"),
                QStringLiteral("6"), QStringLiteral("180,00"));
    reservation(QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("Verdi Anna"),
                QStringLiteral("4"), QStringLiteral("96,00"));
}

// Covers for the calendar's dialogs: dinner of Thursday nearly full with the records above,
// lunch closed on Monday, lunch of the weekend limited.
capacity::Limits catalogueLimits()
{
    // Limits not set here keep their default value.
    capacity::Limits limits;
    limits.setLimit(1, 0, 0);
    limits.setLimit(1, 5, 80);
    limits.setLimit(1, 6, 60);
    // Read together with the comment above, the first number picks the meal (1 lunch, 2 dinner)
    // and the second the weekday counted from 0 for Monday. So 1, 0, 0 closes Monday's lunch, and
    // 2, 3, 9 gives Thursday's dinner 9 covers. Day 05 of the scene is a Thursday, and its two
    // dinners book 2 + 6 = 8 of those 9.
    limits.setLimit(2, 3, 9);
    limits.setLimit(2, 5, 120);
    return limits;
}

// --- opening -----------------------------------------------------------------------------

Opened failed(const QString &error)
{
    // The Opened holds only the error and no window, so Fixture::open returns it as it is and
    // never calls its close.
    Opened o;
    o.error = error;
    return o;
}

template <class T = QWidget> T *child(QWidget *w, const char *name)
{
    // A null window gives null instead of being dereferenced, so the callers can chain a lookup on
    // a window that may be missing. findChild searches all descendants, not only direct children.
    return w ? w->findChild<T *>(QLatin1String(name)) : nullptr;
}

// A maximised window as the user's screen shows it, whatever the screen it runs on (the headless
// one is smaller). Done before the window is shown, by whoever shows it.
void fillScreen(QWidget *w)
{
    // A null or non-maximised window is left alone.
    if (!w || !w->windowState().testFlag(Qt::WindowMaximized))
        return;
    // The maximised flag is dropped first, so that the window takes the geometry given next rather
    // than the headless screen's own size.
    w->setWindowState(Qt::WindowNoState);
    w->setGeometry(QRect(QPoint(0, 0), Fixture::screen()));
}

// A window of the window set, made and shown as the launcher shows it.
QWidget *shown(const QString &className)
{
    // Null when className is not in the window set. fillScreen runs before show, as it requires.
    QWidget *w = brisvola::window(className);
    if (!w)
        return nullptr;
    fillScreen(w);
    w->show();
    return w;
}

// Closing only hides the window: the window set keeps it, and Fixture's destructor destroys it.
// The QPointer turns a window that was already destroyed into a no-op instead of a dangling call.
Opened windowSetEntry(QWidget *w, const QString &className)
{
    if (!w)
        return failed(className + QStringLiteral(" is not in the window set"));
    Opened o;
    o.window = w;
    o.close = [w = QPointer<QWidget>(w)] {
        if (w)
            w->hide();
    };
    return o;
}

// A dialog made by its opener, shown as exec() would show it (without its event loop).
Opened dialogEntry(QDialog *dialog)
{
    // The dialog must not be null, because it is dereferenced without a check. Deleting on close
    // is turned off so that a close by the dialog itself cannot free the object that the Opened
    // still points to; only the close below deletes it.
    Opened o;
    o.window = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    fillScreen(dialog);
    dialog->show();
    // Closed before it is destroyed, as the program's dialogs are: a dialog destroyed while shown
    // would lose its focus (and run its fields' exit rules) half-destroyed.
    o.close = [d = QPointer<QDialog>(dialog)] {
        // If the dialog's parent window was destroyed first, Qt destroyed the dialog with it; the
        // QPointer is then null, and the hide and delete do nothing.
        if (d)
            d->hide();
        delete d.data();
    };
    return o;
}

// An app window of the window set in its usual state behind a dialog: made, not shown, with its
// first stored card on screen.
template <class T> T *opener(const char *className)
{
    // The window is made but not shown. showPosition(1) puts the first stored record on screen,
    // which is where the dialogs' constructors read their values, for example through
    // screenValues. The result is null when className is not in the window set, and most entries
    // use it without a check.
    auto *w = brisvola::window<T>(QLatin1String(className));
    if (w)
        w->archive()->showPosition(1);
    return w;
}

TfrmPreventivi *quoteOpener()
{
    // openYear runs before showPosition because the quote archive depends on the year: position 1
    // is then the first quote of that year's archive.
    auto *w = brisvola::window<TfrmPreventivi>(QStringLiteral("TfrmPreventivi"));
    if (w) {
        w->openYear(year);
        w->archive()->showPosition(1);
    }
    return w;
}

TfrmPrenotazioni *reservationOpener()
{
    // The year reaches the window through its own txtAnno field and open handler, instead of a
    // method like quoteOpener's openYear. btnApriClick is called directly because the window is
    // not shown.
    auto *w = brisvola::window<TfrmPrenotazioni>(QStringLiteral("TfrmPrenotazioni"));
    if (w) {
        w->txtAnno->setText(year);
        w->btnApriClick();
        w->archive()->showPosition(1);
    }
    return w;
}

// Clicks a button as the user does; false when the window lacks it or it is disabled.
bool click(QWidget *w, const char *name)
{
    // A disabled button counts as a failure, because clicking it would do nothing while the caller
    // would believe it had acted. QTest sends a press and a release over the button.
    auto *b = child<QAbstractButton>(w, name);
    if (!b || !b->isEnabled())
        return false;
    QTest::mouseClick(b, Qt::LeftButton);
    return true;
}

// An app window opened from the launcher and showing its first stored card.
Opened archiveWindow(const QString &className)
{
    // cmdPrimo is clicked on the shown window, as the user moves to the first card. A null window
    // skips the click, and windowSetEntry then reports that it is missing.
    QWidget *w = shown(className);
    if (w && !click(w, "cmdPrimo"))
        return failed(className + QStringLiteral(": no cmdPrimo to click"));
    return windowSetEntry(w, className);
}

// The services calendar with a row filled in, then that row's Visualizza: the summary it shows.
Opened summary(const QString &className, const char *button,
               const QList<std::pair<const char *, QString>> &fields)
{
    // The calendar is shown, not just made, so that its button can be clicked like the user does.
    QWidget *calendar = shown(QStringLiteral("TfrmCalendarioServizi"));
    if (!calendar)
        return failed(QStringLiteral("no services calendar"));
    // Each field is tried as a drop-down first and then as an edit. A drop-down gets the item with
    // that text selected, and a text it lacks gives index -1, which leaves nothing selected. A
    // name that is neither fails the whole entry.
    for (const auto &[name, text] : fields) {
        if (auto *c = child<QComboBox>(calendar, name))
            c->setCurrentIndex(c->findText(text));
        else if (auto *e = child<QLineEdit>(calendar, name))
            e->setText(text);
        else
            return failed(QStringLiteral("the calendar has no field ") + QLatin1String(name));
    }
    // The summary window is fetched and fitted before the calendar's button shows it, because
    // fillScreen must come before show. A null window passes through fillScreen unharmed and fails
    // the visibility check below.
    QWidget *w = brisvola::window(className);
    fillScreen(w);
    if (!click(calendar, button))
        return failed(QStringLiteral("the calendar has no button ") + QLatin1String(button));
    // Only visibility shows that the button opened the summary; a summary already visible from an
    // earlier entry would also pass.
    if (!w || !w->isVisible())
        return failed(className + QStringLiteral(" did not come up"));
    return windowSetEntry(w, className);
}

template <class Check> Opened check(const QString &value)
{
    // The check dialog's parent is the customers window showing its first card, and it starts with
    // the given value. Check needs a constructor taking the parent and a setValue method.
    auto *w = new Check(opener<TfrmFornitori>("TfrmFornitori"));
    w->setValue(value);
    return dialogEntry(w);
}

QImage dishPhoto()
{
    // An 800 by 600 picture drawn in memory, with a white ellipse and a red one on a brown ground,
    // so that TfrmZoom has an image without reading any file.
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(QColor(90, 60, 40));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::white);
    p.drawEllipse(QPoint(400, 300), 330, 250);
    p.setBrush(QColor(200, 70, 40));
    p.drawEllipse(QPoint(400, 300), 190, 130);
    return image;
}

// The file chooser of "Carica foto", in the program folder.
Opened fileChooser()
{
    // The title text is kept as given, leading space included. The chooser starts in the program
    // folder and is named dlgFile, as the entry is called, and it goes through prepareFileChooser
    // before dialogEntry shows it.
    auto *dialog = new QFileDialog(opener<TfrmRicette>("TfrmRicette"),
                                   QStringLiteral(" Carica foto"), brisvola::programFolder());
    dialog->setObjectName(QStringLiteral("dlgFile"));
    dialog->setNameFilter(QStringLiteral("Immagini (*.jpg *.jpeg *.bmp *.png)"));
    brisvola::prepareFileChooser(*dialog);
    return dialogEntry(dialog);
}

// The progress of a long reading, half-way through.
Opened progress()
{
    QWidget *parent = opener<TfrmRicette>("TfrmRicette");
    // The shared_ptr keeps the work alive after this function returns, because the close below
    // owns a copy; when the dialog is not found, nothing holds it and it is released on return.
    auto work = std::make_shared<ProgressDialog>(parent, ProgressDialog::reading);
    QTest::qWait(520); // it shows itself after half a second
    // 26000 of 52000 puts the progress exactly at half.
    work->advance(26000, 52000);
    // The shown window is the QProgressDialog found under the parent, not the ProgressDialog
    // object that drives it.
    auto *dialog = child<QProgressDialog>(parent, "dlgAvanzamento");
    if (!dialog)
        return failed(QStringLiteral("the progress dialog never showed"));
    Opened o;
    o.window = dialog;
    // Closing releases the work object instead of hiding a window.
    o.close = [work]() mutable { work.reset(); };
    return o;
}

// The print preview of the customer card.
Opened preview()
{
    // The card's on-screen values are turned into a document and filled into the report. A fill
    // that fails gives an error before any preview is made.
    auto *customers = opener<TfrmFornitori>("TfrmFornitori");
    auto report = std::make_shared<brisvola::documents::Report>();
    if (!brisvola::documents::fillDocument(*report,
                                           customers::card(customers::screenValues(customers))))
        return failed(QStringLiteral("the customer card cannot be filled"));
    // Resized before dialogEntry shows it. fillScreen changes only maximised windows, so this size
    // is kept.
    auto *dialog = new brisvola::documents::ReportPreview(*report, customers);
    dialog->resize(1100, 700);
    Opened o = dialogEntry(dialog);
    // The report lives as long as its preview.
    o.close = [close = o.close, report] {
        close();
        static_cast<void>(report);
    };
    return o;
}

} // namespace

// Nothing opens here: each Entry pairs a name with a function that Fixture::open runs later, and
// the list is built fresh on every call. A name in brackets marks a further state of a class that
// is already listed.
QList<Entry> entries()
{
    // Used for windows of the window set, shown as the launcher shows them and hidden when closed.
    const auto shownWindow = [](const QString &name) {
        return Entry{name, [name] { return windowSetEntry(shown(name), name); }};
    };
    // make must return a new dialog that is not null, because dialogEntry dereferences it. The
    // dialog is shown and later deleted by the entry's close.
    const auto dialog = [](const QString &name, std::function<QDialog *()> make) {
        return Entry{name, [make] { return dialogEntry(make()); }};
    };
    return {
        // The application shell.
        shownWindow(QStringLiteral("TfrmPassword")),
        shownWindow(QStringLiteral("TfrmCambiaPassword")),
        shownWindow(QStringLiteral("TfrmAvvio")),
        dialog(QStringLiteral("TfrmInfo"),
               [] { return new TfrmInfo(brisvola::window(QStringLiteral("TfrmAvvio"))); }),
        dialog(QStringLiteral("TfrmSplash"),
               [] {
                   return new TfrmSplash(TfrmAvvio::webSite(),
                                         brisvola::window(QStringLiteral("TfrmAvvio")));
               }),
        dialog(QStringLiteral("TfrmGuida"),
               [] {
                   auto *d = new TfrmGuida(brisvola::window(QStringLiteral("TfrmAvvio")));
                   // The help dialog opens on the topic found under the general title, with that
                   // topic's text.
                   const brisvola::HelpTopic topic =
                       brisvola::helpTopic(brisvola::generalTopicTitle);
                   d->setTopic(topic.title, topic.text());
                   return d;
               }),
        dialog(QStringLiteral("TfrmCopie"),
               [] { return new TfrmCopie(brisvola::window(QStringLiteral("TfrmAvvio"))); }),
        dialog(QStringLiteral("brisvolaMessage (error)"),
               [] {
                   // The same message box serves two entries: an error with OK and Cancel here, a
                   // question with Yes and No below.
                   return brisvola::messageBox(
                       opener<TfrmRicette>("TfrmRicette"), brisvola::MessageKind::Error,
                       brisvola::archiveAccessMessage, brisvola::MessageButtons::OkCancel);
               }),
        dialog(QStringLiteral("brisvolaMessage (question)"),
               [] {
                   return brisvola::messageBox(
                       opener<TfrmRicette>("TfrmRicette"), brisvola::MessageKind::Question,
                       ExportDialog::question, brisvola::MessageButtons::YesNo);
               }),
        {QStringLiteral("dlgFile (file chooser)"), fileChooser},
        {QStringLiteral("dlgAvanzamento (progress)"), progress},
        {QStringLiteral("TfrmAnteprima (print preview)"), preview},

        // Recipes.
        {QStringLiteral("TfrmRicette"),
         [] { return archiveWindow(QStringLiteral("TfrmRicette")); }},
        dialog(QStringLiteral("TfrmTrovaRicette"),
               [] {
                   auto *d = new TfrmTrovaRicette(opener<TfrmRicette>("TfrmRicette"));
                   d->lblMemory->setText(QStringLiteral("ricette"));
                   return d;
               }),
        {QStringLiteral("TfrmTrovaRicette (results)"),
         [] {
             // dialogEntry shows the dialog first, so the search runs in a dialog that is on
             // screen. A click that fails leaves the window set but adds an error, and
             // Fixture::open then closes it.
             auto *d = new TfrmTrovaRicette(opener<TfrmRicette>("TfrmRicette"));
             d->lblMemory->setText(QStringLiteral("ricette"));
             Opened o = dialogEntry(d);
             if (!click(d, "btnCerca"))
                 o.error = QStringLiteral("no btnCerca to click");
             return o;
         }},
        dialog(QStringLiteral("TfrmTrovaRicette (allergens to avoid)"),
               [] {
                   auto *d = new TfrmTrovaRicette(opener<TfrmRicette>("TfrmRicette"));
                   d->lblMemory->setText(QStringLiteral("ricette"));
                   // The criterion row is looked up and used without a null check. The numbers are
                   // those the row is given to avoid.
                   d->findChild<AllergenCriterionRow *>()->setAvoided({1, 3, 7, 8, 12, 14});
                   return d;
               }),
        dialog(QStringLiteral("TfrmStampaRicette"),
               [] {
                   auto *w = opener<TfrmRicette>("TfrmRicette");
                   // The text and photo are those of the recipe at position 1, the lasagne, since
                   // opener shows that card.
                   return new TfrmStampaRicette(recipes::screenValues(w), w->photo(), w);
               }),
        dialog(QStringLiteral("TfrmCreaRTF"),
               [] {
                   auto *w = opener<TfrmRicette>("TfrmRicette");
                   auto *d = new TfrmCreaRTF(recipes::screenValues(w), w);
                   d->lblMemory->setText(QStringLiteral("ricette"));
                   return d;
               }),
        dialog(QStringLiteral("TfrmExpRicette"),
               [] { return new TfrmExpRicette(opener<TfrmRicette>("TfrmRicette")); }),
        dialog(QStringLiteral("TfrmRicetteSegnalate"),
               [] { return new TfrmRicetteSegnalate(opener<TfrmRicette>("TfrmRicette")); }),
        dialog(QStringLiteral("TfrmImportaPortata"),
               [] {
                   auto *d = new TfrmImportaPortata(opener<TfrmRicette>("TfrmRicette"));
                   d->lblMemory->setText(QStringLiteral("ricette"));
                   return d;
               }),
        dialog(QStringLiteral("TfrmAllergeni"),
               [] {
                   // Declare mode starts with the same declaration stored for recipe 1.
                   auto *d = new TfrmAllergeni(TfrmAllergeni::Mode::Declare,
                                               opener<TfrmRicette>("TfrmRicette"));
                   d->setDeclaration(lasagneAllergens());
                   return d;
               }),
        dialog(QStringLiteral("TfrmAllergeni (exclude)"),
               [] {
                   auto *d = new TfrmAllergeni(TfrmAllergeni::Mode::Exclude,
                                               opener<TfrmRicette>("TfrmRicette"));
                   d->setExcluded({3, 7});
                   return d;
               }),
        dialog(QStringLiteral("TfrmListino"),
               [] { return new TfrmListino(opener<TfrmRicette>("TfrmRicette")); }),
        dialog(QStringLiteral("TfrmCostoRicetta"),
               [] {
                   // The lasagne's cost sheet together with their stored price, 12,50.
                   return new TfrmCostoRicetta(lasagneCost(), QStringLiteral("12,50"),
                                               opener<TfrmRicette>("TfrmRicette"));
               }),
        dialog(QStringLiteral("TfrmWebCam"),
               [] { return new TfrmWebCam(opener<TfrmRicette>("TfrmRicette")); }),
        dialog(QStringLiteral("TfrmZoom"),
               [] { return new TfrmZoom(dishPhoto(), opener<TfrmRicette>("TfrmRicette")); }),
        dialog(QStringLiteral("TfrmAllegaCartella"),
               [] {
                   Attachments files;
                   // Only slot 0 of the attachments is filled.
                   files[0] = {QStringLiteral("Lasagne.pdf"),
                               QStringLiteral("La ricetta della nonna")};
                   auto *d = new TfrmAllegaCartella(files, opener<TfrmRicette>("TfrmRicette"));
                   d->lblMemory->setText(QStringLiteral("ricette"));
                   return d;
               }),

        // Menus.
        {QStringLiteral("TfrmMenu"), [] { return archiveWindow(QStringLiteral("TfrmMenu")); }},
        dialog(QStringLiteral("TfrmTrovaMenu"),
               [] {
                   auto *d = new TfrmTrovaMenu(opener<TfrmMenu>("TfrmMenu"));
                   d->lblMemory->setText(QStringLiteral("menu"));
                   return d;
               }),
        dialog(QStringLiteral("TfrmTrovaRicette (menu dish)"),
               [] {
                   auto *d = new TfrmTrovaRicette(opener<TfrmMenu>("TfrmMenu"));
                   d->lblMemory->setText(QStringLiteral("menu_01"));
                   return d;
               }),
        dialog(QStringLiteral("TfrmAnteprimaMenu"),
               [] {
                   auto *w = opener<TfrmMenu>("TfrmMenu");
                   // Both menu dialogs get the values of the first stored menu, the only one in
                   // the scene.
                   return new TfrmAnteprimaMenu(w->values(), w);
               }),
        dialog(QStringLiteral("TfrmStampaMenu"),
               [] {
                   auto *w = opener<TfrmMenu>("TfrmMenu");
                   return new TfrmStampaMenu(w->values(), w);
               }),
        dialog(QStringLiteral("TfrmExpMenu"),
               [] { return new TfrmExpMenu(opener<TfrmMenu>("TfrmMenu")); }),
        dialog(QStringLiteral("TfrmMenuSegnalati"),
               [] { return new TfrmMenuSegnalati(opener<TfrmMenu>("TfrmMenu")); }),

        // Quotes.
        shownWindow(QStringLiteral("TfrmMenuPreventivi")),
        {QStringLiteral("TfrmPreventivi"),
         [] {
             // The opening window is used without a null check. It is shown so that its button can
             // be clicked. The quote window is fetched and fitted before that click shows it;
             // after that it must be visible before cmdPrimo moves it to the first quote.
             auto *opening =
                 brisvola::window<TfrmMenuPreventivi>(QStringLiteral("TfrmMenuPreventivi"));
             fillScreen(opening);
             opening->show();
             opening->txtAnnoPreventivi->setText(year);
             QWidget *w = brisvola::window(QStringLiteral("TfrmPreventivi"));
             fillScreen(w);
             if (!click(opening, "btnApriPreventivi"))
                 return failed(QStringLiteral("no btnApriPreventivi to click"));
             if (!w || !w->isVisible())
                 return failed(QStringLiteral("TfrmPreventivi did not come up"));
             if (!click(w, "cmdPrimo"))
                 return failed(QStringLiteral("TfrmPreventivi: no cmdPrimo to click"));
             return windowSetEntry(w, QStringLiteral("TfrmPreventivi"));
         }},
        dialog(QStringLiteral("TfrmTrovaPreventivi"),
               [] {
                   auto *w = quoteOpener();
                   // The label passed is that of the year opened by quoteOpener.
                   auto *d = new TfrmTrovaPreventivi(w->lblFile->text(), w);
                   d->memoryLabel()->setText(QStringLiteral("preventivi"));
                   return d;
               }),
        dialog(QStringLiteral("TfrmSospesi"),
               [] {
                   auto *w = quoteOpener();
                   return new TfrmSospesi(w->lblFile->text(), w);
               }),
        dialog(QStringLiteral("TfrmImportaMagazzino"),
               [] {
                   auto *d = new TfrmImportaMagazzino(quoteOpener());
                   // The memory label takes the program's own keyword 1 instead of a literal.
                   d->memoryLabel()->setText(TfrmImportaMagazzino::keyword(1));
                   return d;
               }),
        dialog(QStringLiteral("TfrmAnteprimaPrev"),
               [] {
                   auto *w = quoteOpener();
                   return new TfrmAnteprimaPrev(quotes::screenTexts(*w->archive()), w);
               }),
        dialog(QStringLiteral("TfrmStampaPrev"),
               [] {
                   auto *w = quoteOpener();
                   return new TfrmStampaPrev(quotes::screenTexts(*w->archive()), w);
               }),
        dialog(QStringLiteral("TfrmCrea_PDF_Prev"),
               [] {
                   auto *w = quoteOpener();
                   return new TfrmCrea_PDF_Prev(quotes::screenTexts(*w->archive()), w);
               }),
        dialog(QStringLiteral("TfrmExpPreventivi"),
               [] {
                   auto *w = quoteOpener();
                   return new TfrmExpPreventivi(w->lblFile->text(), w);
               }),
        dialog(QStringLiteral("TfrmDatiVeicolo"),
               [] {
                   auto *d = new TfrmDatiVeicolo(quoteOpener());
                   d->lblMemory->setText(QStringLiteral("preventivi"));
                   return d;
               }),
        dialog(QStringLiteral("TfrmDettagliEvento"),
               [] {
                   auto *d = new TfrmDettagliEvento(quoteOpener());
                   // Only some fields of the details are set; the others keep their default
                   // values.
                   quotes::EventDetails details;
                   details.startTime = QStringLiteral("19:30");
                   details.place = QStringLiteral("Sala degli specchi");
                   details.setup = QStringLiteral("Tavoli rotondi da 8, tavolo imperiale");
                   details.kitchenNotes = QStringLiteral("Torta alle 23:00");
                   details.otherDiets = QStringLiteral("3 vegetariani, 1 vegano");
                   details.guests[6] = 2;
                   d->setDetails(details);
                   return d;
               }),
        dialog(QStringLiteral("TfrmSchedaEvento"),
               [] {
                   auto *w = quoteOpener();
                   return new TfrmSchedaEvento(quotes::screenTexts(*w->archive()),
                                               w->eventDetails(), w);
               }),
        dialog(QStringLiteral("TfrmNumerazione"),
               [] {
                   auto *d = new TfrmNumerazione(quoteOpener(), quotes::settingsPath());
                   d->lblMemory->setText(QStringLiteral("preventivi"));
                   return d;
               }),
        dialog(QStringLiteral("TfrmLogo"), [] { return new TfrmLogo(quoteOpener()); }),

        // Table reservations.
        shownWindow(QStringLiteral("TfrmPrenotazioni")),
        {QStringLiteral("TfrmPrenotazioni (card)"),
         [] {
             // Shown before its buttons are clicked, like the user would. With the short-circuit,
             // cmdPrimo is clicked only after btnApri has opened the year's archive.
             auto *w = brisvola::window<TfrmPrenotazioni>(QStringLiteral("TfrmPrenotazioni"));
             fillScreen(w);
             w->show();
             w->txtAnno->setText(year);
             if (!click(w, "btnApri") || !click(w, "cmdPrimo"))
                 return failed(QStringLiteral("TfrmPrenotazioni: no btnApri or cmdPrimo"));
             return windowSetEntry(w, QStringLiteral("TfrmPrenotazioni"));
         }},
        dialog(QStringLiteral("TfrmTrovaPrenotazioni"),
               [] {
                   auto *w = reservationOpener();
                   auto *d = new TfrmTrovaPrenotazioni(w->lblFile->text(), w);
                   d->memoryLabel()->setText(QStringLiteral("prenotazioni"));
                   return d;
               }),
        dialog(QStringLiteral("TfrmExpPrenotazioni"),
               [] {
                   auto *w = reservationOpener();
                   return new TfrmExpPrenotazioni(w->lblFile->text(), w);
               }),

        // Services calendar and the summaries.
        shownWindow(QStringLiteral("TfrmCalendarioServizi")),
        {QStringLiteral("TfrmRiepAnnuale"),
         [] { return summary(QStringLiteral("TfrmRiepAnnuale"), "btnOggi", {}); }},
        {QStringLiteral("TfrmRiepGiornaliero"),
         [] {
             // Day 05 of Marzo is the day of the first two reservations.
             return summary(
                 QStringLiteral("TfrmRiepGiornaliero"), "btnGiorno",
                 {{"txtGiornoGI", QStringLiteral("05")}, {"txtMeseGI", QStringLiteral("Marzo")}});
         }},
        {QStringLiteral("TfrmRiepMensile"),
         [] {
             return summary(QStringLiteral("TfrmRiepMensile"), "btnMese",
                            {{"txtMeseME", QStringLiteral("Marzo")}});
         }},
        {QStringLiteral("TfrmRiepIntervallo"),
         [] {
             // The range from 01 to 31 of month 03 covers all three stored reservations.
             return summary(QStringLiteral("TfrmRiepIntervallo"), "btnIntervallo",
                            {{"txtGiornoIN01", QStringLiteral("01")},
                             {"txtMeseIN01", QStringLiteral("03")},
                             {"txtGiornoIN02", QStringLiteral("31")},
                             {"txtMeseIN02", QStringLiteral("03")}});
         }},
        dialog(QStringLiteral("TfrmCoperti"),
               [] {
                   // The parent is the shown calendar. The limits are passed in directly rather
                   // than read from limitsPath.
                   auto *d = new TfrmCoperti(capacity::limitsPath(),
                                             shown(QStringLiteral("TfrmCalendarioServizi")));
                   d->setLimits(catalogueLimits());
                   return d;
               }),
        dialog(QStringLiteral("TfrmCopertiMese"),
               [] {
                   // Month 3 of the catalogue's year is the month of the stored reservations, and
                   // the limits are the same ones TfrmCoperti gets.
                   return new TfrmCopertiMese(2026, 3, catalogueLimits(),
                                              shown(QStringLiteral("TfrmCalendarioServizi")));
               }),

        // Regular customers.
        {QStringLiteral("TfrmFornitori"),
         [] { return archiveWindow(QStringLiteral("TfrmFornitori")); }},
        dialog(QStringLiteral("TfrmTrovaFornitori"),
               [] {
                   auto *d = new TfrmTrovaFornitori(opener<TfrmFornitori>("TfrmFornitori"));
                   d->lblMemory->setText(QStringLiteral("fornitori"));
                   return d;
               }),
        dialog(QStringLiteral("TfrmTrovaFornitori (quote customer)"),
               [] {
                   // A customer search opened from the quotes window, with the memory label of the
                   // quotes.
                   auto *d = new TfrmTrovaFornitori(quoteOpener());
                   d->lblMemory->setText(QStringLiteral("preventivi"));
                   return d;
               }),
        dialog(QStringLiteral("TfrmRicontattaFor"),
               [] { return new TfrmRicontattaFor(opener<TfrmFornitori>("TfrmFornitori")); }),
        dialog(QStringLiteral("TfrmExpFornitori"),
               [] { return new TfrmExpFornitori(opener<TfrmFornitori>("TfrmFornitori")); }),
        dialog(QStringLiteral("TfrmStorico"),
               [] {
                   // The history is read from the program folder for the customer given by the
                   // first card, and the card's Ditta is passed as the first argument.
                   auto *w = opener<TfrmFornitori>("TfrmFornitori");
                   const QHash<QString, QString> card = customers::screenValues(w);
                   return new TfrmStorico(
                       card.value(QStringLiteral("Ditta")),
                       history::readHistory(brisvola::programFolder(), history::customerFrom(card)),
                       w);
               }),

        // The check tools, each with the value of the customer card.
        {QStringLiteral("TfrmCodFisc"),
         [] { return check<TfrmCodFisc>(QStringLiteral("RSSMRA80A01D612Z")); }},
        {QStringLiteral("TfrmPartitaIva"),
         [] { return check<TfrmPartitaIva>(QStringLiteral("01234567890")); }},
        {QStringLiteral("TfrmIban"),
         [] { return check<TfrmIban>(QStringLiteral("IT60X0542811101000000123456")); }},
        {QStringLiteral("TfrmCarta"),
         [] { return check<TfrmCarta>(QStringLiteral("4111111111111111")); }},
    };
}

QDateTime Fixture::now()
{
    // A fixed moment on the same day as the quote's date and the first two reservations, so
    // everything that depends on today sees the scene's day.
    return QDateTime(QDate(2026, 3, 5), QTime(12, 0));
}

// The recorders are made in the initialiser list, so every message raised while the archives are
// stored below is already recorded.
Fixture::Fixture()
    : m_messages(std::make_unique<MessageRecorder>()),
      m_documents(std::make_unique<ReportRecorder>())
{
    // As at start-up: the program's formats and Qt's own dialogs in Italian.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    brisvola::installQtTranslations();
    // The archives are stored after the locale is set, then one automatic backup copy is taken of
    // them, and the app windows are registered last.
    storeRecipes();
    storeMenu();
    storeCustomer();
    storeQuote();
    storeReservations();
    backup::backupNow(backup::CopyKind::Automatic);
    brisvola::registerAppWindows();
}

Fixture::~Fixture()
{
    // Entries opened from the window set were only hidden, so they are destroyed here; the
    // recorder members go after this body runs.
    brisvola::destroyWindows();
}

Opened Fixture::open(const Entry &entry)
{
    // An entry without an opening function fails at once, with its name in the error.
    if (!entry.open)
        return failed(QStringLiteral("no such entry: ") + entry.name);
    // Cleared first, so that only messages raised while this entry opens count against it.
    m_messages->clear();
    Opened o = entry.open();
    if (!o.window) {
        if (o.error.isEmpty())
            o.error = QStringLiteral("nothing was made");
        return o;
    }
    // A window that is hidden or never exposed gets an error, but it still goes through the
    // settling wait; a window that came up is made active, as the user's front window is.
    if (!o.window->isVisible() || !QTest::qWaitForWindowExposed(o.window))
        o.error = QStringLiteral("never came on screen");
    else
        QApplication::setActiveWindow(o.window);
    // Layouts, polish and deferred work (lists filled on show) settle.
    QTest::qWait(30);
    // The message check runs only when nothing failed before. Then the text of the last message
    // recorded becomes the error.
    if (o.error.isEmpty() && !m_messages->shown.isEmpty())
        o.error = QStringLiteral("a message came up: ") + m_messages->last();
    // On any error the entry is closed and its window cleared, so the caller gets either a window
    // without an error or an error with nothing left open.
    if (!o.error.isEmpty()) {
        o.close();
        o.window = nullptr;
    }
    return o;
}

} // namespace catalogue
