#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The fourteen allergens that a dish served to guests must declare (Annex II of Regulation (EU)
// 1169/2011), in the Annex's order: number n is index n - 1. A recipe declares each one as absent,
// contained or "may contain traces"; a recipe whose allergens were never declared is not declared,
// which never reads as "none" anywhere a guest could see it.
namespace allergens {

constexpr int count = 14;

enum class State : quint8
{
    Absent,
    Contained,
    Traces
};

struct Declaration
{
    bool declared = false;
    std::array<State, count> states{}; // every one absent

    // Declared, with nothing in it.
    static Declaration none();
    State state(int number) const { return states[number - 1]; }
    void set(int number, State s) { states[number - 1] = s; }
    // The numbers (1..14, ascending) in that state.
    QList<int> numbers(State s) const;
    // Declared and free of all fourteen, traces included.
    bool isFree() const;
    bool operator==(const Declaration &other) const = default;
};

// "Cereali contenenti glutine", ... (the names shown); "Glutine", ... (where space is short).
const QStringList &names();
const QStringList &shortNames();
// "1 Cereali contenenti glutine": the text of an allergen's check box.
QString boxText(int number);

// The state as the recipe window shows it: "Allergeni non indicati", "Nessun allergene",
// "Allergeni: 1, 3, 7", "Allergeni: 1, 3, 7 - Tracce: 8" or "Tracce: 8".
QString stateText(const Declaration &d);
// The line of the recipe card: "Allergeni: Cereali contenenti glutine (1), Latte (7). Può contenere
// tracce di: Frutta a guscio (8).", "Allergeni: nessuno." or "Allergeni: non indicati.".
QString cardLine(const Declaration &d);
// A list of numbers as shown: "3, 7".
QString numberList(const QList<int> &numbers);

// The allergens of a dish served from several recipes of one name: contained wins over traces over
// absent, and one not declared makes the whole not declared. Nothing at all is not declared.
Declaration combined(const QList<Declaration> &recipes);

// Whether a dish may be served to a guest who must avoid the allergens given (numbers): only a
// declared dish that neither contains them nor may contain traces of them.
bool safeWithout(const Declaration &d, const QList<int> &avoided);

// What follows a dish's name on the printed menu: the numbers it contains and, in brackets, those
// it may contain as traces ("1, 3, 7 (8)"); "*" when not declared; empty for a dish free of all.
QString dishMarks(const Declaration &d);

// The legend at the foot of the printed menu, a line each: the numbers used with their short names
// ("1 Glutine · 3 Uova · 7 Latte"), "(n) può contenere tracce" when a dish shows traces, "*
// allergeni non indicati: chiedere al personale" when a dish is not declared, then the sentence on
// asking the staff. Nothing for a menu without dishes.
QStringList legend(const QList<Declaration> &dishes);
extern const QString staffSentence;

// The text the menu window composes into its allergen indications (at most menuTextLength
// characters: the allergens by number alone where their names would not fit).
constexpr int menuTextLength = 250;
QString menuText(const QList<Declaration> &dishes);

// The stored form of a declaration: fourteen characters '0' absent, '1' contained, '2' traces.
// Anything else (an empty entry, another length, another character) reads as not declared.
QByteArray encode(const Declaration &d);
Declaration decode(QByteArrayView stored);

} // namespace allergens
