#pragma once

#include "history/HistoryRules.h"

#include <QDialog>

#include <optional>

class QLabel;
class RecordListPanel;
class TfrmFornitori;

// The history of a customer (" Storico del cliente"): under the customer's name, the list
// lstStorico of the customer's quotes and reservations of every year, newest first, and their
// totals in lblTotali. A double click on a line gives that quote or reservation back (chosen())
// and closes; btnStampa prints the list through the list report; btnChiudi closes. The warning
// about files or records left out comes once the list is on screen.
class TfrmStorico : public QDialog
{
    Q_OBJECT
public:
    TfrmStorico(const QString &customerName, history::History read, QWidget *parent = nullptr);

    // cmdStorico of the customer window: reads the history of the filed card on screen (with the
    // progress after half a second; "Interrompi" goes back to the card), shows it, and opens the
    // line double-clicked in the quote or the reservation window on the year of its file.
    static void openFor(TfrmFornitori *window);
    // Shows a quote or a reservation in its window, on the year of its file, instead of from.
    static void openItem(QWidget *from, const history::Item &item);

    RecordListPanel *results() const { return m_results; }
    const std::optional<history::Item> &chosen() const { return m_chosen; }
    // The warning shown after the list; empty when nothing was left out.
    const QString &warning() const { return m_warning; }

public slots:
    void lstStoricoDblClick();
    void btnStampaClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void choose(qint64 position);

    QString m_name;
    std::vector<history::Item> m_items;
    QString m_warning;
    bool m_warned = false;
    QLabel *m_heading = nullptr;
    QLabel *m_totals = nullptr;
    RecordListPanel *m_results = nullptr;
    std::optional<history::Item> m_chosen;
};
