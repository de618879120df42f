/*
 * Shows an about dialog with a header picture, a description carrying the program version, a
 * contact line, and a clickable picture and link label. Both the picture and the label go to
 * lnkWebClick, which hands mailLink() to openMail to compose an e-mail to makerAddress().
 * makerAddress and mailLink are static, so the address and the composed link can be obtained
 * without building a dialog. Chiudi accepts the dialog, and every showing centres it on its
 * screen.
 */
#include "shell/Info.h"

#include "core/OpenURL.h"
#include "core/Picture.h"
#include "core/Version.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

using namespace brisvola;

TfrmInfo::TfrmInfo(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmInfo"));
    // With CustomizeWindowHint and only WindowTitleHint, the title bar carries no buttons, leaving
    // Chiudi as the visible way to close.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral(" Informazioni su Brisvola"));
    setFixedSize(473, 579);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setStyleSheet(shellStyleSheet());

    auto *imgInfo = new Picture(QStringLiteral(":/shell/info_intestazione.svg"), this);
    imgInfo->setObjectName(QStringLiteral("imgLogo"));
    imgInfo->setGeometry(0, 0, 473, 250);

    // %1 becomes programVersion(). The 120-pixel-high, word-wrapped label leaves room for the
    // paragraph, the blank line and the version line.
    auto *lblDescrizione = new QLabel(
        QStringLiteral(
            "Il software per ristoranti, trattorie, pizzerie e mense: preventivi per eventi e "
            "cerimonie, archivio ricette, stampa menu, prenotazione dei tavoli e clienti "
            "abituali.\n\nVersione %1")
            .arg(programVersion()),
        this);
    lblDescrizione->setObjectName(QStringLiteral("lblDescrizione"));
    lblDescrizione->setWordWrap(true);
    lblDescrizione->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont df = lblDescrizione->font();
    df.setPointSize(11);
    lblDescrizione->setFont(df);
    lblDescrizione->setStyleSheet(QStringLiteral("color: #1B3A5C;"));
    lblDescrizione->setGeometry(36, 262, 401, 120);

    auto *lblContatti =
        new QLabel(QStringLiteral("Per informazioni, suggerimenti e assistenza scrivete a:"), this);
    lblContatti->setObjectName(QStringLiteral("lblContatti"));
    lblContatti->setAlignment(Qt::AlignCenter);
    lblContatti->setGeometry(20, 396, 433, 24);

    auto *imgEmail = new Picture(QStringLiteral(":/shell/email.svg"), this);
    imgEmail->setObjectName(QStringLiteral("imgEmail"));
    imgEmail->setClickable(true);
    imgEmail->setGeometry(96, 430, 44, 34);

    // The label shows the bare address, while a click opens the full mail link built by mailLink.
    lnkWeb = new LinkLabel(makerAddress(), this);
    lnkWeb->setObjectName(QStringLiteral("lnkWeb"));
    lnkWeb->setGeometry(150, 432, 250, 30);

    auto *btnChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    btnChiudi->setGeometry(176, 510, 120, 38);

    // The label and the e-mail picture share one slot, so both compose the same message.
    connect(lnkWeb, &LinkLabel::clicked, this, &TfrmInfo::lnkWebClick);
    connect(imgEmail, &Picture::clicked, this, &TfrmInfo::lnkWebClick);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);
}

QString TfrmInfo::makerAddress()
{
    return QStringLiteral("info@brisvola.it");
}

QString TfrmInfo::mailLink()
{
    // The link is built from the maker's address plus two fixed Italian texts, so it is identical
    // on every call.
    return mailtoLink(makerAddress(), QStringLiteral("Software Brisvola"),
                      QStringLiteral("Salve, desidererei avere le seguenti informazioni sul "
                                     "software in oggetto:"));
}

void TfrmInfo::showEvent(QShowEvent *event)
{
    // Centres on the available area of the dialog's current screen before it appears. When no
    // screen is known the position is left alone.
    if (const QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}

void TfrmInfo::lnkWebClick()
{
    // Passes the composed link to openMail together with MessageButtons::Ok and this dialog.
    openMail(this, mailLink(), MessageButtons::Ok);
}
