/*
 * Builds the help window at fixed pixel positions: a header picture, the topic title in large bold
 * type, a read-only wrapping text box, and a bottom row with a PDF icon, a link and a close
 * button. setTopic fills the title and the text after construction. showHelp creates the window on
 * the stack, looks the topic up by title, fills it and runs it modally.
 */
#include "core/Guida.h"

#include "core/Help.h"
#include "core/HelpTopics.h"
#include "core/Messages.h"
#include "core/OpenURL.h"
#include "core/Picture.h"
#include "core/ProgramFolder.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

using namespace brisvola;

TfrmGuida::TfrmGuida(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmGuida"));
    // A title bar without the system's close and minimise buttons, so the window is left through
    // Chiudi (accept) or QDialog's own Escape handling.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral(" Guida all'utilizzo del software"));
    setFixedSize(676, 598);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xF3, 0xF6, 0xFA));
    setPalette(pal);
    setStyleSheet(shellStyleSheet());

    auto *imgGuida = new Picture(QStringLiteral(":/shell/guida_intestazione.svg"), this);
    imgGuida->setObjectName(QStringLiteral("imgIntestazione"));
    imgGuida->setGeometry(0, 0, 676, 84);

    lblTitolo = new QLabel(QStringLiteral("Argomento della guida."), this);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    QFont tf = lblTitolo->font();
    tf.setPointSize(16);
    tf.setBold(true);
    lblTitolo->setFont(tf);
    QPalette tp = lblTitolo->palette();
    tp.setColor(QPalette::WindowText, QColor(0xDC, 0x14, 0x3C)); // crimson
    lblTitolo->setPalette(tp);
    lblTitolo->setGeometry(24, 94, 628, 34);

    txtGuida = new QPlainTextEdit(this);
    txtGuida->setObjectName(QStringLiteral("txtGuida"));
    txtGuida->setReadOnly(true);
    txtGuida->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont gf = txtGuida->font();
    gf.setPointSize(12);
    txtGuida->setFont(gf);
    txtGuida->setGeometry(24, 134, 628, 360);

    imgPDF = new Picture(QStringLiteral(":/shell/pdf.svg"), this);
    imgPDF->setObjectName(QStringLiteral("imgPDF"));
    imgPDF->setClickable(true);
    imgPDF->setGeometry(24, 510, 40, 46);

    lnkWeb = new LinkLabel(QStringLiteral("Visualizza guida in formato PDF"), this);
    lnkWeb->setObjectName(QStringLiteral("lnkWeb"));
    lnkWeb->setGeometry(74, 518, 380, 30);

    btnChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    btnChiudi->setGeometry(532, 514, 120, 38);

    connect(lnkWeb, &LinkLabel::clicked, this, &TfrmGuida::lnkWebClick);
    // The PDF icon and the link lead to the same slot, so both open the manual.
    connect(imgPDF, &Picture::clicked, this, &TfrmGuida::lnkWebClick);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);
}

void TfrmGuida::setTopic(const QString &title, const QString &text)
{
    lblTitolo->setText(title);
    txtGuida->setPlainText(displayText(text));
}

void TfrmGuida::showEvent(QShowEvent *event)
{
    setFixedSize(676, 598);
    if (const QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
    // Focus is set after the base showEvent, so Chiudi is the focused control when the window
    // appears.
    btnChiudi->setFocus();
}

void TfrmGuida::lnkWebClick()
{
    openFile(this, programFile(QStringLiteral("Guida.pdf")), MessageButtons::Ok);
}

void brisvola::showHelp(QWidget *parent, const QString &topicTitle)
{
    // A title that matches no topic gives an empty HelpTopic, so the window then opens with an
    // empty title.
    const HelpTopic topic = helpTopic(topicTitle);
    TfrmGuida guida(parent);
    guida.setTopic(topic.title, topic.text());
    guida.exec();
}
