#pragma once

#include "FolderSupport.h"

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class MessageRecorder;
class ReportRecorder;

// Every window and dialog of the program, each shown in a fixed, typical state, for the checks
// that go over all of them (and for pictures of them). A catalogue fixture sets the scene: a
// program folder holding a few records in every archive, the clock at 5 March 2026 12:00,
// messages and documents recorded instead of shown. Opening an entry shows its window or dialog
// the way the program opens it, over the window that opens it, and gives back the top-level
// widget; nothing here is a test assertion, so that a plain program can use it too:
//
//     catalogue::Fixture fixture;
//     for (const catalogue::Entry &entry : catalogue::entries()) {
//         catalogue::Opened opened = fixture.open(entry);
//         if (!opened.window) { report(entry.name, opened.error); continue; }
//         ... opened.window ...
//         opened.close();
//     }
namespace catalogue {

// What opening an entry gave: the window on screen, or why there is none.
struct Opened
{
    QPointer<QWidget> window;
    QString error;
    // Hides a window of the window set, destroys a dialog (and what was made for it).
    std::function<void()> close = [] {};
};

struct Entry
{
    QString name; // the class name, with the state when a class is listed in several
    std::function<Opened()> open;
};

// The program's windows and dialogs, each once (a class shown in two different states twice).
QList<Entry> entries();

// The scene every entry opens in; one at a time. The window set is made afresh for each
// fixture and destroyed with it.
class Fixture
{
public:
    Fixture();
    ~Fixture();
    Fixture(const Fixture &) = delete;
    Fixture &operator=(const Fixture &) = delete;

    static QDateTime now();
    // The screen a maximised window fills: a common laptop screen less the task bar.
    static QSize screen() { return {1366, 728}; }

    // Opens an entry, waits until it is on screen and settled; an entry that brings up a message
    // on the way is an error too (the message is named).
    Opened open(const Entry &entry);

    QString folder() const { return m_folder.path(); }

private:
    TempProgramFolder m_folder;
    FixedClock m_clock{now()};
    std::unique_ptr<MessageRecorder> m_messages;
    std::unique_ptr<ReportRecorder> m_documents;
};

} // namespace catalogue
