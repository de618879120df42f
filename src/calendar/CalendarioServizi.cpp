/*
 * Builds the services calendar: four rows of editable combo boxes and year fields, each ending in
 * a Visualizza button that calls visualizza with its period. visualizza checks the row with
 * calendar::checkRow, puts the year's archive path in lblFile and the period keyword in lblMemory,
 * sets m_chosen and closes the window. closeEvent then looks up the summary window for m_chosen,
 * or TfrmAvvio when there is none, passes it the archive path and every field text, and shows it
 * instead. Each non-spontaneous show clears the choice and refills the fields from today.
 * fieldTexts reads only the widgets that list and year register.
 */
#include "calendar/CalendarioServizi.h"

#include "archive/ArchiveForm.h"
#include "archive/DialogParts.h"
#include "archive/FieldChrome.h"
#include "calendar/Coperti.h"
#include "calendar/CopertiMese.h"
#include "calendar/RiepPrenotazioni.h"
#include "core/Clock.h"
#include "core/Help.h"
#include "core/Messages.h"
#include "core/Picture.h"
#include "core/WindowSet.h"
#include "reservations/Capacity.h"
#include "reservations/ReservationRecord.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using calendar::Period;

namespace {
// lblMemory's text when no period is chosen; showEvent sets it again and resets m_chosen at the
// same time, so the two agree.
const QString launcherKeyword = QStringLiteral("avvio");

// The summary window of each period.
QString summaryWindow(Period period)
{
    // Interval leaves the switch through the shared return below, which also handles any value
    // outside the four cases.
    switch (period) {
    case Period::Today:
        return QStringLiteral("TfrmRiepAnnuale");
    case Period::Day:
        return QStringLiteral("TfrmRiepGiornaliero");
    case Period::Month:
        return QStringLiteral("TfrmRiepMensile");
    case Period::Interval:
        break;
    }
    return QStringLiteral("TfrmRiepIntervallo");
}
} // namespace

