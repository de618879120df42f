/*
 * One summary window serves four periods, fixed by the subclass that builds it. The calendar calls
 * setPeriod with an archive path and its field texts, but nothing is read then. Each show started
 * by the program calls build(), which resets the list, total, title and info bar. When a path has
 * been set, build() reads a calendar::Summary from the archive and fills them from it. Printing
 * sends the list lines plus a total line. Closing empties the list.
 */
#include "calendar/RiepPrenotazioni.h"

#include "archive/ArchiveError.h"
#include "archive/ArchiveForm.h"
#include "archive/DialogParts.h"
#include "archive/ProgressDialog.h"
#include "archive/RecordListPanel.h"
#include "core/Guida.h"
#include "core/HelpTopics.h"
#include "core/Messages.h"
#include "core/Picture.h"
#include "core/WindowSet.h"
#include "documents/ListPrint.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using calendar::Period;

namespace {
// Used both to look up the help topic and as the title of the guide window.
const QString helpTitle = QStringLiteral("App Calendario Servizi");
} // namespace

// Every widget is placed on the panel given by LauncherBackground, not on the window itself.
ReservationSummaryWindow::ReservationSummaryWindow(Period period, const QString &className,
                                                   const QString &caption, QWidget *parent)
    : LauncherBackground(QStringLiteral("panContainer"), brisvola::launcherPanelSize, parent),
      m_period(period)
{
    setObjectName(className);
    setWindowTitle(caption);
    setWindowIcon(QIcon(QStringLiteral(":/icons/brisvola.svg")));
    setWindowState(Qt::WindowMaximized);
    setMinimumSize(640, 480);

    QWidget *panContainer = panel();
    auto *layout = new QVBoxLayout(panContainer);

    auto *strip = new QHBoxLayout;
    auto *imgLogo01 = new QLabel(panContainer);
    imgLogo01->setObjectName(QStringLiteral("imgLogo01"));
    imgLogo01->setPixmap(QIcon(QStringLiteral(":/shell/app_calendario.svg")).pixmap(48, 48));
    auto *lblTipologia = new QLabel(QStringLiteral("Tipologia riepilogo:"), panContainer);
    lblTipologia->setObjectName(QStringLiteral("lblTipologia"));
    lblTipologia->setStyleSheet(QStringLiteral("color: white; font: bold 12pt 'Verdana';"));
    titTipologia = new QLabel(panContainer);
    titTipologia->setObjectName(QStringLiteral("titTipologia"));
    titTipologia->setStyleSheet(QStringLiteral("color: white; font: bold 12pt 'Verdana';"));
    QToolButton *imgGuida = brisvola::pictureButton(panContainer, QStringLiteral("imgGuida"),
                                                    QStringLiteral(":/archive/guida.svg"), 34);
    imgGuida->setToolTip(QStringLiteral("Guida"));
    strip->addWidget(imgLogo01);
    strip->addWidget(lblTipologia);
    strip->addWidget(titTipologia, 1);
    strip->addWidget(imgGuida);
    layout->addLayout(strip);

    // The texts contain non-ASCII letters and are written as UTF-8 literals, hence fromUtf8; the
    // names are plain ASCII.
    for (const auto &[name, text] :
         {std::pair{"lblRigo01", "Immettere una o più parole consecutive presenti nella scheda in "
                                 "elenco da cercare e premere il pulsante Trova."},
          {"lblRigo02", "Per spostarsi sulla voce successiva contenente la stessa chiave di "
                        "ricerca, fare di nuovo clic su Trova."}}) {
        auto *line = new QLabel(QString::fromUtf8(text), panContainer);
        line->setObjectName(QString::fromLatin1(name));
        line->setFont(QFont(QStringLiteral("Verdana"), 9));
        layout->addWidget(line);
    }

    // Created with an empty path in Summary use; its lines come only from setLines in build().
    m_list = new RecordListPanel(QString(), panContainer, RecordListPanel::Use::Summary);
    layout->addWidget(m_list, 1);

    // The total lies low on the gradient, where it is nearly white: dark text.
    auto *totalBar = new QHBoxLayout;
    auto *infTotale = new QLabel(QStringLiteral("TOTALE:"), panContainer);
    infTotale->setObjectName(QStringLiteral("infTotale"));
    infTotale->setStyleSheet(QStringLiteral("color: #14304F; font: bold 12pt 'Verdana';"));
    lblTotale = new QLabel(panContainer);
    lblTotale->setObjectName(QStringLiteral("lblTotale"));
    lblTotale->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTotale->setStyleSheet(QStringLiteral("color: #14304F; font: bold 12pt 'Verdana';"));
    totalBar->addWidget(infTotale);
    totalBar->addWidget(lblTotale, 1);
    layout->addLayout(totalBar);

    auto *bottom = new QHBoxLayout;
    panInfo = archiveform::infoBar(panContainer);
    auto *btnStampa = dialogparts::button(QStringLiteral("btnStampa"),
                                          QStringLiteral("Stampa riepilogo"), panContainer);
    auto *btnEsci =
        dialogparts::button(QStringLiteral("btnEsci"), QStringLiteral("Esci"), panContainer);
    bottom->addWidget(panInfo, 1);
    bottom->addWidget(btnStampa);
    bottom->addWidget(btnEsci);
    layout->addLayout(bottom);

    connect(btnStampa, &QPushButton::clicked, this, &ReservationSummaryWindow::btnStampaClick);
    connect(btnEsci, &QPushButton::clicked, this, &QWidget::close);
    connect(imgGuida, &QToolButton::clicked, this, &ReservationSummaryWindow::imgGuidaClick);
}

