/*
 * Paints the launcher gradient behind a fixed-size named child panel, and re-centres that panel on
 * every resize.
 */
#include "core/LauncherBackground.h"

#include "core/Picture.h"

namespace brisvola {

LauncherBackground::LauncherBackground(const QString &panelName, const QSize &panelSize,
                                       QWidget *parent)
    : QWidget(parent), m_panel(new QWidget(this))
{
    m_panel->setObjectName(panelName);
    m_panel->resize(panelSize);
}

void LauncherBackground::paintEvent(QPaintEvent *)
{
    paintGradient(this, QColor(launcherBlue));
}

void LauncherBackground::resizeEvent(QResizeEvent *event)
{
    // The panel is centred and each offset is clamped at 0. A 1200x800 window puts a 995x692 panel
    // at (102, 54), and a narrower window pins it to the left.
    m_panel->move(qMax(0, (width() - m_panel->width()) / 2),
                  qMax(0, (height() - m_panel->height()) / 2));
    QWidget::resizeEvent(event);
}

} // namespace brisvola
