#pragma once

#include "archive/FlaggedListDialog.h"

// The pending quotes of the year's archive (archivePath, "In sospeso" ticked), in file order; a
// double click gives the quote back (chosen()) for the quote window to show.
class TfrmSospesi : public FlaggedListDialog
{
    Q_OBJECT
public:
    explicit TfrmSospesi(const QString &archivePath, QWidget *parent = nullptr);
};
