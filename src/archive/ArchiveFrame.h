#pragma once

#include "archive/ArchiveWindow.h"

#include <QColor>
#include <QList>
#include <QWidget>

// The frame shared by the five archive windows: the window's object name, caption and icon,
// maximised, over its background gradient (the archive blue, or the launcher's for the windows
// that open a year first); the archive binding of its record layout; the widgets over which the
// information bar clears; and what showing the window does (a new card unless the window says
// otherwise). A window derives from it and builds its panel, commands and form.
class ArchiveFrame : public QWidget
{
    Q_OBJECT
public:
    ArchiveWindow *archive() const { return m_archive; }

protected:
    ArchiveFrame(QWidget *parent, const QString &objectName, const QString &title, QRgb background);

    // Makes the archive binding; call once, before the form is built.
    ArchiveWindow *bindArchive(const RecordLayout &layout, ArchiveWindow::PathProvider path);
    // What showing the window (not coming back from a minimised state) does: a new card.
    virtual void opened();

    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    ArchiveWindow *m_archive = nullptr;
    QList<QWidget *> m_clearers;

private:
    QColor m_background;
};
