/*
 * Lays a month view out as a printed page. fillMonthPage writes the title and totals into the
 * template's text objects, then appends to the "Mese" band a header box for each weekday and a box
 * for each cell of the week grid. monthDocument pairs the template path with a filler holding its
 * own copy of the view. print() hands that document to the document frame for printing. fillColour
 * is shared with the on-screen table, so colours match on paper and screen.
 */
#include "calendar/MonthPrint.h"

using brisvola::documents::Report;
using brisvola::documents::ReportBand;
using brisvola::documents::ReportObject;

namespace monthprint {

namespace {

// The grid between the title and the totals, in mm.
constexpr double gridTop = 12;
constexpr double headerHeight = 6;
// The week rows share what is left below the header: 168 − 12 − 6 = 150 mm, so 5 weeks give rows
// of 30 mm.
constexpr double gridBottom = 168;

// The common look of every grid box: Verdana 8, a thin blue-grey outline and 1 mm padding. Only
// the fill and text vary per call.
ReportObject box(const QString &name, const QRectF &rect, const QString &text, QColor fill)
{
    ReportObject o;
    o.name = name;
    o.rect = rect;
    o.text = text;
    o.fontFamily = QStringLiteral("Verdana");
    o.fontSize = 8;
    o.fill = fill;
    o.outline = QColor(0x9f, 0xb6, 0xd6);
    o.outlineWidth = 0.2;
    o.padding = 1;
    return o;
}

} // namespace

// Fill::None has no colour and returns an invalid QColor; the screen tests for that with
// isValid().
QColor fillColour(capacity::Fill fill)
{
    switch (fill) {
    case capacity::Fill::Amber:
        return QColor(0xFF, 0xC8, 0x5A);
    case capacity::Fill::Red:
        return QColor(0xF2, 0x8B, 0x82);
    case capacity::Fill::Closed:
        return QColor(0xC8, 0xC8, 0xC8);
    case capacity::Fill::None:
        break;
    }
    return QColor();
}

bool fillMonthPage(Report &report, const capacity::MonthView &view)
{
    // Every check happens before any box is appended, so a missing band or text object returns
    // false with the band left untouched.
    ReportBand *band = report.band(QStringLiteral("Mese"));
    if (!band || !report.setText(QStringLiteral("txtTitolo"), view.title) ||
        !report.setText(QStringLiteral("txtTotali"), view.totals.join(QLatin1Char('\n'))))
        return false;
    // Each weekday gets an equal column. For example, a content width of 280 mm over 7 days gives
    // 40 mm columns.
    const double width = report.contentRect().width() / capacity::dayCount;
    for (int day = 0; day < capacity::dayCount; ++day) {
        ReportObject head = box(QStringLiteral("titGiorno%1").arg(day + 1),
                                QRectF(day * width, gridTop, width, headerHeight),
                                capacity::dayNames().at(day), QColor(0xdd, 0xe7, 0xf3));
        head.bold = true;
        head.hAlign = brisvola::documents::HAlign::Center;
        band->objects.append(head);
    }
    // At least 1 keeps the division defined when the view has no weeks; the loop below then adds
    // no cells.
    const double rows = std::max<qsizetype>(1, view.weeks.size());
    const double height = (gridBottom - gridTop - headerHeight) / rows;
    for (int row = 0; row < view.weeks.size(); ++row)
        for (int day = 0; day < capacity::dayCount; ++day) {
            const capacity::DayCell &cell = view.weeks[row][day];
            band->objects.append(
                box(QStringLiteral("txtCella%1%2").arg(row + 1).arg(day + 1),
                    QRectF(day * width, gridTop + headerHeight + row * height, width, height),
                    cell.text, cell.day ? fillColour(cell.fill) : QColor(0xee, 0xee, 0xee)));
        }
    return true;
}

brisvola::documents::Document monthDocument(const capacity::MonthView &view)
{
    // The lambda keeps a copy of the view, so the document does not depend on the caller's
    // reference once this returns.
    return {templatePath, [view](Report &report) { return fillMonthPage(report, view); }};
}

void print(QWidget *parent, const capacity::MonthView &view)
{
    Report report;
    brisvola::documents::produceDocument(parent, report, monthDocument(view),
                                         brisvola::documents::DocumentOutput::Print);
}

} // namespace monthprint
