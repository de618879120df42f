#pragma once

#include "recipes/PriceList.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The cost of a recipe's portion. A recipe's cost sheet (how many portions, and up to twenty rows
// of an ingredient of the price list, a quantity and its unit) is kept in "Costi.dat" in the
// program folder, beside the recipe archive (whose records stay as they are), one fixed entry per
// recipe at the recipe's position, as the allergens are kept. A missing file or entry is an empty
// sheet. Reading never creates or changes the file.
namespace foodcost {

inline constexpr int rowCount = 20;

struct Row
{
    QString ingredient; // the ingredient's number in the price list, empty for an empty row
    QString quantity;   // a positive amount with a decimal comma and up to 3 decimals
    QString unit;       // "g", "kg", "ml", "cl", "l" or "pz"
    bool operator==(const Row &) const = default;
};

struct Sheet
{
    QString portions; // a whole number from 1
    std::array<Row, rowCount> rows;

    // No row names an ingredient.
    bool isEmpty() const;
    bool operator==(const Sheet &) const = default;
};

// The units of a row, in the order of the picker.
const QStringList &rowUnits();
bool validQuantity(const QString &quantity);
bool validPortions(const QString &portions);

QString costFilePath();
// The size of one entry of the file.
int entrySize();
// An entry's bytes (entrySize() of them) as a sheet.
Sheet decodeEntry(const char *entry);

// A sheet as its entry's bytes; empty for an empty sheet (whose entry, when there is one, is all
// zeros), so that two sheets meaning the same give the same bytes.
QByteArray encodeSheet(const Sheet &sheet);
// The sheet of the recipe at position p (1-based): empty when the file cannot tell.
Sheet readSheet(qint64 position);
// Stores the sheet of the recipe at position p through RecordFile::put (under the lock, synced);
// an empty sheet over an empty entry writes nothing. Throws ArchiveError.
void writeSheet(qint64 position, const Sheet &sheet);

// What a row costs, or why it has no cost.
struct RowCost
{
    bool used = false;    // the row names an ingredient
    bool counted = false; // its cost is known and part of the totals
    long double euro = 0; // the cost, unrounded
    QString text;         // "€ 1,25", or the reason it has none; empty for an unused row
};
RowCost rowCost(const Row &row, const pricelist::PriceList &list);

// The figures of a sheet over a price list and the recipe's sale price (its "Prezzo" text).
struct Costing
{
    std::array<RowCost, rowCount> rows;
    bool any = false;        // some row names an ingredient
    bool incomplete = false; // some such row has no cost
    long double total = 0;
    long double portion = 0;
    std::optional<long double> foodCost; // percent; empty without a sale price

    QString totalText() const;    // "Costo totale: € 12,80" (" (incompleto)")
    QString portionText() const;  // "Costo porzione: € 3,20" (" (incompleto)")
    QString foodCostText() const; // "Food cost: 35,2 %", "Food cost: -"
    // The recipe window's line: "Costo porzione: € 3,20 - Food cost: 35,2 %",
    // "Costo porzione: € 3,20 (incompleto)", "Costo porzione: non calcolato".
    QString stateText() const;
};
Costing cost(const Sheet &sheet, const pricelist::PriceList &list, const QString &salePrice);

// An amount in euro, rounded once to 2 decimals: "€ 1,25".
QString euroText(long double euro);
// A percentage rounded once to 1 decimal, without the sign: "35,2".
QString percentText(long double percent);

} // namespace foodcost
