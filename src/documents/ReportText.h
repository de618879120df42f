#pragma once

#include "documents/ReportTemplate.h"

#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QStringList>

// How the texts of a template are measured and broken into lines, for the filling (how high a text
// needs to be), the paginator (where its lines fall) and the painter (the font it draws with).
// Texts are measured once on a high-resolution device without hinting, so that the layout is the
// same whichever device paints it.
namespace brisvola::documents {

// The font of a text object, without hinting.
QFont fontOf(const ReportObject &object);

// The metrics of the object's font on the measuring device, and a length in mm in that device's
// pixels.
QFontMetricsF referenceMetrics(const ReportObject &object);
double referencePixels(double mm);

// The longest beginning of text whose width is within maxWidth (device pixels of metrics).
QString cutToWidth(const QString &text, const QFontMetricsF &metrics, double maxWidth);

// The text of an object broken into lines: at line breaks always, at the box width when word wrap
// is on.
QStringList layoutLines(const ReportObject &object);

// Where the lines of a text object sit, relative to the object's top: the lines that fit in its
// box after vertical alignment (the first line always).
struct TextBlock
{
    QStringList lines;
    QList<double> tops;
    double lineHeight = 0;
};
TextBlock textBlock(const ReportObject &object);

// Height in mm that the object needs to show all of its text in its width.
double textHeight(const ReportObject &object);

} // namespace brisvola::documents
