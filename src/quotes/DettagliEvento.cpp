/*
 * A modal dialog for the event-sheet details of a quote: start time, place, three long notes, one
 * guest count per allergen, and other diets. edit() is the usual entry point: it fills the widgets
 * with setDetails, runs the dialog and, only if it is accepted, reads them back with details().
 * Acceptance goes through btnApplicaClick, which refuses an invalid start time, so an accepted
 * result always has an empty or hh:mm start. Every text widget is limited to the length of its
 * field in the event layout.
 */
#include "quotes/DettagliEvento.h"

#include "archive/DialogParts.h"
#include "archive/RecordLayout.h"
#include "core/Messages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

const QString TfrmDettagliEvento::startTimeMessage =
    QStringLiteral("Attenzione: l'ora di inizio deve essere nella forma hh:mm, per esempio 19:30.");

namespace {

// The length of a field in the event layout, for example 5 for OraInizio and 1000 for each note,
// so nothing typed can exceed what the .evt entry stores.
int capacity(const char *field)
{
    const RecordLayout &layout = quotes::eventLayout();
    return layout.length(layout.field(field));
}

QLabel *caption(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setFont(QFont(QStringLiteral("Verdana"), 9, QFont::Bold));
    l->setStyleSheet(QStringLiteral("color: #10243f;"));
    return l;
}

// A multi-line edit that holds at most `limit` characters: what goes beyond is cut as it comes.
QPlainTextEdit *memo(const QString &name, int limit, QWidget *parent)
{
    auto *m = new QPlainTextEdit(parent);
    m->setObjectName(name);
    m->setTabChangesFocus(true);
    // setPlainText emits textChanged again, but the text is then within the limit, so the handler
    // returns at once instead of looping. For example, with a limit of 1000, a paste that makes
    // 1200 characters keeps the first 1000.
    QObject::connect(m, &QPlainTextEdit::textChanged, m, [m, limit] {
        const QString text = m->toPlainText();
        if (text.size() <= limit)
            return;
        m->setPlainText(text.left(limit));
        // setPlainText puts the cursor at the start; moving it to the end lets typing carry on
        // where the text was cut.
        m->moveCursor(QTextCursor::End);
    });
    return m;
}

QLineEdit *lineEdit(const QString &name, int limit, QWidget *parent)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(limit);
    return e;
}

} // namespace

TfrmDettagliEvento::TfrmDettagliEvento(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmDettagliEvento"));
    setWindowTitle(QStringLiteral(" Dettagli per la scheda evento"));
    dialogparts::fixDialog(this, 900, 640);
    setStyleSheet(QStringLiteral("QDialog { background: #eef4fa; }"
                                 "QLineEdit, QPlainTextEdit, QSpinBox { background: white; }"));
    QFont font(QStringLiteral("Verdana"), 10);
    setFont(font);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 16, 18, 16);
    layout->setSpacing(10);
    layout->addWidget(dialogparts::banner(
        QStringLiteral("Dettagli per la scheda evento"),
        QStringLiteral("Indicare ciò che serve alla cucina e alla sala per l'evento; i dettagli "
                       "vengono salvati con il preventivo premendo Salva."),
        this));

    auto *columns = new QHBoxLayout;
    columns->setSpacing(24);
    auto *left = new QVBoxLayout;
    left->setSpacing(4);
    txtOraInizio = lineEdit(QStringLiteral("txtOraInizio"), capacity("OraInizio"), this);
    txtOraInizio->setFixedWidth(80);
    txtLuogo = lineEdit(QStringLiteral("txtLuogo"), capacity("Luogo"), this);
    txtAllestimento = memo(QStringLiteral("txtAllestimento"), capacity("Allestimento"), this);
    txtNoteCucina = memo(QStringLiteral("txtNoteCucina"), capacity("NoteCucina"), this);
    txtNoteSala = memo(QStringLiteral("txtNoteSala"), capacity("NoteSala"), this);
    auto *timeRow = new QHBoxLayout;
    timeRow->addWidget(caption(QStringLiteral("Ora di inizio:"), this));
    timeRow->addWidget(txtOraInizio);
    timeRow->addStretch(1);
    left->addLayout(timeRow);
    left->addSpacing(4);
    left->addWidget(caption(QStringLiteral("Sala o luogo:"), this));
    left->addWidget(txtLuogo);
    left->addSpacing(4);
    left->addWidget(caption(QStringLiteral("Allestimento:"), this));
    left->addWidget(txtAllestimento, 1);
    left->addWidget(caption(QStringLiteral("Note per la cucina:"), this));
    left->addWidget(txtNoteCucina, 1);
    left->addWidget(caption(QStringLiteral("Note per la sala:"), this));
    left->addWidget(txtNoteSala, 1);
    columns->addLayout(left, 3);

    auto *right = new QVBoxLayout;
    right->setSpacing(4);
    right->addWidget(caption(QStringLiteral("Ospiti con allergie o intolleranze:"), this));
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(3);
    grid->setHorizontalSpacing(10);
    for (int n = 1; n <= allergens::count; ++n) {
        auto *spin = new QSpinBox(this);
        // Names run spnOspiti01, spnOspiti02 and so on. Index n - 1 in spnOspiti holds allergen n,
        // matching EventDetails::guests.
        spin->setObjectName(QStringLiteral("spnOspiti%1").arg(n, 2, 10, QLatin1Char('0')));
        // 0 to 999, the same bounds that decodeEvent and encodeEvent keep.
        spin->setRange(0, quotes::guestsMax);
        spin->setFixedWidth(72);
        spin->setAlignment(Qt::AlignRight);
        auto *label = new QLabel(allergens::boxText(n), this);
        label->setBuddy(spin);
        grid->addWidget(label, n - 1, 0);
        grid->addWidget(spin, n - 1, 1);
        spnOspiti[n - 1] = spin;
    }
    right->addLayout(grid);
    right->addSpacing(6);
    right->addWidget(caption(QStringLiteral("Altre intolleranze e diete:"), this));
    txtAltreDiete = lineEdit(QStringLiteral("txtAltreDiete"), capacity("AltreDiete"), this);
    txtAltreDiete->setPlaceholderText(QStringLiteral("per esempio 3 vegetariani, 1 vegano"));
    right->addWidget(txtAltreDiete);
    right->addStretch(1);
    columns->addLayout(right, 2);
    layout->addLayout(columns, 1);

    auto *buttons = new QHBoxLayout;
    auto *annulla =
        dialogparts::button(QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), this);
    auto *applica =
        dialogparts::button(QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"), this);
    buttons->addWidget(annulla);
    buttons->addStretch(1);
    buttons->addWidget(applica);
    layout->addLayout(buttons);

    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    // Applica does not accept directly: the start time is checked first.
    connect(applica, &QPushButton::clicked, this, [this] { btnApplicaClick(); });
}

