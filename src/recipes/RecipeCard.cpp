/*
 * Builds the printed card's rows and the RTF card, and writes that card to a file. Labels come
 * from the recipe window's captions unless a row gives its own. rtfText turns each value into
 * escaped code page 1252 text. rtf assembles the font and colour tables, the title, a fixed order
 * of fields and an optional allergen line. writeRtf writes the result through QSaveFile.
 */
#include "recipes/RecipeCard.h"

#include "core/Cp1252.h"
#include "core/DiskSync.h"
#include "recipes/RecipeForm.h"

#include <QLocale>
#include <QSaveFile>

namespace recipecard {

namespace {

// The rows with the window's caption of their field where no label is written.
QList<Row> withCaptions(QList<Row> rows)
{
    for (Row &row : rows)
        if (row.label.isEmpty())
            row.label = recipes::windowCaption(row.field);
    return rows;
}

} // namespace

const QList<Row> &printedRows()
{
    // The label of a row is the window's caption of its field unless written here.
    static const QList<Row> rows = withCaptions({
        {{}, "Nome"},
        {{}, "Portata"},
        {{}, "Nazionalita"},
        {{}, "Difficolta"},
        {{}, "Vino"},
        {{}, "Tempo"},
        {{}, "Calorie"},
        {QStringLiteral("Descrizione in menu:"), "Descrizione"},
        {QStringLiteral("Prezzo:"), "Prezzo"},
        {{}, "Fonte"},
        {{}, "Servizio"},
        {{}, "Note"},
    });
    return rows;
}

QString rtfFileName()
{
    return QStringLiteral("Scheda_Ricetta.rtf");
}

namespace {

// One value as document text, in code page 1252.
QByteArray rtfText(const QString &value)
{
    QByteArray out;
    out.reserve(value.size());
    const qsizetype n = value.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = value[i];
        switch (c.unicode()) {
        case '\\':
            out += "\\\\";
            continue;
        case '{':
            out += "\\{";
            continue;
        case '}':
            out += "\\}";
            continue;
        case '\r':
            // "\r\n" gives one document line break, not two.
            if (i + 1 < n && value[i + 1] == QLatin1Char('\n'))
                ++i;
            out += "\\line ";
            continue;
        case '\n':
            out += "\\line ";
            continue;
        default:
            break;
        }
        char32_t cp = c.unicode();
        // A surrogate pair is joined into one code point before encoding; a lone surrogate goes on
        // as it is.
        if (c.isHighSurrogate() && i + 1 < n && value[i + 1].isLowSurrogate())
            cp = QChar::surrogateToUcs4(c, value[++i]);
        const char byte = cp1252::encodeChar(cp);
        // A '?' from encodeChar for any character other than '?' itself means the code page has no
        // byte for it.
        if (byte != '?' || cp == '?') {
            out += byte;
        } else if (cp <= 0xFFFF) {
            // \uN takes a signed 16-bit number, followed by the one-byte fallback (\uc1).
            out += "\\u" + QByteArray::number(qint16(cp)) + '?';
        } else {
            const QChar pair[2] = {QChar::highSurrogate(cp), QChar::lowSurrogate(cp)};
            for (QChar half : pair)
                out += "\\u" + QByteArray::number(qint16(half.unicode())) + '?';
        }
    }
    return out;
}

} // namespace

QByteArray rtf(const Values &values)
{
    // Sits between a label and its value: bold off, then two spaces in font f1, then back to f0.
    const QByteArray f = "\\b0\\f1  \\f0 ";
    QByteArray out;
    out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl{\\f0\\fnil\\fcharset0 "
           "Verdana;}{\\f1\\fnil Verdana;}}";
    out += "{\\colortbl ;\\red0\\green0\\blue0;}";
    out += "\\viewkind4\\uc1\\pard\\qc\\cf1\\b\\f0\\fs24 SCHEDA RICETTA DI CUCINA\\f1\\fs16";
    out += "\\par \\fs24 " + QByteArray(48, '_') + "\\par";
    const auto label = [](const char *field) {
        return cp1252::encode(recipes::windowCaption(field));
    };
    out += "\\par \\pard\\f0\\fs20 " + label("Nome") + f + rtfText(values("Nome")) + "\\par";
    // Unlike printedRows, this list also carries the ingredients and the preparation.
    static const QList<Row> fields = withCaptions({
        {{}, "Portata"},
        {{}, "Nazionalita"},
        {{}, "Difficolta"},
        {{}, "Vino"},
        {{}, "Tempo"},
        {{}, "Calorie"},
        {{}, "Ingredienti"},
        {{}, "Preparazione"},
        {{}, "Descrizione"},
        {QStringLiteral("Prezzo:"), "Prezzo"},
        {{}, "Fonte"},
        {{}, "Servizio"},
    });
    for (const Row &row : fields)
        out += "\\par \\b " + cp1252::encode(row.label) + f + rtfText(values(row.field)) + "\\par";
    out += "\\par \\b " + label("Note") + f + rtfText(values("Note")) + "\\b" + "\\par";
    // The allergen line appears only when it has text, and it is not bold.
    if (const QString allergens = values(allergenValue); !allergens.isEmpty())
        out += "\\par \\b0 " + rtfText(allergens) + "\\par";
    out += "\\par }";
    return out;
}

bool writeRtf(const QString &path, const Values &values)
{
    // The target file is replaced only when commitWhole succeeds after a complete write.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = rtf(values);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return commitWhole(file);
}

} // namespace recipecard
