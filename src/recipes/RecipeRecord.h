#pragma once

#include "archive/ArchiveSession.h"
#include "archive/RecordLayout.h"

#include <QString>
#include <QStringList>

// The recipe archive "Ricettario.pro": records of 21 zero-terminated fields, 12718 bytes.
namespace recipes {

const RecordLayout &recipeLayout();

// "Ricettario.pro" in the program folder.
QString archivePath();

// The attached files and their descriptions (File01..03, Desc01..03), emptied by Duplicate.
QStringList attachmentFields();

// The photo of the recipe at a position: "<position>.jpg" in the program folder.
QString photoPath(qint64 position);

// The price as the recipe window leaves it: digits, a comma and two decimals. Empty or unreadable
// texts give "0,00"; the number is rounded to two decimals with R(x, 2).
QString normalisePrice(const QString &typed);

// The recipe window's archive sequence: a recipe needs its name, its course and the description
// for the menu, checked in that order; New puts a price of "0,00"; texts are stored as typed
// (untrimmed); Duplicate empties the attachments and keeps the flag; an archive failure of Save is
// a plain message with OK alone.
ArchiveSession::Config sessionConfig();

// The messages of a save without a name, a course or a description.
inline const QString nameRequiredMessage = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare il nome della ricetta.");
inline const QString courseRequiredMessage =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la portata.");
inline const QString descriptionRequiredMessage =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la descrizione da "
                   "inserire nel menu.");

// The fifteen courses of the course picker, in their order.
const QStringList &courseNames();

} // namespace recipes
