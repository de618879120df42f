#pragma once

#include "calendar/CalendarRules.h"
#include "core/LauncherBackground.h"

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The services calendar: four rows choose the period of a reservation summary (today, a day, a
// month, an interval) and its year. A row's Visualizza checks it, records the year's archive and
// the kind of summary and closes the window, whose closing shows that summary (or the launcher).
// Beside them: the covers available for each meal and weekday, and the month at a glance.
class TfrmCalendarioServizi : public brisvola::LauncherBackground
{
    Q_OBJECT
public:
    explicit TfrmCalendarioServizi(QWidget *parent = nullptr);

    // The texts of the rows' fields by control name, as the summaries read them.
    calendar::CalendarTexts fieldTexts() const;
    // lblFile: the chosen year's reservation archive.
    QString archivePath() const;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QComboBox *list(QWidget *parent, const QString &name, const QStringList &values, int width);
    QLineEdit *year(QWidget *parent, const QString &name);
    void visualizza(calendar::Period period);
    void imgGuidaClick();
    // The covers available for each meal and weekday.
    void btnCopertiClick();
    // The month row's month at a glance; a day double-clicked there shows that day's summary.
    void btnVistaMeseClick();
    void showFailure(const calendar::CheckFailure &failed);

    // Holds "avvio", or the keyword of the period chosen; the window closes onto the summary of
    // m_chosen (the launcher when none was chosen).
    QLabel *lblMemory;
    std::optional<calendar::Period> m_chosen;
    QLabel *lblFile;
    QList<QComboBox *> m_lists;
    QList<QLineEdit *> m_years;
};
