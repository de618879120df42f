/*
 * Defines the customer record layout once and gathers the rules around it: where the archive
 * lives, which fields are attachments, how typed text is treated, how a card number is masked for
 * paper, and how the window's ArchiveSession is set up. inputRule picks a rule by field name, and
 * applyRule then applies that rule to a text.
 */
#include "customers/CustomerRecord.h"

#include "core/ProgramFolder.h"

#include <algorithm>

namespace customers {

const RecordLayout &customerLayout()
{
    // Built once, on the first call. The list sets the order and width of the fields, and the
    // fieldGroup entries supply the File and Desc slots that attachmentFields names File01 to
    // Desc03.
    static const RecordLayout layout(FieldEncoding::LengthPrefixed,
                                     {
                                         // Name, company, residence, payment
                                         {"Ditta", 50},
                                         {"Titolare", 120},
                                         {"Recapito", 50},
                                         {"IndirizzoRes", 50},
                                         {"ProvRes", 2},
                                         {"ComuneRes", 50},
                                         {"CapRes", 5},
                                         {"Pagamento", 250},
                                         // Phones, PEC and e-mail
                                         {"TelCasa", 30},
                                         {"TelUff", 30},
                                         {"TelCel", 30},
                                         {"Fax", 30},
                                         {"Email", 50},
                                         // Tax and bank data
                                         {"CodFisc", 16},
                                         {"Carta", 30},
                                         {"ScadeCarta", 30},
                                         {"PartitaIva", 11},
                                         {"Iban", 27},
                                         // Requests, intolerances, preferences, issues, notes
                                         {"Articoli", 250},
                                         {"Offerte", 250},
                                         {"Ordine", 250},
                                         {"Questioni", 250},
                                         {"Note", 250},
                                         {"Ricontatta", 2},
                                         // The three attached files and their descriptions
                                         fieldGroup("File", 3, 250),
                                         fieldGroup("Desc", 3, 250),
                                     });
    return layout;
}

QString archivePath()
{
    // Resolved on every call, so it follows a folder set later through setProgramFolder.
    return brisvola::programFile(QStringLiteral("Clienti.pro"));
}

QStringList attachmentFields()
{
    return {QStringLiteral("File01"), QStringLiteral("File02"), QStringLiteral("File03"),
            QStringLiteral("Desc01"), QStringLiteral("Desc02"), QStringLiteral("Desc03")};
}

InputRule inputRule(const QString &field)
{
    // These are the same fields that customerForm gives capitals, trimming or digit keys.
    if (field == QLatin1String("CodFisc") || field == QLatin1String("Iban") ||
        field == QLatin1String("ProvRes"))
        return InputRule::Capitals;
    if (field == QLatin1String("Fax") || field == QLatin1String("Email"))
        return InputRule::NoOuterBlanks;
    if (field == QLatin1String("Carta") || field == QLatin1String("PartitaIva"))
        return InputRule::DigitsOnly;
    return InputRule::Free;
}

QString applyRule(InputRule rule, const QString &text)
{
    switch (rule) {
    case InputRule::Capitals:
        // For example, " ab12 " becomes "AB12".
        return text.trimmed().toUpper();
    case InputRule::NoOuterBlanks:
        return text.trimmed();
    case InputRule::Free:
    case InputRule::DigitsOnly:
        break;
    }
    return text;
}

QString maskedCardNumber(const QString &number)
{
    // This is the digit count minus four. "1234 5678 9012 3456" has 16 digits, so 12 are hidden,
    // giving "**** **** **** 3456"; with three digits the count is -1 and the loop never starts.
    qsizetype toHide =
        std::count_if(number.cbegin(), number.cend(), [](QChar c) { return c.isDigit(); }) - 4;
    QString out = number;
    // Digits are hidden from the left until the count runs out, so the last four stay as they are.
    for (qsizetype i = 0; i < out.size() && toHide > 0; ++i)
        if (out[i].isDigit()) {
            out[i] = QLatin1Char('*');
            --toHide;
        }
    return out;
}

ArchiveSession::Config sessionConfig()
{
    ArchiveSession::Config config;
    // A function rather than a fixed path, so the session reads the current program folder
    // whenever it needs the archive.
    config.archivePath = [] { return archivePath(); };
    config.attachmentFields = attachmentFields();
    config.flagFields = {QStringLiteral("Ricontatta")};
    // Duplicate proves the archive reachable before the copy is begun: a failure is the archive
    // error, with the card, its attachments and its position as they were.
    config.duplicateOpensArchive = ArchiveSession::Config::ArchiveCheck::BeforeCopy;
    config.firstControl = QStringLiteral("txtDitta");
    // Ditta is the only required field; it is checked against its control txtDitta, with
    // nameRequiredMessage as the warning.
    config.checks = {ArchiveSession::required(QStringLiteral("Ditta"), QStringLiteral("txtDitta"),
                                              nameRequiredMessage)};
    return config;
}

} // namespace customers
