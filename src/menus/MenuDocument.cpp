#include "menus/MenuDocument.h"

#include "documents/ReportText.h"
#include "menus/MenuRecord.h"

#include <algorithm>

namespace menus {

using namespace brisvola::documents;

const QString pageTemplate = QStringLiteral(":/templates/scheda_menu.json");

namespace {

// The legend's type: the footnote's family, smaller than it, smaller still down to the least size
// when the page leaves little room.
constexpr double legendSize = 7;
constexpr double legendLeastSize = 5.5;
constexpr double legendSizeStep = 0.25;
// The white kept between the legend and the printed objects above and below it (mm).
constexpr double gapAbove = 0.8;
constexpr double gapBelow = 0.6;
// The legend keeps clear of the corner artwork, inside the footnote's width on either side (mm).
constexpr double sideInset = 4;
// The legend's lines are broken, and a dish's name and marks fitted, a little narrower than their
// box: a screen draws type up to a few percent wider than it is measured, and a line drawn wider
// stays in its box (nothing of the marks is cut where the preview draws them).
constexpr double drawSlack = 0.96;

QString nn(int slot)
{
    return QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0'));
}

// Whether an object puts ink on the page: a text with text, a picture, a rectangle, a line.
bool prints(const ReportObject &object)
{
    if (object.kind == ObjectKind::Text)
        return !object.text.isEmpty() || object.fill.isValid() || object.outlineWidth > 0;
    if (object.kind == ObjectKind::Picture)
        return !object.vector.isEmpty() || !object.image.isNull() || object.fill.isValid() ||
               object.outlineWidth > 0;
    return true;
}

} // namespace

QString markedName(const ReportObject &object, const QString &name, const QString &marks)
{
    if (marks.isEmpty())
        return name;
    const QString tail = QLatin1Char(' ') + marks;
    const QFontMetricsF metrics = referenceMetrics(object);
    const double width =
        referencePixels(std::max(0.0, object.rect.width() - 2 * object.padding)) * drawSlack;
    if (metrics.horizontalAdvance(name + tail) <= width)
        return name + tail;
    const QString ellipsis = QStringLiteral("…");
    QString kept = cutToWidth(name, metrics, width - metrics.horizontalAdvance(ellipsis + tail));
    // Kerning may make the whole a little wider than its parts.
    while (!kept.isEmpty() && metrics.horizontalAdvance(kept.trimmed() + ellipsis + tail) > width)
        kept.chop(1);
    return kept.trimmed() + ellipsis + tail;
}

bool addLegend(Report &report, const QStringList &lines)
{
    if (lines.isEmpty())
        return true;
    const auto bandOfPage =
        std::find_if(report.bands().begin(), report.bands().end(),
                     [](const ReportBand &band) { return band.kind == BandKind::Page; });
    const ReportObject *note = report.object(QStringLiteral("txtNote"));
    if (bandOfPage == report.bands().end() || !note)
        return false;

    ReportObject legend;
    legend.name = QStringLiteral("txtLegenda");
    legend.kind = ObjectKind::Text;
    legend.fontFamily = note->fontFamily;
    legend.hAlign = HAlign::Center;
    legend.vAlign = VAlign::Bottom;
    legend.wordWrap = true;
    legend.rect = QRectF(note->rect.left() + sideInset, 0, note->rect.width() - 2 * sideInset, 0);

    // The dish slots end where the lowest of their boxes ends. Above the legend: the lowest object
    // that prints up there (a slot with text, a flourish); below it: the highest that prints from
    // there down (the cover charge, the rule, the allergen indications, the footnote). Only what
    // shares the legend's width counts: the frame runs beside it.
    double slotsEnd = 0;
    for (int k = 1; k <= dishCount; ++k)
        for (const char *prefix : {"txtNome", "txtDescrizione", "txtPrezzo"})
            if (const ReportObject *o = report.object(QLatin1String(prefix) + nn(k)))
                slotsEnd = std::max(slotsEnd, o->rect.bottom());
    double above = 0;
    double below = note->rect.bottom();
    for (const ReportObject &o : bandOfPage->objects) {
        if (!prints(o) || o.rect.right() <= legend.rect.left() ||
            o.rect.left() >= legend.rect.right())
            continue;
        if (o.rect.bottom() <= slotsEnd)
            above = std::max(above, o.rect.bottom());
        else if (o.rect.top() >= slotsEnd)
            below = std::min(below, o.rect.top());
    }

    const double room = std::max(0.0, below - gapBelow - (above + gapAbove));
    double height = 0;
    for (double size = legendSize; size >= legendLeastSize - 1e-9; size -= legendSizeStep) {
        ReportObject narrower = legend;
        narrower.fontSize = size;
        narrower.text = lines.join(QLatin1Char('\n'));
        narrower.rect.setWidth(legend.rect.width() * drawSlack);
        legend.fontSize = size;
        legend.text = layoutLines(narrower).join(QLatin1Char('\n'));
        height = textHeight(legend);
        if (height <= room)
            break;
    }
    // Never over what prints: a legend that found no room at the least size loses its last lines.
    height = std::min(height, room);
    legend.rect.setTop(below - gapBelow - height);
    legend.rect.setHeight(height);
    bandOfPage->objects.append(legend);
    return true;
}

bool fillMenuPage(Report &report, const MenuValues &menu)
{
    report.setOrientation(QPageLayout::Portrait);
    bool ok = true;
    for (const auto &[object, text] : pageTexts(menu))
        ok &= report.setText(object, text);
    // The allergens as the recipes declare them now, not as when the menu was saved.
    const QList<SlotAllergens> dishes = slotAllergens(menu);
    for (const SlotAllergens &dish : dishes) {
        const QString object = QStringLiteral("txtNome") + nn(dish.slot);
        const ReportObject *name = report.object(object);
        ok &= name && report.setText(object, markedName(*name, dish.name,
                                                        allergens::dishMarks(dish.allergens)));
    }
    return ok && addLegend(report, allergens::legend(declarations(dishes)));
}

Document menuDocument(MenuValues menu)
{
    return {pageTemplate,
            [menu = std::move(menu)](Report &report) { return fillMenuPage(report, menu); }};
}

} // namespace menus
