#pragma once

#include "archive/FlaggedListDialog.h"

// The flagged recipes: every recipe whose "Segnalata" is "Sì", sorted by name; a double click
// gives the recipe back (chosen()) for the recipe window to show.
class TfrmRicetteSegnalate : public FlaggedListDialog
{
    Q_OBJECT
public:
    explicit TfrmRicetteSegnalate(QWidget *parent = nullptr);
};
