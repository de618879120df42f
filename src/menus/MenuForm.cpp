#include "menus/MenuForm.h"

#include "menus/MenuRecord.h"

namespace menus {

namespace {

using form::Field;
using form::Kind;
using form::Place;

constexpr int hx = 170; // the left edge of the header's fields, right of the picture

Place at(int x, int y, int width)
{
    return Place::at("", x, y, width, 30);
}

// A cell of the dish row, 30 pixels high.
Place cell(int column, int width, Qt::Alignment align = {})
{
    return Place::grid("panTabella", 1, column, 1, align).fixed(width, 30);
}

} // namespace

const form::Description &menuForm()
{
    // Tab order: the header, the slots row by row, the footer. Enter runs the same way, the flag
    // aside, and from the footnote back to the title.
    static const form::Description description{
        .fields =
            {
                // Header.
                {.field = "Titolo",
                 .caption = "Titolo menu:",
                 .place = at(hx, 100, 640),
                 .enter = 1},
                {.field = "Segnalato",
                 .caption = "Segnalato",
                 .place = Place::inRow("shpSegnalato", 0, {}, 1),
                 .kind = Kind::Check,
                 .hint = "Spunta questa casella per segnalare il menu.",
                 .enter = 2},
                {.field = "Stagione",
                 .caption = "Stagione:",
                 .place = at(hx, 158, 220),
                 .enter = 3},
                {.field = "Coperto",
                 .caption = "Coperto: €",
                 .place = at(hx + 232, 158, 110),
                 .enter = 4,
                 .textAlign = Qt::AlignRight | Qt::AlignVCenter},
                {.field = "Avvertenze",
                 .caption = "Avvertenze:",
                 .place = at(hx + 354, 158, 460),
                 .enter = 5},

                // The dish slot row: name, the import arrow, description, price.
                {.field = "Nome", .place = cell(0, 290), .enter = 6, .repeat = dishCount},
                {.place = cell(1, 26, Qt::AlignCenter),
                 .kind = Kind::Button,
                 .hint = "Importa i dati dall'archivio delle ricette.",
                 .name = "impPietanza",
                 .icon = ":/menus/importa.svg",
                 .repeat = dishCount},
                {.field = "Descrizione", .place = cell(2, 0), .enter = 6, .repeat = dishCount},
                {.field = "Prezzo",
                 .place = cell(3, 110),
                 .enter = 6,
                 .textAlign = Qt::AlignRight | Qt::AlignVCenter,
                 .repeat = dishCount},

                // Footer: allergens and footnote side by side.
                {.field = "Allergeni",
                 .caption = "Indicazioni su allergeni:",
                 .place = at(8, 638, 484),
                 .enter = 7,
                 .captionAbove = 22},
                {.field = "Note",
                 .caption = "Note a piè pagina:",
                 .place = at(503, 638, 484),
                 .enter = 8,
                 .captionAbove = 22},
            },
        .captionAbove = 20,
    };
    return description;
}

QString windowCaption(const char *field)
{
    const QString caption = menuForm().caption(field);
    if (caption.isEmpty())
        qFatal("The menu window shows no caption for %s", field);
    return caption;
}

} // namespace menus
