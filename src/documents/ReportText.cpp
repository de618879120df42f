/*
 * Measures text objects on one shared 1200-dpi image with hinting off, so that line breaks and
 * heights are the same on every device that paints them. layoutLines breaks a text into lines,
 * textBlock places those lines in the box after vertical alignment and drops the ones that
 * overflow, and textHeight gives the height the whole text needs. Lengths are in mm, except in
 * cutToWidth, which works in the measuring device's pixels.
 */
#include "documents/ReportText.h"

#include <QImage>
#include <QTextLayout>

#include <algorithm>

namespace brisvola::documents {

namespace {

// The tolerance for width comparisons, in device pixels.
constexpr double eps = 1e-6;
constexpr double referenceDpi = 1200;

// A 1x1 image built on first use and kept for the life of the program; only its dots per metre
// matter. Example: 1200 / 0.0254 rounds to 47244.
QPaintDevice *referenceDevice()
{
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = qRound(referenceDpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return &device;
}

// A positive lineSpacing wins. Otherwise the font's line spacing in pixels is turned into mm; for
// example, 60 px × 25.4 / 1200 = 1.27 mm.
double lineHeightOf(const ReportObject &object)
{
    if (object.lineSpacing > 0)
        return object.lineSpacing;
    return referenceMetrics(object).lineSpacing() * 25.4 / referenceDpi;
}

} // namespace

QFont fontOf(const ReportObject &object)
{
    QFont font(object.fontFamily);
    font.setPointSizeF(object.fontSize > 0 ? object.fontSize : 10);
    font.setBold(object.bold);
    font.setItalic(object.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFontMetricsF referenceMetrics(const ReportObject &object)
{
    return QFontMetricsF(fontOf(object), referenceDevice());
}

double referencePixels(double mm)
{
    return mm * referenceDpi / 25.4;
}

// When the whole text does not fit, a binary search finds the longest prefix that does. mid rounds
// up, so setting low to mid always makes progress. Example: if 6 of 10 characters fit, low ends at
// 6.
QString cutToWidth(const QString &text, const QFontMetricsF &metrics, double maxWidth)
{
    if (metrics.horizontalAdvance(text) <= maxWidth + eps)
        return text;
    qsizetype low = 0, high = text.size();
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (metrics.horizontalAdvance(text.left(mid)) <= maxWidth + eps)
            low = mid;
        else
            high = mid - 1;
    }
    return text.left(low);
}

QStringList layoutLines(const ReportObject &object)
{
    QString text = object.text;
    // \r\n and a lone \r both become \n, so a paragraph ends wherever any of them stood.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (text.isEmpty())
        return {};
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    // Without word wrap, each paragraph is exactly one line, however wide.
    if (!object.wordWrap)
        return paragraphs;

    // A little narrower than the box, so that no device measures a wrapped line wider than it.
    const double widthPx =
        referencePixels(std::max(0.0, object.rect.width() - 2 * object.padding)) * 0.995;
    const QFont font = fontOf(object);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList lines;
    for (const QString &paragraph : paragraphs) {
        if (paragraph.isEmpty()) {
            // An empty paragraph still yields one blank line.
            lines << QString();
            continue;
        }
        QTextLayout layout(paragraph, font, referenceDevice());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(widthPx);
            QString piece = paragraph.mid(line.textStart(), line.textLength());
            // Trailing spaces left at a break are chopped from the line.
            while (piece.endsWith(QLatin1Char(' ')))
                piece.chop(1);
            lines << piece;
        }
        layout.endLayout();
    }
    return lines;
}

TextBlock textBlock(const ReportObject &object)
{
    TextBlock block;
    const QStringList lines = layoutLines(object);
    block.lineHeight = lineHeightOf(object);
    // Lines are moved down for alignment only when they all fit in the inner height; otherwise
    // they start at the top padding. Example: inner 20 mm, 3 lines of 5 mm, Center gives first =
    // padding + 2.5.
    const double inner = object.rect.height() - 2 * object.padding;
    const double total = lines.size() * block.lineHeight;
    double first = object.padding;
    if (total < inner) {
        if (object.vAlign == VAlign::Center)
            first += (inner - total) / 2;
        else if (object.vAlign == VAlign::Bottom)
            first += inner - total;
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const double top = first + i * block.lineHeight;
        // A text longer than its box is cut at the box edge; the first line is always shown.
        if (i > 0 && top + block.lineHeight > object.rect.height() - object.padding + 1e-3)
            break;
        block.lines << lines.at(i);
        block.tops << top;
    }
    return block;
}

// Counts every line, including those textBlock would cut, plus the padding above and below.
double textHeight(const ReportObject &object)
{
    return layoutLines(object).size() * lineHeightOf(object) + 2 * object.padding;
}

} // namespace brisvola::documents
