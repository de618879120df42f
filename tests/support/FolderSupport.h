#pragma once

#include "archive/ArchiveSession.h"
#include "archive/RecordLayout.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

// A fresh, empty program folder for one test, removed afterwards; the program folder points at
// it for its lifetime.
class TempProgramFolder
{
public:
    TempProgramFolder();
    ~TempProgramFolder();
    QString path() const { return m_dir.path(); }
    QString file(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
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
    QString position;
    QList<Shown> messages;
    QStringList focused;

    void set(const QString &field, const QString &text);
    QString get(const QString &field) const;

    bool hasControl(int) const override { return true; }
    QString text(int field) const override { return values.value(field); }
    void setText(int field, const QString &text) override { values[field] = text; }
    QString positionText() const override { return position; }
    void setPositionText(const QString &text) override { position = text; }
    void message(brisvola::MessageKind kind, const QString &text,
                 brisvola::MessageButtons buttons) override
    {
        messages.append({kind, text, buttons});
    }
    void focus(const QString &control) override { focused << control; }

private:
    int index(const QString &field) const;
    const RecordLayout *m_layout;
};
