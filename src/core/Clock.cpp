/*
 * Keeps a replaceable clock. setNow stores a moment in a function-local static, and now() returns
 * it while valid, otherwise the system time; an invalid moment returns to the real clock. dateText
 * and parseDate convert dates to and from text, parseDate taking day/month/year with two, two and
 * four digits.
 */
#include "core/Clock.h"

#include <QRegularExpression>

namespace brisvola {

namespace {
QDateTime &fixedMoment()
{
    static QDateTime moment;
    return moment;
}
} // namespace

QDateTime now()
{
    // today() goes through here, so a fixed moment also fixes the date.
    return fixedMoment().isValid() ? fixedMoment() : QDateTime::currentDateTime();
}

QDate today()
{
    return now().date();
}

void setNow(const QDateTime &moment)
{
    fixedMoment() = moment;
}

QDateTime fixedNow()
{
    return fixedMoment();
}

QString dateText(const QDate &date)
{
    // An invalid date gives an empty string rather than formatted text.
    return date.isValid() ? date.toString(QLatin1String(dateFormat)) : QString();
}

QDate parseDate(const QString &text)
{
    static const QRegularExpression shape(QStringLiteral("^(\\d{2})/(\\d{2})/(\\d{4})$"));
    const auto match = shape.match(text.trimmed());
    if (!match.hasMatch())
        return {};
    // The shape is checked, the values are not: "31/02/2024" matches, but QDate(2024, 2, 31) is
    // invalid, so the caller gets an invalid date.
    return QDate(match.captured(3).toInt(), match.captured(2).toInt(), match.captured(1).toInt());
}

} // namespace brisvola
