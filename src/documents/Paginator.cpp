/*
 * Lays the template's bands onto pages in a single pass and then fills in the page placeholders.
 * The Paginator wraps every text once into a block keyed by the object's address, opens the first
 * page, and places master bands one after another. Each new page stacks page, title, header and
 * footer bands and leaves m_y and m_bottom as the free body. Master bands are split, moved or cut
 * with splitPoint and contentBottom, and each piece is placed as items whose clips and lines
 * belong to that page. paginate then replaces the placeholders once the page count is known.
 */
#include "documents/Paginator.h"

#include "documents/ReportText.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace brisvola::documents {

namespace {

// Tolerance in millimetres for comparisons, so rounding in sums of heights does not push a band
// onto another page.
constexpr double eps = 1e-6;

// Lays bands out page after page.
class Paginator
{
public:
    // The text block hash is keyed by addresses of objects inside m_bands, so the template must
    // not change while the Paginator exists.
    Paginator(const ReportTemplate &report, QList<PreparedPage> &pages)
        : m_bands(report.bands), m_pages(pages), m_content(report.contentRect())
    {
        for (const ReportBand &band : m_bands)
            for (const ReportObject &object : band.objects)
                if (object.kind == ObjectKind::Text)
                    m_blocks.insert(&object, textBlock(object));
    }

    void run()
    {
        // A page is always opened first, so even a template without master bands gives one page.
        newPage();
        for (const ReportBand &band : m_bands)
            if (band.kind == BandKind::Master)
                placeMaster(band);
    }

private:
    // Page bands fill the content area; the title band is stacked at the top on the first page
    // only, then headers follow below it.
    void newPage()
    {
        const bool first = m_pages.isEmpty();
        m_pages << PreparedPage();
        m_bodyEmpty = true;
        double top = m_content.top();
        double bottom = m_content.bottom();
        for (const ReportBand &band : m_bands) {
            if (band.kind == BandKind::Page)
                place(band, 0, heightOf(band), m_content.top());
            else if (band.kind == BandKind::Title && first) {
                place(band, 0, band.height, top);
                top += band.height;
            }
        }
        for (const ReportBand &band : m_bands) {
            // On the first page, bands without printOnFirstPage are skipped; this loop only places
            // headers.
            if (first && !band.printOnFirstPage)
                continue;
            if (band.kind == BandKind::PageHeader) {
                place(band, 0, band.height, top);
                top += band.height;
            }
        }
        // Footers are taken in reverse and stacked upward from the content bottom, so they read in
        // list order: A (5 mm) then B (10 mm) above a bottom at 287 puts B at 277 and A at 272.
        for (auto it = m_bands.crbegin(); it != m_bands.crend(); ++it) {
            if (it->kind == BandKind::PageFooter && (!first || it->printOnFirstPage)) {
                bottom -= it->height;
                place(*it, 0, it->height, bottom);
            }
        }
        m_y = top;
        m_bottom = bottom;
    }

    void placeMaster(const ReportBand &band)
    {
        // startNewPage opens a page only when the body already holds something, so no blank page
        // appears.
        if (band.startNewPage && !m_bodyEmpty)
            newPage();
        double consumed = 0;
        while (true) {
            const double remaining = band.height - consumed;
            const double available = m_bottom - m_y;
            if (remaining <= available + eps) {
                place(band, consumed, band.height, m_y);
                m_y += remaining;
                // The body stays empty only when the piece placed had no height.
                m_bodyEmpty = m_bodyEmpty && remaining <= eps;
                return;
            }
            // Without this guard, a page with no body room would open new pages forever.
            if (available <= eps && m_bodyEmpty)
                return; // no room at all on a page: nothing can be placed
            // When only blank space of the band is left beyond the page, the rest is placed
            // clipped at the body bottom instead of opening a page for nothing visible.
            if (band.allowSplit && contentBottom(band) - consumed <= available + eps) {
                // Only blank space is left over: it does not start a page of its own.
                place(band, consumed, band.height, m_y, m_bottom);
                m_y = m_bottom;
                m_bodyEmpty = false;
                return;
            }
            if (!band.allowSplit) {
                if (!m_bodyEmpty) {
                    newPage();
                    continue;
                }
                // Taller than a page: what does not fit is cut off.
                place(band, 0, band.height, m_y, m_bottom);
                m_y = m_bottom;
                m_bodyEmpty = false;
                return;
            }
            double cut = splitPoint(band, consumed, consumed + available);
            // No usable cut means a line or picture begins at the fragment start and crosses the
            // limit: it moves to a fresh page, and on an already empty page it is cut at the
            // limit.
            if (cut <= consumed + eps) {
                if (!m_bodyEmpty) {
                    newPage();
                    continue;
                }
                cut = consumed + available; // a single line taller than the page
            }
            place(band, consumed, cut, m_y);
            consumed = cut;
            newPage();
        }
    }

    // The page objects fill the area inside the margins, whatever the margins were when the
    // template was read.
    double heightOf(const ReportBand &band) const
    {
        // Page bands take the current content height, so they follow the margins.
        return band.kind == BandKind::Page ? m_content.height() : band.height;
    }

    // Where the last thing that shows in a band ends.
    double contentBottom(const ReportBand &band) const
    {
        double bottom = 0;
        for (const ReportObject &object : band.objects) {
            double end = object.rect.normalized().bottom();
            // Plain text without fill or outline ends at its last line, not its box: an empty text
            // counts as 0.
            if (object.kind == ObjectKind::Text && !object.fill.isValid() &&
                object.outlineWidth <= 0) {
                const TextBlock &block = m_blocks[&object];
                end = block.lines.isEmpty()
                          ? 0
                          : object.rect.top() + block.tops.last() + block.lineHeight;
            }
            bottom = std::max(bottom, end);
        }
        return bottom;
    }

