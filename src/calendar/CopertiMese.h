#pragma once

#include "reservations/Capacity.h"

#include <QDate>
#include <QDialog>

#include <optional>

class QLabel;
class QTableWidget;

// The month at a glance: for each day of a month the covers booked for each meal against the
// covers available, the day coloured by its fullest meal, and the month's totals. The arrows move
// by a month (into the next or previous year's archive); a double click on a day chooses it, for
// the calendar to show that day's summary.
class TfrmCopertiMese : public QDialog
{
    Q_OBJECT
public:
    TfrmCopertiMese(int year, int month, capacity::Limits limits, QWidget *parent = nullptr);

    int year() const { return m_year; }
    int month() const { return m_month; }
    // The day double-clicked, when the dialog closed on one.
    std::optional<QDate> chosenDay() const { return m_chosen; }

private:
    void build();
    void move(int months);
    void btnStampaClick();

    int m_year;
    int m_month;
    capacity::Limits m_limits;
    capacity::MonthView m_view;
    std::optional<QDate> m_chosen;
    QLabel *lblTitolo;
    QTableWidget *tblMese;
    QLabel *lblTotali;
};
