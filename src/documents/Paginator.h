#pragma once

#include "documents/ReportTemplate.h"

#include <QList>
#include <QPointF>
#include <QStringList>

// The paginator: a filled template laid out into pages, once, as every device will draw them.
// Page objects go on every page inside the margins; a title band prints once at the top of the
// first page, page headers and footers on every page (or from the second on, without
// printOnFirstPage), master bands one after the other in between. A master band with allowSplit
// continues on the next page (its text lines are never cut in two, a picture goes whole to the
// next page), one without moves whole to the next page; a band taller than a page is cut off.
// Texts are cut at their box (no wrap: at the right edge; below the box: whole lines dropped).
// [DATE], [PAGE] and [PAGES] in a text become the date, page number and page count.
namespace brisvola::documents {

// One laid-out text line, in page millimetres, as it will be drawn.
struct PreparedLine
{
    QString text;
    QPointF topLeft; // of the line box
    double lineHeight = 0;
};

// One object placed on a prepared page: its box and clip in page millimetres and, for texts, the
// lines that fall on this page.
struct PreparedItem
{
    ReportObject object; // a copy: the template may be filled again after preparing
    QRectF rect; // the object's whole box on the page (may reach beyond the clip when split)
    QRectF clip; // what of it belongs to this page
    QList<PreparedLine> lines;
};

struct PreparedPage
{
    QList<PreparedItem> items;
};

// The pages of the filled template (one at least); date is the text that [DATE] becomes.
QList<PreparedPage> paginate(const ReportTemplate &report, const QString &date);

// The text lines drawn on a page, top to bottom (left to right on one height).
QStringList pageLines(const PreparedPage &page);

} // namespace brisvola::documents
