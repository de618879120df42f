/*
 * Describes the recipe record and the settings the archive session applies to it. The layout is
 * built once and shared; the session config points at the archive file in the program folder,
 * lists the checks for required fields and the defaults, and names the fields Duplicate empties.
 * The remaining functions are small rules the recipe window relies on: where a recipe's photo
 * lives, how a typed price is normalised, and the fixed list of courses.
 */
#include "recipes/RecipeRecord.h"

#include "archive/NumberText.h"
#include "core/ProgramFolder.h"

namespace recipes {

const RecordLayout &recipeLayout()
{
    // Built once, on first use. The fields keep this order, and the sizes listed here add up to
    // 12697.
    static const RecordLayout layout(FieldEncoding::ZeroTerminated,
                                     {
                                         {"Nome", 120},
                                         {"Portata", 50},
                                         {"Nazionalita", 50},
                                         {"Difficolta", 50},
                                         {"Vino", 50},
                                         {"Tempo", 30},
                                         {"Calorie", 30},
                                         {"Ingredienti", 5000},
                                         {"Preparazione", 5000},
                                         {"Descrizione", 250},
                                         {"Prezzo", 15},
                                         {"Fonte", 50},
                                         {"Servizio", 250},
                                         {"Note", 250},
                                         {"Segnalata", 2},
                                         // The three attached files and their descriptions
                                         fieldGroup("File", 3, 250),
                                         fieldGroup("Desc", 3, 250),
                                     });
    return layout;
}

QStringList attachmentFields()
{
    return {QStringLiteral("File01"), QStringLiteral("File02"), QStringLiteral("File03"),
            QStringLiteral("Desc01"), QStringLiteral("Desc02"), QStringLiteral("Desc03")};
}

ArchiveSession::Config sessionConfig()
{
    ArchiveSession::Config config;
    // A lambda, so the path is worked out each time the session asks for it rather than once here.
    config.archivePath = [] { return archivePath(); };
    config.defaults = {{QStringLiteral("Prezzo"), QStringLiteral("0,00")}};
    config.trimOnWrite = false;
    // The checks run in this order, so a card missing both name and course reports only the name.
    config.checks = {
        ArchiveSession::required(QStringLiteral("Nome"), QStringLiteral("txtNome"),
                                 nameRequiredMessage),
        ArchiveSession::required(QStringLiteral("Portata"), QStringLiteral("txtPortata"),
                                 courseRequiredMessage),
        ArchiveSession::required(QStringLiteral("Descrizione"), QStringLiteral("txtDescrizione"),
                                 descriptionRequiredMessage),
    };
    config.firstControl = QStringLiteral("txtNome");
    config.flagFields = {QStringLiteral("Segnalata")};
    config.attachmentFields = attachmentFields();
    config.failures[ArchiveSession::Command::Save] = {brisvola::MessageKind::Plain,
                                                      brisvola::MessageButtons::Ok};
    return config;
}

QString archivePath()
{
    return brisvola::programFile(QStringLiteral("Ricettario.pro"));
}

QString photoPath(qint64 position)
{
    // The file is named after the record position alone: position 5 gives "5.jpg" in the program
    // folder.
    return brisvola::programFile(QString::number(position) + QStringLiteral(".jpg"));
}

QString normalisePrice(const QString &typed)
{
    const QString zero = QStringLiteral("0,00");
    // Text of spaces alone counts as empty here, because of the trim.
    if (typed.trimmed().isEmpty())
        return zero;
    const std::optional<double> value = numtext::strToFloat(typed);
    if (!value)
        return zero;
    // Rounded to two decimals before formatting, so whatever strToFloat accepts comes back in the
    // window's form.
    return numtext::amountText(numtext::R(*value, 2));
}

const QStringList &courseNames()
{
    // Built once; the picker shows the courses in this order.
    static const QStringList names = {
        QStringLiteral("Aperitivo"),    QStringLiteral("Antipasto"),
        QStringLiteral("Primo piatto"), QStringLiteral("Secondo piatto"),
        QStringLiteral("Piatto unico"), QStringLiteral("Pizza"),
        QStringLiteral("Contorno"),     QStringLiteral("Formaggi"),
        QStringLiteral("Dessert"),      QStringLiteral("Frutta"),
        QStringLiteral("Bevanda"),      QStringLiteral("Vino"),
        QStringLiteral("Digestivo"),    QStringLiteral("Caffè"),
        QStringLiteral("Liquore")};
    return names;
}

} // namespace recipes
