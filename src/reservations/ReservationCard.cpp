/*
 * Fills the reservation card's report template from a reservation's texts, then previews or prints
 * it. fill writes each row from cardRows into numbered title and text fields, followed by the
 * footer with the print time. filled wraps fill in fillDocument with the template, and preview and
 * print show nothing when filling fails.
 */
#include "reservations/ReservationCard.h"

#include "core/Clock.h"
#include "documents/DocumentDialog.h"
#include "documents/ReportOutput.h"
#include "reservations/ReservationLists.h"

using namespace brisvola::documents;

namespace reservationcard {

// Rows are numbered from 01: the first row goes to titCampo01 and txtCampo01, the fifteenth to
// titCampo15 and txtCampo15. The first setText that fails stops the fill with false.
bool fill(Report &report, const reservations::ReservationTexts &texts)
{
    const QList<reservations::CardRow> rows = reservations::cardRows(texts);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString n = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        if (!report.setText(QStringLiteral("titCampo") + n, rows[i].label) ||
            !report.setText(QStringLiteral("txtCampo") + n, rows[i].value))
            return false;
    }
    // The footer is stamped with the current time at the moment of filling.
    return report.setText(QStringLiteral("txtCalce"), reservations::cardFooter(brisvola::now()));
}

namespace {

bool filled(Report &report, const reservations::ReservationTexts &texts)
{
    return fillDocument(report, {templatePath, [&texts](Report &r) { return fill(r, texts); }});
}

} // namespace

void preview(const reservations::ReservationTexts &texts, QWidget *parent)
{
    Report report;
    // If the template cannot be filled, no preview is shown.
    if (filled(report, texts))
        brisvola::documents::preview(report, parent);
}

void print(const reservations::ReservationTexts &texts, QWidget *parent)
{
    Report report;
    if (filled(report, texts))
        brisvola::documents::print(report, parent, PrintMode::AskPrinter);
}

} // namespace reservationcard
