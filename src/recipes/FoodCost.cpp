/*
 * Keeps each recipe's cost sheet as one fixed-size entry of "Costi.dat" and turns a sheet into
 * costs over the price list. Decimal texts with a comma are read by scaled into whole numbers of
 * thousandths, ten-thousandths or cents, so quantities, prices and VAT multiply exactly. Only the
 * final division is done in long double, and rounded and fixedText round that result once for
 * display. rowCost prices one row by converting its unit to the list's unit and dividing by the
 * yield. cost adds up the rows, splits the total over the portions and sets it against the sale
 * price, and Costing's text methods format the figures.
 */
#include "recipes/FoodCost.h"

#include "archive/NumberText.h"
#include "archive/RecordFile.h"
#include "core/ProgramFolder.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace foodcost {

namespace {

// One entry: the portions, then the ingredients, the quantities and the units of the rows.
const RecordLayout &sheetLayout()
{
    // Field 0 is the portions, followed by the groups of rowCount ingredient, quantity and unit
    // fields in that order. The index helpers below rely on this order: with 20 rows, row 2's
    // quantity is field 1 + 20 + 2 = 23.
    static const RecordLayout layout(FieldEncoding::ZeroTerminated,
                                     {{"Porzioni", 5},
                                      fieldGroup("Ingrediente", rowCount, 9),
                                      fieldGroup("Quantita", rowCount, 11),
                                      fieldGroup("Unita", rowCount, 3)});
    return layout;
}

int ingredientField(int row)
{
    return 1 + row;
}
int quantityField(int row)
{
    return 1 + rowCount + row;
}
int unitField(int row)
{
    return 1 + 2 * rowCount + row;
}

// A text of digits with an optional decimal comma and at most `decimals` decimals, as the whole
// number of its 10^-decimals parts: "1,5" with 3 decimals is 1500. Nothing else reads.
std::optional<qint64> scaled(const QString &text, int decimals)
{
    // The integer part holds one to nine digits and the fraction is padded to the requested
    // decimals. With 2 decimals, "12,75" gives 12 x 100 + 75 = 1275. "1,2345" with 3 decimals,
    // "12,0" with 0, a minus sign or a dot all read as nothing.
    static const QRegularExpression re(QStringLiteral(R"(^(\d{1,9})(?:,(\d+))?$)"));
    const QRegularExpressionMatch m = re.match(text.trimmed());
    if (!m.hasMatch() || m.captured(2).size() > decimals)
        return std::nullopt;
    QString digits = m.captured(2);
    digits = digits.leftJustified(decimals, u'0');
    qint64 value = m.captured(1).toLongLong();
    for (int i = 0; i < decimals; ++i)
        value *= 10;
    return value + (digits.isEmpty() ? 0 : digits.toLongLong());
}

// Int(x * 10^n + 0.5) in extended precision, as a whole number of 10^-n parts. A half that the
// division left a few units of the last place below itself (0,015 is not a binary fraction) is
// still a half: the nudge is far below any difference the stored texts can make.
qint64 rounded(long double x, int n)
{
    long double scale = 1.0L;
    for (int i = 0; i < n; ++i)
        scale *= 10.0L;
    // Working on the absolute value and putting the sign back afterwards rounds halves away from
    // zero. For example, -0,125 at 2 places gives 12,5 + 0,5 = 13, that is -13 hundredths.
    const long double shifted = std::fabs(x) * scale + 0.5L;
    const auto whole = static_cast<qint64>(std::trunc(shifted * (1.0L + 1e-16L)));
    return x < 0 ? -whole : whole;
}

QString fixedText(long double x, int n)
{
    const qint64 parts = rounded(x, n);
    qint64 scale = 1;
    for (int i = 0; i < n; ++i)
        scale *= 10;
    // The fraction is taken from the absolute parts and padded to n digits, so -1234 parts at n =
    // 2 print as "-12,34" and 105 prints as "1,05".
    const qint64 whole = std::llabs(parts) / scale;
    const qint64 fraction = std::llabs(parts) % scale;
    return QString::fromLatin1(parts < 0 ? "-" : "") + QString::number(whole) + u',' +
           QStringLiteral("%1").arg(fraction, n, 10, QLatin1Char('0'));
}

// How many of a row's unit make one of the list's unit; empty across kinds.
std::optional<int> unitsPerListUnit(const QString &rowUnit, const QString &listUnit)
{
    // The row's unit must be of the same kind as the list's. For 250 g of an ingredient priced per
    // kg, per is 1000. "ml" against a kg price, or "pz" against anything but a piece, has no
    // factor.
    if (listUnit == pricelist::kg) {
        if (rowUnit == QLatin1String("g"))
            return 1000;
        if (rowUnit == QLatin1String("kg"))
            return 1;
    } else if (listUnit == pricelist::litre) {
        if (rowUnit == QLatin1String("ml"))
            return 1000;
        if (rowUnit == QLatin1String("cl"))
            return 100;
        if (rowUnit == QLatin1String("l"))
            return 1;
    } else if (listUnit == pricelist::piece && rowUnit == QLatin1String("pz")) {
        return 1;
    }
    return std::nullopt;
}

const QString incompleteMark = QStringLiteral(" (incompleto)");

} // namespace

