/*
 * Builds the recipe archive window and connects its extra parts to the archive session: the photo,
 * the allergens, the cost of a portion and the course picker. The constructor creates the command
 * row, binds the archive, builds the fields from the card's description and then configures the
 * session, in that order. The hooks set in configureArchive keep three pieces of state in step
 * with the record on screen: m_photo, m_allergens and m_costSheet. Each is reset on a blank card,
 * loaded by position when a record is shown and written back beside the record.
 */
#include "recipes/Ricette.h"

#include "archive/ArchiveForm.h"
#include "archive/ArchiveWindow.h"
#include "archive/FormBuilder.h"
#include "core/Messages.h"
#include "core/Picture.h"
#include "recipes/AllergenFile.h"
#include "recipes/Allergeni.h"
#include "recipes/CostoRicetta.h"
#include "recipes/ImportaPortata.h"
#include "recipes/PhotoFiles.h"
#include "recipes/RecipeBeside.h"
#include "recipes/RecipeForm.h"
#include "recipes/RecipeRecord.h"
#include "recipes/WebCam.h"
#include "recipes/Zoom.h"

#include <QCheckBox>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

// A photo that could not be written stays on screen: it may be the only copy (from the webcam).
const QString TfrmRicette::photoSaveFailedMessage = QStringLiteral(
    "Attenzione: non è stato possibile salvare la foto nel file scelto.\r\n\r\nAccertarsi di "
    "possedere i privilegi di scrittura nella cartella scelta e che il disco non sia pieno.");
const QString TfrmRicette::photoStoreFailedMessage = QStringLiteral(
    "Attenzione: non è stato possibile salvare la foto della ricetta.\r\n\r\nAccertarsi di "
    "possedere i privilegi di scrittura nella cartella di installazione del programma e che il "
    "disco non sia pieno.");
namespace {

// The photo area: with the label placed 6 pixels inside the 378 × 286 frame, 6 + 366 + 6 = 378 and
// 6 + 274 + 6 = 286.
const QSize photoSize(366, 274);

// The font handed to FormBuilder for the fields built from the card description.
QFont editFont()
{
    QFont f(QStringLiteral("Verdana"));
    f.setPointSize(12);
    f.setBold(true);
    return f;
}

} // namespace

// configureArchive runs last because it looks up controls built in the steps before it (Prezzo,
// barComandi, btnFocus). buildFields hands m_archive to FormBuilder, so the archive is bound
// before it.
TfrmRicette::TfrmRicette(QWidget *parent)
    : ArchiveFrame(parent, QStringLiteral("TfrmRicette"),
                   QStringLiteral(" Brisvola - Archivio ricette"), brisvola::archiveBlue)
{
    setMinimumSize(995, 722); // the panel and the information bar

    m_panel = archiveform::centredPanel(this, QStringLiteral("panRicette"), true);

    buildCommands(m_panel);
    bindArchive(recipes::recipeLayout(), [] { return recipes::archivePath(); });
    buildFields(m_panel);
    configureArchive();
}

void TfrmRicette::buildCommands(QWidget *panel)
{
    // The top row, left to right, in groups.
    const std::vector<archiveform::CommandGroup> groups = {
        {{"cmdNuovo", "Nuovo", ":/archive/nuovo.svg", 56},
         {"cmdDuplica", "Duplica", ":/archive/duplica.svg", 56},
         {"cmdSalva", "Salva", ":/archive/salva.svg", 56},
         {"cmdTrova", "Trova", ":/archive/trova.svg", 56}},
        {{"cmdFile", "Allega file", ":/archive/allega.svg", 74},
         {"cmdStampa", "Stampa", ":/archive/stampa.svg", 62},
         {"cmdWord", "RTF", ":/recipes/word.svg", 56}},
        archiveform::navigationGroup(),
        {{"cmdEsporta", "Excel", ":/archive/esporta.svg", 56},
         {"cmdSegnalate", "Segnalate", ":/archive/segnalate.svg", 64}},
        {{"cmdGuida", "Guida", ":/archive/guida.svg", 52},
         {"cmdEsci", "Esci", ":/archive/esci.svg", 52}},
    };
    // The command row takes the top 64 pixels of the panel, and the fields start below it at y 80.
    // The object names are what connectDialogs searches for later, so renaming one leaves its
    // button unconnected without warning.
    QWidget *bar = archiveform::commandRow(panel, groups);
    bar->setGeometry(0, 0, panel->width(), 64);
}

