#pragma once

#include <QString>

namespace documents {

// "Stampa eseguita in data dd/mm/yyyy alle ore hh:mm:ss" (the program's clock), the foot of the
// printed recipe and customer cards.
QString printedOnText();

} // namespace documents
