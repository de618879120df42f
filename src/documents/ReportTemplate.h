#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>
#include <QString>

// The template structure: an A4 page with margins, page objects and bands of named objects. The
// template reader makes it, the filling gives its objects their values, the paginator lays it out
// into pages and the painter draws them.
//
// Every length inside the engine is in millimetres. Templates may give their lengths in report
// units (1/96 inch); the reader converts them.
namespace brisvola::documents {

// Report units (1/96 inch) to millimetres and back.
constexpr double mmPerUnit = 25.4 / 96.0;
constexpr double fromUnits(double units)
{
    return units * mmPerUnit;
}
constexpr double toUnits(double mm)
{
    return mm / mmPerUnit;
}

enum class ObjectKind
{
    Text,
    Picture,
    Rectangle,
    Line
};
enum class HAlign
{
    Left,
    Center,
    Right
};
enum class VAlign
{
    Top,
    Center,
    Bottom
};
enum class PictureMode
{
    Fit,
    Center,
    Stretch
};
enum class BandKind
{
    Page,
    Title,
    PageHeader,
    Master,
    PageFooter
};

// One named object of a template. Its place is relative to its band (or to the area inside the
// margins for page objects).
struct ReportObject
{
    QString name;
    ObjectKind kind = ObjectKind::Text;
    QRectF rect; // mm

    // Text objects.
    QString text;
    QString fontFamily = QStringLiteral("Arial");
    double fontSize = 10; // points
    bool bold = false;
    bool italic = false;
    QColor color = Qt::black;
    QColor fill; // invalid: no fill (also for rectangles)
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wordWrap = false;
    double lineSpacing = 0; // mm from one line to the next; 0: the font's own
    double padding = 0;     // mm inside the box on every side

    // Pictures. A picture read from an SVG file also keeps its drawing, which is painted as vector
    // artwork (sharp at any zoom, lines and curves in the PDF); setPicture replaces both.
    QImage image;
    QByteArray vector;
    PictureMode pictureMode = PictureMode::Fit;

    // Rectangles and lines; also the frame of a text or picture when outlineWidth > 0.
    QColor outline = Qt::black;
    double outlineWidth = 0; // mm; 0: no outline (lines and rectangles default to a thin one)
};

struct ReportBand
{
    QString name;
    BandKind kind = BandKind::Master;
    double height = 0; // mm
    bool allowSplit = false;
    bool startNewPage = false;    // master bands: begin on a fresh page
    bool printOnFirstPage = true; // page headers and footers
    QList<ReportObject> objects;
};

// The page objects, when there are any, are the first band, of kind Page; its objects are placed
// inside the margins on every page.
struct ReportTemplate
{
    QString name;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF margins{10, 10, 10, 10};
    QList<ReportBand> bands;

    // A4 in the template's orientation, in mm.
    QSizeF pageSize() const
    {
        return orientation == QPageLayout::Landscape ? QSizeF(297, 210) : QSizeF(210, 297);
    }
    // The area inside the margins, in mm.
    QRectF contentRect() const
    {
        const QSizeF size = pageSize();
        return QRectF(margins.left(), margins.top(),
                      size.width() - margins.left() - margins.right(),
                      size.height() - margins.top() - margins.bottom());
    }
};

} // namespace brisvola::documents
