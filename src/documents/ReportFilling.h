#pragma once

#include "documents/ReportTemplate.h"

// The filling: a template's objects and bands found by name and given their values. Each setter
// returns false, and changes nothing, when there is no such object or band, or the object is of
// another kind.
namespace brisvola::documents {

// The first object or band of that name (nullptr when there is none).
ReportObject *findObject(ReportTemplate &report, const QString &name);
const ReportObject *findObject(const ReportTemplate &report, const QString &name);
ReportBand *findBand(ReportTemplate &report, const QString &name);

bool fillText(ReportTemplate &report, const QString &name, const QString &text); // text objects
bool fillHeight(ReportTemplate &report, const QString &name, double mm); // any object; 0 at least
bool fillBandHeight(ReportTemplate &report, const QString &name, double mm); // 0 at least
// Pictures: the image replaces the picture and any drawing the template gave it.
bool fillPicture(ReportTemplate &report, const QString &name, const QImage &image);

} // namespace brisvola::documents
