/*
 * Builds and runs the table-reservation window. The constructor makes the hidden lblFile, binds
 * the archive to its text, stacks panAvvio and panContainer in one grid cell and then configures
 * the archive session. Opening a year from panAvvio does four things: it writes the archive path
 * into lblFile, puts the year into the card's display fields, swaps the panels and starts a new
 * card. Fields are reached by object name through fieldText and setFieldText. So the named frames,
 * boxes and layouts the build methods create must exist before m_form->build places the
 * description's fields in them. Archive hooks tie each save to the covers question, and each shown
 * card or telephone edit to the no-show warning.
 */
#include "reservations/Prenotazioni.h"

#include "archive/ArchiveForm.h"
#include "archive/ArchiveWindow.h"
#include "archive/FieldChrome.h"
#include "archive/FormBuilder.h"
#include "archive/YearOpening.h"
#include "core/Clock.h"
#include "core/Messages.h"
#include "core/OpenURL.h"
#include "core/Picture.h"
#include "core/WindowSet.h"
#include "reservations/Capacity.h"
#include "reservations/ExpPrenotazioni.h"
#include "reservations/NoShows.h"
#include "reservations/ReservationCard.h"
#include "reservations/ReservationForm.h"
#include "reservations/ReservationRecord.h"
#include "reservations/TrovaPrenotazioni.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

using brisvola::MessageKind;
using namespace reservations;

namespace {

// Used both as the help topic of panAvvio and as the archive's help topic, so both open the same
// guide page.
const QString helpTitle = QStringLiteral("App Prenotazione Tavoli");
// The base of the window title: openYear appends " anno <year>" to it and opened() puts it back
// unchanged.
const QString caption = QStringLiteral(" Brisvola - Registro prenotazioni tavoli");

// The "section" property is what the card panel's style sheet selector QFrame[section="true"]
// matches to draw the white bordered box.
QFrame *section(QWidget *parent, const QString &name)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setProperty("section", true);
    return frame;
}

// The object name is how the form description finds the box: Place::inRow("grpDataRit") and the
// others look containers up by these names.
QGroupBox *box(QWidget *parent, const QString &name, const QString &title)
{
    auto *g = new QGroupBox(title, parent);
    g->setObjectName(name);
    return g;
}

} // namespace

// The order matters: lblFile must exist before bindArchive, whose lambda reads its text, and
// FormBuilder is handed m_archive only after bindArchive has run.
TfrmPrenotazioni::TfrmPrenotazioni(QWidget *parent)
    : ArchiveFrame(parent, QStringLiteral("TfrmPrenotazioni"), caption, brisvola::launcherBlue)
{
    lblFile = new QLabel(this);
    lblFile->setObjectName(QStringLiteral("lblFile"));
    // lblFile only holds the open archive's path as window state; it is never shown.
    lblFile->hide();

    // The path is read through a lambda each time it is needed, so the archive follows whichever
    // year openYear last wrote into lblFile.
    bindArchive(reservationLayout(), [this] { return lblFile->text(); });
    m_form = std::make_unique<FormBuilder>(this, m_archive);

    panAvvio = buildStartPanel();
    panContainer = buildCardPanel();
    // Both panels share cell 0,0 and only one is visible at a time: panContainer starts hidden,
    // and opened() and openYear swap them.
    auto *outer = new QGridLayout(this);
    outer->addWidget(panAvvio, 0, 0, Qt::AlignCenter);
    outer->addWidget(panContainer, 0, 0, Qt::AlignCenter);
    panContainer->hide();
    // m_hintClearers is collected across the whole build and handed over once in configureArchive,
    // so every widget must be added before that call.
    m_hintClearers << this;

    // Runs last because it requires controls by name (impRitiro, cmdEmail, txtRecapito) and the
    // complete m_hintClearers list.
    configureArchive();
}

TfrmPrenotazioni::~TfrmPrenotazioni() = default;

// --- building ------------------------------------------------------------------------------

