/*
 * Opens links and files through the system and words the warnings shown when it refuses.
 * TMisc::Open strips one pair of enclosing quotes and turns the command into a URL. It hands that
 * URL to the installed UrlOpener if there is one, otherwise to QDesktopServices. openMail,
 * openFile and openSite call it and, on refusal, show a Warning with the matching text and the
 * caller's buttons.
 */
#include "core/OpenURL.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {

// A function-local static holding the replacement opener; it stays empty until setUrlOpener fills
// it.
brisvola::UrlOpener &installedOpener()
{
    static brisvola::UrlOpener opener;
    return opener;
}

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

bool TMisc::Open(const QString &sCommand)
{
    // Strips one pair of enclosing quotes; a lone quote character has length 1 and is kept.
    QString target = sCommand.trimmed();
    if (target.size() >= 2 && target.startsWith(QLatin1Char('"')) &&
        target.endsWith(QLatin1Char('"')))
        target = target.mid(1, target.size() - 2);
    // Blank input, or a bare pair of quotes, gives false without asking the system.
    if (target.isEmpty())
        return false;

    QUrl url;
    // Only "mailto:" or a "://" marks a URL. Anything else, such as "docs\a.pdf", is a path made
    // absolute from the current directory.
    const bool hasScheme = target.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive) ||
                           target.contains(QLatin1String("://"));
    if (hasScheme)
        url = QUrl(target, QUrl::TolerantMode);
    else
        url = QUrl::fromLocalFile(QFileInfo(target).absoluteFilePath());
    // A non-empty opener takes the place of QDesktopServices.
    if (const brisvola::UrlOpener &opener = installedOpener())
        return opener(url);
    return QDesktopServices::openUrl(url);
}

namespace brisvola {

QString mailtoLink(const QString &address, const QString &subject, const QString &body)
{
    const auto enc = [](const QString &s) {
        return QString::fromLatin1(QUrl::toPercentEncoding(s));
    };
    // When a subject or a body is given, both parameters are written, an empty one as empty text.
    // A subject of "A&B" becomes "A%26B"; the address itself is not encoded.
    if (subject.isEmpty() && body.isEmpty())
        return QStringLiteral("mailto:") + address;
    return QStringLiteral("mailto:") + address + QStringLiteral("?subject=") + enc(subject) +
           QStringLiteral("&body=") + enc(body);
}

void setUrlOpener(UrlOpener opener)
{
    installedOpener() = std::move(opener);
}

UrlOpener urlOpener()
{
    return installedOpener();
}

QString fileNotOpenedMessage(const QString &path)
{
    const QFileInfo file(path);
    // The suffix is compared without case, so "Guida.PDF" gets the PDF reader sentence.
    const QString program = file.suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0
                                ? QStringLiteral("un programma per leggere i file PDF.")
                                : QStringLiteral("un programma per aprire questo tipo di file.");
    return QStringLiteral("Attenzione: non è stato possibile aprire il file ") + file.fileName() +
           QStringLiteral(".\r\n\r\nVerificare che nel computer sia installato ") + program;
}

QString siteNotOpenedMessage(const QString &address)
{
    const QUrl url(address);
    const QString site = url.host().isEmpty() ? address : url.host();
    return QStringLiteral("Attenzione: non è stato possibile aprire il sito Internet ") + site +
           QStringLiteral(".\r\n\r\nVerificare che nel computer sia installato un programma per "
                          "navigare in Internet.");
}

bool openMail(QWidget *parent, const QString &link, MessageButtons buttons)
{
    // Quoting keeps Open's trim from cutting blanks at the ends of the link or path; Open then
    // removes the quotes again.
    if (TMisc::Open(quoted(link)))
        return true;
    showMessage(parent, MessageKind::Warning, mailNotOpenedMessage, buttons);
    return false;
}

bool openFile(QWidget *parent, const QString &path, MessageButtons buttons)
{
    if (TMisc::Open(quoted(path)))
        return true;
    showMessage(parent, MessageKind::Warning, fileNotOpenedMessage(path), buttons);
    return false;
}

bool openSite(QWidget *parent, const QString &address, MessageButtons buttons)
{
    // The address goes in unquoted, so blanks around it are trimmed.
    if (TMisc::Open(address))
        return true;
    showMessage(parent, MessageKind::Warning, siteNotOpenedMessage(address), buttons);
    return false;
}

} // namespace brisvola
