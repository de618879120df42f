#pragma once

#include "archive/FindDialog.h"

// The customer find: ten criteria, the customer lines sorted by name. A double click gives the
// customer back (chosen()); the window that opened it applies it: the customer window (with
// "fornitori" in lblMemory) shows the customer, the quote window (with "preventivi") fills its
// customer block.
class TfrmTrovaFornitori : public FindDialog
{
    Q_OBJECT
public:
    explicit TfrmTrovaFornitori(QWidget *parent = nullptr);
    QLabel *lblMemory;
};
