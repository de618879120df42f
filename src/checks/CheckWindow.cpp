/*
 * A fixed-size check dialog with a picture strip, instructions, one edit, "Controlla" and
 * "Chiudi". Geometry is computed from the frame's width and height. Subclasses supply check() and
 * report through tell(), which closes, or warnAndStay(), which keeps the window open. setValue may
 * raise the edit's length limit for a long value, and the textChanged handler lowers it again as
 * the text shrinks. On each program-issued show the window is centred and the edit focused. The
 * background is painted as a gradient.
 */
#include "checks/CheckWindow.h"

#include "archive/FieldChrome.h"
#include "checks/CheckRules.h"
#include "core/Picture.h"

#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

using brisvola::MessageKind;

CheckWindow::CheckWindow(const Frame &frame, QWidget *parent)
    : QDialog(parent), m_limit(frame.limit), m_top(frame.top)
{
    setObjectName(QLatin1StringView(frame.name));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(frame.caption);
    setWindowIcon(QIcon(QStringLiteral(":/icons/brisvola.svg")));
    setFixedSize(frame.size);
    setStyleSheet(brisvola::shellStyleSheet());
    // For a width of 500 the edit spans 12 to 370 (500 − 24 − 110 − 8 = 358 wide) and Controlla
    // starts at 500 − 12 − 110 = 378, leaving a 12-pixel margin on each side.
    const int w = frame.size.width();

    imgLogo = new brisvola::Picture(frame.picture, this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(0, 0, w, 70);

    lblTitolo = new QLabel(frame.instructions, this);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    QFont bold = lblTitolo->font();
    bold.setBold(true);
    lblTitolo->setFont(bold);
    lblTitolo->setStyleSheet(QStringLiteral("color: #14304F;"));
    // Room for two lines: the longer instructions wrap in the narrower windows.
    lblTitolo->setWordWrap(true);
    lblTitolo->setGeometry(12, 76, w - 24, 36);

    const int buttonWidth = 110;
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QLatin1StringView(frame.field));
    m_edit->setFont(QFont(QStringLiteral("Courier New"), 20, QFont::Bold));
    m_edit->setMaxLength(m_limit);
    m_edit->setGeometry(12, 116, w - 24 - buttonWidth - 8, 46);

    btnControlla = new QPushButton(QStringLiteral("Controlla"), this);
    btnControlla->setObjectName(QStringLiteral("btnControlla"));
    btnControlla->setGeometry(w - 12 - buttonWidth, 116, buttonWidth, 46);

    btnChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    btnChiudi->setObjectName(QStringLiteral("btnChiudi"));
    // Pinned 12 pixels above the bottom edge: its top is the height minus 52.
    btnChiudi->setGeometry(w - 12 - buttonWidth, frame.size.height() - 12 - 40, buttonWidth, 40);
    // Enter reaches "Controlla" through the edit; it never closes the window on its own.
    btnChiudi->setAutoDefault(false);

    brisvola::setEnterTarget(m_edit, btnControlla);
    // A limit raised for a long value comes back down as the user shortens it.
    connect(m_edit, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (m_edit->maxLength() > m_limit)
            m_edit->setMaxLength(qMax<int>(m_limit, text.size()));
    });
    connect(btnControlla, &QPushButton::clicked, this, [this] { check(); });
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
}

void CheckWindow::setValue(const QString &value)
{
    // Raised before setText because QLineEdit truncates text longer than its maxLength.
    m_edit->setMaxLength(qMax<int>(m_limit, value.size()));
    m_edit->setText(value);
}

void CheckWindow::keepTrimmed(bool upperCase)
{
    brisvola::ruleWhileTyping(
        m_edit,
        [upperCase](const QString &text) {
            const QString kept = text.trimmed();
            // Trimmed before uppercasing, and only when the subclass asked for capitals.
            return upperCase ? brisvola::checks::asciiUpper(kept) : kept;
        },
        true);
}

void CheckWindow::tell(MessageKind kind, const QString &text)
{
    brisvola::showMessage(this, kind, text, brisvola::MessageButtons::Ok);
    // The verdict ends the check: the dialog closes as accepted after the message is dismissed.
    accept();
}

void CheckWindow::warnAndStay(const QString &text)
{
    brisvola::showMessage(this, MessageKind::Warning, text, brisvola::MessageButtons::Ok);
    // The dialog stays open, and the focus goes back to the edit so the user can correct the
    // value.
    m_edit->setFocus();
}

void CheckWindow::showEvent(QShowEvent *event)
{
    // Centred before the base class shows it, and only on program-issued shows, so a restore by
    // the window system keeps the user's position. The top-left is the screen's centre minus the
    // window's own centre.
    if (!event->spontaneous()) {
        if (const QScreen *s = screen())
            move(s->availableGeometry().center() - rect().center());
    }
    QDialog::showEvent(event);
    if (!event->spontaneous())
        m_edit->setFocus();
}

void CheckWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // A vertical gradient from the frame's colour at the top to white at the bottom. It fills the
    // whole rect, so no base painting is needed.
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, m_top);
    g.setColorAt(1, Qt::white);
    p.fillRect(rect(), g);
}
