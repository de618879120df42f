/*
 * Builds a fixed-size dialog that exports the card values handed to the constructor as an RTF
 * document in the program folder through recipecard::writeRtf, and then offers to open it.
 * Pressing "Esporta e stampa" runs exportCard, which asks for confirmation, writes the file,
 * reports a failed write and asks whether to open the result. The dialog then closes as accepted.
 * "Annulla" rejects it without writing anything.
 */
#include "recipes/CreaRTF.h"

#include "archive/DialogParts.h"
#include "core/Messages.h"
#include "core/OpenURL.h"
#include "core/ProgramFolder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

const QString TfrmCreaRTF::question =
    QStringLiteral("Questa procedura esporterà la scheda corrente in un documento in formato "
                   "RTF.\r\n\r\nSi conferma la creazione del file?");
const QString TfrmCreaRTF::doneQuestion =
    QStringLiteral("Il file RTF è stato creato con successo.\r\n\r\nSi vuole aprire il documento?");
const QString TfrmCreaRTF::failureMessage =
    QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi "
                   "che il documento non sia già aperto.");

TfrmCreaRTF::TfrmCreaRTF(recipecard::Values values, QWidget *parent)
    : QDialog(parent), m_values(std::move(values))
{
    setObjectName(QStringLiteral("TfrmCreaRTF"));
    setWindowTitle(QStringLiteral(" Esporta scheda in RTF"));
    dialogparts::fixDialog(this, 377, 292);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(10);
    layout->addWidget(dialogparts::banner(
        QStringLiteral("Esporta scheda in RTF"),
        QStringLiteral("La scheda corrente, completa di ingredienti e preparazione, verrà "
                       "esportata nel documento Scheda_Ricetta.rtf, che si potrà aprire e "
                       "stampare con il proprio programma di videoscrittura. Premere Esporta e "
                       "stampa per proseguire o Annulla per rinunciare."),
        this));
    layout->addStretch(1);
    auto *buttons = new QHBoxLayout;
    auto *cancel =
        dialogparts::button(QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), this);
    auto *go =
        dialogparts::button(QStringLiteral("btnStampa"), QStringLiteral("Esporta e stampa"), this);
    go->setMinimumWidth(170);
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    buttons->addWidget(go);
    go->setDefault(true);
    layout->addLayout(buttons);

    // It is a child outside the layout and stays hidden, so it takes no room and Qt deletes it
    // with the dialog; nothing in this file reads it.
    lblMemory = new QLabel(this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(go, &QPushButton::clicked, this, &TfrmCreaRTF::btnStampaClick);
}

void TfrmCreaRTF::btnStampaClick()
{
    // The dialog is accepted after exportCard whether the user declined, the write failed or the
    // file was made, so the result only says that the button was pressed.
    exportCard();
    accept();
}

void TfrmCreaRTF::exportCard()
{
    if (!brisvola::askYesNo(this, question))
        return;
    // The folder and the file name are the same on every export, so each export targets one path.
    // A write that cannot happen returns false and ends with failureMessage, without the offer to
    // open.
    const QString path = brisvola::programFile(recipecard::rtfFileName());
    if (!recipecard::writeRtf(path, m_values)) {
        brisvola::plainMessage(this, failureMessage);
        return;
    }
    if (brisvola::askYesNo(this, doneQuestion))
        brisvola::openFile(this, path, brisvola::MessageButtons::Ok);
}
