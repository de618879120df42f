#pragma once

#include "archive/RecordLayout.h"

#include <QString>

#include <optional>

// The same customer entered twice: before a card is stored, the other cards of the archive are
// looked at for the same "Codice fiscale" or "Partita IVA" (without blanks, without regard to
// case), the same "E-mail" (without regard to case) or the same "Cognome e nome" (without regard
// to case, blanks collapsed). Empty fields never match.
namespace customers {

// What makes two cards the same customer, as keys that compare equal when the texts match.
struct Identity
{
    QString name;    // "Ditta", trimmed, blanks collapsed, case folded
    QString taxCode; // "CodFisc", without blanks, in capitals
    QString vat;     // "PartitaIva", the same
    QString email;   // "Email", trimmed, case folded

    static Identity of(const Record &card);
    static Identity of(const RecordView &card);
    bool operator==(const Identity &) const = default;
};

struct Duplicate
{
    enum class Kind
    {
        TaxCode,
        Vat,
        Email,
        Name
    };
    Kind kind;
    QString name;    // the other card's name as stored
    qint64 position; // the other card's number
};

// Whether Salva must look: a new card (nothing read), or a card whose name, tax code, VAT number
// or e-mail changed since it was read.
bool needsDuplicateCheck(const Record &card, const QByteArray &read);

// The other card that matches, in the order tax code, VAT number, e-mail, name (the first card
// of the first kind that matches); none when no other card matches. `own`: the card's own
// position (0 for a new card), never compared with itself. Throws ArchiveError.
std::optional<Duplicate> findDuplicate(const Identity &card, qint64 own);

// "Esiste già un cliente con lo stesso codice fiscale: ROSSI MARIO (scheda 12).\r\n\r\n
// Salvare comunque questa scheda?"
QString duplicateQuestion(const Duplicate &duplicate);

} // namespace customers
