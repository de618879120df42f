/*
 * Computes the on-screen cost and margin line of a quote. findDishes matches each non-empty
 * description to recipe positions. Each position's sheet is read and costed once per call, and a
 * line's portion cost times its quantity is added up. The sum is then set against taxable plus
 * exempt, read to the cent.
 */
#include "quotes/QuoteMargin.h"

#include "archive/NumberText.h"
#include "quotes/QuoteRecord.h"
#include "recipes/AllergenFile.h"
#include "recipes/FoodCost.h"
#include "recipes/PriceList.h"

#include <QHash>

#include <cmath>

namespace quotes {

namespace {

// The width of Desc01 in the quote record, given to the recipe search as the line's capacity.
int descriptionCapacity()
{
    const RecordLayout &layout = quoteLayout();
    return layout.length(layout.field("Desc01"));
}

// An amount of the totals as a number of cents (they are shown with two decimals).
std::optional<long double> amount(const QString &text)
{
    const std::optional<double> value = numtext::strToFloat(text);
    if (!value)
        return std::nullopt;
    // Rounded to cents: 7.125 times 100 is 712.5, std::round gives 713, so 7.13; unreadable text
    // gives no amount.
    return std::round(static_cast<long double>(*value) * 100.0L) / 100.0L;
}

} // namespace

QString marginText(const QStringList &descriptions, const QStringList &quantities,
                   const QString &totImponibile, const QString &totEsente)
{
    const std::vector<recipes::DishRecipes> dishes =
        recipes::findDishes(descriptions, descriptionCapacity());
    const pricelist::PriceList list = pricelist::read();
    // A recipe's answer, by position: whether it has a sheet, and the cost of its portion when
    // the sheet is complete.
    struct Answer
    {
        bool sheet = false;
        std::optional<long double> portion;
    };
    // Keyed by recipe position, so a recipe used on several lines is read and costed once.
    QHash<qint64, Answer> answers;
    long double cost = 0;
    int costed = 0;
    int without = 0;
    for (qsizetype i = 0; i < descriptions.size(); ++i) {
        if (descriptions.at(i).trimmed().isEmpty())
            continue;
        // Several recipes of the name: those with a sheet answer together, and the safest figure
        // holds: the dearest portion, or no cost when one of them is incomplete.
        std::optional<long double> portion;
        bool incomplete = false;
        for (qint64 p : dishes[size_t(i)].positions) {
            auto it = answers.constFind(p);
            if (it == answers.cend()) {
                Answer answer;
                const foodcost::Sheet sheet = foodcost::readSheet(p);
                answer.sheet = !sheet.isEmpty();
                if (answer.sheet) {
                    const foodcost::Costing c = foodcost::cost(sheet, list, QString());
                    if (!c.incomplete)
                        answer.portion = c.portion;
                }
                it = answers.insert(p, answer);
            }
            if (!it->sheet)
                continue;
            if (!it->portion)
                incomplete = true;
            else if (!portion || *it->portion > *portion)
                portion = it->portion;
        }
        // Portions of 2.10 and 3.40 give 3.40, but if a third recipe of the name has an incomplete
        // sheet, the line has no cost.
        if (incomplete)
            portion.reset();
        if (!portion) {
            ++without;
            continue;
        }
        const QString q = i < quantities.size() ? quantities.at(i).trimmed() : QString();
        // An empty quantity counts as 1; one that does not read as a number makes the line a line
        // without cost.
        const std::optional<double> quantity = q.isEmpty() ? 1.0 : numtext::strToFloat(q);
        if (!quantity) {
            ++without;
            continue;
        }
        cost += static_cast<long double>(*quantity) * *portion;
        ++costed;
    }
    if (costed == 0)
        return QStringLiteral("Costo materie prime: non calcolato");
    QString text = QStringLiteral("Costo materie prime: ") + foodcost::euroText(cost);
    const std::optional<long double> taxable = amount(totImponibile);
    const std::optional<long double> exempt = amount(totEsente);
    // The margin needs both totals; while either is empty, only the cost is shown.
    if (taxable && exempt) {
        const long double revenue = *taxable + *exempt;
        const long double margin = revenue - cost;
        text += QStringLiteral(" - Margine: ") + foodcost::euroText(margin);
        // A cost of 1234.50 against revenue of 3580.00 gives a margin of 2345.50, which is 65.5 %.
        // This is skipped at zero revenue so there is no division by zero.
        if (revenue > 0)
            text += QStringLiteral(" (") + foodcost::percentText(margin * 100.0L / revenue) +
                    QStringLiteral(" %)");
    }
    if (without == 1)
        text += QStringLiteral(" - 1 riga senza costo");
    else if (without > 1)
        text += QStringLiteral(" - %1 righe senza costo").arg(without);
    return text;
}

} // namespace quotes
