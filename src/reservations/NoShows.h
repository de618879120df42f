#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// Customers who booked and never came: the reservations of a telephone number stored as
// "Non presentato", so that the reservation window can warn when the same number books again.
namespace reservations {

inline const QString noShowState = QStringLiteral("Non presentato");
// The fewest digits a telephone number must have to be looked for.
inline constexpr int phoneDigitsMin = 6;

// The digits of a telephone number ("333 123 4567" and "333/1234567" both give "3331234567").
QString phoneDigits(const QString &phone);

struct NoShowHistory
{
    int count = 0;
    QDate last; // the latest date among them
};

// The reservations of the archives given whose telephone number has the same digits as phone
// and whose state is "Non presentato". A number of fewer than six digits finds nothing; an archive
// that is missing or cannot be read is passed over (and never created).
NoShowHistory noShows(const QStringList &archives, const QString &phone);

// "Attenzione: questo cliente non si è presentato 2 volte, l'ultima il 12/01/2026."; empty when
// the history is empty.
QString noShowWarning(const NoShowHistory &history);

} // namespace reservations
