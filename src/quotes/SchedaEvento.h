#pragma once

#include "documents/DocumentDialog.h"
#include "quotes/EventDetails.h"
#include "quotes/QuoteDocument.h"

class QRadioButton;

// The event sheet of the quote on screen: the preview (optAnteprima, the default), the printer
// (optStampa) or the PDF file "SchedaEvento.pdf" (optPDF); "Procedi" makes it.
class TfrmSchedaEvento : public brisvola::documents::DocumentDialog
{
    Q_OBJECT
public:
    TfrmSchedaEvento(quotes::QuoteTexts quote, quotes::EventDetails details,
                     QWidget *parent = nullptr);

    QRadioButton *optAnteprima;
    QRadioButton *optStampa;
    QRadioButton *optPDF;
};
