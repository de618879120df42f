/*
 * Shows the login window, with a masked password field, OK, Esci and a button that switches to the
 * change-password window. OK is enabled only while the field is not blank, and Return or Enter in
 * the field acts like OK under the same rule. OK sends the text to password::checkLogin. On
 * Accepted the window hands over to the registered TfrmAvvio launcher and runs the automatic
 * backup and the removable-drive notice; otherwise it shows the result's message and empties the
 * field. showForLogin is the entry point other windows use to bring the login back.
 */
#include "shell/Password.h"

#include "backup/Copie.h"
#include "core/Messages.h"
#include "core/PasswordStore.h"
#include "core/Picture.h"
#include "core/WindowSet.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

using namespace brisvola;

namespace {
// Shared by the key filter and updateOK, so Enter and the OK button agree on what counts as empty.
bool blank(const QString &text)
{
    return password::trimmed(text).isEmpty();
}
} // namespace

TfrmPassword::TfrmPassword(QWidget *parent) : QWidget(parent)
{
    // Only a title bar with no buttons, so Esci, which also quits the application, is the way out.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral(" Brisvola - Accesso al programma"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/brisvola.svg")));
    setFixedSize(388, 405);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xF3, 0xF6, 0xFA));
    setPalette(pal);
    setStyleSheet(shellStyleSheet());

    auto *imgPassword = new Picture(QStringLiteral(":/shell/password.svg"), this);
    imgPassword->setObjectName(QStringLiteral("imgPassword"));
    imgPassword->setGeometry(0, 0, 388, 170);

    auto *lblIstruzioni = new QLabel(QStringLiteral("Immetti la password e premi OK."), this);
    lblIstruzioni->setObjectName(QStringLiteral("lblIstruzioni"));
    lblIstruzioni->setAlignment(Qt::AlignCenter);
    QFont f = lblIstruzioni->font();
    f.setPointSize(11);
    lblIstruzioni->setFont(f);
    lblIstruzioni->setGeometry(20, 186, 348, 24);

    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setFont(QFont(QStringLiteral("Verdana"), 14, QFont::Bold));
    txtPassword->setAlignment(Qt::AlignCenter);
    txtPassword->setGeometry(29, 218, 330, 40);
    // The filter catches Return and Enter pressed in the field; see eventFilter.
    txtPassword->installEventFilter(this);

    btnCambiaPassword = new QPushButton(QStringLiteral("Cambia password"), this);
    btnCambiaPassword->setObjectName(QStringLiteral("btnCambiaPassword"));
    btnCambiaPassword->setGeometry(114, 272, 160, 30);
    btnCambiaPassword->setCursor(Qt::PointingHandCursor);
    btnCambiaPassword->setAutoDefault(false);

    cmdEsci = new QPushButton(QStringLiteral("Esci"), this);
    cmdEsci->setObjectName(QStringLiteral("cmdEsci"));
    cmdEsci->setGeometry(54, 340, 120, 38);
    cmdEsci->setAutoDefault(false);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(214, 340, 120, 38);
    cmdOK->setAutoDefault(false);

    lblMemory = new QLabel(this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    connect(txtPassword, &QLineEdit::textChanged, this, &TfrmPassword::updateOK);
    connect(cmdOK, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
    connect(cmdEsci, &QPushButton::clicked, this, &TfrmPassword::cmdEsciClick);
    connect(btnCambiaPassword, &QPushButton::clicked, this, &TfrmPassword::btnCambiaPasswordClick);
    // Runs once here so OK starts disabled on the empty field.
    updateOK();
}

// Empties the field, which disables OK through updateOK, then shows, raises and activates the
// window. Focus is set last so it lands in the field once the window is active.
void TfrmPassword::showForLogin()
{
    txtPassword->clear();
    lblMemory->clear();
    show();
    raise();
    activateWindow();
    txtPassword->setFocus();
}

// Unlike the change-password window, showing does not clear the field; showForLogin does that.
void TfrmPassword::showEvent(QShowEvent *event)
{
    if (const QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    QWidget::showEvent(event);
    txtPassword->setFocus();
}

// Both Return and the keypad's Enter are consumed even when the field is blank, so nothing else
// sees them. A blank field then does nothing instead of reporting a wrong password. Every other
// key goes on to the base filter.
bool TfrmPassword::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtPassword && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (!blank(txtPassword->text()))
                cmdOKClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmPassword::updateOK()
{
    cmdOK->setEnabled(!blank(txtPassword->text()));
}

// On success the field is emptied before leaving, so a later showing cannot reveal the typed
// password. The launcher is fetched by name and passed to showInstead and then to both backup
// calls, in that order. On any other result the message comes first, then the field is cleared and
// refocused.
void TfrmPassword::cmdOKClick()
{
    const password::LoginResult result = password::checkLogin(txtPassword->text());
    if (result == password::LoginResult::Accepted) {
        txtPassword->clear();
        QWidget *launcher = brisvola::window(QStringLiteral("TfrmAvvio"));
        showInstead(launcher, this);
        backup::automaticCopy(launcher);
        backup::removableDriveNotice(launcher);
        return;
    }
    plainMessage(this, password::messageFor(result));
    txtPassword->clear();
    txtPassword->setFocus();
}

// quit() ends the event loop even if other windows are still open.
void TfrmPassword::cmdEsciClick()
{
    close();
    QApplication::quit();
}

// The change-password window brings this one back through showForLogin when it closes.
void TfrmPassword::btnCambiaPasswordClick()
{
    showInstead(brisvola::window(QStringLiteral("TfrmCambiaPassword")), this);
}
