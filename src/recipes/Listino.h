#pragma once

#include "recipes/PriceList.h"

#include <QDialog>

class QLineEdit;
class QTableWidget;
class QTableWidgetItem;

// The ingredient price list (caption " Listino ingredienti"): one row of tblListino per ingredient
// with its name, unit, price, yield, supplier and the day its price last changed (set here, never
// typed). A cell that is not valid is refused with a plain message and keeps its old value; Salva
// refuses two ingredients of the same name; Chiudi asks whether to save what changed. Ingredients
// are never deleted: recipes keep them by number, so that a renamed ingredient stays in them.
// Salva writes only over the list it read: when another workstation saved the list in the
// meantime, nothing is written and a message says so.
class TfrmListino : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmListino(QWidget *parent = nullptr);
    ~TfrmListino() override;

    // The list as the table shows it (rows never named left out).
    pricelist::PriceList list() const;
    bool modified() const { return m_modified; }

    // Adds an empty row (unit "kg", yield 100) and starts editing its name.
    void btnNuovoClick();
    // Checks and stores the list; false when refused or not written (a message said why).
    bool btnSalvaClick();
    void btnChiudiClick();

    // Opens the list over the program folder's file; true when something was saved.
    static bool edit(QWidget *parent);

    static const QString priceMessage;
    static const QString yieldMessage;
    static const QString nameMessage;
    static const QString supplierMessage;
    static const QString vatMessage;
    static const QString duplicateMessage; // %1: the name
    static const QString writeMessage;
    static const QString saveQuestion;
    static const QString changedMessage;
    static const QString damagedMessage;

    // The file is there but could not be read: the table starts empty.
    bool damaged() const { return m_damaged; }

    void reject() override;

protected:
    // A list that could not be read is said once, when the dialog first shows.
    void showEvent(QShowEvent *event) override;

public:
    // The columns of tblListino.
    enum Column
    {
        Name,
        Unit,
        Price,
        Yield,
        Supplier,
        Changed
    };

private:
    void addRow(const pricelist::Ingredient &ingredient);
    void cellChanged(QTableWidgetItem *item);
    void vatEdited();

    QTableWidget *m_table = nullptr;
    QLineEdit *m_vat = nullptr;
    QString m_vatText;
    QByteArray m_storedBytes; // what the file held when the list was read
    bool m_damaged = false;
    bool m_damageShown = false;
    int m_nextId = 1;
    bool m_modified = false;
    bool m_saved = false;
    bool m_filling = false;
};
