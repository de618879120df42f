#pragma once

#include "archive/ArchiveSession.h"
#include "quotes/QuoteSettings.h"

#include <QString>

#include <functional>

// The quote window's archive sequence, without the window: what New keeps and proposes, the save
// checks, the flags, and Duplicate with the move of a copy into the current year.
namespace quotes {

// What the sequence needs of the window.
struct SessionWindow
{
    // The archive of the year the window works on.
    std::function<QString()> archivePath;
    // Asks a Yes/No question; true for Yes.
    std::function<bool(const QString &question)> askYesNo;
    // The window moves to a year's archive (a duplicate going into the current year).
    std::function<void(const QString &year)> openYear;
    // Told the numbering settings each time New or Duplicate reads them; may be empty.
    std::function<void(const NumberingSettings &)> numberingRead = {};
};

// New keeps the issuer block, the terms, the bank, the IBAN and the VAT rate, and proposes the
// number (the record count of the archive that takes the quote plus the numbering start of
// "Numerazione.ini", "/year" added when told) and today's date; a start that is not a whole
// number stops it. The customer, the number and the date are required, and the date must exist.
// Duplicate numbers and dates the copy as New would and clears the pending flag. When the quote
// on screen belongs to an earlier year's archive, the user is asked whether the copy goes into the
// current year's archive: on Yes it is numbered from that archive and the window moves there.
ArchiveSession::Config sessionConfig(SessionWindow window);

// The question of a duplicate from an earlier year's archive.
QString copyToCurrentYearQuestion(const QString &openYear, const QString &currentYear);

} // namespace quotes