// The three photo buttons are 122 wide at x 0, 128 and 256, so the last one ends at 378, the width
// of the photo frame. Zoom and cancel sit at x 384, 6 pixels to the right of the frame. The cost
// label ends at 560 + 435 = 995, the window's minimum width.
void TfrmRicette::buildFields(QWidget *panel)
{
    // Left column: the photo with its buttons; the fields come from the card's description.
    m_photoFrame = new QFrame(panel);
    m_photoFrame->setObjectName(QStringLiteral("shpFoto"));
    m_photoFrame->setGeometry(0, 80, 378, 286);
    m_photoFrame->setStyleSheet(
        QStringLiteral("#shpFoto { background: white; border: 1px solid #87CEEB; }"));
    imgFoto = new QLabel(m_photoFrame);
    imgFoto->setObjectName(QStringLiteral("imgFoto"));
    imgFoto->setGeometry(6, 6, photoSize.width(), photoSize.height());
    imgFoto->setAlignment(Qt::AlignCenter);
    auto *zoom = archiveform::iconButton(panel, QStringLiteral("btnZoomFoto"),
                                         QStringLiteral(":/recipes/zoom.svg"), 30);
    zoom->move(384, 80);
    auto *canc = archiveform::iconButton(panel, QStringLiteral("btnCancFoto"),
                                         QStringLiteral(":/archive/cancella.svg"), 30);
    canc->move(384, 116);
    // NoFocus keeps a click on a photo button from taking the focus away from the field being
    // edited.
    auto photoButton = [panel](const char *name, const QString &text, const char *icon, int x) {
        auto *b = new QPushButton(QIcon(QLatin1String(icon)), text, panel);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(x, 374, 122, 32);
        b->setFocusPolicy(Qt::NoFocus);
        b->setCursor(Qt::PointingHandCursor);
        b->setStyleSheet(QStringLiteral(
            "QPushButton { background: white; border: 1px solid #9db8d6; border-radius: 5px; "
            "font-family: Verdana; font-size: 11px; color: #10243f; }"
            "QPushButton:hover { background: #e6f0fb; }"));
        return b;
    };
    connect(photoButton("btnCaricaFoto", QStringLiteral("Carica foto"), ":/recipes/foto.svg", 0),
            &QPushButton::clicked, this, [this] { btnCaricaFotoClick(); });
    connect(photoButton("btnAcquisisciFoto", QStringLiteral("Acquisisci foto"),
                        ":/recipes/webcam.svg", 128),
            &QPushButton::clicked, this, [this] { btnAcquisisciFotoClick(); });
    connect(photoButton("btnSalvaFoto", QStringLiteral("Salva foto"), ":/archive/salva.svg", 256),
            &QPushButton::clicked, this, [this] { btnSalvaFotoClick(); });
    connect(zoom, &QToolButton::clicked, this, [this] { btnZoomFotoClick(); });
    connect(canc, &QToolButton::clicked, this, [this] { btnCancFotoClick(); });

    // The foot of the panel: the allergens of the recipe, their button and their state.
    auto *allergenButton =
        photoButton("cmdAllergeni", QStringLiteral("Allergeni"), ":/recipes/allergeni.svg", 0);
    // Moves the shared 374-pixel row of the photo buttons down to the foot of the panel.
    allergenButton->setGeometry(0, 664, 122, 28);
    connect(allergenButton, &QPushButton::clicked, this, [this] { cmdAllergeniClick(); });
    lblAllergeni = new QLabel(panel);
    lblAllergeni->setObjectName(QStringLiteral("lblAllergeni"));
    lblAllergeni->setGeometry(130, 664, 284, 28);
    lblAllergeni->setWordWrap(true);
    QFont stateFont(QStringLiteral("Verdana"));
    stateFont.setPixelSize(11);
    stateFont.setBold(true);
    lblAllergeni->setFont(stateFont);
    lblAllergeni->setStyleSheet(QStringLiteral("color: #10243f;"));
    // The right half of the foot: the cost of a portion, its button and the figures.
    auto *costButton = photoButton("cmdCosto", QStringLiteral("Costo"), ":/quotes/euro.svg", 0);
    costButton->setGeometry(430, 664, 122, 28);
    connect(costButton, &QPushButton::clicked, this, [this] { cmdCostoClick(); });
    lblCosto = new QLabel(panel);
    lblCosto->setObjectName(QStringLiteral("lblCosto"));
    lblCosto->setGeometry(560, 664, 435, 28);
    lblCosto->setWordWrap(true);
    lblCosto->setFont(stateFont);
    lblCosto->setStyleSheet(QStringLiteral("color: #10243f;"));

    // The white box of the flag, its picture before the check box.
    m_flagBox = new QWidget(panel);
    m_flagBox->setObjectName(QStringLiteral("shpSegnalata"));
    m_flagBox->setAttribute(Qt::WA_StyledBackground);
    m_flagBox->setStyleSheet(QStringLiteral(
        "#shpSegnalata { background: white; border: 1px solid #87CEEB; border-radius: 4px; }"));
    m_flagBox->setGeometry(834, 94, 161, 44);
    auto *flagRow = new QHBoxLayout(m_flagBox);
    flagRow->setContentsMargins(8, 2, 6, 2);
    auto *ico = new QLabel(m_flagBox);
    ico->setObjectName(QStringLiteral("icoSegnalata"));
    ico->setPixmap(QIcon(QStringLiteral(":/recipes/segnalata.svg")).pixmap(26, 26));
    flagRow->addWidget(ico);

    FormBuilder form(panel, m_archive);
    form.setFont(editFont());
    form.build(recipes::recipeForm());

    // Looked up inside m_flagBox, not the panel, so the form description must place the check box
    // in this box.
    auto *flag = archiveform::require<QCheckBox>(m_flagBox, QStringLiteral("chkSegnalata"));
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(14);
    flag->setFont(arial);
    flag->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: 18px; height: 18px; }"));
    // The course is chosen with the picker, never typed.
    txtPortata = archiveform::require<QLineEdit>(panel, QStringLiteral("txtPortata"));
    // Read-only, yet the event filter still sees its keys and turns typing into opening the
    // picker.
    txtPortata->setReadOnly(true);
    txtPortata->installEventFilter(this);
    connect(archiveform::require<QToolButton>(panel, QStringLiteral("impPortata")),
            &QToolButton::clicked, this, [this] { impPortataClick(); });

    // Hidden state: the placeholder picture, the focus parking button.
    imgBianco = new QLabel(panel);
    imgBianco->setObjectName(QStringLiteral("imgBianco"));
    imgBianco->setPixmap(QPixmap::fromImage(recipes::placeholderPhoto()));
    imgBianco->hide();
    // Invisible to the eye, but able to take the focus: saving parks the focus here.
    btnFocus = new QPushButton(panel);
    btnFocus->setObjectName(QStringLiteral("btnFocus"));
    btnFocus->setGeometry(0, 0, 1, 1);
    btnFocus->setFlat(true);
    btnFocus->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    btnFocus->setFocusPolicy(Qt::ClickFocus);
    // Kept 1 × 1 and below its siblings so it never shows, while still able to take the focus when
    // saving parks it there.
    btnFocus->lower();
}

