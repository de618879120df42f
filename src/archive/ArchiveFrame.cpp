/*
 * The base widget of the archive windows. The constructor sets the window's name, caption, icon
 * and maximised state, and stores the background colour that paintEvent uses for the gradient.
 * bindArchive creates the ArchiveWindow as a child of this frame. Because the default opened()
 * uses that child, bindArchive must run before the window is first shown.
 */
#include "archive/ArchiveFrame.h"

#include "core/Picture.h"

#include <QIcon>
#include <QShowEvent>

ArchiveFrame::ArchiveFrame(QWidget *parent, const QString &objectName, const QString &title,
                           QRgb background)
    : QWidget(parent), m_background(background)
{
    setObjectName(objectName);
    setWindowTitle(title);
    setWindowIcon(QIcon(QStringLiteral(":/icons/brisvola.svg")));
    setWindowState(Qt::WindowMaximized);
}

ArchiveWindow *ArchiveFrame::bindArchive(const RecordLayout &layout,
                                         ArchiveWindow::PathProvider path)
{
    m_archive = new ArchiveWindow(this, layout, std::move(path));
    return m_archive;
}

void ArchiveFrame::opened()
{
    m_archive->newCard();
}

void ArchiveFrame::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, such as restoring from minimised, so
    // only the program's own show calls lead to opened().
    if (!event->spontaneous())
        opened();
}

void ArchiveFrame::paintEvent(QPaintEvent *)
{
    brisvola::paintGradient(this, m_background);
}
