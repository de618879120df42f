#pragma once

#include "quotes/EventDetails.h"

#include <QDialog>

#include <array>
#include <optional>

class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

// The details of a quote for its event sheet: start time, place, set-up, the notes for the kitchen
// and the room, and the guests with allergies or other diets. The dialog takes the values and
// gives them back when applied ("Applica e chiudi", after the start time is checked); "Annulla"
// gives back nothing.
class TfrmDettagliEvento : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDettagliEvento(QWidget *parent = nullptr);

    void setDetails(const quotes::EventDetails &details);
    quotes::EventDetails details() const;

    // Opens the dialog over the details given; the details applied, or nothing.
    static std::optional<quotes::EventDetails> edit(QWidget *parent,
                                                    const quotes::EventDetails &current);

    static const QString startTimeMessage;

private:
    void btnApplicaClick();

    QLineEdit *txtOraInizio;
    QLineEdit *txtLuogo;
    QPlainTextEdit *txtAllestimento;
    QPlainTextEdit *txtNoteCucina;
    QPlainTextEdit *txtNoteSala;
    QLineEdit *txtAltreDiete;
    std::array<QSpinBox *, allergens::count> spnOspiti{};
};
