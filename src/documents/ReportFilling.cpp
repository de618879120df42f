/*
 * Looks up objects and bands by name and writes filled values into the template; each fill returns
 * false when the name is missing or, for text and picture, the object is of another kind.
 */
#include "documents/ReportFilling.h"

#include <algorithm>

namespace brisvola::documents {

// Bands and objects are searched in order and the first match wins, so a later object with the
// same name is never reached.
ReportObject *findObject(ReportTemplate &report, const QString &name)
{
    for (ReportBand &band : report.bands)
        for (ReportObject &object : band.objects)
            if (object.name == name)
                return &object;
    return nullptr;
}

const ReportObject *findObject(const ReportTemplate &report, const QString &name)
{
    // The const lookup reuses the mutable search and hands the result back as const.
    return findObject(const_cast<ReportTemplate &>(report), name);
}

ReportBand *findBand(ReportTemplate &report, const QString &name)
{
    for (ReportBand &band : report.bands)
        if (band.name == name)
            return &band;
    return nullptr;
}

bool fillText(ReportTemplate &report, const QString &name, const QString &text)
{
    ReportObject *target = findObject(report, name);
    if (!target || target->kind != ObjectKind::Text)
        return false;
    target->text = text;
    return true;
}

bool fillHeight(ReportTemplate &report, const QString &name, double mm)
{
    ReportObject *target = findObject(report, name);
    if (!target)
        return false;
    // Negative heights are clamped: -3 becomes 0.
    target->rect.setHeight(std::max(0.0, mm));
    return true;
}

bool fillBandHeight(ReportTemplate &report, const QString &name, double mm)
{
    ReportBand *target = findBand(report, name);
    if (!target)
        return false;
    target->height = std::max(0.0, mm);
    return true;
}

bool fillPicture(ReportTemplate &report, const QString &name, const QImage &image)
{
    ReportObject *target = findObject(report, name);
    if (!target || target->kind != ObjectKind::Picture)
        return false;
    target->image = image;
    // The vector data is cleared because the painter draws a loaded SVG instead of the image.
    target->vector.clear();
    return true;
}

} // namespace brisvola::documents