bool Sheet::isEmpty() const
{
    for (const Row &r : rows)
        if (!r.ingredient.trimmed().isEmpty())
            return false;
    return true;
}

const QStringList &rowUnits()
{
    static const QStringList units = {QStringLiteral("g"),  QStringLiteral("kg"),
                                      QStringLiteral("ml"), QStringLiteral("cl"),
                                      QStringLiteral("l"),  QStringLiteral("pz")};
    return units;
}

bool validQuantity(const QString &quantity)
{
    const std::optional<qint64> q = scaled(quantity, 3);
    // Zero is refused, and so is any quantity with more than six integer digits; the largest
    // quantity accepted is 999999,999.
    return q && *q > 0 && quantity.trimmed().section(u',', 0, 0).size() <= 6;
}

bool validPortions(const QString &portions)
{
    const std::optional<qint64> p = scaled(portions, 0);
    return p && *p >= 1 && *p <= 99999;
}

QString costFilePath()
{
    return brisvola::programFile(QStringLiteral("Costi.dat"));
}

int entrySize()
{
    return sheetLayout().recordSize();
}

Sheet decodeEntry(const char *entry)
{
    const RecordLayout &layout = sheetLayout();
    Sheet sheet;
    sheet.portions = layout.text(entry, 0);
    for (int r = 0; r < rowCount; ++r) {
        sheet.rows[r].ingredient = layout.text(entry, ingredientField(r));
        sheet.rows[r].quantity = layout.text(entry, quantityField(r));
        sheet.rows[r].unit = layout.text(entry, unitField(r));
    }
    return sheet;
}

Sheet readSheet(qint64 position)
{
    const auto entry = RecordFile(costFilePath(), sheetLayout()).readIfPresent(position);
    return entry ? decodeEntry(entry->bytes().constData()) : Sheet();
}

QByteArray encodeSheet(const Sheet &sheet)
{
    // Only the ingredient texts decide emptiness. A sheet that has portions or quantities but no
    // ingredient also encodes as nothing, and those texts are not kept.
    if (sheet.isEmpty())
        return {};
    Record entry(sheetLayout());
    entry.setText(0, sheet.portions);
    for (int r = 0; r < rowCount; ++r) {
        entry.setText(ingredientField(r), sheet.rows[r].ingredient);
        entry.setText(quantityField(r), sheet.rows[r].quantity);
        entry.setText(unitField(r), sheet.rows[r].unit);
    }
    return entry.bytes();
}

void writeSheet(qint64 position, const Sheet &sheet)
{
    // An empty sheet over an empty one: a folder where no recipe was costed gets no file.
    if (sheet.isEmpty() && readSheet(position).isEmpty())
        return;
    const QByteArray bytes = encodeSheet(sheet);
    RecordFile(costFilePath(), sheetLayout())
        .put(position, bytes.isEmpty() ? Record(sheetLayout()) : Record(sheetLayout(), bytes));
}

QString euroText(long double euro)
{
    return QStringLiteral("€ ") + fixedText(euro, 2);
}

QString percentText(long double percent)
{
    return fixedText(percent, 1);
}

