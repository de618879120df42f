#include "quotes/QuoteSession.h"

#include "archive/RecordFile.h"
#include "archive/YearArchive.h"
#include "core/Clock.h"
#include "quotes/QuoteRecord.h"

#include <QFileInfo>

#include <memory>

namespace quotes {

namespace {

// What New reads before it clears and uses once the card is empty.
struct Numbering
{
    NumberingSettings settings;
    qint64 count = 0; // the quotes of the archive that takes the new one
};

// Reads the numbering settings and counts the quotes of an archive; an archive not made yet holds
// no quote, and counting it does not create it.
void takeNumbering(Numbering &numbering, const SessionWindow &window, const QString &archive)
{
    numbering.settings = readNumbering(settingsPath());
    if (window.numberingRead)
        window.numberingRead(numbering.settings);
    numbering.count = QFileInfo::exists(archive) ? RecordFile(archive, quoteLayout()).count() : 0;
}

std::optional<QHash<QString, QString>> proposedValues(const Numbering &numbering)
{
    const QDate today = brisvola::today();
    const auto number = proposedNumber(numbering.settings, numbering.count, today);
    if (!number)
        return std::nullopt;
    return QHash<QString, QString>{{QStringLiteral("NumFatt"), *number},
                                   {QStringLiteral("Data"), brisvola::dateText(today)}};
}

} // namespace

QString copyToCurrentYearQuestion(const QString &openYear, const QString &currentYear)
{
    return QStringLiteral("Il preventivo corrente appartiene all'archivio dell'anno %1.\r\n\r\nSi "
                          "vuole inserire la copia nell'archivio dell'anno %2?")
        .arg(openYear, currentYear);
}

ArchiveSession::Config sessionConfig(SessionWindow window)
{
    using brisvola::MessageKind;
    const auto numbering = std::make_shared<Numbering>();

    ArchiveSession::Config config;
    config.archivePath = window.archivePath;
    // The issuer data kept in "Numerazione.ini" are what New leaves on screen.
    for (const IssuerKey &k : issuerKeys())
        config.keptByNew << k.control.mid(3);
    // The flags are written "Sì" or "No"; on loading, a text that is neither leaves the check
    // box as it was.
    for (int line = 1; line <= lineCount; ++line)
        config.flagFields << lineField("Es", line);
    config.flagFields << QStringLiteral("InSospeso");
    config.flagOnShow = ArchiveSession::FlagOnShow::KeepUnlessYesOrNo;
    config.prepareNew = [numbering, window] {
        takeNumbering(*numbering, window, window.archivePath());
        return true;
    };
    config.newValues = [numbering] { return proposedValues(*numbering); };
    config.checks = {
        ArchiveSession::required(
            QStringLiteral("Cliente"), QStringLiteral("txtCliente"),
            QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome o la "
                           "ragione sociale del cliente.")),
        ArchiveSession::required(
            QStringLiteral("NumFatt"), QStringLiteral("txtNumFatt"),
            QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero del "
                           "preventivo.")),
        ArchiveSession::required(QStringLiteral("Data"), QStringLiteral("txtData"),
                                 QStringLiteral("Attenzione: per salvare la scheda è "
                                                "necessario indicare la data del preventivo.")),
        {QStringLiteral("txtData"),
         [](const ArchiveSession &s) {
             return brisvola::parseDate(s.text(QStringLiteral("Data"))).isValid();
         },
         QStringLiteral("Attenzione: la data indicata non esiste.\n\r\n\rPer "
                        "poter salvare la scheda è necessario indicare una "
                        "data valida nel formato gg/mm/anno.")},
    };
    // Duplicate: a copy numbered as New numbers it, dated today, not pending; from an earlier
    // year, in the current year's archive if the user wants it.
    config.duplicateValues = [numbering, window]() -> std::optional<QHash<QString, QString>> {
        const QString archive = window.archivePath();
        const QString open = yeararchive::yearOf(archive, quoteArchiveSuffix);
        const QString current = QString::number(brisvola::today().year());
        const bool toCurrent = !open.isEmpty() && open.toInt() < current.toInt() &&
                               window.askYesNo(copyToCurrentYearQuestion(open, current));
        takeNumbering(*numbering, window, toCurrent ? quoteArchivePath(current) : archive);
        std::optional<QHash<QString, QString>> values = proposedValues(*numbering);
        if (!values)
            return std::nullopt;
        values->insert(QStringLiteral("InSospeso"), ArchiveSession::flagText(false));
        // Nothing of Duplicate can fail from here on: the window may move now.
        if (toCurrent)
            window.openYear(current);
        return values;
    };
    config.firstControl = QStringLiteral("txtCliente");
    config.failures[ArchiveSession::Command::New] = {MessageKind::Error};
    config.failures[ArchiveSession::Command::Duplicate] = {MessageKind::Error};
    config.failures[ArchiveSession::Command::Save] = {MessageKind::Warning};
    config.failures[ArchiveSession::Command::First] = {MessageKind::Warning};
    return config;
}

} // namespace quotes
