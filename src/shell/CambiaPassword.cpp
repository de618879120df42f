/*
 * Lets the user change the login password through three masked edits: the old password, the new
 * one and its confirmation. OK is enabled only while all three hold non-blank text, and updateOK
 * re-evaluates this on every keystroke. OK passes the three texts to password::changePassword,
 * shows the message for the result, and then either closes the window or clears and refocuses the
 * fields the result points to. Every showing centres the window, empties the edits and starts
 * focus and highlight on the first edit. Every close brings back the window registered as
 * TfrmPassword.
 */
#include "shell/CambiaPassword.h"

#include "archive/FieldChrome.h"
#include "core/Messages.h"
#include "core/PasswordStore.h"
#include "core/Picture.h"
#include "core/WindowSet.h"
#include "shell/Password.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

using namespace brisvola;

TfrmCambiaPassword::TfrmCambiaPassword(QWidget *parent) : QWidget(parent)
{
    // With CustomizeWindowHint and only WindowTitleHint, the title bar has no close, minimise or
    // maximise buttons, so Chiudi is the button that closes the window.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral(" Cambia password"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/brisvola.svg")));
    setFixedSize(411, 418);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xF3, 0xF6, 0xFA));
    setPalette(pal);
    setStyleSheet(shellStyleSheet());

    auto *imgCambia = new Picture(QStringLiteral(":/shell/cambia_password.svg"), this);
    imgCambia->setObjectName(QStringLiteral("imgCambiaPassword"));
    imgCambia->setGeometry(0, 0, 411, 110);

    // Each field puts its caption at y and its 36-high edit at y+26. Steps of 74 leave 12 pixels
    // between one edit's bottom and the next caption (184 to 196), and the last edit ends at 332,
    // above the buttons at 360.
    txtPasswordOld = addPasswordEdit(QStringLiteral("Vecchia password:"),
                                     QStringLiteral("PasswordOld"), 122, &effPasswordOld);
    txtPasswordNew = addPasswordEdit(QStringLiteral("Nuova password:"),
                                     QStringLiteral("PasswordNew"), 196, &effPasswordNew);
    txtConferma = addPasswordEdit(QStringLiteral("Conferma nuova password:"),
                                  QStringLiteral("Conferma"), 270, &effConferma);
    txtConferma->setObjectName(QStringLiteral("txtConferma"));
    setEnterChain({txtPasswordOld, txtPasswordNew, txtConferma});

    cmdEsci = new QPushButton(QStringLiteral("Chiudi"), this);
    cmdEsci->setObjectName(QStringLiteral("cmdEsci"));
    cmdEsci->setGeometry(40, 360, 130, 38);
    cmdEsci->setAutoDefault(false);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(241, 360, 130, 38);
    cmdOK->setAutoDefault(false);

    lblMemory = new QLabel(this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    connect(cmdOK, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
    // Chiudi goes through close(), so closeEvent runs and the login window comes back.
    connect(cmdEsci, &QPushButton::clicked, this, &QWidget::close);
    // Runs once here so OK starts disabled while the three edits are empty.
    updateOK();
}

// Builds one field from a bold caption and a masked edit, named "lbl" and "txt" plus name. It
// passes the highlight widget back through eff and ties the edit's text changes to updateOK.
QLineEdit *TfrmCambiaPassword::addPasswordEdit(const QString &caption, const QString &name, int y,
                                               QWidget **eff)
{
    auto *label = new QLabel(caption, this);
    label->setObjectName(QStringLiteral("lbl") + name);
    QFont lf = label->font();
    lf.setPointSize(10);
    lf.setBold(true);
    label->setFont(lf);
    label->setStyleSheet(QStringLiteral("color: #1B3A5C;"));
    label->setGeometry(40, y, 331, 22);

    auto *edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("txt") + name);
    edit->setEchoMode(QLineEdit::Password);
    edit->setFont(QFont(QStringLiteral("Verdana"), 14, QFont::Bold));
    edit->setGeometry(40, y + 26, 331, 36);
    // The yellow rectangle that marks the focused edit sits just around it.
    *eff = addFocusHighlight(edit, QStringLiteral("eff") + name);
    connect(edit, &QLineEdit::textChanged, this, &TfrmCambiaPassword::updateOK);
    return edit;
}

// Centring uses the screen's available area. For 0..1919 by 0..1039 the centre is (959,519) and
// rect().center() is (205,208), so the top-left lands at (754,311). The edits are emptied before
// the base showEvent, so each opening starts blank and OK disabled.
void TfrmCambiaPassword::showEvent(QShowEvent *event)
{
    if (const QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    txtPasswordOld->clear();
    txtPasswordNew->clear();
    txtConferma->clear();
    lblMemory->clear();
    QWidget::showEvent(event);
    txtPasswordOld->setFocus();
    // The highlight follows the focus; it starts on the first edit even before the window is
    // active.
    effPasswordOld->show();
    effPasswordNew->hide();
    effConferma->hide();
}

// The close is always accepted. The login window is looked up by name and, when one exists,
// reshown through showForLogin, which empties its own field.
void TfrmCambiaPassword::closeEvent(QCloseEvent *event)
{
    lblMemory->clear();
    if (auto *login = brisvola::window<TfrmPassword>(QStringLiteral("TfrmPassword")))
        login->showForLogin();
    event->accept();
}

// Blankness is judged after password::trimmed, so an edit holding only spaces keeps OK disabled.
void TfrmCambiaPassword::updateOK()
{
    cmdOK->setEnabled(!password::trimmed(txtPasswordOld->text()).isEmpty() &&
                      !password::trimmed(txtPasswordNew->text()).isEmpty() &&
                      !password::trimmed(txtConferma->text()).isEmpty());
}

// The result's message is shown first, success included. Changed then closes the window, which
// brings back the login. WrongOld empties only the old password, while NotConfirmed and
// Unsupported empty both new fields. Failed leaves everything as typed. Each clear also disables
// OK again through updateOK.
void TfrmCambiaPassword::cmdOKClick()
{
    using password::ChangeResult;
    const ChangeResult result = password::changePassword(
        txtPasswordOld->text(), txtPasswordNew->text(), txtConferma->text());
    plainMessage(this, password::messageFor(result));
    switch (result) {
    case ChangeResult::Changed:
        close();
        break;
    case ChangeResult::WrongOld:
        txtPasswordOld->clear();
        txtPasswordOld->setFocus();
        break;
    case ChangeResult::NotConfirmed:
    case ChangeResult::Unsupported:
        txtPasswordNew->clear();
        txtConferma->clear();
        txtPasswordNew->setFocus();
        break;
    case ChangeResult::Failed:
        break;
    }
}
