#pragma once

#include "archive/FindDialog.h"

// The quote find over the year's archive (archivePath): quotes matching every criterion typed,
// sorted by their line; a double click gives the quote back (chosen()) for the quote window to
// show.
class TfrmTrovaPreventivi : public FindDialog
{
    Q_OBJECT
public:
    explicit TfrmTrovaPreventivi(const QString &archivePath, QWidget *parent = nullptr);
};