void TfrmDettagliEvento::setDetails(const quotes::EventDetails &d)
{
    // The start time is shown as stored; it is normalised only on the way out.
    txtOraInizio->setText(d.startTime);
    txtLuogo->setText(d.place);
    txtAllestimento->setPlainText(d.setup);
    txtNoteCucina->setPlainText(d.kitchenNotes);
    txtNoteSala->setPlainText(d.roomNotes);
    txtAltreDiete->setText(d.otherDiets);
    // QSpinBox clamps any value outside 0 to guestsMax into that range.
    for (int i = 0; i < allergens::count; ++i)
        spnOspiti[i]->setValue(d.guests[i]);
}

quotes::EventDetails TfrmDettagliEvento::details() const
{
    quotes::EventDetails d;
    // A valid time gets a leading zero, so "9:30" becomes "09:30". An invalid one comes back only
    // trimmed, since details() does no checking of its own.
    d.startTime = quotes::normaliseStartTime(txtOraInizio->text());
    d.place = txtLuogo->text().trimmed();
    d.setup = txtAllestimento->toPlainText().trimmed();
    d.kitchenNotes = txtNoteCucina->toPlainText().trimmed();
    d.roomNotes = txtNoteSala->toPlainText().trimmed();
    d.otherDiets = txtAltreDiete->text().trimmed();
    for (int i = 0; i < allergens::count; ++i)
        d.guests[i] = spnOspiti[i]->value();
    return d;
}

void TfrmDettagliEvento::btnApplicaClick()
{
    // Empty counts as valid, so the start time can be left blank.
    if (!quotes::validStartTime(txtOraInizio->text())) {
        brisvola::showMessage(this, brisvola::MessageKind::Warning, startTimeMessage,
                              brisvola::MessageButtons::Ok);
        // Focus and selection go back to the refused time so the user can retype it at once.
        txtOraInizio->setFocus(Qt::OtherFocusReason);
        txtOraInizio->selectAll();
        return;
    }
    accept();
}

std::optional<quotes::EventDetails> TfrmDettagliEvento::edit(QWidget *parent,
                                                             const quotes::EventDetails &current)
{
    // The dialog lives on the stack for this call; exec() blocks until Annulla, Applica or Escape
    // ends it.
    TfrmDettagliEvento dialog(parent);
    dialog.setDetails(current);
    // Annulla, Escape and any other rejection give nullopt, so the caller keeps its current
    // details.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.details();
}
