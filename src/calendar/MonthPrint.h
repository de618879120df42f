#pragma once

#include "documents/DocumentDialog.h"
#include "reservations/Capacity.h"

#include <QColor>

class QWidget;

// The month at a glance on one landscape page: its title, the weeks by the days Monday to Sunday
// with each day's text and colour, and the month's totals, through the program's document frame.
namespace monthprint {

// The colours of the days, on screen and on paper: over 80 % amber, at or over the limit red,
// closed grey; no colour otherwise.
QColor fillColour(capacity::Fill fill);

inline const QString templatePath = QStringLiteral(":/templates/coperti_mese.json");

// Fills the month's page: the title, the totals and a box for each day of the grid.
bool fillMonthPage(brisvola::documents::Report &report, const capacity::MonthView &view);
brisvola::documents::Document monthDocument(const capacity::MonthView &view);
// Asks for the printer and prints the page.
void print(QWidget *parent, const capacity::MonthView &view);

} // namespace monthprint
