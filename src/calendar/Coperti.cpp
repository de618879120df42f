/*
 * Edits the covers limit for each meal and weekday in a grid of digit-only fields, one row per
 * meal and one column per day. The static edit runs the dialog: it loads the limits from the path,
 * runs the dialog modally and, on acceptance, returns the limits rebuilt from the fields. Salva e
 * chiudi writes the file first and accepts only if the write succeeds, so an accepted result is
 * already saved. An empty field shows a missing limit.
 */
#include "calendar/Coperti.h"

#include "archive/DialogParts.h"
#include "archive/FieldChrome.h"
#include "core/Messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace capacity;

// Shown when writing fails; the dialog stays open with its entries, so the user can retry or
// cancel.
const QString TfrmCoperti::notSavedMessage = QStringLiteral(
    "Attenzione: non è stato possibile salvare i coperti nel file \"Coperti.ini\".\n\r\n\r"
    "I coperti indicati non sono andati persi: è possibile riprovare o premere Annulla.");

TfrmCoperti::TfrmCoperti(QString path, QWidget *parent) : QDialog(parent), m_path(std::move(path))
{
    setObjectName(QStringLiteral("TfrmCoperti"));
    setWindowTitle(QStringLiteral(" Coperti disponibili"));
    dialogparts::fixDialog(this, 760, 360);
    setStyleSheet(QStringLiteral("QDialog { background: #eef4fa; }"
                                 "QLineEdit { background: white; }"));
    setFont(QFont(QStringLiteral("Verdana"), 10));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 16);
    layout->setSpacing(10);
    layout->addWidget(dialogparts::banner(
        QStringLiteral("Coperti disponibili"),
        QStringLiteral("Indicare per ogni pasto e giorno della settimana quanti coperti sono "
                       "disponibili: lasciare vuoto per non porre limiti, 0 se il locale è "
                       "chiuso."),
        this));

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    // Day headers go in row 0 from column 1 on; column 0 holds the meal captions.
    for (int day = 0; day < dayCount; ++day) {
        auto *head = new QLabel(dayNames().at(day), this);
        head->setAlignment(Qt::AlignCenter);
        head->setFont(QFont(QStringLiteral("Verdana"), 9, QFont::Bold));
        grid->addWidget(head, 0, day + 1);
    }
    QList<QWidget *> chain;
    for (int meal = 0; meal < mealCount; ++meal) {
        auto *caption = new QLabel(mealNames().at(meal) + QLatin1Char(':'), this);
        caption->setFont(QFont(QStringLiteral("Verdana"), 9, QFont::Bold));
        grid->addWidget(caption, meal + 1, 0);
        for (int day = 0; day < dayCount; ++day) {
            auto *e = new QLineEdit(this);
            // Meal name plus day abbreviation gives each field its own name.
            e->setObjectName(QStringLiteral("txtCoperti") + mealNames().at(meal) +
                             dayAbbreviations().at(day));
            e->setMaxLength(limitDigits);
            e->setAlignment(Qt::AlignRight);
            e->setFixedWidth(72);
            brisvola::acceptDigitsOnly(e);
            grid->addWidget(e, meal + 1, day + 1, Qt::AlignCenter);
            // edit(meal, day) is assignable and stores the field where setLimits and limits find
            // it by index.
            edit(meal, day) = e;
            chain << e;
        }
    }
    layout->addLayout(grid);
    layout->addStretch(1);

    auto *buttons = new QHBoxLayout;
    auto *annulla =
        dialogparts::button(QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), this);
    auto *applica =
        dialogparts::button(QStringLiteral("btnApplica"), QStringLiteral("Salva e chiudi"), this);
    buttons->addWidget(annulla);
    buttons->addStretch(1);
    buttons->addWidget(applica);
    layout->addLayout(buttons);
    // Enter walks each meal's days in order, then the next meal, and ends on Salva e chiudi;
    // Annulla is not in the chain.
    chain << applica;
    brisvola::setEnterChain(chain);

    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(applica, &QPushButton::clicked, this, [this] { btnApplicaClick(); });
}

void TfrmCoperti::setLimits(const Limits &limits)
{
    for (int meal = 0; meal < mealCount; ++meal)
        for (int day = 0; day < dayCount; ++day) {
            const std::optional<int> l = limits.limit(meal, day);
            // A missing limit is shown as an empty field.
            edit(meal, day)->setText(l ? QString::number(*l) : QString());
        }
}

Limits TfrmCoperti::limits() const
{
    Limits limits;
    for (int meal = 0; meal < mealCount; ++meal)
        for (int day = 0; day < dayCount; ++day)
            limits.setLimit(meal, day, parseLimit(edit(meal, day)->text()));
    return limits;
}

void TfrmCoperti::btnApplicaClick()
{
    // Limits are rebuilt from the fields at click time, so the file gets exactly what is on
    // screen.
    if (!writeLimits(m_path, limits())) {
        brisvola::showMessage(this, brisvola::MessageKind::Error, notSavedMessage,
                              brisvola::MessageButtons::Ok);
        return;
    }
    accept();
}

std::optional<Limits> TfrmCoperti::edit(QWidget *parent, const QString &path)
{
    // Lives on the stack for the length of exec; a cancel returns nullopt and writes nothing.
    TfrmCoperti dialog(path, parent);
    dialog.setLimits(readLimits(path));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.limits();
}
