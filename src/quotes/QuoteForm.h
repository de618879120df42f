#pragma once

#include "archive/FormDescription.h"

// The quote as the window shows it. The issuer ("panDitta") and customer ("panCliente") blocks
// and the heading block ("panNumFattura") are grids, their captions in the column on the left;
// the fields that share a line with buttons or with another field go into the rows the window
// makes inside them ("rowNomeDitta", "rowCittaDitta"...). The 30 lines are the window's part
// "righe" (one row description, repeated); the totals and the note follow in their rows. The
// captions are plain labels the window's style sheet styles ("caption"). The find, the export and
// the printed quote take their captions from here where they show the same text.
namespace quotes {

const form::Description &quoteForm();

// The window's part holding the pages of quote lines.
inline constexpr const char *linesPart = "righe";

} // namespace quotes
