/*
 * Draws one prepared page item by item, converting millimetres to device pixels from the painter
 * device's logical resolution, so that the same page can go to any QPainter. Each item is clipped
 * to its share of the page, and its kind picks the drawing: filled and outlined boxes, text lines
 * on computed baselines, SVG or raster pictures sized by mode, and lines. renderPage makes a white
 * image whose stated resolution matches the requested dpi, then hands it to paintPage.
 */
#include "documents/PagePainter.h"

#include "documents/ReportText.h"

#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

namespace brisvola::documents {

void paintPage(QPainter &painter, const PreparedPage &page)
{
    QPaintDevice *device = painter.device();
    // Pixels per millimetre on each axis: at 300 dpi, 300 / 25.4 gives about 11.81.
    const double sx = device->logicalDpiX() / 25.4;
    const double sy = device->logicalDpiY() / 25.4;
    const auto px = [&](const QRectF &mm) {
        return QRectF(mm.left() * sx, mm.top() * sy, mm.width() * sx, mm.height() * sy);
    };
    const auto pen = [&](const ReportObject &object) {
        QPen pen(object.outline);
        // The outline width is in millimetres; a thin outline is kept at one device pixel so that
        // it does not vanish at low resolutions.
        pen.setWidthF(std::max(object.outlineWidth * sx, 1.0));
        return pen;
    };

    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    for (const PreparedItem &item : page.items) {
        const ReportObject &object = item.object;
        const QRectF box = px(item.rect);
        // Each item saves and restores the painter so that its clip, pen, brush and font do not
        // carry over to the next item.
        painter.save();
        painter.setClipRect(px(item.clip));
        switch (object.kind) {
        case ObjectKind::Text: {
            if (object.fill.isValid())
                painter.fillRect(box, object.fill);
            if (object.outlineWidth > 0) {
                painter.setPen(pen(object));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(box);
            }
            if (item.lines.isEmpty())
                break;
            const QFont font = fontOf(object);
            painter.setFont(font);
            painter.setPen(object.color);
            const QFontMetricsF metrics(font, device);
            const double left = box.left() + object.padding * sx;
            const double width = std::max(0.0, box.width() - 2 * object.padding * sx);
            for (const PreparedLine &line : item.lines) {
                // Unwrapped lines are cut to the width measured with this device's font metrics,
                // so that no glyph spills past the padded box.
                const QString text =
                    object.wordWrap ? line.text : cutToWidth(line.text, metrics, width);
                const double advance = metrics.horizontalAdvance(text);
                double x = left;
                if (object.hAlign == HAlign::Center)
                    x += (width - advance) / 2;
                else if (object.hAlign == HAlign::Right)
                    x += width - advance;
                const double lineHeight = line.lineHeight * sy;
                // Centres the font's ascent plus descent in the line box: a 5 mm line at 10 px/mm
                // is 50 px, and with ascent 30 and descent 10 the baseline is 5 + 30 = 35 px below
                // the line's top.
                const double baseline = line.topLeft.y() * sy +
                                        (lineHeight - metrics.ascent() - metrics.descent()) / 2 +
                                        metrics.ascent();
                painter.drawText(QPointF(x, baseline), text);
            }
            break;
        }
        case ObjectKind::Picture: {
            if (object.fill.isValid())
                painter.fillRect(box, object.fill);
            // When the vector data loads as SVG it is drawn instead of the raster image; otherwise
            // the image is used if there is one.
            QSvgRenderer drawing;
            if (!object.vector.isEmpty())
                drawing.load(object.vector);
            if ((drawing.isValid() || !object.image.isNull()) && !box.isEmpty()) {
                QSizeF size = drawing.isValid() ? drawing.viewBoxF().size() : object.image.size();
                if (object.pictureMode == PictureMode::Stretch) {
                    size = box.size();
                } else {
                    // Centred pictures keep their own size (96 per inch) unless that is too big.
                    const QSizeF natural(size.width() * sx * mmPerUnit,
                                         size.height() * sy * mmPerUnit);
                    size.scale(box.size(), Qt::KeepAspectRatio);
                    if (object.pictureMode == PictureMode::Center &&
                        natural.width() <= size.width() && natural.height() <= size.height())
                        size = natural;
                }
                const QRectF target(box.center().x() - size.width() / 2,
                                    box.center().y() - size.height() / 2, size.width(),
                                    size.height());
                if (drawing.isValid())
                    drawing.render(&painter, target);
                else
                    painter.drawImage(target, object.image);
            }
            if (object.outlineWidth > 0) {
                painter.setPen(pen(object));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(box);
            }
            break;
        }
        case ObjectKind::Rectangle:
            if (object.fill.isValid())
                painter.fillRect(box, object.fill);
            if (object.outlineWidth > 0) {
                painter.setPen(pen(object));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(box);
            }
            break;
        case ObjectKind::Line:
            // A line runs corner to corner of its box, so a zero-height box gives a horizontal
            // line; with no outline width nothing is drawn.
            if (object.outlineWidth > 0) {
                painter.setPen(pen(object));
                painter.drawLine(box.topLeft(), box.bottomRight());
            }
            break;
        }
        painter.restore();
    }
    painter.restore();
}

QImage renderPage(const PreparedPage &page, const QSizeF &size, double dpi)
{
    // A 210 mm width at 96 dpi gives 210 / 25.4 * 96 ≈ 793.7, rounded to 794 pixels.
    QImage image(qRound(size.width() / 25.4 * dpi), qRound(size.height() / 25.4 * dpi),
                 QImage::Format_RGB32);
    // Setting the dots per metre makes the image report the requested dpi as its logical
    // resolution, which paintPage reads to convert millimetres: 96 dpi gives 3780.
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // RGB32 images start uninitialised, so the paper is filled white before painting.
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, page);
    return image;
}

} // namespace brisvola::documents
