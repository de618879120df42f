#pragma once

#include "archive/FormDescription.h"

// The recipe card as the window shows it: on the left, under the photo, the menu fields; on the
// right the recipe itself, with the flag in its box ("shpSegnalata", made by the window) and the
// course picker beside the course. Captions stand 20 pixels above their fields. The find dialog,
// the export and the printed and rich-text cards take their captions from here where they show
// the same text.
namespace recipes {

const form::Description &recipeForm();

// The window's caption of a field, for the texts that show the same one; a field without a
// caption stops the program.
QString windowCaption(const char *field);

} // namespace recipes
