/*
 * Connects the quote window's command buttons to modal dialogs that live for one click, then
 * applies what they return. A chosen quote goes to the archive's showChosen, and an imported dish
 * goes through applyDish. Buttons are looked up by object name, and each one found is enabled
 * before it is connected.
 */
#include "quotes/QuoteCommands.h"

#include "archive/ArchiveWindow.h"
#include "quotes/AnteprimaPrev.h"
#include "quotes/Crea_PDF_Prev.h"
#include "quotes/ExpPreventivi.h"
#include "quotes/ImportaMagazzino.h"
#include "quotes/QuoteRecord.h"
#include "quotes/Sospesi.h"
#include "quotes/StampaPrev.h"
#include "quotes/TrovaPreventivi.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

namespace quotes {

namespace {

// Constructs Dialog with the given values and window as its last argument, runs it modally and
// drops it; its result is not read.
template <class Dialog, class... Values> void openModal(QWidget *window, Values... values)
{
    Dialog dialog(values..., window);
    dialog.exec();
}

void onClick(QWidget *window, const QString &button, const std::function<void()> &open)
{
    if (auto *b = window->findChild<QAbstractButton *>(button)) {
        b->setEnabled(true);
        // Connecting with window as context ends the connection when the window is destroyed.
        QObject::connect(b, &QAbstractButton::clicked, window, open);
    }
}

} // namespace

QuoteTexts screenTexts(const ArchiveWindow &archive)
{
    return archive.screenTexts();
}

void applyDish(QWidget &window, int line, const QuoteDish &dish)
{
    // Only course, name and price are written, each into the edit named "txt" followed by
    // lineField(column, line).
    for (const auto &[column, text] :
         {std::pair{"Codice", &dish.course}, std::pair{"Desc", &dish.name},
          std::pair{"Prezzo", &dish.price}})
        if (auto *edit =
                window.findChild<QLineEdit *>(QStringLiteral("txt") + lineField(column, line))) {
            edit->setText(*text);
            edit->setCursorPosition(0);
        }
}

void connectQuoteCommands(QWidget *window, ArchiveWindow *archive,
                          std::function<QString()> yearArchive)
{
    onClick(window, QStringLiteral("cmdTrova"), [window, archive, yearArchive] {
        // yearArchive is called at each click, so the dialog opens on the year current at that
        // moment.
        TfrmTrovaPreventivi find(yearArchive(), window);
        find.memoryLabel()->setText(QStringLiteral("preventivi"));
        find.exec();
        archive->showChosen(find.chosen());
    });
    onClick(window, QStringLiteral("cmdSospese"), [window, archive, yearArchive] {
        TfrmSospesi pending(yearArchive(), window);
        pending.exec();
        archive->showChosen(pending.chosen());
    });
    onClick(window, QStringLiteral("cmdAnteprima"),
            [window, archive] { openModal<TfrmAnteprimaPrev>(window, screenTexts(*archive)); });
    onClick(window, QStringLiteral("cmdStampa"),
            [window, archive] { openModal<TfrmStampaPrev>(window, screenTexts(*archive)); });
    onClick(window, QStringLiteral("cmdPDF"),
            [window, archive] { openModal<TfrmCrea_PDF_Prev>(window, screenTexts(*archive)); });
    onClick(window, QStringLiteral("cmdEsporta"),
            [window, yearArchive] { openModal<TfrmExpPreventivi>(window, yearArchive()); });
    for (int line = 1; line <= lineCount; ++line)
        onClick(window, QStringLiteral("impMag%1").arg(line, 2, 10, QLatin1Char('0')),
                [window, line] {
                    TfrmImportaMagazzino import(window);
                    import.memoryLabel()->setText(TfrmImportaMagazzino::keyword(line));
                    import.exec();
                    if (const std::optional<QuoteDish> dish = import.dish())
                        applyDish(*window, line, *dish);
                });
}

} // namespace quotes