RowCost rowCost(const Row &row, const pricelist::PriceList &list)
{
    RowCost cost;
    if (row.ingredient.trimmed().isEmpty())
        return cost;
    cost.used = true;
    // The ingredient text is read as the list's whole number. A name, a decimal or a number beyond
    // the int range finds no entry, and the row is reported as not in the list.
    const std::optional<qint64> id = scaled(row.ingredient, 0);
    const pricelist::Ingredient *ingredient =
        id && *id <= std::numeric_limits<int>::max() ? list.find(int(*id)) : nullptr;
    if (!ingredient) {
        cost.text = QStringLiteral("ingrediente non in listino");
        return cost;
    }
    const std::optional<int> per = unitsPerListUnit(row.unit.trimmed(), ingredient->unit);
    if (!per) {
        cost.text =
            QStringLiteral("unità non compatibile con il listino (%1)").arg(ingredient->unit);
        return cost;
    }
    const std::optional<qint64> price = scaled(ingredient->price, 4);
    // An empty price and one that does not read with up to 4 decimals both give "prezzo mancante".
    if (ingredient->price.trimmed().isEmpty() || !price) {
        cost.text = QStringLiteral("prezzo mancante");
        return cost;
    }
    const std::optional<qint64> quantity = scaled(row.quantity, 3);
    const std::optional<qint64> yield = scaled(ingredient->yield, 0);
    if (!quantity || *quantity <= 0) {
        cost.text = QStringLiteral("quantità mancante");
        return cost;
    }
    // quantity/1000 / per x price/10000 / (yield/100): one exact product over one exact
    // divisor, divided once in extended precision.
    const long double numerator =
        static_cast<long double>(*quantity) * static_cast<long double>(*price) * 100.0L;
    // A missing or zero yield counts as 100. Worked example: 250 g (250000) of an ingredient at
    // 8,50 per kg (85000) with a yield of 80 gives 250000 x 85000 x 100 / (1000 x 1000 x 10000 x
    // 80) = 2,65625, which shows as € 2,66.
    const long double divisor = 1000.0L * static_cast<long double>(*per) * 10000.0L *
                                static_cast<long double>(yield && *yield > 0 ? *yield : 100);
    cost.euro = numerator / divisor;
    cost.counted = true;
    cost.text = euroText(cost.euro);
    return cost;
}

Costing cost(const Sheet &sheet, const pricelist::PriceList &list, const QString &salePrice)
{
    Costing c;
    for (int r = 0; r < rowCount; ++r) {
        c.rows[r] = rowCost(sheet.rows[r], list);
        if (!c.rows[r].used)
            continue;
        c.any = true;
        if (c.rows[r].counted)
            c.total += c.rows[r].euro;
        else
            c.incomplete = true;
    }
    // When the portions text is not valid, the sheet counts as 1 portion, and the portion cost
    // equals the total.
    const qint64 portions = validPortions(sheet.portions) ? *scaled(sheet.portions, 0) : 1;
    c.portion = c.total / static_cast<long double>(portions);
    // The sale price is first read as exact comma text with up to 2 decimals. Failing that,
    // strToFloat is tried and its result is rounded to cents.
    std::optional<qint64> cents = scaled(salePrice, 2);
    if (!cents) {
        if (const std::optional<double> price = numtext::strToFloat(salePrice))
            cents = rounded(static_cast<long double>(*price), 2);
    }
    const std::optional<qint64> vat = scaled(list.saleVat, 2);
    // A price of zero cents or less leaves foodCost empty. An unreadable VAT counts as 1000
    // hundredths (10 %). Worked example: a total of 12,80 over 4 portions with a price of 10,00
    // (1000 cents) gives 12,8 x 11000 / (4 x 1000) = 35,2 %.
    if (cents && *cents > 0) {
        // The portion over the sale price net of VAT: portion x (100 + vat) / price, in percent.
        c.foodCost = c.total * (10000.0L + static_cast<long double>(vat.value_or(1000))) /
                     (static_cast<long double>(portions) * static_cast<long double>(*cents));
    }
    return c;
}

QString Costing::totalText() const
{
    return QStringLiteral("Costo totale: ") + euroText(total) +
           (incomplete ? incompleteMark : QString());
}

QString Costing::portionText() const
{
    return QStringLiteral("Costo porzione: ") + euroText(portion) +
           (incomplete ? incompleteMark : QString());
}

QString Costing::foodCostText() const
{
    if (!foodCost || !any)
        return QStringLiteral("Food cost: -");
    return QStringLiteral("Food cost: ") + fixedText(*foodCost, 1) + QStringLiteral(" %") +
           (incomplete ? incompleteMark : QString());
}

QString Costing::stateText() const
{
    if (!any)
        return QStringLiteral("Costo porzione: non calcolato");
    // An incomplete sheet shows only the marked portion cost, without a food cost taken from part
    // of the rows.
    if (incomplete)
        return portionText();
    return portionText() + QStringLiteral(" - ") + foodCostText();
}

} // namespace foodcost
