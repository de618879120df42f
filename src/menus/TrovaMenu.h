#pragma once

#include "archive/FindDialog.h"

// The menu find: ten criteria (title, season, the names and descriptions of slots 1 to 3, each
// looked for in its own slot, warnings, allergens), the menu lines sorted by title. A double click
// gives the menu back (chosen()) for the menu window, which opens it with "menu" in lblMemory.
class TfrmTrovaMenu : public FindDialog
{
    Q_OBJECT
public:
    explicit TfrmTrovaMenu(QWidget *parent = nullptr);
    QLabel *lblMemory;

    // The ten criteria in their Enter order.
    static QList<FindCriterion> criteria();
};
