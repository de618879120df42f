/*
 * Builds three views of the recipe archive from recipeLayout(): the one-line summary of a record,
 * the searchable fields of the find dialog and the columns of the spreadsheet export. Each is a
 * table of field names walked in order. The find criteria and the export headings left empty take
 * their captions from windowCaption, so each field named there must have a caption in the recipe
 * form. The summary and the export columns are built once, on first use, and then shared.
 */
#include "recipes/RecipeLists.h"

#include "recipes/RecipeForm.h"
#include "recipes/RecipeRecord.h"

namespace recipes {

const listline::Builder &listLine()
{
    // Built on the first call and shared afterwards. The name column has no prefix; each later
    // column starts with its own label.
    static const listline::Builder line =
        listline::columns(recipeLayout(), {{{}, "Nome", 40},
                                           {QStringLiteral("  Portata: "), "Portata", 24},
                                           {QStringLiteral("  Nazione: "), "Nazionalita", 24},
                                           {QStringLiteral("  kcal: "), "Calorie", 10},
                                           {QStringLiteral(" Prezzo: € "), "Prezzo", -1}});
    return line;
}

// Each field gives the control name "txt" plus the field, its caption, the field itself and a
// two-digit numbered name counted from 1. For example, "Nome" gives "txtNome" and "effCampo01",
// and "Note", the tenth, gives "txtNote" and "effCampo10". A new list is built on each call.
QList<FindCriterion> findCriteria()
{
    // The fields that can be searched, with the window's captions.
    const char *const fields[] = {"Nome",     "Portata",     "Nazionalita", "Difficolta",
                                  "Vino",     "Ingredienti", "Descrizione", "Fonte",
                                  "Servizio", "Note"};
    QList<FindCriterion> criteria;
    int n = 0;
    for (const char *field : fields)
        criteria.append({QStringLiteral("txt") + QLatin1String(field), windowCaption(field), field,
                         QStringLiteral("effCampo%1").arg(++n, 2, 10, QLatin1Char('0'))});
    return criteria;
}

const QList<spreadsheet::Column> &exportColumns()
{
    // Filled once by the lambda on first use. Ingredienti, Preparazione and the attachment fields
    // are not among the columns.
    static const QList<spreadsheet::Column> columns = [] {
        const RecordLayout &l = recipeLayout();
        const std::tuple<const char *, const char *, int> table[] = {
            {"Nome", "Nome pietanza", 300},
            {"Portata", "Portata", 250},
            {"Nazionalita", "Nazionalità", 250},
            {"Difficolta", "Difficoltà", 250},
            {"Vino", "Vino o bevanda abbinata", 250},
            {"Tempo", "Tempo occorrente", 200},
            {"Calorie", "Calorie", 200},
            {"Descrizione", "Descrizione per menu", 350},
            {"Prezzo", "Prezzo porzione", 200},
            {"Fonte", "Fonte ricetta", 250},
            {"Servizio", "Servizio in tavola", 350},
            {"Note", "Note", 350},
            {"Segnalata", nullptr, 150},
        };
        QList<spreadsheet::Column> out;
        // A heading not written here is the window's caption of the field.
        for (const auto &[field, header, width] : table)
            out.append(spreadsheet::field(
                l, field, header ? QString::fromUtf8(header) : windowCaption(field), width));
        return out;
    }();
    return columns;
}

} // namespace recipes
