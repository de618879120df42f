/*
 * Draws the program's SVG pictures and link labels, and supplies the window gradient and the shell
 * style sheet. A Picture holds a QSvgRenderer and tracks hover, press and clickability from mouse
 * and enable events. Its paintEvent renders the SVG straight into the widget when no effect
 * applies. Otherwise it renders into an offscreen image, which it lightens under the mouse or
 * turns grey when disabled. LinkLabel recolours itself while pressed and emits clicked only for a
 * press and a release inside it.
 */
#include "core/Picture.h"

#include <QIcon>
#include <QImage>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QToolButton>

namespace brisvola {

QToolButton *pictureButton(QWidget *parent, const QString &objectName, const QString &icon,
                           int iconSize, const QString &caption)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(objectName);
    b->setIcon(QIcon(icon));
    b->setIconSize(QSize(iconSize, iconSize));
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    // Without a caption the button keeps its default style and shows only the picture.
    if (!caption.isEmpty()) {
        b->setText(caption);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    }
    return b;
}

void paintGradient(QWidget *widget, const QColor &top)
{
    // Opens a painter on the widget, so this belongs inside that widget's paintEvent.
    QPainter painter(widget);
    // The gradient spans the widget's height: the top colour at y 0, white at the bottom edge.
    QLinearGradient gradient(0, 0, 0, widget->height());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, Qt::white);
    painter.fillRect(widget->rect(), gradient);
}

// The renderer is a child of the widget and is deleted with it; an unreadable resource leaves it
// invalid.
Picture::Picture(const QString &resource, QWidget *parent)
    : QWidget(parent), m_resource(resource), m_renderer(new QSvgRenderer(resource, this))
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void Picture::setClickable(bool clickable)
{
    m_clickable = clickable;
    // The hand cursor appears only when the picture is both clickable and enabled; changeEvent
    // calls this again whenever the enabled state flips.
    setCursor(clickable && isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

QSize Picture::sizeHint() const
{
    // An invalid SVG asks for 32x32.
    return m_renderer->isValid() ? m_renderer->defaultSize() : QSize(32, 32);
}

QImage Picture::rendered(const QSizeF &size) const
{
    // The image is made in device pixels so that it stays sharp. A 40x20 size at ratio 1.5 gives
    // 60x30, and setting the ratio makes drawImage show it at 40x20 again.
    const qreal ratio = devicePixelRatioF();
    QImage image((size * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    m_renderer->render(&p);
    p.end();
    image.setDevicePixelRatio(ratio);
    return image;
}

void Picture::paintEvent(QPaintEvent *)
{
    // An invalid SVG paints nothing.
    if (!m_renderer->isValid())
        return;
    QSizeF size = m_renderer->defaultSize();
    // Fits the SVG's own size into the widget with its proportions and centres it. For example, a
    // 100x50 picture in an 80x80 widget is drawn 80x40 at (0, 20).
    size.scale(QSizeF(width(), height()), Qt::KeepAspectRatio);
    const QRectF target((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(),
                        size.height());
    QPainter painter(this);
    // The direct path applies when the picture is enabled and not a hovered clickable one: the SVG
    // goes straight to the widget, with no image.
    if (isEnabled() && !(m_clickable && m_hovered)) {
        m_renderer->render(&painter, target);
        return;
    }
    QImage image = rendered(size);
    if (isEnabled()) {
        // Under the mouse a clickable picture lights up a little.
        QPainter p(&image);
        // SourceAtop lightens only the pixels the picture already covers, so transparent areas
        // stay transparent.
        p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        p.fillRect(QRectF(QPointF(0, 0), size), QColor(255, 255, 255, 45));
    } else {
        // Disabled: the same picture in pale grey.
        image = image.convertToFormat(QImage::Format_ARGB32);
        // The image was converted to unpremultiplied ARGB above, so grey replaces the true colour
        // and the alpha can be kept as it is.
        for (int y = 0; y < image.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // Maps grey 0..255 onto 150..250 so the result stays pale: black becomes 150, grey
                // 128 becomes 200 and white becomes 250.
                const int g = 150 + qGray(line[x]) * 100 / 255;
                line[x] = qRgba(g, g, g, qAlpha(line[x]));
            }
        }
    }
    // Drawn at the target's corner; the image's device pixel ratio makes it cover the target size.
    painter.drawImage(target.topLeft(), image);
}

void Picture::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    // Repaints so the hover lightening appears or goes away.
    update();
    QWidget::enterEvent(event);
}

void Picture::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QWidget::leaveEvent(event);
}

void Picture::mousePressEvent(QMouseEvent *event)
{
    // Only a left press on a clickable picture arms a click; any other press disarms it.
    m_pressed = m_clickable && event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void Picture::mouseReleaseEvent(QMouseEvent *event)
{
    // A click needs the armed press, a left release and a release point inside the widget.
    // Dragging out before releasing cancels it.
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}

void Picture::changeEvent(QEvent *event)
{
    // Runs setClickable again so the cursor follows the new enabled state.
    if (event->type() == QEvent::EnabledChange)
        setClickable(m_clickable);
    QWidget::changeEvent(event);
}

LinkLabel::LinkLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    // A fixed 14-point underlined font, starting in the normal colour.
    QFont f = font();
    f.setPointSize(14);
    f.setUnderline(true);
    setFont(f);
    setColor(normalColor());
}

void LinkLabel::setColor(const QColor &color)
{
    // The colour is kept for color() and applied as the palette's WindowText, which is the colour
    // QLabel draws its text with.
    m_color = color;
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    // Only the left button turns the link orange and arms a click; other buttons are ignored.
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        setColor(pressedColor());
    }
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Any left release restores the normal colour, even one outside the label, before the code
    // checks whether it counts as a click.
    setColor(normalColor());
    const bool click = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}

} // namespace brisvola

QString brisvola::shellStyleSheet()
{
    // cmdOK is matched by object name and only while enabled, so a disabled OK button falls back
    // to the plain disabled look.
    return QStringLiteral(
        "QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFFFFF,"
        " stop:1 #E3EDF6); border: 1px solid #7F9DB9; border-radius: 5px; color: #14304F;"
        " font-weight: bold; padding: 4px 12px; }"
        "QPushButton:hover { border-color: #427AA8; background: #EEF5FB; }"
        "QPushButton:pressed { background: #D6E4F0; }"
        "QPushButton:focus { border: 2px solid #427AA8; }"
        "QPushButton:disabled { color: #9AA8B5; border-color: #C8D3DD; background: #F0F3F6; }"
        "QPushButton#cmdOK:enabled { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
        " stop:0 #427AA8, stop:1 #1F4E79); color: white; border-color: #14304F; }"
        "QPushButton#cmdOK:enabled:hover { background: #4F89B8; }"
        "QLineEdit { border: 1px solid #7F9DB9; border-radius: 4px; background: white;"
        " padding: 2px 6px; }"
        "QLineEdit:focus { border: 2px solid #427AA8; }"
        "QPlainTextEdit { border: 1px solid #C3D5E6; background: white; }");
}