void TfrmRicette::configureArchive()
{
    // Assigned first, so the settings that follow are applied on top of the recipe session config
    // rather than replaced by it.
    m_archive->config() = recipes::sessionConfig();
    m_archive->setFocusParking(QStringLiteral("btnFocus"));
    m_archive->setHighlight(ArchiveWindow::Highlight::Restyle);

    m_archive->setHints({
        {"cmdWord", "Esporta la scheda corrente in un documento in formato RTF."},
        {"cmdSegnalate", "Visualizza il riepilogo delle ricette segnalate."},
        {"btnCaricaFoto", "Carica una foto esistente."},
        {"btnAcquisisciFoto", "Acquisisci la foto da WebCam."},
        {"btnSalvaFoto", "Salva la foto su disco."},
        {"btnCancFoto", "Cancella la foto."},
        {"btnZoomFoto", "Visualizza la foto nelle sue dimensioni reali."},
        {"cmdAllergeni", "Indica gli allergeni contenuti nella pietanza o presenti in tracce."},
        {"cmdCosto", "Calcola il costo della pietanza dagli ingredienti del listino."},
    });
    m_archive->setHintClearers(
        {this, m_panel, m_photoFrame, m_flagBox,
         archiveform::require<QWidget>(m_panel, QStringLiteral("barComandi"))});
    m_archive->setAttachments(QStringLiteral("ricette"));
    m_archive->setHelpTopic(QStringLiteral("App Archivio ricette"));
    m_archive->connectCommands();

    // A blank card drops the photo, the allergens and the cost sheet of the record shown before.
    m_archive->hooks.clear = [this] {
        setPhoto(recipes::placeholderPhoto());
        setAllergens({});
        setCostSheet({});
    };
    // A copy keeps the allergens and the cost sheet of its recipe; its Salva stores them at its
    // own position.
    m_archive->hooks.duplicate = [this] { setPhoto(recipes::placeholderPhoto()); };
    // Normalises the price before saving, so the stored price is always in the "0,00" form.
    m_archive->hooks.beforeSave = [this] { txtPrezzoExit(); };
    // The record shown at position p brings its photo, allergen declaration and cost sheet, each
    // read by the same position.
    m_archive->hooks.shown = [this](qint64 p) {
        loadPhoto(p);
        setAllergens(recipes::readAllergens(p));
        setCostSheet(foodcost::readSheet(p));
    };
    // The allergens and the cost sheet held in memory are written beside the record, at the same
    // position.
    m_archive->hooks.besideRecord = [this](qint64 p) {
        recipes::writeAllergens(p, m_allergens);
        foodcost::writeSheet(p, m_costSheet);
    };
    m_archive->hooks.stored = [this](qint64 p) { storePhoto(p); };
    // What another workstation may have changed beside the recipe: its allergens, its cost sheet
    // and its photo, each in a form that compares equal when it means the same.
    m_archive->hooks.besideRead = recipes::besideBytes;

    // The food cost follows the sale price as it is typed.
    if (auto *price = qobject_cast<QLineEdit *>(m_archive->control("Prezzo")))
        connect(price, &QLineEdit::editingFinished, this, [this] { showCost(); });

    connectDialogs();
    // Starts the window as a blank card before any record is shown.
    setPhoto(recipes::placeholderPhoto());
    setAllergens({});
    setCostSheet({});
}

