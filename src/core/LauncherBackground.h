#pragma once

#include <QSize>
#include <QWidget>

namespace brisvola {

// The size of the launcher's panel, which the services calendar and its summaries share.
inline constexpr QSize launcherPanelSize(995, 692);

// A window on the launcher's gradient (paintGradient with launcherBlue) holding one panel of a
// fixed size, kept in the middle of the window; a window smaller than the panel shows it from
// its top left corner. The window builds its content on panel().
class LauncherBackground : public QWidget
{
    Q_OBJECT
public:
    LauncherBackground(const QString &panelName, const QSize &panelSize, QWidget *parent = nullptr);

    QWidget *panel() const { return m_panel; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_panel;
};

} // namespace brisvola