TfrmCalendarioServizi::TfrmCalendarioServizi(QWidget *parent)
    : LauncherBackground(QStringLiteral("panContainer"), brisvola::launcherPanelSize, parent)
{
    setObjectName(QStringLiteral("TfrmCalendarioServizi"));
    setWindowTitle(QStringLiteral(" Brisvola - Calendario Servizi"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/brisvola.svg")));
    setWindowState(Qt::WindowMaximized);
    setMinimumSize(640, 480);

    // Every widget is created on the launcher panel; row later moves each field into its own group
    // box.
    QWidget *panContainer = panel();
    auto *layout = new QVBoxLayout(panContainer);

    auto *title = new QLabel(QStringLiteral("CALENDARIO SERVIZI"), panContainer);
    title->setObjectName(QStringLiteral("imgTitolo"));
    title->setStyleSheet(QStringLiteral("color: white; font: bold 20pt 'Verdana';"));
    layout->addWidget(title);
    auto *lblIstruzioni = new QLabel(
        QStringLiteral("Seleziona il riepilogo dei servizi ai tavoli da visualizzare in base alle "
                       "prenotazioni registrate."),
        panContainer);
    lblIstruzioni->setObjectName(QStringLiteral("lblIstruzioni"));
    lblIstruzioni->setStyleSheet(QStringLiteral("color: white; font-size: 12pt;"));
    layout->addWidget(lblIstruzioni);

    auto *middle = new QHBoxLayout;
    auto *waiter = new QLabel(panContainer);
    waiter->setObjectName(QStringLiteral("imgCameriere"));
    waiter->setPixmap(QIcon(QStringLiteral(":/shell/app_calendario.svg")).pixmap(180, 180));
    middle->addWidget(waiter, 0, Qt::AlignTop);
    auto *rows = new QVBoxLayout;
    middle->addLayout(rows, 1);
    layout->addLayout(middle, 1);

    // The interval row picks months by number; the other rows use month names.
    const QStringList days = reservations::twoDigitValues(1, 31);
    const QStringList monthNumbers = reservations::twoDigitValues(1, 12);

    // One row: its title, its fields in Enter order (captions before them), its button.
    const auto row = [&](const QString &rowTitle, const QString &buttonName, Period period,
                         const QList<std::pair<QString, QWidget *>> &fields) {
        auto *box = new QGroupBox(rowTitle, panContainer);
        box->setStyleSheet(QStringLiteral("QGroupBox { background: white; border-radius: 6px; "
                                          "font: bold 11pt 'Verdana'; padding-top: 18px; }"));
        auto *h = new QHBoxLayout(box);
        QList<QWidget *> chain;
        // An empty caption adds no label, which is how the dash sits between the two interval
        // dates.
        for (const auto &[text, w] : fields) {
            if (!text.isEmpty())
                h->addWidget(archiveform::caption(box, text));
            // Fields are built with the panel as parent before row runs, so they are reparented
            // into the box that lays them out.
            w->setParent(box);
            h->addWidget(w);
            // Only widgets named "txt…" join the Enter chain, so the dash label is never a focus
            // stop.
            if (w->objectName().startsWith(QLatin1String("txt")))
                chain << w;
        }
        h->addStretch(1);
        auto *button = dialogparts::button(buttonName, QStringLiteral("Visualizza"), box);
        h->addWidget(button);
        // The month row also opens the month at a glance, after its own Visualizza.
        if (period == Period::Month) {
            auto *vista = dialogparts::button(QStringLiteral("btnVistaMese"),
                                              QStringLiteral("Vista mese"), box);
            h->addWidget(vista);
            connect(vista, &QPushButton::clicked, this, [this] { btnVistaMeseClick(); });
        }
        // Each field's Enter moves to the next field and the last one to the Visualizza button;
        // the month row runs txtMeseME, then txtAnnoME, then btnMese.
        for (qsizetype i = 0; i < chain.size(); ++i)
            brisvola::setEnterTarget(chain[i], i + 1 < chain.size() ? chain[i + 1] : button);
        // The period is captured by value, so each button keeps the period of its own row.
        connect(button, &QPushButton::clicked, this, [this, period] { visualizza(period); });
        rows->addWidget(box);
    };

    QWidget *p = panContainer;
    row(QStringLiteral("SERVIZI DI OGGI"), QStringLiteral("btnOggi"), Period::Today,
        {{QStringLiteral("Giorno:"), list(p, QStringLiteral("txtGiornoOG"), days, 64)},
         {QStringLiteral("Mese:"),
          list(p, QStringLiteral("txtMeseOG"), reservations::monthNames(), 140)},
         {QStringLiteral("Anno:"), year(p, QStringLiteral("txtAnnoOG"))}});
    row(QStringLiteral("SERVIZI DEL GIORNO"), QStringLiteral("btnGiorno"), Period::Day,
        {{QStringLiteral("Giorno:"), list(p, QStringLiteral("txtGiornoGI"), days, 64)},
         {QStringLiteral("Mese:"),
          list(p, QStringLiteral("txtMeseGI"), reservations::monthNames(), 140)},
         {QStringLiteral("Anno:"), year(p, QStringLiteral("txtAnnoGI"))}});
    row(QStringLiteral("SERVIZI DEL MESE"), QStringLiteral("btnMese"), Period::Month,
        {{QStringLiteral("Mese:"),
          list(p, QStringLiteral("txtMeseME"), reservations::monthNames(), 140)},
         {QStringLiteral("Anno:"), year(p, QStringLiteral("txtAnnoME"))}});
    // Parented to the panel like the fields; row moves it into the interval box.
    auto *dash = new QLabel(QStringLiteral("-"), p);
    dash->setObjectName(QStringLiteral("lblTrattino"));
    row(QStringLiteral("SERVIZI PER INTERVALLO"), QStringLiteral("btnIntervallo"), Period::Interval,
        {{QStringLiteral("Giorno:"), list(p, QStringLiteral("txtGiornoIN01"), days, 64)},
         {QStringLiteral("Mese:"), list(p, QStringLiteral("txtMeseIN01"), monthNumbers, 64)},
         {QString(), dash},
         {QStringLiteral("Giorno:"), list(p, QStringLiteral("txtGiornoIN02"), days, 64)},
         {QStringLiteral("Mese:"), list(p, QStringLiteral("txtMeseIN02"), monthNumbers, 64)},
         {QStringLiteral("Anno:"), year(p, QStringLiteral("txtAnnoIN"))}});

    auto *bottom = new QHBoxLayout;
    auto *coperti =
        dialogparts::button(QStringLiteral("btnCoperti"), QStringLiteral("Coperti disponibili"), p);
    coperti->setMinimumWidth(190);
    connect(coperti, &QPushButton::clicked, this, &TfrmCalendarioServizi::btnCopertiClick);
    bottom->addWidget(coperti);
    bottom->addStretch(1);
    QToolButton *imgGuida = brisvola::pictureButton(p, QStringLiteral("imgGuida"),
                                                    QStringLiteral(":/archive/guida.svg"), 34);
    imgGuida->setToolTip(QStringLiteral("Guida"));
    QToolButton *imgEsci = brisvola::pictureButton(p, QStringLiteral("imgEsci"),
                                                   QStringLiteral(":/archive/esci.svg"), 34);
    imgEsci->setToolTip(QStringLiteral("Esci"));
    bottom->addWidget(imgGuida);
    bottom->addWidget(imgEsci);
    layout->addLayout(bottom);

    // Both labels stay hidden and hold text that other code can read: the chosen keyword and the
    // chosen year's archive path.
    lblMemory = new QLabel(launcherKeyword, p);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();
    lblFile = new QLabel(p);
    lblFile->setObjectName(QStringLiteral("lblFile"));
    lblFile->hide();

    connect(imgGuida, &QToolButton::clicked, this, &TfrmCalendarioServizi::imgGuidaClick);
    // Esci closes through closeEvent; with nothing chosen it returns to the launcher.
    connect(imgEsci, &QToolButton::clicked, this, &QWidget::close);
}

// The combo is editable but inserts no typed text, and it starts with no current item. Registering
// it in m_lists lets fieldTexts and showEvent reach it.
QComboBox *TfrmCalendarioServizi::list(QWidget *parent, const QString &name,
                                       const QStringList &values, int width)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(values);
    c->setCurrentIndex(-1);
    c->setFixedWidth(width);
    c->setMaxVisibleItems(16);
    brisvola::listOnlyField(c, true);
    m_lists << c;
    return c;
}

// Holds at most four characters and drops non-digit keys; registering it in m_years lets
// fieldTexts and showEvent reach it.
QLineEdit *TfrmCalendarioServizi::year(QWidget *parent, const QString &name)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(4);
    e->setFixedWidth(70);
    brisvola::discardNonDigitKeys(e);
    m_years << e;
    return e;
}

