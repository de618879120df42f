/*
 * Builds the print footer sentence from the program's clock, with the date through dateText and
 * the time as HH:mm:ss.
 */
#include "documents/PrintFoot.h"

#include "core/Clock.h"

#include <QDateTime>

namespace documents {

QString printedOnText()
{
    const QDateTime now = brisvola::now();
    return QStringLiteral("Stampa eseguita in data ") + brisvola::dateText(now.date()) +
           QStringLiteral(" alle ore ") + now.time().toString(QStringLiteral("HH:mm:ss"));
}

} // namespace documents
