#pragma once

#include "core/Messages.h"

#include <QString>

#include <functional>

class QUrl;
class QWidget;

// The one shell "open" of the program: a web address, a "mailto:" link or a file path, possibly
// enclosed in double quotes. It tells whether the system took the request: false when it has no
// program for the link or the file (or the command is empty). What the program started does with
// it afterwards is its own.
class TMisc
{
public:
    static bool Open(const QString &sCommand);
};

namespace brisvola {
// A "mailto:" link with subject and body percent-encoded, so that "&", "?" or "#" in a name
// reach the mail program whole. Without subject and body the link is "mailto:" and the address.
QString mailtoLink(const QString &address, const QString &subject = {}, const QString &body = {});

// How the system is asked to open a URL: QDesktopServices::openUrl, whose answer says whether the
// system took it. Tests stand in for a system that refuses; an empty function puts
// QDesktopServices back.
using UrlOpener = std::function<bool(const QUrl &)>;
void setUrlOpener(UrlOpener opener);
// The opener installed; empty while QDesktopServices opens.
UrlOpener urlOpener();

// The warnings shown when the system refuses. A file is named by its bare name; the second
// sentence speaks of PDF readers for a PDF file and of this kind of file for any other.
inline const QString mailNotOpenedMessage = QStringLiteral(
    "Attenzione: non è stato possibile aprire il programma di posta elettronica.\r\n\r\nVerificare "
    "che nel computer sia installato e configurato un programma di posta elettronica.");
QString fileNotOpenedMessage(const QString &path);
// The site named as the user reads it, without "https://".
QString siteNotOpenedMessage(const QString &address);

// Opens a "mailto:" link, a file (its path) or a web address through TMisc::Open, and warns with
// the matching message and the given buttons when the system refuses. True when it opened.
bool openMail(QWidget *parent, const QString &link, MessageButtons buttons);
bool openFile(QWidget *parent, const QString &path, MessageButtons buttons);
bool openSite(QWidget *parent, const QString &address, MessageButtons buttons);
} // namespace brisvola
