#pragma once

#include "archive/FormDescription.h"

// The customer card as the window shows it: five white sections ("shpSezione1" to "shpSezione5",
// made by the window), each field with its caption above it on rows 48 pixels apart, the check
// buttons beside the tax fields. The find dialog and the printed card take their captions from here
// where they show the same text.
namespace customers {

const form::Description &customerForm();

} // namespace customers