QFrame *TfrmPrenotazioni::buildStartPanel()
{
    yearopening::PanelDescription look;
    look.name = QStringLiteral("panAvvio");
    look.size = QSize(995, 692);
    look.styleSheet = QStringLiteral(
        "#panAvvio { background: white; border: 1px solid #9fb6d6; border-radius: 10px; }");
    look.margins = QMargins(30, 24, 30, 20);
    look.titleBox = QStringLiteral("panTitolo");
    look.titlePictureName = QStringLiteral("imgTitolo01");
    look.titlePicture = QStringLiteral(":/shell/app_prenotazioni.svg");
    look.titlePictureSize = QSize(160, 114);
    look.titleText = {QStringLiteral("imgTitolo02"), QStringLiteral("Registro prenotazioni tavoli"),
                      QStringLiteral("color: #1f4e9c; font-size: 22pt; font-weight: bold;")};
    look.instructions = {
        {QStringLiteral("lblIstruzioni"),
         QStringLiteral("In questo ambiente è possibile registrare le prenotazioni dei tavoli "
                        "effettuate dai propri clienti."),
         QStringLiteral("color: #1b2b40; font-size: 12pt;"), true},
        {QStringLiteral("lblApri"), QStringLiteral("Indicare l'anno solare e premere Apri."),
         QStringLiteral("color: #1b2b40; font-size: 12pt;")}};
    look.yearName = QStringLiteral("txtAnno");
    look.yearPointSize = 20;
    look.yearWidth = 120;
    look.openName = QStringLiteral("btnApri");
    look.dialogOpenButton = false;
    look.helpIcon = QStringLiteral(":/archive/guida.svg");
    look.exitIcon = QStringLiteral(":/archive/esci.svg");
    look.helpTopic = helpTitle;

    // In the middle of the panel the operator's picture, and beside it the instructions over the
    // year, centred.
    const yearopening::Panel panel =
        yearopening::buildPanel(this, look, [](const yearopening::Panel &p) {
            auto *operatorPicture = new QLabel(p.frame);
            operatorPicture->setObjectName(QStringLiteral("imgOperatore"));
            operatorPicture->setPixmap(QIcon(QStringLiteral(":/shell/email.svg")).pixmap(96, 96));

            auto *yearRow = new QHBoxLayout;
            yearRow->addStretch();
            yearRow->addWidget(p.yearEdit);
            yearRow->addSpacing(12);
            yearRow->addWidget(p.openButton);
            yearRow->addStretch();
            auto *prompts = new QVBoxLayout;
            prompts->addWidget(p.instructions.at(0));
            prompts->addSpacing(20);
            prompts->addWidget(p.instructions.at(1));
            prompts->addLayout(yearRow);
            auto *middle = new QHBoxLayout;
            middle->addWidget(operatorPicture);
            middle->addLayout(prompts, 1);

            // The stretch before the middle row takes up the free space above it in p.rows.
            p.rows->addStretch();
            p.rows->addLayout(middle);
        });
    // Keeps the edit and button that buildPanel created; btnApriClick and opened() work on
    // txtAnno.
    txtAnno = panel.yearEdit;
    btnApri = panel.openButton;
    connect(btnApri, &QPushButton::clicked, this, &TfrmPrenotazioni::btnApriClick);
    return panel.frame;
}

