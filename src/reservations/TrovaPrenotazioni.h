#pragma once

#include "archive/FindDialog.h"

// The reservation find over the open year's archive (archivePath): the reservations matching
// every criterion typed, in the order of the file; a double click gives the reservation clicked
// back (chosen()) for the reservation window to show.
class TfrmTrovaPrenotazioni : public FindDialog
{
    Q_OBJECT
public:
    explicit TfrmTrovaPrenotazioni(const QString &archivePath, QWidget *parent = nullptr);
};
