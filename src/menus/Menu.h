#pragma once

#include "archive/ArchiveFrame.h"
#include "menus/MenuPage.h"

class ArchiveWindow;
struct MenuDish;

// The window of the menu archive "Menu.pro": a title, the season, the cover charge, the warnings,
// ten dish slots (each with its import arrow from the recipe archive), the allergen indications
// (with the button that composes them from the dishes' recipes), the footnote and the flag.
// Commands, navigation, messages, hints and the focus highlight are the archive machinery's
// (ArchiveWindow), configured here.
class TfrmMenu : public ArchiveFrame
{
    Q_OBJECT
public:
    explicit TfrmMenu(QWidget *parent = nullptr);

    // The texts of the controls as they stand now, by field name.
    menus::MenuValues values() const;
    // Puts a dish into slot 1..10: name, description and price, each emptied when empty; the
    // other slots, the position and the flag stay as they are.
    void setDish(int slot, const MenuDish &dish);

    // The buttons' handlers (also reached by tests).
    void impPietanzaClick(int slot);
    void cmdTrovaClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdSegnalatiClick();
    // Writes into the allergen indications the text composed from the dishes on the screen and
    // their recipes; the user may still change it, Salva stores it.
    void cmdAllergeniClick();

private:
    void buildCommands(QWidget *panel);
    void buildFields(QWidget *panel);
    void configureArchive();

    QWidget *m_panel = nullptr;
    QList<QWidget *> m_sections;
};
