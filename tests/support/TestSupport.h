#pragma once

#include "FolderSupport.h"
#include "archive/RecordListPanel.h"
#include "core/Messages.h"
#include "core/OpenURL.h"
#include "documents/ListPrint.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>

class QTimer;
class QWidget;

// Records every message instead of showing it, answering from a script (OK by default; Yes for
// questions unless scripted otherwise). Installed for its lifetime; the service it found comes
// back when it goes.
class MessageRecorder : public brisvola::MessageService
{
public:
    struct Shown
    {
        brisvola::MessageKind kind;
        QString text;
        brisvola::MessageButtons buttons;
    };

    MessageRecorder();
    ~MessageRecorder() override;
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    brisvola::MessageAnswer show(QWidget *parent, brisvola::MessageKind kind, const QString &text,
                                 brisvola::MessageButtons buttons) override;

    void answerNext(brisvola::MessageAnswer answer) { m_answers.push_back(answer); }
    QList<Shown> shown;
    QStringList texts() const;
    QString last() const { return shown.isEmpty() ? QString() : shown.last().text; }
    void clear() { shown.clear(); }

private:
    std::deque<brisvola::MessageAnswer> m_answers;
    brisvola::MessageService *m_previous = nullptr;
};

// The printer of lists replaced for the guard's lifetime: each list printed is kept, its title and
// lines, and the printer installed before comes back when the guard goes, also when a check fails
// halfway.
class ListPrintRecorder
{
public:
    ListPrintRecorder();
    ~ListPrintRecorder();
    ListPrintRecorder(const ListPrintRecorder &) = delete;
    ListPrintRecorder &operator=(const ListPrintRecorder &) = delete;
    // The last list printed; empty when none was.
    QString title;
    QStringList lines;
    int printed = 0;

private:
    listprint::Printer m_previous;
};

// A system that has no program for anything handed to it, for the guard's lifetime: the shell
// "open" reports the refusal. What it was asked to open is kept in order. The opener installed
// before comes back when the guard goes.
class RefusingShell
{
public:
    RefusingShell();
    ~RefusingShell();
    RefusingShell(const RefusingShell &) = delete;
    RefusingShell &operator=(const RefusingShell &) = delete;
    QList<QUrl> asked;

private:
    brisvola::UrlOpener m_previous;
};

// The desktop's handler of the given URL schemes for the guard's lifetime: what the shell "open"
// hands to the desktop is kept in order, nothing is opened. The schemes have no handler again when
// the guard stops or goes, also when a check fails halfway (the desktop cannot tell which handler
// was there before: the tests install none but this).
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    explicit UrlCatcher(const QStringList &schemes);
    ~UrlCatcher() override;
    UrlCatcher(const UrlCatcher &) = delete;
    UrlCatcher &operator=(const UrlCatcher &) = delete;
    // Gives the schemes back to the desktop; what was caught stays.
    void stop();
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened << url; }

private:
    QStringList m_schemes;
};

// Runs an action on the next modal dialog that opens (a message, a file chooser, a picker), once
// it is on screen and active. A dialog the action leaves open (a failed check) is closed, so that
// the test goes on. Keep the returned expectation while the dialog is opened: when it ends without
// a dialog having come, the test fails at the line that expected it.
class [[nodiscard]] ModalExpectation
{
public:
    ModalExpectation(std::function<void(QWidget *)> action, std::source_location where);
    ~ModalExpectation();
    ModalExpectation(const ModalExpectation &) = delete;
    ModalExpectation &operator=(const ModalExpectation &) = delete;

private:
    QTimer *m_timer;
    std::shared_ptr<bool> m_came = std::make_shared<bool>(false);
    std::source_location m_where;
};

ModalExpectation onNextModal(std::function<void(QWidget *)> action,
                             std::source_location where = std::source_location::current());
// Chooses path in the next file chooser (to open or to save), typing it as the user would.
ModalExpectation chooseFile(const QString &path,
                            std::source_location where = std::source_location::current());

// The result list of a find, flagged-list or import dialog ("lstRecords") and its lines; no lines
// at all (not even an empty list of them) when the dialog has no such list.
RecordList *recordList(QWidget *dialog);
std::optional<QStringList> recordLines(QWidget *dialog);
// Double-clicks a line as a user does (a click first, then the double click), in a list or in a
// dialog's result list; false when there is no such list or line.
[[nodiscard]] bool doubleClickRow(QListView *list, int row);
[[nodiscard]] bool doubleClickRow(QWidget *dialog, int row);
// In tables of typing cases: as a start text, the control keeps what it shows; as an expected
// text, what the control shows is not looked at.
inline const QString asItIs = QStringLiteral("<as it is>");

// The text a window's named edit or drop-down shows; nullopt when it has no such control.
std::optional<QString> controlText(QWidget *window, const QString &name);
// Gives a window's named edit or drop-down the focus and types keys into it as the user does
// ('\b' is Backspace); the text it shows then, nullopt when the window has no such control.
std::optional<QString> typeInto(QWidget *window, const QString &name, const QString &keys);
// Clicks a window's named button; false when it has no such button or the button is disabled.
[[nodiscard]] bool clickButton(QWidget *window, const char *name);
// Opens a find or flagged-list dialog through the window's button and, in it, types the criteria
// (edit name, text), searches (a find only) and double-clicks line row; fails when no dialog
// comes or it stays open.
void chooseThrough(QWidget *window, const char *button, int row,
                   const QList<std::pair<QString, QString>> &criteria = {},
                   std::source_location where = std::source_location::current());
// Clicks "Senza allergeni…" (btnSenzaAllergeni) in a find over the recipes and answers the
// allergens dialog that must come in its choosing mode: "Nessun allergene" first when clear is set,
// then the boxes clicked until exactly the numbers in tick are ticked, then the button named
// ("btnApplica", "btnAnnulla"). The numbers the dialog showed ticked when it came go to *shown.
// Fails when no dialog comes, it is not the choosing one or it stays open.
void answerAllergens(QWidget *find, const QList<int> &tick, const char *button,
                     QList<int> *shown = nullptr, bool clear = false,
                     std::source_location where = std::source_location::current());
// The numbers (1..14) ticked in an allergens dialog's boxes chkAllergene01..14.
QList<int> tickedAllergens(QWidget *dialog);
