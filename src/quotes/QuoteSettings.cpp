/*
 * Reads and writes the quote settings file in the program folder. That file holds the issuer block
 * that prefills the quote window, the numbering start and the year-suffix choice. issuerKeys pairs
 * each ini key with the window control it fills. readIssuerData and writeIssuerData both walk that
 * list, so their value lists are positional. proposedNumber turns the numbering settings and an
 * archive's record count into the next quote number, and normalisedStart cleans up a typed start.
 */
#include "quotes/QuoteSettings.h"

#include "archive/NumberText.h"
#include "core/IniFile.h"
#include "core/ProgramFolder.h"
#include "quotes/QuoteRecord.h"

namespace quotes {

QString settingsPath()
{
    return brisvola::programFile(settingsFileName);
}

const QList<IssuerKey> &issuerKeys()
{
    // readIssuerData returns values in this order and writeIssuerData takes them by the same
    // index, so reordering this list moves data between keys.
    static const QList<IssuerKey> keys = {
        {QStringLiteral("Nome"), QStringLiteral("txtDitta")},
        {QStringLiteral("Indirizzo"), QStringLiteral("txtViaDitta")},
        {QStringLiteral("CAP"), QStringLiteral("txtCapDitta")},
        {QStringLiteral("Comune"), QStringLiteral("txtCittaDitta")},
        {QStringLiteral("Provincia"), QStringLiteral("txtProvDitta")},
        {QStringLiteral("Partita IVA"), QStringLiteral("txtIvaDitta")},
        {QStringLiteral("Codice Fiscale"), QStringLiteral("txtCodFiscDitta")},
        {QStringLiteral("Campo Libero 1"), QStringLiteral("txtLibero01")},
        {QStringLiteral("Campo Libero 2"), QStringLiteral("txtLibero02")},
        {QStringLiteral("Pagamento"), QStringLiteral("txtPagamento")},
        {QStringLiteral("Banca Appoggio"), QStringLiteral("txtBanca")},
        {QStringLiteral("Iban"), QStringLiteral("txtIban")},
        {QStringLiteral("Aliquota Iva"), QStringLiteral("txtPercIva")},
    };
    return keys;
}

QStringList readIssuerData(const QString &path)
{
    IniFile ini(path);
    QStringList values;
    for (const IssuerKey &k : issuerKeys())
        values << ini.value(issuerSection, k.key);
    return values;
}

bool writeIssuerData(const QString &path, const QStringList &values)
{
    IniFile ini(path);
    if (ini.status() == IniFile::Status::Unreadable)
        return false; // saving would replace the numbering settings it could not read
    const QList<IssuerKey> &keys = issuerKeys();
    for (qsizetype i = 0; i < keys.size(); ++i)
        ini.setValue(issuerSection, keys[i].key, values.value(i).trimmed());
    return ini.save();
}

NumberingSettings readNumbering(const QString &path)
{
    IniFile ini(path);
    // The start is trimmed here, while the year-suffix text is kept raw and only trimmed when
    // proposedNumber compares it.
    NumberingSettings s{ini.value(numberingSection, startKey).trimmed(),
                        ini.value(numberingSection, yearSuffixKey)};
    if (s.start.isEmpty())
        s.start = QStringLiteral("1");
    return s;
}

bool writeStart(const QString &path, const QString &start)
{
    IniFile ini(path);
    if (ini.status() == IniFile::Status::Unreadable)
        return false;
    ini.setValue(numberingSection, startKey, start.trimmed());
    return ini.save();
}

std::optional<QString> proposedNumber(const NumberingSettings &settings, qint64 count,
                                      const QDate &today)
{
    // The empty-start default is repeated so that settings not built by readNumbering still get
    // "1".
    QString start = settings.start.trimmed();
    if (start.isEmpty())
        start = QStringLiteral("1");
    bool ok = false;
    // Text that is not a whole number, such as "1,5" or "abc", makes toLongLong fail and stops
    // numbering with nullopt.
    const qint64 first = start.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    // Start "100" with 4 quotes in the archive gives "104". With the year suffix set to "Sì" in
    // 2024, the result is "104/2024".
    QString number = QString::number(first + count);
    if (settings.yearSuffix.trimmed() == yes)
        number += QLatin1Char('/') + QString::number(today.year()).rightJustified(4, u'0');
    return number;
}

QString normalisedStart(const QString &text)
{
    const QString one = QStringLiteral("1");
    if (text.trimmed().isEmpty())
        return one;
    const auto v = numtext::strToFloat(text);
    if (!v)
        return one;
    const QString out = numtext::floatToStr(numtext::R(*v, 0));
    // A result that is a bare comma, or that starts or ends with one, falls back to "1".
    if (out == QLatin1String(",") || out.startsWith(u',') || out.endsWith(u','))
        return one;
    return out;
}

} // namespace quotes
