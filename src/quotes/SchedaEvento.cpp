/*
 * A dialog that produces the event sheet of a quote as a print preview, a printout or a PDF file,
 * chosen by three radio buttons. The DocumentDialog base gets the texts, the initial Preview
 * output and the PDF target built from the quote. The constructor adds the options to the base's
 * options layout and wires each one to setOutput. The document is set last.
 */
#include "quotes/SchedaEvento.h"

#include "quotes/EventSheet.h"

#include <QRadioButton>
#include <QVBoxLayout>

using brisvola::documents::DocumentOutput;

// quote is taken by value because the base initializer reads it for eventSheetPdf before the body
// moves it into eventSheetDocument. That order must be kept, or the PDF would be built from a
// moved-from value.
TfrmSchedaEvento::TfrmSchedaEvento(quotes::QuoteTexts quote, quotes::EventDetails details,
                                   QWidget *parent)
    : DocumentDialog(
          {.className = QStringLiteral("TfrmSchedaEvento"),
           .caption = QStringLiteral(" Scheda evento"),
           .button = QStringLiteral("Procedi"),
           .icon = QStringLiteral(":/quotes/anteprima.svg"),
           .title = QStringLiteral("Scheda evento"),
           .explanation = QStringLiteral(
               "La scheda per la cucina e la sala riporta l'evento, i piatti con i loro "
               "allergeni confrontati con le allergie degli ospiti, le diete e le note, senza "
               "prezzi.\n\nScegliere se visualizzarla, stamparla o esportarla in PDF e premere "
               "Procedi, oppure Annulla per rinunciare."),
           .output = DocumentOutput::Preview,
           .pdf = quotes::eventSheetPdf(quote)},
          parent)
{
    optAnteprima = new QRadioButton(QStringLiteral("Anteprima di stampa"), this);
    optAnteprima->setObjectName(QStringLiteral("optAnteprima"));
    optStampa = new QRadioButton(QStringLiteral("Stampa"), this);
    optStampa->setObjectName(QStringLiteral("optStampa"));
    optPDF = new QRadioButton(QStringLiteral("Esporta in PDF (SchedaEvento.pdf)"), this);
    optPDF->setObjectName(QStringLiteral("optPDF"));
    // The default is checked before any connection exists, so no setOutput call happens here. It
    // matches the Preview output given to the base.
    optAnteprima->setChecked(true);
    const std::pair<QRadioButton *, DocumentOutput> choices[] = {
        {optAnteprima, DocumentOutput::Preview},
        {optStampa, DocumentOutput::Print},
        {optPDF, DocumentOutput::Pdf}};
    for (const auto &[option, output] : choices) {
        optionsLayout()->addWidget(option);
        // toggled fires for both the button turning off and the one turning on, so only the button
        // turning on sets the output.
        connect(option, &QRadioButton::toggled, this, [this, output](bool on) {
            if (on)
                setOutput(output);
        });
    }
    setDocument(quotes::eventSheetDocument(std::move(quote), std::move(details)));
}
