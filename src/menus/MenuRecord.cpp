/*
 * Describes the menu archive to the generic archive code: the byte layout of one menu record,
 * where the archive file lives, and how an ArchiveSession treats the menu window (required title,
 * flag field, duplicate behaviour). The flagged list and the menu find use the same layout and
 * path, so every reader of Menu.pro sees one record shape.
 */
#include "menus/MenuRecord.h"

#include "core/ProgramFolder.h"

namespace menus {

const QString titleRequiredMessage =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il titolo del menu.");

const RecordLayout &menuLayout()
{
    // Built once on first call and returned by reference, so pointers taken to it stay valid. The
    // field order is the byte order of each record in Menu.pro, so moving or resizing a field
    // changes the file format.
    static const RecordLayout layout(FieldEncoding::LengthPrefixed,
                                     {
                                         {"Titolo", 120},
                                         {"Stagione", 50},
                                         {"Coperto", 15},
                                         {"Avvertenze", 250},
                                         // The dish slots, column by column
                                         fieldGroup("Nome", dishCount, 120),
                                         fieldGroup("Descrizione", dishCount, 250),
                                         fieldGroup("Prezzo", dishCount, 15),
                                         {"Allergeni", 250},
                                         {"Note", 250},
                                         {"Segnalato", 2},
                                     });
    return layout;
}

QString archivePath()
{
    return brisvola::programFile(QStringLiteral("Menu.pro"));
}

ArchiveSession::Config sessionConfig()
{
    ArchiveSession::Config config;
    // A lambda, so the path is looked up each time the session needs it.
    config.archivePath = [] { return archivePath(); };
    config.flagFields = {QStringLiteral("Segnalato")};
    config.firstControl = QStringLiteral("txtTitolo");
    config.checks = {ArchiveSession::required(QStringLiteral("Titolo"), QStringLiteral("txtTitolo"),
                                              titleRequiredMessage)};
    config.duplicateClearsFlags = true;
    // The copy is begun before the archive is found unreachable: it stays begun.
    config.duplicateOpensArchive = ArchiveSession::Config::ArchiveCheck::AfterCopy;
    config.failures[ArchiveSession::Command::Duplicate] = {brisvola::MessageKind::Warning};
    return config;
}

} // namespace menus
