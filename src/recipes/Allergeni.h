#pragma once

#include "recipes/Allergens.h"

#include <QCheckBox>
#include <QDialog>
#include <QList>

#include <optional>

class QLabel;
class QPushButton;

// The allergens dialog, in two modes. Declaring (caption " Allergeni"): it takes a recipe's
// allergens and gives them back, fourteen three-state boxes chkAllergene01..14 (clear absent,
// ticked contained, partly ticked may contain traces); "Applica e chiudi" gives back what the
// boxes show, declared even with every box clear. Choosing (caption " Allergeni da escludere"):
// two-state boxes, it gives back the numbers a guest must avoid. In both "Nessun allergene" clears
// every box and "Annulla" gives back nothing.
class TfrmAllergeni : public QDialog
{
    Q_OBJECT
public:
    enum class Mode
    {
        Declare,
        Exclude
    };
    explicit TfrmAllergeni(Mode mode, QWidget *parent = nullptr);

    // Declaring: what the boxes show, and the boxes set from a declaration (a not-declared one
    // shows every box clear).
    void setDeclaration(const allergens::Declaration &declaration);
    allergens::Declaration declaration() const;
    // Choosing: the numbers ticked (ascending).
    void setExcluded(const QList<int> &numbers);
    QList<int> excluded() const;

    // Opens the dialog over a recipe's allergens; the new declaration, or nothing on "Annulla".
    static std::optional<allergens::Declaration> declare(QWidget *parent,
                                                         const allergens::Declaration &current);
    // Opens the dialog over the allergens chosen so far; the new choice, or nothing on "Annulla".
    static std::optional<QList<int>> exclude(QWidget *parent, const QList<int> &current);

    static const QString declareLegend;
    static const QString excludeLegend;

private:
    Mode m_mode;
    QList<QCheckBox *> m_boxes;
};

// A box that goes from clear to ticked to partly ticked and back to clear: a first click means
// "contains".
class AllergenBox : public QCheckBox
{
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override;
};
