#pragma once

#include "archive/FlaggedListDialog.h"

// The flagged menus: every menu whose "Segnalato" is "Sì", sorted by title; a double click gives
// the menu back (chosen()) for the menu window to show.
class TfrmMenuSegnalati : public FlaggedListDialog
{
    Q_OBJECT
public:
    explicit TfrmMenuSegnalati(QWidget *parent = nullptr);
};