TfrmRicette::~TfrmRicette()
{
    // The price field loses the focus as the window's children go, after this part of the
    // window is gone: its signal must no longer reach showCost.
    if (QObject *price = m_archive->control("Prezzo"))
        price->disconnect(this);
}

// Only key presses on the course field are handled here. Backspace and Delete empty it; Tab and
// Backtab pass, so the focus still moves; Enter or any printable key opens the picker instead of
// typing. Other keys, and all other events, go on unchanged.
bool TfrmRicette::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtPortata && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            txtPortata->clear();
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return false;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            impPortataClick();
            return true;
        default:
            if (!key->text().isEmpty() && key->text().at(0).isPrint()) {
                impPortataClick();
                return true;
            }
            return false;
        }
    }
    return ArchiveFrame::eventFilter(watched, event);
}

// Called when leaving the price field and before each save. Blank or unreadable text becomes
// "0,00", and the cost label is redrawn with the resulting price.
void TfrmRicette::txtPrezzoExit()
{
    auto *price = static_cast<QLineEdit *>(m_archive->control("Prezzo"));
    const QString normalised = recipes::normalisePrice(price->text());
    if (normalised != price->text())
        price->setText(normalised);
    showCost();
}

void TfrmRicette::setPhoto(const QImage &photo)
{
    // A null image becomes the placeholder, so a failed read shows the placeholder and not an
    // empty label.
    m_photo = photo.isNull() ? recipes::placeholderPhoto() : photo;
    showPhoto();
}

