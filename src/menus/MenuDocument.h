#pragma once

#include "documents/DocumentDialog.h"
#include "menus/MenuPage.h"

// The printed menu: the "Scheda Menu" page (one A4 page in an ornamental frame) filled from the
// menu window's values. The preview and the print dialogs show the same page.
namespace menus {

extern const QString pageTemplate; // ":/templates/scheda_menu.json"

// Fills the page: the texts of pageTexts; after each dish's name the marks of its allergens, read
// from the recipes as they are now (the name shortened with "…" where both do not fit the name's
// box, the marks always whole); the legend of the marks at the foot (addLegend).
bool fillMenuPage(brisvola::documents::Report &report, const MenuValues &menu);
brisvola::documents::Document menuDocument(MenuValues menu);

// A dish's name followed by its marks ("Tagliatelle al ragù 1, 3, 7 (8)") as they fit the width of
// the name's object: the name shortened and ended with "…" when both do not fit, the marks whole.
QString markedName(const brisvola::documents::ReportObject &object, const QString &name,
                   const QString &marks);

// The legend (its lines given; nothing when there are none) as the text object "txtLegenda" of the
// page, word-wrapped across the footnote's width less the corners' artwork, in the footnote's
// family at 7 points, smaller down to 5.5 where the room is short. It stands in the room between
// the lowest object above the foot that prints (the last dish slot with text, a flourish) and the
// highest of the foot that prints (the cover charge, the rule under it, the allergen indications,
// the footnote), its bottom just above the latter, and never over either. False when the page
// lacks the footnote.
bool addLegend(brisvola::documents::Report &report, const QStringList &lines);

} // namespace menus