// Keys are control names. The OG/GI/ME/IN suffixes keep them unique across rows, so no row
// overwrites another's text.
calendar::CalendarTexts TfrmCalendarioServizi::fieldTexts() const
{
    calendar::CalendarTexts texts;
    for (const QComboBox *c : m_lists)
        texts.insert(c->objectName(), c->currentText());
    for (const QLineEdit *e : m_years)
        texts.insert(e->objectName(), e->text());
    return texts;
}

QString TfrmCalendarioServizi::archivePath() const
{
    return lblFile->text();
}

void TfrmCalendarioServizi::showEvent(QShowEvent *event)
{
    LauncherBackground::showEvent(event);
    // Spontaneous shows from the window system skip the reset, so values already typed survive.
    if (event->spontaneous())
        return;
    brisvola::fitToScreenIfMaximised(this);
    lblMemory->setText(launcherKeyword);
    // Clearing the choice means a close without Visualizza falls back to the launcher.
    m_chosen.reset();
    const QDate today = brisvola::today();
    // All combos are emptied; only the today row gets today's day and month, and every year field
    // gets the current year.
    for (QComboBox *c : std::as_const(m_lists))
        c->setEditText(QString());
    archiveform::require<QComboBox>(this, QStringLiteral("txtGiornoOG"))
        ->setEditText(today.toString(QStringLiteral("dd")));
    archiveform::require<QComboBox>(this, QStringLiteral("txtMeseOG"))
        ->setEditText(reservations::monthNames().at(today.month() - 1));
    for (QLineEdit *e : std::as_const(m_years))
        e->setText(today.toString(QStringLiteral("yyyy")));
}

