#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace recipes {

// What the program keeps beside the recipe at a position in its own files (its allergens, its cost
// sheet and its photo), in a form that compares equal when it means the same: what a Salva
// compares to find a change made there by another workstation.
QByteArray besideBytes(qint64 position);

} // namespace recipes
