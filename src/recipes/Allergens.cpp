/*
 * Implements the allergen model: the helpers of Declaration, the two name tables, the texts for
 * the recipe window, the card and the printed menu, the merging of several recipes, the guest
 * filter and the fourteen-character stored form. legend and menuText share the private summary,
 * which folds all dishes into per-allergen lists. Both rely on names() and shortNames() holding
 * one entry per allergen at index n - 1. A default-constructed Declaration is the not-declared
 * value that combined and decode return on any doubt. Declaration::none() is the declared, empty
 * starting point for building one.
 */
#include "recipes/Allergens.h"

#include <algorithm>

namespace allergens {

namespace {

// How much a state tells a guest to beware: a dish served from several recipes takes the most.
int weight(State s)
{
    // This ranking drives combined: Contained 2, Traces 1, Absent 0.
    switch (s) {
    case State::Contained:
        return 2;
    case State::Traces:
        return 1;
    case State::Absent:
        break;
    }
    return 0;
}

// Formats each number as a full name with the number in brackets, for example "Latte (7)", joined
// by ", ". n must be 1..14 because it indexes names() at n - 1.
QString namedList(const QList<int> &numbers)
{
    QStringList parts;
    for (int n : numbers)
        parts.append(names().at(n - 1) + QStringLiteral(" (") + QString::number(n) +
                     QLatin1Char(')'));
    return parts.join(QStringLiteral(", "));
}

// Formats each number before its short name, for example "7 Latte".
QString shortList(const QList<int> &numbers)
{
    QStringList parts;
    for (int n : numbers)
        parts.append(QString::number(n) + QLatin1Char(' ') + shortNames().at(n - 1));
    return parts.join(QStringLiteral(", "));
}

// What the dishes of a menu show together.
struct MenuSummary
{
    QList<int> contained;  // contained by at least one dish
    QList<int> tracesOnly; // traces in some dish, contained by none
    QList<int> used;       // contained or traces somewhere
    bool anyTraces = false;
    bool anyUndeclared = false;
};

// Only declared dishes add to the lists. An allergen contained in one dish and present as traces
// in another goes to contained, not tracesOnly. For example, dish A contains 1 and dish B has
// traces of 1 and 8: contained is [1], tracesOnly is [8], used is [1, 8] and anyTraces is true.
MenuSummary summary(const QList<Declaration> &dishes)
{
    MenuSummary s;
    for (int n = 1; n <= count; ++n) {
        bool contained = false, traces = false;
        for (const Declaration &d : dishes) {
            if (!d.declared)
                continue;
            contained |= d.state(n) == State::Contained;
            traces |= d.state(n) == State::Traces;
        }
        if (contained)
            s.contained.append(n);
        else if (traces)
            s.tracesOnly.append(n);
        if (contained || traces)
            s.used.append(n);
        // anyTraces is set even for an allergen that another dish contains, so the "(n)" legend
        // line appears whenever any dish marks traces.
        s.anyTraces |= traces;
    }
    s.anyUndeclared = std::any_of(dishes.cbegin(), dishes.cend(),
                                  [](const Declaration &d) { return !d.declared; });
    return s;
}

} // namespace

const QString staffSentence =
    QStringLiteral("Per informazioni su sostanze e prodotti che provocano allergie o intolleranze "
                   "è possibile rivolgersi al personale in servizio.");

// The default states are all Absent (enum value 0); only the flag changes.
Declaration Declaration::none()
{
    Declaration d;
    d.declared = true;
    return d;
}

QList<int> Declaration::numbers(State s) const
{
    QList<int> found;
    for (int n = 1; n <= count; ++n)
        if (state(n) == s)
            found.append(n);
    return found;
}

// A not-declared declaration is never free, even though its states are all Absent.
bool Declaration::isFree() const
{
    return declared &&
           std::all_of(states.cbegin(), states.cend(), [](State s) { return s == State::Absent; });
}

const QStringList &names()
{
    static const QStringList list = {
        QStringLiteral("Cereali contenenti glutine"),
        QStringLiteral("Crostacei"),
        QStringLiteral("Uova"),
        QStringLiteral("Pesce"),
        QStringLiteral("Arachidi"),
        QStringLiteral("Soia"),
        QStringLiteral("Latte"),
        QStringLiteral("Frutta a guscio"),
        QStringLiteral("Sedano"),
        QStringLiteral("Senape"),
        QStringLiteral("Semi di sesamo"),
        QStringLiteral("Anidride solforosa e solfiti"),
        QStringLiteral("Lupini"),
        QStringLiteral("Molluschi"),
    };
    return list;
}

const QStringList &shortNames()
{
    static const QStringList list = {
        QStringLiteral("Glutine"), QStringLiteral("Crostacei"),       QStringLiteral("Uova"),
        QStringLiteral("Pesce"),   QStringLiteral("Arachidi"),        QStringLiteral("Soia"),
        QStringLiteral("Latte"),   QStringLiteral("Frutta a guscio"), QStringLiteral("Sedano"),
        QStringLiteral("Senape"),  QStringLiteral("Sesamo"),          QStringLiteral("Solfiti"),
        QStringLiteral("Lupini"),  QStringLiteral("Molluschi"),
    };
    return list;
}

QString boxText(int number)
{
    // For example, number 1 gives "1 Cereali contenenti glutine".
    return QString::number(number) + QLatin1Char(' ') + names().at(number - 1);
}

QString numberList(const QList<int> &numbers)
{
    QStringList parts;
    for (int n : numbers)
        parts.append(QString::number(n));
    return parts.join(QStringLiteral(", "));
}

// For example, contained 1 and 3 with traces of 8 gives "Allergeni: 1, 3 - Tracce: 8". Traces of 8
// alone gives "Tracce: 8".
QString stateText(const Declaration &d)
{
    if (!d.declared)
        return QStringLiteral("Allergeni non indicati");
    const QList<int> contained = d.numbers(State::Contained);
    const QList<int> traces = d.numbers(State::Traces);
    if (contained.isEmpty() && traces.isEmpty())
        return QStringLiteral("Nessun allergene");
    QStringList parts;
    if (!contained.isEmpty())
        parts.append(QStringLiteral("Allergeni: ") + numberList(contained));
    if (!traces.isEmpty())
        parts.append(QStringLiteral("Tracce: ") + numberList(traces));
    return parts.join(QStringLiteral(" - "));
}

// A declaration with traces only reads "Allergeni: nessuno." followed by the traces sentence.
QString cardLine(const Declaration &d)
{
    if (!d.declared)
        return QStringLiteral("Allergeni: non indicati.");
    const QList<int> contained = d.numbers(State::Contained);
    const QList<int> traces = d.numbers(State::Traces);
    QString line = QStringLiteral("Allergeni: ") +
                   (contained.isEmpty() ? QStringLiteral("nessuno") : namedList(contained)) +
                   QLatin1Char('.');
    if (!traces.isEmpty())
        line += QStringLiteral(" Può contenere tracce di: ") + namedList(traces) + QLatin1Char('.');
    return line;
}

// An empty list gives not declared, and so does any not-declared recipe, which returns at once.
// Otherwise each allergen takes the heaviest state among the recipes: traces and contained give
// contained, absent and traces give traces.
Declaration combined(const QList<Declaration> &recipes)
{
    if (recipes.isEmpty())
        return {};
    Declaration result = Declaration::none();
    for (const Declaration &d : recipes) {
        if (!d.declared)
            return {};
        for (int i = 0; i < count; ++i)
            if (weight(d.states[i]) > weight(result.states[i]))
                result.states[i] = d.states[i];
    }
    return result;
}

// Numbers outside 1..14 are skipped, so they never make a dish unsafe. An empty avoided list
// passes every declared dish.
bool safeWithout(const Declaration &d, const QList<int> &avoided)
{
    if (!d.declared)
        return false;
    return std::all_of(avoided.cbegin(), avoided.cend(),
                       [&d](int n) { return n < 1 || n > count || d.state(n) == State::Absent; });
}

// For example, contained 1 and 3 with traces of 8 gives "1, 3 (8)". Traces of 8 alone gives "(8)".
// A declared dish free of all gives an empty string.
QString dishMarks(const Declaration &d)
{
    if (!d.declared)
        return QStringLiteral("*");
    const QString contained = numberList(d.numbers(State::Contained));
    const QList<int> traces = d.numbers(State::Traces);
    if (traces.isEmpty())
        return contained;
    const QString bracket = QLatin1Char('(') + numberList(traces) + QLatin1Char(')');
    return contained.isEmpty() ? bracket : contained + QLatin1Char(' ') + bracket;
}

// The first line lists the used allergens with their short names, separated by " · ", for example
// "1 Glutine · 8 Frutta a guscio". staffSentence is always the last line.
QStringList legend(const QList<Declaration> &dishes)
{
    if (dishes.isEmpty())
        return {};
    const MenuSummary s = summary(dishes);
    QStringList lines;
    if (!s.used.isEmpty()) {
        QStringList parts;
        for (int n : s.used)
            parts.append(QString::number(n) + QLatin1Char(' ') + shortNames().at(n - 1));
        lines.append(parts.join(QStringLiteral(" · ")));
    }
    if (s.anyTraces)
        lines.append(QStringLiteral("(n) può contenere tracce"));
    if (s.anyUndeclared)
        lines.append(QStringLiteral("* allergeni non indicati: chiedere al personale"));
    lines.append(staffSentence);
    return lines;
}

QString menuText(const QList<Declaration> &dishes)
{
    if (dishes.isEmpty())
        return QStringLiteral("Allergeni: nessun piatto nel menu.");
    const MenuSummary s = summary(dishes);
    // The lambda takes a formatter, so the same wording can be composed with short names or with
    // bare numbers.
    const auto compose = [&s](QString (*list)(const QList<int> &)) {
        QString text;
        if (!s.contained.isEmpty())
            text = QStringLiteral("Allergeni: ") + list(s.contained) + QLatin1Char('.');
        else if (s.anyUndeclared)
            // Only the dishes that declare their allergens may read as free of them.
            text = QStringLiteral("Allergeni: nessuno nei piatti senza *.");
        else
            text = QStringLiteral("Allergeni: nessuno.");
        if (!s.tracesOnly.isEmpty())
            text += QStringLiteral(" Tracce: ") + list(s.tracesOnly) + QLatin1Char('.');
        if (s.anyUndeclared)
            text += QStringLiteral(" Per i piatti segnati con * chiedere al personale.");
        return text;
    };
    // The allergen indications of a menu hold 250 characters: where the names do not fit (every
    // allergen as traces beside a dish not declared), the numbers alone, which the legend names.
    const QString named = compose(shortList);
    // The numbers-only text is returned without being measured again.
    return named.size() <= menuTextLength ? named : compose(numberList);
}

// Not declared becomes an empty array, which decode reads back as not declared. Otherwise each
// state is stored as one digit, which relies on Absent, Contained and Traces being 0, 1 and 2.
QByteArray encode(const Declaration &d)
{
    if (!d.declared)
        return {};
    QByteArray stored(count, '0');
    for (int i = 0; i < count; ++i)
        stored[i] = char('0' + int(d.states[i]));
    return stored;
}

// Exactly fourteen bytes are required. Any other length, including trailing padding, and any
// character outside '0'..'2' gives not declared.
Declaration decode(QByteArrayView stored)
{
    if (stored.size() != count)
        return {};
    Declaration d = Declaration::none();
    for (int i = 0; i < count; ++i) {
        const char c = stored[i];
        if (c < '0' || c > '2')
            return {};
        d.states[i] = State(c - '0');
    }
    return d;
}

} // namespace allergens
