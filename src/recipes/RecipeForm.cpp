/*
 * Describes the recipe window as one static form::Description: for each control its place,
 * caption, kind, key handling and Enter order, plus six hidden attachment fields. windowCaption
 * reads a field's caption from it, which is how the card gets its labels, and it stops the program
 * when a field has none.
 */
#include "recipes/RecipeForm.h"

#include "recipes/RecipeRecord.h"

namespace recipes {

namespace {

using form::Field;
using form::Keys;
using form::Kind;
using form::Place;

// The left column's fields are 414 px wide at x 0, which leaves a 16 px gap before this edge.
constexpr int rx = 430; // the left edge of the right column

// Unnamed places, 32 px high unless given a height.
Place at(int x, int y, int width, int height = 32)
{
    return Place::at("", x, y, width, height);
}

} // namespace

// The list is built once on the first call. Enter order comes from the .enter numbers, not from
// the order of the list: Nome is 1 and Note is 15. The left column's rows step down 62 px (440,
// 502, 564, 626). In the right column, Difficolta ends at rx+384+181 = rx+565 and Calorie at
// rx+419+146 = rx+565, the same width as the two memos. On the left, Prezzo (134) plus a 12 px gap
// plus Fonte (268) makes 414. The button has no field and no .enter, so it takes no part in the
// Enter order. The hidden slots have no place and no caption.
const form::Description &recipeForm()
{
    // Tab order: the right column down to the ingredients, then the description, the preparation
    // and the rest of the left column. Enter runs the same way, the flag aside: it stops at the
    // course (Enter there opens the picker) and in the memos, and leads from the notes back to
    // the name.
    static const form::Description description{
        .fields =
            {
                // Left column, under the photo: the menu fields.
                {.field = "Descrizione",
                 .caption = "Descrizione per menu:",
                 .place = at(0, 440, 414),
                 .enter = 10},
                {.field = "Prezzo",
                 .caption = "Prezzo porzione:",
                 .place = at(0, 502, 134),
                 .keys = Keys::Amount,
                 .onExit = normalisePrice,
                 .enter = 12,
                 .textAlign = Qt::AlignRight | Qt::AlignVCenter},
                {.field = "Fonte",
                 .caption = "Fonte ricetta:",
                 .place = at(146, 502, 268),
                 .enter = 13},
                {.field = "Servizio",
                 .caption = "Servizio in tavola:",
                 .place = at(0, 564, 414),
                 .enter = 14},
                {.field = "Note", .caption = "Note:", .place = at(0, 626, 414), .enter = 15},

                // Right column: the recipe itself.
                {.field = "Nome",
                 .caption = "Nome pietanza:",
                 .place = at(rx, 100, 392),
                 .enter = 1},
                {.field = "Segnalata",
                 .caption = "Segnalata",
                 .place = Place::inRow("shpSegnalata", 0, {}, 1),
                 .kind = Kind::Check,
                 .hint = "Spunta questa casella per segnalare la ricetta.",
                 .enter = 2},
                {.field = "Portata",
                 .caption = "Portata:",
                 .place = at(rx, 162, 150),
                 .enter = 3,
                 .ownEnter = true},
                {.place = at(rx + 154, 163, 30, 30),
                 .kind = Kind::Button,
                 .hint = "Importa una portata.",
                 .name = "impPortata",
                 .icon = ":/recipes/portata.svg"},
                {.field = "Nazionalita",
                 .caption = "Nazionalità:",
                 .place = at(rx + 196, 162, 176),
                 .enter = 4},
                {.field = "Difficolta",
                 .caption = "Difficoltà:",
                 .place = at(rx + 384, 162, 181),
                 .enter = 5},
                {.field = "Vino",
                 .caption = "Vino o bevanda abbinata:",
                 .place = at(rx, 224, 250),
                 .enter = 6},
                {.field = "Tempo",
                 .caption = "Tempo occorrente:",
                 .place = at(rx + 262, 224, 145),
                 .enter = 7},
                {.field = "Calorie",
                 .caption = "Calorie:",
                 .place = at(rx + 419, 224, 146),
                 .enter = 8},
                {.field = "Ingredienti",
                 .caption = "Ingredienti:",
                 .place = at(rx, 286, 565, 176),
                 .kind = Kind::Memo,
                 .enter = 9},
                {.field = "Preparazione",
                 .caption = "Preparazione:",
                 .place = at(rx, 492, 565, 166),
                 .kind = Kind::Memo,
                 .enter = 11},

                // Hidden state: the attachment slots.
                {.field = "File01", .kind = Kind::Hidden},
                {.field = "File02", .kind = Kind::Hidden},
                {.field = "File03", .kind = Kind::Hidden},
                {.field = "Desc01", .kind = Kind::Hidden},
                {.field = "Desc02", .kind = Kind::Hidden},
                {.field = "Desc03", .kind = Kind::Hidden},
            },
        .captionAbove = 20,
        .enterIntoMemos = true,
    };
    return description;
}

QString windowCaption(const char *field)
{
    const QString caption = recipeForm().caption(field);
    // An empty caption is fatal: "Nome" gives "Nome pietanza:", while asking for a hidden field
    // such as "File01", which has no caption, is not allowed.
    if (caption.isEmpty())
        qFatal("The recipe window shows no caption for %s", field);
    return caption;
}

} // namespace recipes