QFrame *TfrmPrenotazioni::buildCardPanel()
{
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("panContainer"));
    // The same 995 by 692 size as panAvvio's look.size, so swapping the two panels in the shared
    // cell does not move the window's content.
    panel->setFixedSize(995, 692);
    panel->setStyleSheet(
        QStringLiteral("#panContainer { background: transparent; border: none; }"
                       "QFrame[section=\"true\"] { background: white; border: 1px solid #b8c9e0;"
                       " border-radius: 6px; }"
                       "QLineEdit, QComboBox { background: white; border: 1px solid #9fb6d6;"
                       " padding: 0 3px; min-height: 22px; }"
                       "QGroupBox { font-weight: bold; color: #1f4e9c; }"));
    m_hintClearers << panel;

    // The command names here are the ones configureArchive looks up by object name for its hints
    // and its onClick connections; renaming one here breaks that lookup.
    const std::vector<archiveform::CommandGroup> groups = {
        {{"cmdNuovo", "Nuovo", ":/archive/nuovo.svg", 52},
         {"cmdDuplica", "Duplica", ":/archive/duplica.svg", 56},
         {"cmdSalva", "Salva", ":/archive/salva.svg", 52},
         {"cmdTrova", "Trova", ":/archive/trova.svg", 52}},
        {{"cmdAnteprima", "Anteprima", ":/quotes/anteprima.svg", 68},
         {"cmdStampa", "Stampa", ":/archive/stampa.svg", 56}},
        archiveform::navigationGroup(),
        {{"cmdEsporta", "Excel", ":/archive/esporta.svg", 52}},
        {{"cmdGuida", "Guida", ":/archive/guida.svg", 52},
         {"cmdEsci", "Esci", ":/archive/esci.svg", 52}},
    };
    QWidget *toolbar = archiveform::commandRow(panel, groups, &m_hintClearers);
    m_hintClearers << toolbar;

    auto *decoration = new QLabel(panel);
    decoration->setObjectName(QStringLiteral("imgDecorazione"));
    decoration->setPixmap(QIcon(QStringLiteral(":/shell/app_prenotazioni.svg")).pixmap(120, 500));
    decoration->setFixedWidth(130);
    decoration->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_hintClearers << decoration;

    // The sections stack in the order 01, 03, 02, 04 by object name: date, customer, requests,
    // service. The form description places fields by these names, not by position.
    auto *sections = new QVBoxLayout;
    sections->setSpacing(6);
    sections->addWidget(buildDateSection(panel));
    sections->addWidget(buildCustomerSection(panel));
    sections->addWidget(buildRequestsSection(panel));
    sections->addWidget(buildServiceSection(panel));
    auto *body = new QHBoxLayout;
    body->addWidget(decoration);
    body->addLayout(sections, 1);
    // The box of the end-of-meal day and month, never shown.
    box(panel, QStringLiteral("grpDataRic"), QStringLiteral(" Data fine pasto: "))->hide();

    QFont fieldFont = font();
    fieldFont.setBold(true);
    fieldFont.setPointSize(12);
    // Every section must be built before build runs, since the description places each field in a
    // named frame, box or layout made above.
    m_form->setParent(panel);
    m_form->setFont(fieldFont);
    m_form->build(reservationForm());
    // lblAnnoRit exists only after build, which creates it from the AnnoRit field's name.
    archiveform::require<QLabel>(panel, QStringLiteral("lblAnnoRit"))
        ->setStyleSheet(QStringLiteral("color: #1f4e9c; font-size: 18pt; font-weight: bold;"));
    // Called after build so the quick-fill and send buttons land after the fields already in their
    // rows.
    addRowCommands(panel);

    QLabel *info = archiveform::infoBar(panel);
    auto *v = new QVBoxLayout(panel);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(6);
    v->addWidget(toolbar);
    v->addLayout(body, 1);
    v->addWidget(info);
    return panel;
}

// The sections make the frames, group boxes and named rows the description's fields go in, and
// the pictures beside them; the commands at the end of a row come after the fields.
QWidget *TfrmPrenotazioni::buildDateSection(QWidget *parent)
{
    // grpDataRit and grpOraRit get empty horizontal layouts that Place::inRow fills with the day,
    // month and year, and the hour and minute lists. layStato is the named column for the Stato
    // list.
    QFrame *s = section(parent, QStringLiteral("shpSezione01"));
    m_hintClearers << s;
    QGroupBox *date =
        box(s, QStringLiteral("grpDataRit"), QStringLiteral(" Prenotazione per giorno: "));
    new QHBoxLayout(date);
    m_hintClearers << date;
    QGroupBox *time = box(s, QStringLiteral("grpOraRit"), QStringLiteral(" Ora arrivo: "));
    new QHBoxLayout(time);
    m_hintClearers << time;
    auto *stateColumn = new QVBoxLayout;
    stateColumn->setObjectName(QStringLiteral("layStato"));

    auto *row = new QHBoxLayout(s);
    row->setContentsMargins(8, 4, 8, 6);
    row->addWidget(date);
    row->addWidget(time);
    row->addLayout(stateColumn);
    // The trailing stretch keeps the two boxes and the state column packed to the left.
    row->addStretch();
    return s;
}

