/*
 * Builds the print dialog of the recipe card. A white panel with two radio buttons chooses between
 * the template with the photo and the one without, and each click rebuilds the document through
 * chooseCard(). card() pairs the chosen template path with a filler lambda. The lambda writes the
 * photo, title, numbered rows, foot and allergens into a Report, and its result says whether every
 * write succeeded. fillCard() runs that same document on a Report it is given, without a dialog.
 * The constructor keeps its own values and photo, and showEvent puts the placeholder in for a null
 * photo before the card is rebuilt.
 */
#include "recipes/StampaRicette.h"

#include "documents/PrintFoot.h"
#include "documents/Report.h"
#include "recipes/PhotoFiles.h"

#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace brisvola::documents;

const QString TfrmStampaRicette::withPhotoTemplate =
    QStringLiteral(":/templates/scheda_ricetta_foto.json");
const QString TfrmStampaRicette::withoutPhotoTemplate =
    QStringLiteral(":/templates/scheda_ricetta.json");

TfrmStampaRicette::TfrmStampaRicette(recipecard::Values values, const QImage &photo,
                                     QWidget *parent)
    : DocumentDialog(
          {.className = QStringLiteral("TfrmStampaRicette"),
           .caption = QStringLiteral(" Stampa scheda"),
           .button = QStringLiteral("Stampa"),
           .icon = QStringLiteral(":/archive/stampa.svg"),
           .title = QStringLiteral("Stampa scheda"),
           .explanation = QStringLiteral(
               "La scheda corrente verrà stampata su carta con i dati inseriti. Scegliere se "
               "stampare anche la foto, quindi premere Stampa per avviare la stampa o Annulla "
               "per rinunciare."),
           .output = DocumentOutput::Print,
           .printMode = PrintMode::AskPrinter,
           .fixedSize = QSize(364, 361)},
          parent),
      m_values(std::move(values)), m_photo(photo)
{
    auto *choice = new QFrame(this);
    choice->setObjectName(QStringLiteral("panScelta"));
    choice->setStyleSheet(QStringLiteral(
        "#panScelta { background: white; border: 1px solid #87ceeb; border-radius: 6px; }"));
    auto *options = new QVBoxLayout(choice);
    options->setContentsMargins(16, 12, 16, 12);
    optUno = new QRadioButton(QStringLiteral("Stampa dati con foto."), choice);
    optUno->setObjectName(QStringLiteral("optUno"));
    optDue = new QRadioButton(QStringLiteral("Stampa dati senza foto."), choice);
    optDue->setObjectName(QStringLiteral("optDue"));
    for (QRadioButton *b : {optUno, optDue}) {
        b->setFont(QFont(QStringLiteral("Verdana"), 10, QFont::Bold));
        options->addWidget(b);
    }
    // Checking the first option before chooseCard() makes the first card the one with the photo,
    // in step with lblMemory's starting text "con".
    optUno->setChecked(true);
    // Index 0 puts the choice panel above whatever optionsLayout() already holds.
    optionsLayout()->insertWidget(0, choice);

    lblMemory = new QLabel(QStringLiteral("con"), this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();
    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->hide();
    // A first card is set here while m_photo may still be null; the placeholder only comes in
    // showEvent.
    chooseCard();

    connect(optUno, &QRadioButton::clicked, this, &TfrmStampaRicette::optUnoClick);
    connect(optDue, &QRadioButton::clicked, this, &TfrmStampaRicette::optDueClick);
}

void TfrmStampaRicette::showEvent(QShowEvent *event)
{
    DocumentDialog::showEvent(event);
    // The swap happens on the first show only: after it m_photo is no longer null, so later shows
    // keep the same image.
    if (m_photo.isNull())
        m_photo = recipes::placeholderPhoto();
    imgLogo->setPixmap(QPixmap::fromImage(m_photo));
    // Rebuilt after the swap so the card carries the placeholder and not the null image given to
    // the constructor.
    chooseCard();
}

void TfrmStampaRicette::optUnoClick()
{
    lblMemory->setText(QStringLiteral("con"));
    chooseCard();
}

void TfrmStampaRicette::optDueClick()
{
    lblMemory->setText(QStringLiteral("senza"));
    chooseCard();
}

void TfrmStampaRicette::chooseCard()
{
    // The radio state, not lblMemory's text, picks the template; values and photo are the dialog's
    // own copies.
    setDocument(card(optUno->isChecked(), m_values, m_photo));
}

Document TfrmStampaRicette::card(bool withPhoto, recipecard::Values values, const QImage &photo)
{
    // The lambda captures the values and photo by value, so the document stays usable after card()
    // returns and after the dialog changes its own copies.
    return {withPhoto ? withPhotoTemplate : withoutPhotoTemplate,
            [withPhoto, values = std::move(values), photo](Report &report) {
                report.setOrientation(QPageLayout::Portrait);
                // ok is and-ed with each write, so one failed field makes the result false while
                // the rest are still filled.
                bool ok = true;
                if (withPhoto)
                    ok &= report.setPicture(QStringLiteral("imgFoto"), photo);
                ok &= report.setText(QStringLiteral("txtTitolo"),
                                     QStringLiteral("SCHEDA RICETTA DI CUCINA"));
                const QList<recipecard::Row> &rows = recipecard::printedRows();
                for (int i = 0; i < rows.size(); ++i) {
                    // Row index i becomes a two-digit suffix: row 0 fills titCampo01 and
                    // txtCampo01, row 9 fills titCampo10.
                    const QString n = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
                    ok &= report.setText(QStringLiteral("titCampo") + n, rows[i].label);
                    ok &= report.setText(QStringLiteral("txtCampo") + n, values(rows[i].field));
                }
                ok &= report.setText(QStringLiteral("txtCalce"), documents::printedOnText());
                ok &= report.setText(QStringLiteral("txtAllergeni"),
                                     values(recipecard::allergenValue));
                return ok;
            }};
}

bool TfrmStampaRicette::fillCard(Report &report, bool withPhoto, const recipecard::Values &values,
                                 const QImage &photo)
{
    // Uses the same card() as the dialog, so a Report filled here matches the card the dialog
    // prints.
    return brisvola::documents::fillDocument(report, card(withPhoto, values, photo));
}
