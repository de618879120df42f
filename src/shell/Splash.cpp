/*
 * Shows a credits dialog with a header picture, a clickable web picture, a link label and a Chiudi
 * button that accepts. The picture and the label both call lnkWebClick, which opens the address
 * given to the constructor through openSite. The label's text is fixed, while the address opened
 * is m_webSite, so what is shown and what is opened can differ.
 */
#include "shell/Splash.h"

#include "core/OpenURL.h"
#include "core/Picture.h"

#include <QLabel>
#include <QPushButton>

using namespace brisvola;

TfrmSplash::TfrmSplash(const QString &webSite, QWidget *parent)
    : QDialog(parent), m_webSite(webSite)
{
    setObjectName(QStringLiteral("TfrmSplash"));
    // Title bar only, without buttons; Chiudi is the visible way to close.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral(" Brisvola - Progettazione e sviluppo: Brisvola Software"));
    setFixedSize(661, 467);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setStyleSheet(shellStyleSheet());

    auto *imgSplash = new Picture(QStringLiteral(":/shell/crediti_finestra.svg"), this);
    imgSplash->setObjectName(QStringLiteral("imgSplash"));
    imgSplash->setGeometry(0, 0, 661, 370);

    auto *imgWeb = new Picture(QStringLiteral(":/shell/web.svg"), this);
    imgWeb->setObjectName(QStringLiteral("imgWeb"));
    imgWeb->setClickable(true);
    imgWeb->setGeometry(28, 396, 40, 40);

    lnkWeb = new LinkLabel(QStringLiteral("www.brisvola.it"), this);
    lnkWeb->setObjectName(QStringLiteral("lnkWeb"));
    lnkWeb->setGeometry(78, 401, 300, 30);

    auto *btnChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    btnChiudi->setGeometry(513, 398, 120, 38);

    connect(lnkWeb, &LinkLabel::clicked, this, &TfrmSplash::lnkWebClick);
    connect(imgWeb, &Picture::clicked, this, &TfrmSplash::lnkWebClick);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmSplash::lnkWebClick()
{
    // Opens the constructor's address, not the label's text, with MessageButtons::Ok.
    openSite(this, m_webSite, MessageButtons::Ok);
}