QWidget *TfrmPrenotazioni::buildCustomerSection(QWidget *parent)
{
    // The description fills rows 0 and 1, with Cliente and Persone in column 1 and Recapito and
    // Pasto in column 3. Here row 2 gets the envelope caption and the e-mail row spanning columns
    // 1 to 3, and row 3 the warning across all four columns.
    QFrame *s = section(parent, QStringLiteral("shpSezione03"));
    m_hintClearers << s;
    auto *grid = new QGridLayout(s);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setVerticalSpacing(4);
    // The e-mail's caption after an envelope, the address with its command beside it.
    auto *mailCaption = new QHBoxLayout;
    mailCaption->setObjectName(QStringLiteral("layEmailCaption"));
    auto *envelope = new QLabel(s);
    envelope->setObjectName(QStringLiteral("imgEmail"));
    envelope->setPixmap(QIcon(QStringLiteral(":/shell/email.svg")).pixmap(18, 18));
    mailCaption->addWidget(envelope);
    grid->addLayout(mailCaption, 2, 0);
    auto *mailRow = new QHBoxLayout;
    mailRow->setObjectName(QStringLiteral("layEmail"));
    grid->addLayout(mailRow, 2, 1, 1, 3);
    // The warning about a customer who booked before and never came.
    lblAvvisoCliente = new QLabel(s);
    lblAvvisoCliente->setObjectName(QStringLiteral("lblAvvisoCliente"));
    lblAvvisoCliente->setStyleSheet(
        QStringLiteral("color: #b00020; font-weight: bold; border: none; background: none;"));
    grid->addWidget(lblAvvisoCliente, 3, 0, 1, 4);
    // Only the field columns 1 and 3 stretch, so the captions in columns 0 and 2 keep their
    // natural width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return s;
}

QWidget *TfrmPrenotazioni::buildRequestsSection(QWidget *parent)
{
    // An empty grid whose rows 0 to 4 of column 1 the description fills with Segnalazioni through
    // Cameriere.
    QFrame *s = section(parent, QStringLiteral("shpSezione02"));
    m_hintClearers << s;
    auto *grid = new QGridLayout(s);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(1, 1);
    return s;
}

