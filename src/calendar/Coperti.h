#pragma once

#include "reservations/Capacity.h"

#include <QDialog>

#include <optional>

class QLineEdit;

// The covers the place offers for each meal and weekday. Empty means no limit, 0 a meal the place
// is closed. "Salva e chiudi" writes them whole into the limits file the dialog was given (an
// error keeps the dialog open with what was typed); "Annulla" writes nothing.
class TfrmCoperti : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmCoperti(QString path, QWidget *parent = nullptr);

    void setLimits(const capacity::Limits &limits);
    capacity::Limits limits() const;

    // Opens the dialog over the limits file; the limits saved, or nothing.
    static std::optional<capacity::Limits> edit(QWidget *parent, const QString &path);

    static const QString notSavedMessage;

private:
    void btnApplicaClick();
    QLineEdit *&edit(int meal, int day) { return m_edits[meal * capacity::dayCount + day]; }
    QLineEdit *edit(int meal, int day) const { return m_edits[meal * capacity::dayCount + day]; }

    QString m_path;
    std::array<QLineEdit *, capacity::mealCount * capacity::dayCount> m_edits{};
};