void TfrmCalendarioServizi::visualizza(Period period)
{
    const calendar::CalendarTexts texts = fieldTexts();
    // On failure nothing is stored and the window stays open with focus as the failure asks.
    if (const auto failed = calendar::checkRow(period, texts)) {
        showFailure(*failed);
        return;
    }
    const calendar::Selection selection = calendar::selectionFrom(period, texts);
    // The archive depends only on the selection's year.
    lblFile->setText(reservations::reservationArchivePath(selection.year));
    lblMemory->setText(calendar::keyword(period));
    m_chosen = period;
    // Closing is what opens the summary, through closeEvent.
    close();
}

void TfrmCalendarioServizi::btnCopertiClick()
{
    TfrmCoperti::edit(this, capacity::limitsPath());
}

void TfrmCalendarioServizi::btnVistaMeseClick()
{
    // Checks the month row exactly as its Visualizza would, before opening the month view.
    const calendar::CalendarTexts texts = fieldTexts();
    if (const auto failed = calendar::checkRow(Period::Month, texts)) {
        showFailure(*failed);
        return;
    }
    const calendar::Selection selection = calendar::selectionFrom(Period::Month, texts);
    // selection.month is turned into a number by reservations::monthNumber, whose string result is
    // then parsed.
    const int month = reservations::monthNumber(selection.month).toInt();
    // Modal; the limits are read from the file each time, so edits saved in Coperti show up here.
    TfrmCopertiMese view(selection.year.toInt(), month,
                         capacity::readLimits(capacity::limitsPath()), this);
    // Cancelling, or accepting without a chosen day, leaves the calendar unchanged.
    if (view.exec() != QDialog::Accepted || !view.chosenDay())
        return;
    // The day chosen goes to the day row, whose summary takes the calendar's place.
    const QDate day = *view.chosenDay();
    archiveform::require<QComboBox>(this, QStringLiteral("txtGiornoGI"))
        ->setEditText(day.toString(QStringLiteral("dd")));
    archiveform::require<QComboBox>(this, QStringLiteral("txtMeseGI"))
        ->setEditText(reservations::monthNames().at(day.month() - 1));
    archiveform::require<QLineEdit>(this, QStringLiteral("txtAnnoGI"))
        ->setText(day.toString(QStringLiteral("yyyy")));
    // Goes through the normal Day path, so the filled row is checked again before the window
    // closes.
    visualizza(Period::Day);
}

void TfrmCalendarioServizi::showFailure(const calendar::CheckFailure &failed)
{
    // plain chooses a bare message box over a warning one.
    if (failed.plain)
        brisvola::plainMessage(this, failed.message);
    else
        brisvola::showMessage(this, brisvola::MessageKind::Warning, failed.message);
    // focus names the control to focus after the message, if any.
    if (!failed.focus.isEmpty())
        archiveform::require<QWidget>(this, failed.focus)->setFocus(Qt::OtherFocusReason);
}

void TfrmCalendarioServizi::closeEvent(QCloseEvent *event)
{
    // Without a chosen period the empty name leads to TfrmAvvio.
    const QString shown = m_chosen ? summaryWindow(*m_chosen) : QString();
    QWidget *next = brisvola::window(shown.isEmpty() ? QStringLiteral("TfrmAvvio") : shown);
    // Only summary windows receive the period; the launcher fails the cast and gets nothing.
    if (auto *summary = qobject_cast<ReservationSummaryWindow *>(next))
        summary->setPeriod(archivePath(), fieldTexts());
    // The close is always accepted; if no window matches the name, nothing is shown in its place.
    event->accept();
    if (next)
        brisvola::showInstead(next, this);
}

void TfrmCalendarioServizi::imgGuidaClick()
{
    brisvola::showHelp(this, QStringLiteral("App Calendario Servizi"));
}