bool TfrmRicette::photoIsPlaceholder() const
{
    // Compares the images themselves, not file names.
    return m_photo == recipes::placeholderPhoto();
}

void TfrmRicette::showPhoto()
{
    imgFoto->setPixmap(recipes::fitted(m_photo, photoSize));
}

void TfrmRicette::loadPhoto(qint64 position)
{
    setPhoto(recipes::readPicture(recipes::photoPath(position)));
}

// The file name comes from the record's position, the same one loadPhoto reads.
void TfrmRicette::storePhoto(qint64 position)
{
    // A photo that cannot be written stays on screen, so that the next Salva writes it.
    if (!recipes::writeJpeg(m_photo, recipes::photoPath(position)))
        brisvola::showMessage(this, brisvola::MessageKind::Warning, photoStoreFailedMessage);
}

void TfrmRicette::btnCaricaFotoClick()
{
    const QString path = recipes::askPictureOpenName(this);
    // An empty path means the dialog was cancelled, and the photo is left as it is.
    if (path.isEmpty())
        return;
    setPhoto(recipes::readPicture(path));
}

void TfrmRicette::btnAcquisisciFotoClick()
{
    TfrmWebCam camera(this);
    // Only an accepted capture replaces the photo; closing the camera any other way leaves it as
    // it is.
    if (camera.exec() == QDialog::Accepted)
        setPhoto(camera.photo());
}

void TfrmRicette::btnSalvaFotoClick()
{
    const QString path = recipes::askJpegSaveName(this);
    if (path.isEmpty())
        return;
    // Writes a copy to the chosen path only; the photo on the card and its file in the program
    // folder do not change.
    if (!recipes::writeJpeg(m_photo, path))
        brisvola::showMessage(this, brisvola::MessageKind::Warning, photoSaveFailedMessage);
}

void TfrmRicette::btnCancFotoClick()
{
    // Only the image in memory is replaced; nothing on disk is changed here.
    setPhoto(recipes::placeholderPhoto());
}

void TfrmRicette::btnZoomFotoClick()
{
    TfrmZoom zoom(m_photo, this);
    zoom.exec();
}

void TfrmRicette::setAllergens(const allergens::Declaration &declaration)
{
    m_allergens = declaration;
    lblAllergeni->setText(allergens::stateText(m_allergens));
}

void TfrmRicette::cmdAllergeniClick()
{
    // An empty result, from a cancelled dialog, leaves the declaration and its label as they were.
    if (const auto applied = TfrmAllergeni::declare(this, m_allergens))
        setAllergens(*applied);
}

void TfrmRicette::setCostSheet(const foodcost::Sheet &sheet)
{
    m_costSheet = sheet;
    showCost();
}

QString TfrmRicette::salePrice() const
{
    auto *price = qobject_cast<QLineEdit *>(m_archive->control("Prezzo"));
    // Empty when there is no Prezzo line edit, so the cost is worked out without a sale price.
    return price ? price->text() : QString();
}

void TfrmRicette::showCost()
{
    // The price list is read on every call, so the label follows the current list.
    lblCosto->setText(foodcost::cost(m_costSheet, pricelist::read(), salePrice()).stateText());
}

void TfrmRicette::cmdCostoClick()
{
    const std::optional<foodcost::Sheet> applied =
        TfrmCostoRicetta::edit(this, m_costSheet, salePrice());
    if (applied)
        m_costSheet = *applied;
    // The price list may have changed even when the sheet did not.
    showCost();
}

void TfrmRicette::impPortataClick()
{
    TfrmImportaPortata picker(this);
    // The same "ricette" text is given to lblMemory in the find and RTF dialogs.
    picker.lblMemory->setText(QStringLiteral("ricette"));
    picker.exec();
    // With no course chosen, the field keeps what it had.
    if (const std::optional<QString> course = picker.course())
        if (auto *portata = qobject_cast<QLineEdit *>(m_archive->control("Portata")))
            portata->setText(*course);
}
