// The recipe window's buttons that open the dialogs reading the archive or the card on screen.
#include "archive/ArchiveWindow.h"
#include "recipes/CreaRTF.h"
#include "recipes/ExpRicette.h"
#include "recipes/RecipeTargets.h"
#include "recipes/Ricette.h"
#include "recipes/RicetteSegnalate.h"
#include "recipes/StampaRicette.h"
#include "recipes/TrovaRicette.h"

#include <QAbstractButton>
#include <QLabel>

// Each button is found by the object name given in buildCommands; a name not found is skipped and
// leaves that button with no handler.
void TfrmRicette::connectDialogs()
{
    const std::pair<const char *, void (TfrmRicette::*)()> buttons[] = {
        {"cmdTrova", &TfrmRicette::cmdTrovaClick},
        {"cmdStampa", &TfrmRicette::cmdStampaClick},
        {"cmdWord", &TfrmRicette::cmdWordClick},
        {"cmdEsporta", &TfrmRicette::cmdEsportaClick},
        {"cmdSegnalate", &TfrmRicette::cmdSegnalateClick},
    };
    for (const auto &[name, handler] : buttons)
        if (auto *b = findChild<QAbstractButton *>(QLatin1String(name)))
            connect(b, &QAbstractButton::clicked, this, handler);
}

void TfrmRicette::cmdTrovaClick()
{
    TfrmTrovaRicette find(this);
    find.lblMemory->setText(QStringLiteral("ricette"));
    find.exec();
    // Whatever the dialog holds as chosen when it closes goes to the archive window, whether or
    // not anything was picked.
    archive()->showChosen(find.chosen());
}

void TfrmRicette::cmdStampaClick()
{
    // The values are read when the dialog opens, so edits made afterwards are not part of the
    // printout; the photo on screen goes along with them.
    TfrmStampaRicette print(recipes::screenValues(this), photo(), this);
    print.exec();
}

void TfrmRicette::cmdWordClick()
{
    // Works from the same snapshot of the card as the print dialog, without the photo.
    TfrmCreaRTF rtf(recipes::screenValues(this), this);
    rtf.lblMemory->setText(QStringLiteral("ricette"));
    rtf.exec();
}

void TfrmRicette::cmdEsportaClick()
{
    TfrmExpRicette exportDialog(this);
    exportDialog.exec();
}

void TfrmRicette::cmdSegnalateClick()
{
    TfrmRicetteSegnalate flagged(this);
    flagged.exec();
    // As with find, the dialog's choice is passed to the archive window after it closes.
    archive()->showChosen(flagged.chosen());
}
