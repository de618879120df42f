/*
 * The opening window of the quotes app. It builds a centred panel through yearopening::buildPanel,
 * with a logo link above the instructions and the year box below them. A successful open hands the
 * year to the TfrmPreventivi window, sets m_opened and closes. closeEvent then shows the quote
 * window, or the launcher TfrmAvvio when no year was opened. A show from code resets m_opened and
 * lblMemory, so each visit starts over. The link text and its icon both open TfrmLogo.
 */
#include "quotes/MenuPreventivi.h"

#include "archive/ArchiveForm.h"
#include "archive/FieldChrome.h"
#include "archive/YearOpening.h"
#include "core/Picture.h"
#include "core/WindowSet.h"
#include "quotes/Logo.h"
#include "quotes/Preventivi.h"
#include "quotes/QuoteRecord.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QString helpTitle = QStringLiteral("App Emissione preventivi");
} // namespace

TfrmMenuPreventivi::TfrmMenuPreventivi(QWidget *parent) : GradientBackground(parent)
{
    setWindowTitle(QStringLiteral(" Brisvola - Emissione preventivi"));
    setWindowState(Qt::WindowMaximized);
    setWindowIcon(QIcon(QStringLiteral(":/icons/brisvola.svg")));

    // lblMemory is hidden and only carries state text, "avvio" until a year is opened.
    lblMemory = new QLabel(QStringLiteral("avvio"), this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    yearopening::PanelDescription look;
    look.name = QStringLiteral("panCentro");
    look.size = QSize(760, 400);
    // The year box's heading sits on its frame, inside the panel.
    look.styleSheet = QStringLiteral(
        "#panCentro { background: white; border: 1px solid #9fb6d6; border-radius: 10px; }"
        "QGroupBox { border: 1px solid #9fb6d6; border-radius: 6px; margin-top: 10px;"
        " padding-top: 10px; background: #f5f8fc; }"
        "QGroupBox::title { subcontrol-origin: border; subcontrol-position: top left;"
        " left: 14px; top: -9px; padding: 0 6px; color: #1f4e9c; font-weight: bold;"
        " background: white; }");
    look.margins = QMargins(27, 23, 27, 19); // inside the 1px border
    look.spacing = 16;
    look.titlePictureName = QStringLiteral("imgTitolo");
    look.titlePicture = QStringLiteral(":/quotes/banner_preventivi.svg");
    look.titlePictureSize = QSize(700, 90);
    look.instructions = {{QStringLiteral("lblInfo"),
                          QStringLiteral("In questo ambiente è possibile archiviare i preventivi "
                                         "emessi ai propri clienti."),
                          QStringLiteral("color: #1b2b40; font-size: 11pt;")}};
    look.yearName = QStringLiteral("txtAnnoPreventivi");
    look.yearPointSize = 14;
    look.yearWidth = 90;
    look.openName = QStringLiteral("btnApriPreventivi");
    look.helpIcon = QStringLiteral(":/quotes/help.svg");
    look.exitIcon = QStringLiteral(":/quotes/exit.svg");
    look.helpTopic = helpTitle;

    // Above the instructions the link to the firm's logo; below them the year in its box.
    const yearopening::Panel panel =
        yearopening::buildPanel(this, look, [this](const yearopening::Panel &p) {
            imgEmail = brisvola::pictureButton(p.frame, QStringLiteral("imgEmail"),
                                               QStringLiteral(":/quotes/logo_link.svg"), 22);
            lnkWeb = new QLabel(QStringLiteral("Imposta logo Ditta"), p.frame);
            lnkWeb->setObjectName(QStringLiteral("lnkWeb"));
            lnkWeb->setCursor(Qt::PointingHandCursor);
            lnkWeb->setStyleSheet(QStringLiteral("color: #0b2e6b; text-decoration: underline;"));
            // The label has no click signal. eventFilter gives it button-like press and release
            // behaviour.
            lnkWeb->installEventFilter(this);
            auto *link = new QHBoxLayout;
            link->setSpacing(4);
            link->addStretch();
            link->addWidget(imgEmail);
            link->addWidget(lnkWeb);

            intAnnoPreventivi = new QGroupBox(QStringLiteral("Emissione preventivi:"), p.frame);
            intAnnoPreventivi->setObjectName(QStringLiteral("intAnnoPreventivi"));
            titAnnoPreventivi = new QLabel(QStringLiteral("Anno:"), intAnnoPreventivi);
            titAnnoPreventivi->setObjectName(QStringLiteral("titAnnoPreventivi"));
            auto *yearRow = new QHBoxLayout(intAnnoPreventivi);
            // The larger top margin leaves room for the group box heading, which the style sheet
            // draws over the box's frame.
            yearRow->setContentsMargins(18, 22, 18, 16);
            yearRow->setSpacing(12);
            yearRow->addWidget(titAnnoPreventivi);
            yearRow->addWidget(p.yearEdit);
            brisvola::addFocusHighlight(p.yearEdit, QStringLiteral("effAnnoPreventivi"));
            yearRow->addSpacing(8);
            yearRow->addWidget(p.openButton);
            yearRow->addStretch();

            p.rows->addLayout(link);
            p.rows->addWidget(p.instructions.at(0));
            p.rows->addWidget(intAnnoPreventivi);
        });
    // The widgets made by buildPanel are kept under the members' own names.
    imgTitolo = panel.titlePicture;
    lblInfo = panel.instructions.at(0);
    txtAnnoPreventivi = panel.yearEdit;
    btnApriPreventivi = panel.openButton;
    imgGuida = panel.helpButton;
    imgEsci = panel.exitButton;

    auto *outer = new QGridLayout(this);
    outer->addWidget(panel.frame, 0, 0, Qt::AlignCenter);

    connect(btnApriPreventivi, &QPushButton::clicked, this,
            &TfrmMenuPreventivi::btnApriPreventiviClick);
    connect(imgEmail, &QToolButton::clicked, this, &TfrmMenuPreventivi::openLogo);
}

void TfrmMenuPreventivi::showEvent(QShowEvent *event)
{
    GradientBackground::showEvent(event);
    // Restores from the window system keep the state; only a show from code starts a fresh visit.
    if (event->spontaneous())
        return;
    lblMemory->setText(QStringLiteral("avvio"));
    m_opened = false;
    yearopening::startYear(txtAnnoPreventivi);
}

void TfrmMenuPreventivi::btnApriPreventiviClick()
{
    const std::optional<yearopening::OpenedYear> opened =
        yearopening::openYear(txtAnnoPreventivi, quotes::quoteArchiveSuffix);
    // When openYear gives nothing, the menu stays open with the year field as it is.
    if (!opened)
        return;
    // The quote window works on the year's archive from now on.
    if (auto *quotesWindow = brisvola::window<TfrmPreventivi>(QStringLiteral("TfrmPreventivi")))
        quotesWindow->openYear(opened->year);
    lblMemory->setText(QStringLiteral("preventivi"));
    // m_opened must be set before close(), because closeEvent reads it to choose the window that
    // takes over.
    m_opened = true;
    close();
}

void TfrmMenuPreventivi::closeEvent(QCloseEvent *event)
{
    event->accept();
    QWidget *next =
        brisvola::window(m_opened ? QStringLiteral("TfrmPreventivi") : QStringLiteral("TfrmAvvio"));
    brisvola::showInstead(next, this);
}

void TfrmMenuPreventivi::openLogo()
{
    TfrmLogo logo(this);
    // The logo dialog is modal; nothing in the menu depends on its result.
    logo.exec();
}

bool TfrmMenuPreventivi::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lnkWeb) {
        // A press only turns the link orange and is consumed, so the label itself never sees it.
        if (event->type() == QEvent::MouseButtonPress) {
            lnkWeb->setStyleSheet(QStringLiteral("color: #e67e00; text-decoration: underline;"));
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            lnkWeb->setStyleSheet(QStringLiteral("color: #0b2e6b; text-decoration: underline;"));
            // Like a push button, the logo opens only when the release falls inside the label.
            // Dragging off before releasing just restores the colour.
            if (lnkWeb->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
                openLogo();
            return true;
        }
    }
    // Every other event, and every event of other watched objects, goes on to the base class.
    return GradientBackground::eventFilter(watched, event);
}
