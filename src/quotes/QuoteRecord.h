#pragma once

#include "archive/RecordLayout.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The quote record (TSchedaPreventivo) and the yearly quote archives "<year>.pre".
namespace quotes {

// 246 length-prefixed fields, 4886 bytes: heading, issuer, customer and terms, the six event
// details, the 30 lines stored column by column, the totals, the note and the pending flag.
const RecordLayout &quoteLayout();

// The number of priced lines of a quote, and of lines shown on one page of the quote window.
inline constexpr int lineCount = 30;
inline constexpr int linesPerPage = 5;
inline constexpr int pageCount = lineCount / linesPerPage;

// "Quant" and 7 give "Quant07": the name of a line's field and of the control that edits it.
QString lineField(const char *column, int line);

// The archive of a year: program folder + year + ".pre" (for 2024, 2024.pre).
inline const QString quoteArchiveSuffix = QStringLiteral(".pre");
QString quoteArchivePath(const QString &year);

// The flag texts of the record.
inline const QString yes = QStringLiteral("Sì");
inline const QString no = QStringLiteral("No");

// What a customer picked for a quote puts into the quote's customer block: control name and
// value, for the seven customer controls. The customer line is the name, one blank and the
// company (the blank stays when there is no company).
QList<QPair<QString, QString>> customerBlock(const Record &customer);

} // namespace quotes
