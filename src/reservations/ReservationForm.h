#pragma once

#include "archive/FormDescription.h"

// The reservation card as the window shows it, in four white sections the window makes
// ("shpSezione01" to "shpSezione04"): the date and time of arrival in their group boxes with the
// state in a column beside them ("layStato"), the customer and the requests in grids, the e-mail
// in a row of its own ("layEmail", its caption in "layEmailCaption" after the envelope), the notes,
// the end of the meal and the amount. The find dialog and the printed card take their captions
// from here where they show the same text.
namespace reservations {

const form::Description &reservationForm();

} // namespace reservations
