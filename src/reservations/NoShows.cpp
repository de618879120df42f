/*
 * Counts how often a customer with a given phone number did not show up across several year
 * archives, and builds the warning text. The phone is cut down to its digits and must have at
 * least phoneDigitsMin of them. Each archive that is a file is scanned. A record counts when its
 * state is the no-show state in any ASCII case and the digits of its contact field are exactly the
 * phone's digits. The latest valid date among them is kept. An archive that throws ArchiveError
 * adds nothing, and the others still count.
 */
#include "reservations/NoShows.h"

#include "archive/ArchiveError.h"
#include "archive/RecordFile.h"
#include "reservations/ReservationRecord.h"

#include <QFileInfo>

namespace reservations {

namespace {

// Whether the digits of a stored number, in order, are exactly the wanted ones (no copy made: the
// scan asks this of every no-show of the year).
bool sameDigits(QByteArrayView stored, QByteArrayView wanted)
{
    qsizetype at = 0;
    for (char c : stored) {
        if (c < '0' || c > '9')
            continue;
        // Non-digits in the stored field are skipped, so "12 34-56" matches "123456"; an extra or
        // different digit fails at once.
        if (at == wanted.size() || wanted[at] != c)
            return false;
        ++at;
    }
    return at == wanted.size();
}

bool isNoShow(QByteArrayView state)
{
    // Lowered once on first use; the stored state is lowered byte by byte (A–Z only) and compared
    // at equal length.
    static const QByteArray wanted = noShowState.toLatin1().toLower();
    if (state.size() != wanted.size())
        return false;
    for (qsizetype i = 0; i < state.size(); ++i) {
        char c = state[i];
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        if (c != wanted[i])
            return false;
    }
    return true;
}

} // namespace

QString phoneDigits(const QString &phone)
{
    QString digits;
    for (QChar c : phone)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    return digits;
}

NoShowHistory noShows(const QStringList &archives, const QString &phone)
{
    NoShowHistory history;
    const QByteArray wanted = phoneDigits(phone).toLatin1();
    // Fewer than phoneDigitsMin digits, an empty phone included, gives zero no-shows without
    // reading any archive.
    if (wanted.size() < phoneDigitsMin)
        return history;
    const RecordLayout &layout = reservationLayout();
    const int stato = layout.field("Stato");
    const int recapito = layout.field("Recapito");
    const int dataRit = layout.field("DataRit");
    for (const QString &archive : archives) {
        if (!QFileInfo(archive).isFile())
            continue;
        try {
            RecordFile(archive, layout).scan([&](qint64, const RecordView &record) {
                if (!isNoShow(record.trimmedBytes(stato)) ||
                    !sameDigits(record.rawBytes(recapito), wanted))
                    return true;
                ++history.count;
                const QDate date =
                    QDate::fromString(record.text(dataRit), QStringLiteral("dd/MM/yyyy"));
                // A record whose date is not in dd/MM/yyyy form still counts, but it cannot become
                // the last date.
                if (date.isValid() && (!history.last.isValid() || date > history.last))
                    history.last = date;
                return true;
            });
        } catch (const ArchiveError &) {
            // A year that cannot be read tells nothing about the customer.
        }
    }
    return history;
}

QString noShowWarning(const NoShowHistory &history)
{
    if (history.count == 0)
        return {};
    QString text = QStringLiteral("Attenzione: questo cliente non si è presentato ");
    text += history.count == 1 ? QStringLiteral("una volta")
                               : QString::number(history.count) + QStringLiteral(" volte");
    // A count of 1 adds ", il" and the date, a larger count adds ", l'ultima il" and the date;
    // without a valid date the sentence ends after the count.
    if (history.last.isValid())
        text += (history.count == 1 ? QStringLiteral(", il ") : QStringLiteral(", l'ultima il ")) +
                history.last.toString(QStringLiteral("dd/MM/yyyy"));
    return text + QLatin1Char('.');
}

} // namespace reservations
