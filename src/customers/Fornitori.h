#pragma once

#include "archive/ArchiveFrame.h"

// The window of the regular customers app, "Clienti.pro": one customer card at a time, its
// commands in a column on the right, the check tools beside the tax fields, the e-mail button.
// Navigation, New, Duplicate, Save, attachments and the focus rectangles are the archive
// machinery's (ArchiveWindow), configured here.
class TfrmFornitori : public ArchiveFrame
{
    Q_OBJECT
public:
    explicit TfrmFornitori(QWidget *parent = nullptr);

    // The commands that open the dialogs and documents (FornitoriDialogs.cpp).
    void cmdTrovaClick();
    void cmdRicontattaClick();
    void cmdEsportaClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdPDFClick();
    void btnEmailClick();
    // cmdStorico: the customer's quotes and reservations of every year, for a filed card only.
    void cmdStoricoClick();

    // What cmdStorico opens for the filed card on screen: the history lies above this app (it
    // reads the quotes and the reservations), so the program hands it in at start-up.
    using HistoryOpener = void (*)(TfrmFornitori *window);
    static void setHistoryOpener(HistoryOpener opener);

private:
    void buildCommands(QWidget *panel);
    void buildFields(QWidget *panel);
    void configureArchive();
    void connectDialogs();
    void resetProvinceSelection();

    QWidget *m_panel = nullptr;
};
