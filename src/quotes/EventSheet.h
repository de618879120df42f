#pragma once

#include "documents/DocumentDialog.h"
#include "quotes/EventDetails.h"
#include "quotes/QuoteDocument.h"

#include <QString>
#include <QStringList>

#include <vector>

// The event sheet of a quote, for the kitchen and the room: when, where, how many, the set-up,
// every dish with its quantity and allergens checked against the guests' allergies, the guests'
// diets and the notes; no prices. It shows the quote as the window holds it (saved or not).
namespace quotes {

// One line of the quote with a description, as the sheet shows it.
struct SheetDish
{
    QString quantity;
    QString course;
    QString description;
    allergens::Declaration allergens;
    bool hasRecipe = false;
    DishWarning warning; // against the guests' allergies
};

// The lines of the quote with a description, in their order, with the allergens of their recipes
// (found by name in one pass of the recipe archive, a name cut to the line's 55 characters
// matching too).
std::vector<SheetDish> sheetDishes(const QuoteTexts &quote, const EventDetails &details);
// How many of them contain, or may contain, an allergen of the guests.
int dishesInConflict(const std::vector<SheetDish> &dishes);

// "SchedaEvento.pdf" in the program folder.
QString eventSheetPdfPath();
extern const QString eventSheetPdfFailure;

// The sheet: the page "Scheda evento" (its template gives the page; the bands are built when it
// is filled).
extern const QString eventSheetTemplate;
brisvola::documents::Document eventSheetDocument(QuoteTexts quote, EventDetails details);
// The PDF of the sheet: its file, title "Scheda evento", the quote number as subject.
brisvola::documents::PdfExport eventSheetPdf(const QuoteTexts &quote);

} // namespace quotes