    // The highest cut at or above limit that leaves every text line whole on one side.
    double splitPoint(const ReportBand &band, double from, double limit) const
    {
        double cut = limit;
        bool moved = true;
        // Raising the cut to a line's top can make another object cross the new cut, so the scan
        // repeats until nothing moves.
        while (moved) {
            moved = false;
            for (const ReportObject &object : band.objects) {
                const double top = object.rect.top();
                if (object.kind == ObjectKind::Text) {
                    const TextBlock &block = m_blocks[&object];
                    for (qsizetype i = 0; i < block.lines.size(); ++i) {
                        const double lineTop = top + block.tops.at(i);
                        if (lineTop < cut - eps && lineTop + block.lineHeight > cut + eps) {
                            cut = lineTop;
                            moved = true;
                        }
                    }
                } else if (object.kind == ObjectKind::Picture && top > from + eps &&
                           top < cut - eps && object.rect.bottom() > cut + eps) {
                    cut = top; // a picture goes whole to the next page
                    moved = true;
                }
            }
        }
        return cut;
    }

    // Places the part [from, to) of a band at page height y, clipped at clipBottom.
    void place(const ReportBand &band, double from, double to, double y, double clipBottom = -1)
    {
        // shift maps band coordinates to page height: a band part from 36 placed at y = 20 moves
        // every object up by 16.
        const double shift = y - from;
        QRectF fragment(m_content.left(), y, m_content.width(), to - from);
        if (clipBottom >= 0)
            fragment.setBottom(std::min(fragment.bottom(), clipBottom));
        PreparedPage &page = m_pages.last();
        for (const ReportObject &object : band.objects) {
            const QRectF box = object.rect.normalized();
            // Objects wholly outside [from, to) are skipped; a zero-height object lying exactly at
            // from is still placed.
            if (box.bottom() < from - eps || box.top() >= to - eps)
                continue;
            if (box.bottom() <= from + eps && box.height() > eps)
                continue;
            PreparedItem item;
            item.object = object;
            item.rect = object.rect.translated(m_content.left(), shift);
            if (object.kind == ObjectKind::Line) {
                // Lines get a clip 1 mm wider so that ones lying on the band edge still show, but
                // at a split edge the clip is tight so the line is not drawn on both pages.
                item.clip = fragment.adjusted(-1, -1, 1, 1); // a line may lie on an edge
                if (from > eps)
                    item.clip.setTop(fragment.top());
                if (to < heightOf(band) - eps)
                    item.clip.setBottom(fragment.bottom());
            } else {
                item.clip = item.rect.normalized() & fragment;
            }
            if (object.kind == ObjectKind::Text) {
                const TextBlock &block = m_blocks[&object];
                for (qsizetype i = 0; i < block.lines.size(); ++i) {
                    const double lineTop = box.top() + block.tops.at(i);
                    // Only lines whose top lies inside this part go on the page, and none at or
                    // below the clip bottom, so each line appears once and whole.
                    if (lineTop < from - eps || lineTop >= to - eps)
                        continue;
                    if (clipBottom >= 0 && lineTop + shift >= clipBottom - eps)
                        continue;
                    item.lines << PreparedLine{block.lines.at(i),
                                               QPointF(item.rect.left(), lineTop + shift),
                                               block.lineHeight};
                }
            }
            page.items << item;
        }
    }

    const QList<ReportBand> &m_bands;
    QList<PreparedPage> &m_pages;
    QRectF m_content;
    QHash<const ReportObject *, TextBlock> m_blocks;
    double m_y = 0;
    double m_bottom = 0;
    bool m_bodyEmpty = true;
};

} // namespace

QList<PreparedPage> paginate(const ReportTemplate &report, const QString &date)
{
    QList<PreparedPage> pages;
    Paginator(report, pages).run();

    // The page count is only known after layout, so placeholders are replaced afterwards on every
    // page.
    const QString count = QString::number(pages.size());
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const QString number = QString::number(p + 1);
        for (PreparedItem &item : pages[p].items) {
            if (item.lines.isEmpty())
                continue;
            const bool cut = !item.object.wordWrap; // wrapped lines fit already
            const QFontMetricsF metrics = referenceMetrics(item.object);
            // The padded width in reference pixels, matching the reference metrics used to cut the
            // text.
            const double widthPx =
                referencePixels(std::max(0.0, item.rect.width() - 2 * item.object.padding));
            for (PreparedLine &line : item.lines) {
                line.text.replace(QLatin1String("[DATE]"), date);
                line.text.replace(QLatin1String("[PAGES]"), count);
                line.text.replace(QLatin1String("[PAGE]"), number);
                // Cut what does not fit before drawing, so that the PDF holds only what shows.
                if (cut)
                    line.text = cutToWidth(line.text, metrics, widthPx);
            }
        }
    }
    return pages;
}

QStringList pageLines(const PreparedPage &page)
{
    QList<PreparedLine> lines;
    for (const PreparedItem &item : page.items)
        lines << item.lines;
    // Lines whose tops differ by at most 1e-3 mm count as one row and are ordered by x; the stable
    // sort keeps item order for full ties.
    std::stable_sort(lines.begin(), lines.end(), [](const PreparedLine &a, const PreparedLine &b) {
        if (std::abs(a.topLeft.y() - b.topLeft.y()) > 1e-3)
            return a.topLeft.y() < b.topLeft.y();
        return a.topLeft.x() < b.topLeft.x();
    });
    QStringList texts;
    for (const PreparedLine &line : lines)
        texts << line.text;
    return texts;
}

} // namespace brisvola::documents
