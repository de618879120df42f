#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

// The ingredient price list "Listino.dat" in the program folder: the ingredients bought, each
// with a number that never changes (recipes keep that number, not the name, so that a renamed
// ingredient stays in every recipe), and the VAT rate of the sale prices. The file is text
// (UTF-8): a first line "Listino 1", a line "IVA<tab>rate", then one line per ingredient with its
// fields separated by tabs. It is written whole or not at all and synced; reading never changes it;
// a missing or damaged file is an empty list. Writers (of this and of other workstations sharing
// the folder) take turns on the exclusive lock of "Listino.lck", an empty file beside it that is
// never replaced; readers need no lock, since the file is only ever replaced whole.
namespace pricelist {

// The units of the list.
inline const QString kg = QStringLiteral("kg");
inline const QString litre = QStringLiteral("l");
inline const QString piece = QStringLiteral("pz");

inline constexpr int nameCapacity = 50;
inline constexpr int supplierCapacity = 50;

struct Ingredient
{
    int id = 0;       // from 1, never reused
    QString name;     // trimmed, 1 to 50 characters
    QString unit;     // "kg", "l" or "pz"
    QString price;    // euro per unit as typed ("1,25"), empty when not known
    QString yield;    // "1" to "100", the percentage of what is bought that reaches the plate
    QString supplier; // up to 50 characters
    QDate changed;    // the day the price was last changed (null when never)

    bool operator==(const Ingredient &) const = default;
};

struct PriceList
{
    QString saleVat = QStringLiteral("10"); // percent, on the recipes' sale prices
    std::vector<Ingredient> ingredients;

    const Ingredient *find(int id) const;
    // A new ingredient's number: one more than the highest.
    int nextId() const;
    bool operator==(const PriceList &) const = default;
};

// The checks of a cell: a name (not empty once trimmed, at most 50 characters, no tab or line
// break), a price (digits with a decimal comma and up to 4 decimals; empty for "not known"), a
// yield (a whole number from 1 to 100), a supplier (at most 50 characters), the sale VAT (0 to
// 100 with up to 2 decimals).
bool validName(const QString &name);
bool validPrice(const QString &price);
bool validYield(const QString &yield);
bool validSupplier(const QString &supplier);
bool validVat(const QString &vat);

// The first ingredient whose name is the same as an earlier one's (trimmed, without regard to
// case), as an index into the list; empty when every name is different.
std::optional<int> duplicateName(const PriceList &list);

QString priceListPath();

// The stored form and back; decode gives empty for bytes that are not a whole valid list.
QByteArray encode(const PriceList &list);
std::optional<PriceList> decode(const QByteArray &bytes);

// The list in the program folder: empty when missing or damaged.
PriceList read();

// The list as the file holds it, with its bytes (empty when there is no file) for a later
// replace, and whether the file is there but cannot be read.
struct Stored
{
    PriceList list;
    QByteArray bytes;
    bool damaged = false;
};
Stored readStored();

enum class WriteResult
{
    Written,
    ChangedElsewhere, // the file no longer holds what was read: nothing written
    Failed            // the file as it was
};
// Replaces the file with the list, synced, when it still holds `expected` (what readStored gave
// when the list was shown); the check and the write are one step under the lock.
WriteResult replace(const PriceList &list, const QByteArray &expected);
// Replaces the file with the list whatever it holds; false (the file as it was) on failure.
bool write(const PriceList &list);

} // namespace pricelist