QWidget *TfrmPrenotazioni::buildServiceSection(QWidget *parent)
{
    // Note takes row 0 across columns 1 to 3. Row 1 holds grpOraRic in columns 0 and 1, and Totale
    // in column 3 with its caption at column 2.
    QFrame *s = section(parent, QStringLiteral("shpSezione04"));
    m_hintClearers << s;
    auto *grid = new QGridLayout(s);
    grid->setContentsMargins(8, 6, 8, 6);
    QGroupBox *end = box(s, QStringLiteral("grpOraRic"), QStringLiteral(" Ora fine pasto: "));
    new QHBoxLayout(end);
    m_hintClearers << end;
    grid->addWidget(end, 1, 0, 1, 2, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    return s;
}

void TfrmPrenotazioni::addRowCommands(QWidget *panel)
{
    // Today's date and time, after the year.
    auto *date = archiveform::require<QGroupBox>(panel, QStringLiteral("grpDataRit"));
    // Appended to grpDataRit's layout after Giorno, Mese and the year label; NoFocus keeps focus
    // moving between the fields instead of stopping on the button.
    QToolButton *quickFill = brisvola::pictureButton(
        date, QStringLiteral("impRitiro"), QStringLiteral(":/quotes/arrow_green.svg"), 22);
    quickFill->setFocusPolicy(Qt::NoFocus);
    date->layout()->addWidget(quickFill);

    // The confirmation by e-mail, after the address.
    auto *mailRow = archiveform::require<QBoxLayout>(panel, QStringLiteral("layEmail"));
    // Parented to the widget that owns layEmail, the customer section frame, and added after the
    // e-mail field the description put in that row.
    QToolButton *send =
        brisvola::pictureButton(mailRow->parentWidget(), QStringLiteral("cmdEmail"),
                                QStringLiteral(":/shell/email.svg"), 20, QStringLiteral("Invia"));
    send->setFocusPolicy(Qt::NoFocus);
    send->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    send->setFixedHeight(28);
    mailRow->addWidget(send);
}

// --- configuration -------------------------------------------------------------------------

void TfrmPrenotazioni::configureArchive()
{
    // Like bindArchive, the session reads lblFile lazily, so it always works on the year currently
    // open.
    m_archive->config() = sessionConfig([this] { return lblFile->text(); });
    m_archive->setHighlight(ArchiveWindow::Highlight::EffRectangle);

    // The commands whose hints are not the usual ones.
    m_archive->setHints({
        {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
        {"cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando "
                       "i dati correnti."},
        {"cmdAnteprima", "Visualizza l'anteprima di stampa della scheda corrente."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"cmdEmail", "Invia al cliente una e-mail di conferma prenotazione."},
        {"impRitiro", "Inserisci la data e l'ora corrente."},
    });
    // Hands over the list gathered during the build; widgets added to m_hintClearers after this
    // line are not passed on.
    m_archive->setHintClearers(m_hintClearers);
    m_archive->setHelpTopic(helpTitle);
    m_archive->connectCommands();
    m_archive->infoBar()->setText(QStringLiteral("Pronto per stampare una nuova scheda..."));

    // Connects the window's own commands by object name to their slots, once connectCommands has
    // wired the shared ones.
    const auto onClick = [this](const char *name, void (TfrmPrenotazioni::*slot)()) {
        connect(archiveform::require<QToolButton>(this, QLatin1StringView(name)),
                &QToolButton::clicked, this, slot);
    };
    onClick("impRitiro", &TfrmPrenotazioni::impRitiroClick);
    onClick("cmdEmail", &TfrmPrenotazioni::cmdEmailClick);
    onClick("cmdAnteprima", &TfrmPrenotazioni::cmdAnteprimaClick);
    onClick("cmdStampa", &TfrmPrenotazioni::cmdStampaClick);
    onClick("cmdTrova", &TfrmPrenotazioni::cmdTrovaClick);
    onClick("cmdEsporta", &TfrmPrenotazioni::cmdEsportaClick);

    // The covers of the meal are checked once the documented checks have passed; the warning
    // about the customer follows every reservation shown and the telephone number as left.
    m_archive->hooks.check = [this] { return coversAllowSave(); };
    // The qint64 the archive passes is not used; the warning is recomputed from the fields now on
    // screen.
    m_archive->hooks.shown = [this](qint64) { updateCustomerWarning(); };
    // Clears the warning together with the card, so a new card never shows the previous customer's
    // warning.
    m_archive->hooks.clear = [this] { lblAvvisoCliente->clear(); };
    // The filter catches txtRecapito losing focus, so the warning follows the telephone number as
    // the operator leaves it.
    archiveform::require<QWidget>(this, QStringLiteral("txtRecapito"))->installEventFilter(this);
}

bool TfrmPrenotazioni::eventFilter(QObject *watched, QEvent *event)
{
    // Only focus leaving txtRecapito triggers the update. Every event, that one included, still
    // goes to ArchiveFrame::eventFilter so its own handling keeps working.
    if (event->type() == QEvent::FocusOut && watched->objectName() == QLatin1String("txtRecapito"))
        updateCustomerWarning();
    return ArchiveFrame::eventFilter(watched, event);
}

bool TfrmPrenotazioni::coversAllowSave()
{
    // The date is built from the day, the month name and lblAnnoRit, and the card's position in
    // the session is passed along.
    capacity::Saving saving;
    saving.state = fieldText("txtStato");
    saving.meal = fieldText("txtMenu");
    saving.date = reservationDate(fieldText("txtGiornoRit"), fieldText("txtMeseRit"),
                                  fieldText("lblAnnoRit"));
    saving.persons = fieldText("txtPersone");
    saving.position = m_archive->session().position();
    // The limits are read from their file on every save, so changes to it take effect without
    // reopening the window.
    const std::optional<QString> question = capacity::saveQuestion(
        lblFile->text(), capacity::readLimits(capacity::limitsPath()), saving);
    // With no question the save goes ahead; otherwise only a Yes answer allows it.
    return !question || brisvola::askYesNo(this, *question);
}

void TfrmPrenotazioni::updateCustomerWarning()
{
    // Searches this year's archive and the one before. For example, lblAnnoRit "2026" gives
    // lblFile's path plus reservationArchivePath("2025"); text that is not a number searches
    // lblFile's archive alone.
    const QString year = fieldText("lblAnnoRit");
    QStringList archives{lblFile->text()};
    bool isYear = false;
    const int number = year.toInt(&isYear);
    if (isYear)
        archives << reservationArchivePath(QString::number(number - 1));
    // noShowWarning gives empty text when nothing is found, which clears the label.
    lblAvvisoCliente->setText(noShowWarning(noShows(archives, fieldText("txtRecapito"))));
}

// --- behaviour -----------------------------------------------------------------------------

QString TfrmPrenotazioni::fieldText(const char *control) const
{
    // Trims the text, so blanks alone count as empty in the checks that use it, such as
    // cmdEmailClick's.
    return ArchiveWindow::fieldText(archiveform::require<QWidget>(this, QLatin1StringView(control)))
        .trimmed();
}

void TfrmPrenotazioni::setFieldText(const char *control, const QString &text)
{
    ArchiveWindow::setFieldText(archiveform::require<QWidget>(this, QLatin1StringView(control)),
                                text);
}

// Every time the window is shown it starts again from panAvvio, hides the card panel and resets
// the title.
void TfrmPrenotazioni::opened()
{
    brisvola::fitToScreenIfMaximised(this);
    // Every showing starts again from the year.
    setWindowTitle(caption);
    panContainer->hide();
    panAvvio->show();
    yearopening::startYear(txtAnno);
}

void TfrmPrenotazioni::btnApriClick()
{
    // When openYear gives no year, nothing changes and panAvvio stays up.
    const std::optional<yearopening::OpenedYear> opened =
        yearopening::openYear(txtAnno, archiveSuffix);
    if (opened)
        openYear(opened->year);
}

void TfrmPrenotazioni::openYear(const QString &year)
{
    // lblFile is set first, because the archive reads its path from it when newCard runs below.
    lblFile->setText(reservationArchivePath(year));
    setFieldText("lblAnnoRit", year);
    // The end-of-meal year is set to the same year, as the form keeps AnnoRic hidden.
    setFieldText("lblAnnoRic", year);
    setWindowTitle(caption + QStringLiteral(" anno ") + year);
    panAvvio->hide();
    panContainer->show();
    m_archive->newCard();
}

void TfrmPrenotazioni::impRitiroClick()
{
    const QDateTime now = brisvola::now();
    setFieldText("txtGiornoRit", now.toString(QStringLiteral("dd")));
    // The month is filled by name from monthNames(): March, month 3, takes index 2. An index out
    // of range would give empty text through value().
    setFieldText("txtMeseRit", monthNames().value(now.date().month() - 1));
    setFieldText("txtOreRit", now.toString(QStringLiteral("HH")));
    // The end-of-meal time and the state are left unchanged.
    setFieldText("txtMinutiRit", now.toString(QStringLiteral("mm")));
}

void TfrmPrenotazioni::cmdEmailClick()
{
    const QString address = fieldText("txtEmail");
    // The address is checked before the customer's name, and focus goes to the first field found
    // missing.
    if (address.isEmpty()) {
        brisvola::showMessage(this, MessageKind::Warning,
                              QStringLiteral("Attenzione: per inviare la conferma di prenotazione "
                                             "al cliente è necessario indicare l'indirizzo di "
                                             "posta elettronica."));
        archiveform::require<QWidget>(this, QStringLiteral("txtEmail"))->setFocus();
        return;
    }
    const QString customer = fieldText("txtCliente");
    if (customer.isEmpty()) {
        brisvola::showMessage(this, MessageKind::Warning,
                              QStringLiteral("Attenzione: per inviare la conferma di prenotazione "
                                             "è necessario indicare il nome del cliente."));
        archiveform::require<QWidget>(this, QStringLiteral("txtCliente"))->setFocus();
        return;
    }
    // The subject and body come from the card's texts and are handed to openMail as a mailto link
    // for the address.
    const Confirmation c = confirmation(
        customer, fieldText("txtPersone"), fieldText("txtGiornoRit"), fieldText("txtMeseRit"),
        fieldText("lblAnnoRit"), fieldText("txtOreRit"), fieldText("txtMinutiRit"));
    brisvola::openMail(this, brisvola::mailtoLink(address, c.subject, c.body),
                       brisvola::defaultButtons(MessageKind::Warning));
}

namespace {

} // namespace

void TfrmPrenotazioni::cmdAnteprimaClick()
{
    // Both preview and print take the texts now on screen, so unsaved edits also appear on the
    // card.
    reservationcard::preview(m_archive->screenTexts(), this);
}

void TfrmPrenotazioni::cmdStampaClick()
{
    reservationcard::print(m_archive->screenTexts(), this);
}

void TfrmPrenotazioni::cmdTrovaClick()
{
    // Modal dialog on the open year's archive; once it closes, whatever it reports as chosen goes
    // to showChosen.
    TfrmTrovaPrenotazioni find(lblFile->text(), this);
    find.memoryLabel()->setText(QStringLiteral("prenotazioni"));
    find.exec();
    m_archive->showChosen(find.chosen());
}

void TfrmPrenotazioni::cmdEsportaClick()
{
    // The export dialog works on the archive of the open year.
    TfrmExpPrenotazioni dialog(lblFile->text(), this);
    dialog.exec();
}
