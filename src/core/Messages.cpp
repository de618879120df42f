/*
 * Builds the program's modal message dialogs and sends every showMessage call through one
 * replaceable service. messageService returns the installed service or, when none is set, a static
 * MessageBoxService. That service makes a dialog with messageBox, runs it modally and maps the
 * button pressed to a MessageAnswer. The kind picks the icon, the Italian caption and the default
 * buttons. displayText turns the program's CR LF line breaks into single newlines.
 */
#include "core/Messages.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

#include <memory>

namespace brisvola {

namespace {

// Plain falls through to NoIcon.
QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Question:
        return QMessageBox::Question;
    case MessageKind::Plain:
        break;
    }
    return QMessageBox::NoIcon;
}

QString captionOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning:
        return QStringLiteral("Attenzione");
    case MessageKind::Error:
        return QStringLiteral("Errore");
    case MessageKind::Information:
        return QStringLiteral("Informazione");
    case MessageKind::Question:
        return QStringLiteral("Conferma");
    case MessageKind::Plain:
        break;
    }
    // Plain messages carry the program's name as their caption.
    return QStringLiteral("Brisvola");
}

class MessageBoxService : public MessageService
{
public:
    MessageAnswer show(QWidget *parent, MessageKind kind, const QString &text,
                       MessageButtons buttons) override
    {
        // The caller owns the box that messageBox makes, so the unique_ptr deletes it once exec
        // returns.
        const std::unique_ptr<QMessageBox> box(messageBox(parent, kind, text, buttons));
        // exec returns the standard button pressed; Ok and any unlisted value map to
        // MessageAnswer::Ok.
        switch (box->exec()) {
        case QMessageBox::Cancel:
            return MessageAnswer::Cancel;
        case QMessageBox::Yes:
            return MessageAnswer::Yes;
        case QMessageBox::No:
            return MessageAnswer::No;
        default:
            return MessageAnswer::Ok;
        }
    }
};

// One pointer slot, written by setMessageService and read by messageService; the service it points
// to is not owned.
MessageService *&installed()
{
    static MessageService *service = nullptr;
    return service;
}

} // namespace

QMessageBox *messageBox(QWidget *parent, MessageKind kind, const QString &text,
                        MessageButtons buttons)
{
    auto *box = new QMessageBox(iconOf(kind), captionOf(kind), text, QMessageBox::NoButton, parent);
    box->setObjectName(QStringLiteral("brisvolaMessage"));
    // Plain text, so markup-like characters in the message are shown literally.
    box->setTextFormat(Qt::PlainText);
    switch (buttons) {
    case MessageButtons::Ok:
        box->setStandardButtons(QMessageBox::Ok);
        break;
    case MessageButtons::OkCancel:
        box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MessageButtons::YesNo:
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MessageButtons::YesNoCancel:
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // With three buttons, Escape is tied explicitly to Cancel so that it answers Cancel.
        box->setEscapeButton(QMessageBox::Cancel);
        break;
    }
    // Buttons are relabelled in Italian after the set is chosen; a button missing from the set
    // comes back null and is skipped.
    if (auto *b = box->button(QMessageBox::Yes))
        b->setText(QStringLiteral("Sì"));
    if (auto *b = box->button(QMessageBox::No))
        b->setText(QStringLiteral("No"));
    if (auto *b = box->button(QMessageBox::Cancel))
        b->setText(QStringLiteral("Annulla"));
    return box;
}

MessageService &messageService()
{
    static MessageBoxService boxes;
    // A null slot falls back to the built-in box service.
    return installed() ? *installed() : boxes;
}

void setMessageService(MessageService *service)
{
    installed() = service;
}

MessageButtons defaultButtons(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Question:
        return MessageButtons::YesNo;
    case MessageKind::Plain:
        return MessageButtons::Ok;
    // Warning, Error and Information get OK and Cancel.
    default:
        return MessageButtons::OkCancel;
    }
}

MessageAnswer showMessage(QWidget *parent, MessageKind kind, const QString &text)
{
    return showMessage(parent, kind, text, defaultButtons(kind));
}

MessageAnswer showMessage(QWidget *parent, MessageKind kind, const QString &text,
                          MessageButtons buttons)
{
    return messageService().show(parent, kind, text, buttons);
}

QString displayText(const QString &text)
{
    QString out = text;
    // The order matters: CR LF pairs go first, since a lone-CR pass first would turn each pair
    // into two breaks. For example, "a\r\n\r\nb" becomes "a\n\nb".
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

} // namespace brisvola
