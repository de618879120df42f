#pragma once

#include "archive/FormDescription.h"

#include <QString>

// The menu card as the window shows it: the header (title with the flag in its box
// "shpSegnalato", season, cover charge, warnings), the dish table (one row description repeated
// for the ten slots in the grid of "panTabella", under the headings the window puts in its first
// row) and the footer. The containers are made by the window. The find dialog takes its captions
// from here where it shows the same text.
namespace menus {

const form::Description &menuForm();

// The window's caption of a field, for the texts that show the same one; a field without a
// caption stops the program.
QString windowCaption(const char *field);

} // namespace menus
