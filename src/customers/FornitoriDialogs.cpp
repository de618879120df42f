// The customer window's commands that open dialogs, the documents and the mail program.
#include "archive/ArchiveForm.h"
#include "archive/ArchiveWindow.h"
#include "core/Messages.h"
#include "core/OpenURL.h"
#include "customers/CustomerRecord.h"
#include "customers/ExpFornitori.h"
#include "customers/Fornitori.h"
#include "customers/RicontattaFor.h"
#include "customers/SchedaCliente.h"
#include "customers/TrovaFornitori.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

using namespace brisvola::documents;

namespace {
// Null until setHistoryOpener is called; while it is null, cmdStorico does nothing after its
// check.
TfrmFornitori::HistoryOpener historyOpener = nullptr;
} // namespace

void TfrmFornitori::setHistoryOpener(HistoryOpener opener)
{
    // Replaces any opener set before; the last one set is used.
    historyOpener = opener;
}

void TfrmFornitori::connectDialogs()
{
    const std::pair<const char *, void (TfrmFornitori::*)()> buttons[] = {
        {"cmdTrova", &TfrmFornitori::cmdTrovaClick},
        {"cmdRicontatta", &TfrmFornitori::cmdRicontattaClick},
        {"cmdEsporta", &TfrmFornitori::cmdEsportaClick},
        {"cmdAnteprima", &TfrmFornitori::cmdAnteprimaClick},
        {"cmdStampa", &TfrmFornitori::cmdStampaClick},
        {"cmdPDF", &TfrmFornitori::cmdPDFClick},
        {"btnEmail", &TfrmFornitori::btnEmailClick},
        {"cmdStorico", &TfrmFornitori::cmdStoricoClick},
    };
    // Each button, found by object name under this window, runs its member function on click.
    for (const auto &[name, handler] : buttons)
        connect(archiveform::require<QAbstractButton>(this, QLatin1String(name)),
                &QAbstractButton::clicked, this, handler);
}

void TfrmFornitori::cmdTrovaClick()
{
    TfrmTrovaFornitori find(this);
    // "fornitori" in lblMemory marks the find as opened from the customer window.
    find.lblMemory->setText(QStringLiteral("fornitori"));
    find.exec();
    // The archive is handed whatever customer the dialog gives back after it closes.
    archive()->showChosen(find.chosen());
}

void TfrmFornitori::cmdRicontattaClick()
{
    TfrmRicontattaFor list(this);
    list.exec();
    archive()->showChosen(list.chosen());
}

void TfrmFornitori::cmdEsportaClick()
{
    TfrmExpFornitori exportDialog(this);
    exportDialog.exec();
}

void TfrmFornitori::cmdAnteprimaClick()
{
    // A fresh report each time, filled from the screen values at the moment of the click, so edits
    // not yet saved appear too.
    Report report;
    produceDocument(this, report, customers::card(customers::screenValues(this)),
                    DocumentOutput::Preview);
}

void TfrmFornitori::cmdStampaClick()
{
    Report report;
    produceDocument(this, report, customers::card(customers::screenValues(this)),
                    DocumentOutput::Print, PrintMode::AskPrinter);
}

void TfrmFornitori::cmdPDFClick()
{
    Report report;
    // The PDF goes to Clienti.pdf through cardPdf, with its failure and done messages.
    produceDocument(this, report, customers::card(customers::screenValues(this)),
                    DocumentOutput::Pdf, PrintMode::AskPrinter, customers::cardPdf());
}

void TfrmFornitori::btnEmailClick()
{
    // The trimmed e-mail text becomes a mailto link for the mail program.
    brisvola::openMail(
        this, brisvola::mailtoLink(ArchiveWindow::fieldText(m_archive->control("Email")).trimmed()),
        brisvola::defaultButtons(brisvola::MessageKind::Warning));
}

void TfrmFornitori::cmdStoricoClick()
{
    // An empty position label means the card is not filed, so the history is refused with a
    // warning.
    if (m_archive->positionLabel()->text().trimmed().isEmpty()) {
        brisvola::showMessage(this, brisvola::MessageKind::Warning,
                              customers::historyNeedsSaveMessage);
        return;
    }
    if (historyOpener)
        historyOpener(this);
}
