#pragma once

#include "quotes/QuoteDocument.h"

#include <functional>

class ArchiveWindow;
class QWidget;
struct QuoteDish;

namespace quotes {

// Connects the quote window's buttons that open the windows working on the quote or the year:
// cmdTrova (quote find, mode "preventivi"), cmdSospese (pending quotes), cmdAnteprima, cmdStampa
// and cmdPDF (the quote document), cmdEsporta (the spreadsheet export) and impMag01 to impMag30
// (the dish import into that line). Each window is modal and lives for one use; it gets the
// quote window's values (the year's archive, yearArchive(), and the quote on screen, held by
// archive) and what it gives back is applied here: a quote chosen is shown as navigation shows it.
void connectQuoteCommands(QWidget *window, ArchiveWindow *archive,
                          std::function<QString()> yearArchive);

// The texts of the quote on screen, by record field name.
QuoteTexts screenTexts(const ArchiveWindow &archive);

// Puts a dish into quote line 1..30 of window: its course, name and price as the recipe holds
// them; the quantity, discount, exempt flag and amount stay, and nothing is computed.
void applyDish(QWidget &window, int line, const QuoteDish &dish);

} // namespace quotes