QString ReservationSummaryWindow::helpText(Period period)
{
    const QString text = brisvola::helpTopic(helpTitle).text();
    // Only the monthly summary changes the text; the other periods get the topic as it is.
    if (period != Period::Month)
        return text;
    // Copied because replace() works in place and text is const. If the phrase is not found, the
    // text comes back unchanged.
    QString monthly = text;
    return monthly.replace(QStringLiteral("prenotato la colazione, il pranzo"),
                           QStringLiteral("prenotato il pranzo"));
}

void ReservationSummaryWindow::showEvent(QShowEvent *event)
{
    LauncherBackground::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore after minimising; that
    // keeps the list as it was, and only a show by the program rebuilds.
    if (event->spontaneous())
        return;
    brisvola::fitToScreenIfMaximised(this);
    build();
}

// Only stores; the list changes at the next program-issued show.
void ReservationSummaryWindow::setPeriod(const QString &archivePath,
                                         const calendar::CalendarTexts &texts)
{
    m_archivePath = archivePath;
    m_texts = texts;
}

void ReservationSummaryWindow::build()
{
    // Resetting first means an empty path or a read error leaves an empty list, a total of "0,00"
    // and the initial title, never the previous period's data.
    m_list->resetQuickFind();
    m_list->clearEntries();
    lblTotale->setText(QStringLiteral("0,00"));
    titTipologia->setText(calendar::initialTitle(m_period));
    panInfo->clear();

    if (m_archivePath.isEmpty())
        return;
    calendar::Summary summary;
    try {
        // The progress dialog lives only in the try block, so unwinding closes it before the error
        // message appears.
        ProgressDialog progress(this, ProgressDialog::reading);
        summary = calendar::buildSummary(m_archivePath, calendar::selectionFrom(m_period, m_texts),
                                         &progress);
    } catch (const ArchiveError &) {
        brisvola::plainMessage(this, brisvola::archiveAccessMessage);
        // After an error the focus still goes to the quick-find edit, as on success.
        m_list->findEdit()->setFocus();
        return;
    }
    titTipologia->setText(summary.title);
    m_list->setLines(std::move(summary.lines));
    lblTotale->setText(calendar::totalText(summary.total));
    // Counts the entries the list actually holds after setLines, not the summary's own lines.
    panInfo->setText(calendar::countText(m_list->list()->count()));
    m_list->findEdit()->setFocus();
    // Warned after the list is filled, so the readable records are already shown behind the
    // message.
    if (!summary.unreadable.isEmpty())
        brisvola::showMessage(this, brisvola::MessageKind::Warning,
                              calendar::unreadableWarning(summary.unreadable),
                              brisvola::MessageButtons::Ok);
}

void ReservationSummaryWindow::btnStampaClick()
{
    // The printout takes the total from the label, so it matches the formatting shown on screen,
    // "0,00" included.
    QStringList lines = m_list->lines();
    lines << QStringLiteral("--------------------------")
          << QStringLiteral("TOTALE:       ") + lblTotale->text();
    listprint::print(this, QStringLiteral("Tipologia riepilogo: ") + titTipologia->text(), lines);
}

void ReservationSummaryWindow::imgGuidaClick()
{
    // The guide is modal and lives on the stack; exec() returns when it is closed.
    TfrmGuida guida(this);
    guida.setTopic(helpTitle, helpText(m_period));
    guida.exec();
}

void ReservationSummaryWindow::closeEvent(QCloseEvent *event)
{
    // The list is emptied before the base class handles the close.
    m_list->clearEntries();
    LauncherBackground::closeEvent(event);
}

// Each subclass only fixes the period, the object name and the caption passed to the shared
// window.
TfrmRiepAnnuale::TfrmRiepAnnuale(QWidget *parent)
    : ReservationSummaryWindow(Period::Today, QStringLiteral("TfrmRiepAnnuale"),
                               QStringLiteral(" Brisvola - Calendario prenotazioni del giorno"),
                               parent)
{
}

TfrmRiepGiornaliero::TfrmRiepGiornaliero(QWidget *parent)
    : ReservationSummaryWindow(Period::Day, QStringLiteral("TfrmRiepGiornaliero"),
                               QStringLiteral(" Brisvola - Calendario prenotazioni del giorno"),
                               parent)
{
}

TfrmRiepMensile::TfrmRiepMensile(QWidget *parent)
    : ReservationSummaryWindow(Period::Month, QStringLiteral("TfrmRiepMensile"),
                               QStringLiteral(" Brisvola - Calendario prenotazioni del mese"),
                               parent)
{
}

TfrmRiepIntervallo::TfrmRiepIntervallo(QWidget *parent)
    : ReservationSummaryWindow(
          Period::Interval, QStringLiteral("TfrmRiepIntervallo"),
          QStringLiteral(" Brisvola - Calendario prenotazioni per intervallo di tempo"), parent)
{
}
