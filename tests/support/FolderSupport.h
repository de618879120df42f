#pragma once

#include "archive/ArchiveSession.h"
#include "archive/RecordLayout.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

#include <deque>
#include <set>

// Writes bytes as the whole of a file, making its folder first; false when it cannot.
[[nodiscard]] bool writeFile(const QString &path, const QByteArray &bytes);

// A fresh, empty program folder for one test, removed afterwards; the program folder points at
// it for its lifetime, and back at the folder it pointed at before when the guard goes.
class TempProgramFolder
{
public:
    TempProgramFolder();
    ~TempProgramFolder();
    TempProgramFolder(const TempProgramFolder &) = delete;
    TempProgramFolder &operator=(const TempProgramFolder &) = delete;
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// The program folder pointed at a folder that is already there, for the guard's lifetime; back at
// the folder it pointed at before when the guard goes.
class ProgramFolderAt
{
public:
    explicit ProgramFolderAt(const QString &folder);
    ~ProgramFolderAt();
    ProgramFolderAt(const ProgramFolderAt &) = delete;
    ProgramFolderAt &operator=(const ProgramFolderAt &) = delete;

private:
    QString m_previous;
};

// The program's clock fixed at a moment for the guard's lifetime; set() moves it on (an invalid
// moment lets the real clock run). The clock comes back as the guard found it when it goes, also
// when a check fails halfway.
class FixedClock
{
public:
    explicit FixedClock(const QDateTime &moment);
    ~FixedClock();
    FixedClock(const FixedClock &) = delete;
    FixedClock &operator=(const FixedClock &) = delete;
    void set(const QDateTime &moment);

private:
    QDateTime m_previous;
};

// Makes a file or a folder unwritable for the scope of the guard, even for root (with the
// immutable attribute where permissions do not bite). writable() tells whether it worked: a test
// skips where the file system allows neither.
class ReadOnlyPath
{
public:
    explicit ReadOnlyPath(QString path);
    ~ReadOnlyPath();
    ReadOnlyPath(const ReadOnlyPath &) = delete;
    ReadOnlyPath &operator=(const ReadOnlyPath &) = delete;
    bool writable() const;

private:
    QString m_path;
    bool m_folder = false;
    bool m_immutable = false;
};

// A disk that fills up, for the scope of the guard: no file of this process may grow beyond
// `bytes` (a file size limit; a write past it fails as on a full disk instead of raising
// SIGXFSZ). The limit and the signal's disposition are restored by the destructor, so that a
// failing check cannot leave them set. active() tells whether the limit could be set.
class DiskFull
{
public:
    explicit DiskFull(qint64 bytes);
    ~DiskFull();
    DiskFull(const DiskFull &) = delete;
    DiskFull &operator=(const DiskFull &) = delete;
    bool active() const { return m_active; }

private:
    bool m_active = false;
    unsigned long long m_soft = 0, m_hard = 0; // the limits before
    bool m_signalSet = false;
    void (*m_savedSignal)(int) = nullptr; // SIGXFSZ's disposition before
};

// What a folder holds, every file beneath it with its bytes, when the snapshot is made.
// changes() names each file added, removed or changed since: empty when the folder is as it was.
class FolderSnapshot
{
public:
    explicit FolderSnapshot(QString folder);
    QByteArray changes() const;

private:
    static QMap<QString, QByteArray> files(const QString &folder);
    QString m_folder;
    QMap<QString, QByteArray> m_files;
};

// The screen of an archive session without a window: every field has a control; the messages and
// the controls given the focus are kept in order. set() and get() name a field of the layout (a
// name the layout lacks fails the test run).
class FakeScreen : public ArchiveSession::Screen
{
public:
    struct Shown
    {
        brisvola::MessageKind kind;
        QString text;
        brisvola::MessageButtons buttons;
    };

    explicit FakeScreen(const RecordLayout &layout) : m_layout(&layout) {}

    QHash<int, QString> values;
    std::set<int> unbound; // fields without a control on this screen
    QString position;
    QList<Shown> messages;
    QStringList focused;

    void set(const QString &field, const QString &text);
    QString get(const QString &field) const;
    // The texts of the messages shown, in order.
    QStringList texts() const
    {
        QStringList t;
        for (const Shown &s : messages)
            t << s.text;
        return t;
    }

    bool hasControl(int field) const override { return !unbound.count(field); }
    QString text(int field) const override { return values.value(field); }
    void setText(int field, const QString &text) override { values[field] = text; }
    QString positionText() const override { return position; }
    void setPositionText(const QString &text) override { position = text; }
    // Questions are answered from `answers` in order (Cancel once they run out).
    std::deque<brisvola::MessageAnswer> answers;
    brisvola::MessageAnswer message(brisvola::MessageKind kind, const QString &text,
                                    brisvola::MessageButtons buttons) override
    {
        messages.append({kind, text, buttons});
        if (buttons != brisvola::MessageButtons::YesNo &&
            buttons != brisvola::MessageButtons::YesNoCancel)
            return brisvola::MessageAnswer::Ok;
        if (answers.empty())
            return brisvola::MessageAnswer::Cancel;
        const brisvola::MessageAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    void focus(const QString &control) override { focused << control; }

private:
    int index(const QString &field) const;
    const RecordLayout *m_layout;
};
