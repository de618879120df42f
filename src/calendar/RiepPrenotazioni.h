#pragma once

#include "calendar/CalendarRules.h"
#include "core/LauncherBackground.h"

class QLabel;
class QPushButton;
class RecordListPanel;

// The reservation summaries of the services calendar: one window, configured for today, a day,
// a month or an interval. The calendar hands over the period (its archive and the texts of its
// fields) before showing it; every showing rebuilds the list from that year's archive; closing
// empties the list (the launcher comes back).
class ReservationSummaryWindow : public brisvola::LauncherBackground
{
    Q_OBJECT
public:
    ReservationSummaryWindow(calendar::Period period, const QString &className,
                             const QString &caption, QWidget *parent);

    calendar::Period period() const { return m_period; }
    // The period of the next showings: the year's archive and the calendar's field texts, from
    // which the summary takes its own row.
    void setPeriod(const QString &archivePath, const calendar::CalendarTexts &texts);
    // The help text of the summaries; the monthly one speaks of lunch and dinner only.
    static QString helpText(calendar::Period period);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    void btnStampaClick();
    void imgGuidaClick();

    calendar::Period m_period;
    QString m_archivePath; // empty until the calendar hands a period over
    calendar::CalendarTexts m_texts;
    QLabel *titTipologia;
    QLabel *lblTotale;
    QLabel *panInfo;
    RecordListPanel *m_list;
};

class TfrmRiepAnnuale : public ReservationSummaryWindow
{
    Q_OBJECT
public:
    explicit TfrmRiepAnnuale(QWidget *parent = nullptr);
};

class TfrmRiepGiornaliero : public ReservationSummaryWindow
{
    Q_OBJECT
public:
    explicit TfrmRiepGiornaliero(QWidget *parent = nullptr);
};

class TfrmRiepMensile : public ReservationSummaryWindow
{
    Q_OBJECT
public:
    explicit TfrmRiepMensile(QWidget *parent = nullptr);
};

class TfrmRiepIntervallo : public ReservationSummaryWindow
{
    Q_OBJECT
public:
    explicit TfrmRiepIntervallo(QWidget *parent = nullptr);
};
