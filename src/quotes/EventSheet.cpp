/*
 * Builds the printable event sheet of a quote and describes its PDF export. eventSheetDocument
 * pairs the sheet template with a callback that runs build(), which fills the report band by band
 * through SheetBuilder: heading, event, dishes, guests' allergies and notes. sheetDishes joins the
 * quote's non-empty lines with the allergens found in the recipe archive and with each line's
 * warning against the guests. dishesInConflict counts the dishes that carry a warning.
 */
#include "quotes/EventSheet.h"

#include "core/ProgramFolder.h"
#include "documents/Report.h"
#include "quotes/QuoteRecord.h"
#include "recipes/AllergenFile.h"

namespace quotes {

using brisvola::documents::BandKind;
using brisvola::documents::HAlign;
using brisvola::documents::ObjectKind;
using brisvola::documents::Report;
using brisvola::documents::ReportBand;
using brisvola::documents::ReportObject;
using brisvola::documents::VAlign;

const QString eventSheetTemplate = QStringLiteral(":/templates/scheda_evento.json");

const QString eventSheetPdfFailure = QStringLiteral(
    "Attenzione: il sistema non permette di creare il file PDF.\n\r\n\rAccertarsi che il file "
    "SchedaEvento.pdf non sia già aperto e di possedere i privilegi di scrittura nella cartella di "
    "installazione del programma.");

namespace {

const QColor ink(0x1a, 0x1a, 0x1a);
const QColor lavender(0xe6, 0xe6, 0xfa);
const QColor alarm(0xb0, 0x00, 0x00);
const QString sans = QStringLiteral("Arial");

// The description's capacity in a quote line, for dishes whose recipe name is longer.
int descriptionCapacity()
{
    const RecordLayout &layout = quoteLayout();
    return layout.length(layout.field("Desc01"));
}

ReportObject text(const QString &name, const QString &value, double left, double width,
                  double size = 10, bool bold = false)
{
    ReportObject o;
    o.name = name;
    o.kind = ObjectKind::Text;
    o.text = value;
    o.fontFamily = sans;
    o.fontSize = size;
    o.bold = bold;
    o.color = ink;
    o.wordWrap = true;
    // Top 0 and height 5: band() moves the rect down to the band's top and grows its height to fit
    // wrapped text.
    o.rect = QRectF(left, 0, width, 5);
    return o;
}

// Builds the sheet band by band; each band as high as its tallest text.
class SheetBuilder
{
public:
    // The content width is read once, so every full-width object spans the content area.
    explicit SheetBuilder(Report &report) : m_report(report), m_width(report.contentRect().width())
    {
    }
    double width() const { return m_width; }

    // A band of objects placed side by side at the given top; its height follows the texts.
    void band(const QString &name, QList<ReportObject> objects, double top = 0.8,
              double after = 0.8)
    {
        ReportBand b;
        b.name = name;
        b.kind = BandKind::Master;
        double bottom = top;
        for (ReportObject &o : objects) {
            // An object's own top is kept as an offset below the band's top.
            o.rect.moveTop(top + o.rect.top());
            // Wrapped text grows to the height the report measures for it, but never shrinks below
            // the height it was given.
            if (o.kind == ObjectKind::Text && o.wordWrap)
                o.rect.setHeight(std::max(o.rect.height(), m_report.textHeight(o)));
            bottom = std::max(bottom, o.rect.bottom());
        }
        b.objects = std::move(objects);
        // For example, a section bar placed at top 4 with height 6.5 ends at 10.5, and an after of
        // 1.5 makes the band 12 high.
        b.height = bottom + after;
        m_report.addBand(b);
    }

    void section(const QString &name, const QString &title)
    {
        ReportObject bar = text(name, title, 0, m_width, 10, true);
        bar.fill = lavender;
        bar.padding = 1.2;
        // Not wrapped, so the bar keeps its 6.5 height whatever the title.
        bar.wordWrap = false;
        bar.rect.setHeight(6.5);
        bar.vAlign = VAlign::Center;
        band(name, {bar}, 4, 1.5);
    }

    // "Label:" and its value in two columns.
    void field(const QString &name, const QString &label, const QString &value)
    {
        ReportObject l = text(QStringLiteral("tit") + name, label, 0, 42, 10, true);
        // The label takes the first 42 units and the value runs from 44 to the right edge, so long
        // values wrap under themselves.
        ReportObject v = text(QStringLiteral("txt") + name, value, 44, m_width - 44);
        band(name, {l, v}, 0.4, 0.4);
    }

private:
    Report &m_report;
    double m_width;
};

QString fieldName(const char *base, int n)
{
    // Base plus a two-digit number: ("txtDesc", 3) gives "txtDesc03".
    return QStringLiteral("%1%2").arg(QLatin1StringView(base)).arg(n, 2, 10, QLatin1Char('0'));
}

void build(Report &report, const QuoteTexts &quote, const EventDetails &details)
{
    SheetBuilder sheet(report);
    const double w = sheet.width();
    // Every quote field on the sheet is read trimmed.
    const auto value = [&quote](const char *field) {
        return quote.value(QLatin1StringView(field)).trimmed();
    };

    // The heading (the title bar is the template's): the quote's number and date, the customer
    // and the references.
    QString number = QStringLiteral("Preventivo n. ") + value("NumFatt");
    // The date part is left out when the quote has no date, leaving only "Preventivo n. " and the
    // number.
    if (!value("Data").isEmpty())
        number += QStringLiteral(" del ") + value("Data");
    sheet.band(QStringLiteral("Preventivo"),
               {text(QStringLiteral("txtPreventivo"), number, 0, w, 11, true)});
    sheet.field(QStringLiteral("Cliente"), QStringLiteral("Cliente:"), value("Cliente"));
    sheet.field(QStringLiteral("Riferimenti"), QStringLiteral("Riferimenti:"),
                value("Riferimenti"));

    // The event.
    sheet.section(QStringLiteral("titEvento"), QStringLiteral("EVENTO"));
    sheet.field(QStringLiteral("TipoEvento"), QStringLiteral("Tipo evento:"), value("TipoEvento"));
    sheet.field(QStringLiteral("DataEvento"), QStringLiteral("Data evento:"), value("DataEvento"));
    sheet.field(QStringLiteral("OraInizio"), QStringLiteral("Ora di inizio:"), details.startTime);
    sheet.field(QStringLiteral("Luogo"), QStringLiteral("Sala o luogo:"), details.place);
    sheet.field(QStringLiteral("TotalePersone"), QStringLiteral("Totale persone:"),
                value("TotalePersone"));
    sheet.field(QStringLiteral("TotaleTavoli"), QStringLiteral("Totale tavoli:"),
                value("TotaleTavoli"));
    sheet.field(QStringLiteral("Acconto"), QStringLiteral("Acconto:"), value("Acconto"));
    sheet.field(QStringLiteral("Saldo"), QStringLiteral("Saldo:"), value("Saldo"));
    sheet.field(QStringLiteral("Allestimento"), QStringLiteral("Allestimento:"), details.setup);

    // The dishes, each with its allergens and what the guests must be warned of.
    sheet.section(QStringLiteral("titPiatti"), QStringLiteral("PIATTI"));
    const std::vector<SheetDish> dishes = sheetDishes(quote, details);
    if (dishes.empty())
        sheet.band(QStringLiteral("NessunPiatto"),
                   {text(QStringLiteral("txtNessunPiatto"),
                         QStringLiteral("Nessun piatto nel preventivo."), 0, w)});
    // n counts only the dishes on the sheet, not quote lines, so object names run 01, 02 and so on
    // with no gaps even when some quote lines are empty.
    int n = 0;
    for (const SheetDish &dish : dishes) {
        ++n;
        QList<ReportObject> objects;
        // Quantity is right-aligned in 0 to 14, course in 17 to 57, and description from 59; the
        // allergen and warning bands below use the same 59 indent.
        objects << text(fieldName("txtQuant", n), dish.quantity, 0, 14, 10, true);
        objects.last().hAlign = HAlign::Right;
        objects << text(fieldName("txtPortata", n), dish.course, 17, 40, 10);
        objects << text(fieldName("txtDesc", n), dish.description, 59, w - 59, 10, true);
        // The dish band has no space after it, so its allergen line sits right under it.
        sheet.band(fieldName("Piatto", n), objects, 1.2, 0);
        QList<ReportObject> below;
        below << text(fieldName("txtAllergeni", n),
                      QStringLiteral("Allergeni: ") +
                          dishAllergenText(dish.allergens, dish.hasRecipe),
                      59, w - 59, 8.5);
        sheet.band(fieldName("Allergeni", n), below, 0.2, 0.2);
        // The red warning band appears only for dishes that clash with some guest's allergy.
        if (dish.warning.any()) {
            ReportObject warn =
                text(fieldName("txtAttenzione", n),
                     QStringLiteral("ATTENZIONE: ") + dish.warning.lines.join(QStringLiteral("; ")),
                     59, w - 59, 9.5, true);
            warn.color = alarm;
            sheet.band(fieldName("Attenzione", n), {warn}, 0.2, 0.2);
        }
    }

    // The guests' allergies and diets, in a box.
    sheet.section(QStringLiteral("titOspiti"), QStringLiteral("Allergie e diete degli ospiti"));
    QStringList guests;
    // Allergen a uses guests index a - 1, and only counts above zero are listed.
    for (int a = 1; a <= allergens::count; ++a)
        if (const int g = details.guests[a - 1]; g > 0)
            guests << allergens::names().at(a - 1) + QStringLiteral(" (") + QString::number(a) +
                          QStringLiteral("): ") + QString::number(g) +
                          (g == 1 ? QStringLiteral(" ospite") : QStringLiteral(" ospiti"));
    if (guests.isEmpty())
        guests << QStringLiteral("Nessuna allergia segnalata.");
    // Other diets are added even when no allergy is listed, below the "Nessuna allergia
    // segnalata." line.
    if (!details.otherDiets.isEmpty())
        guests << QStringLiteral("Altre intolleranze e diete: ") + details.otherDiets;
    // All lines go into one outlined box, one per line, so the box grows with their number.
    ReportObject box = text(QStringLiteral("txtOspiti"), guests.join(QLatin1Char('\n')), 0, w, 10);
    box.padding = 2;
    box.outline = ink;
    box.outlineWidth = 0.3;
    sheet.band(QStringLiteral("Ospiti"), {box}, 0.5, 1);

    // The notes.
    sheet.section(QStringLiteral("titNote"), QStringLiteral("NOTE"));
    sheet.field(QStringLiteral("NoteCucina"), QStringLiteral("Note per la cucina:"),
                details.kitchenNotes);
    sheet.field(QStringLiteral("NoteSala"), QStringLiteral("Note per la sala:"), details.roomNotes);

    // A sheet that runs over one page numbers its pages.
    report.prepare();
    // prepare() lays the bands out, which makes pageCount() known; the footer is added only when
    // the sheet runs past one page.
    if (report.pageCount() > 1) {
        ReportBand footer;
        footer.name = QStringLiteral("PiePagina");
        footer.kind = BandKind::PageFooter;
        footer.height = 7;
        ReportObject page =
            text(QStringLiteral("txtPagina"), QStringLiteral("Pagina [PAGE] di [PAGES]"), 0, w, 8);
        page.hAlign = HAlign::Right;
        page.wordWrap = false;
        // Set after text(), replacing its rect so the page number sits 2 units below the footer's
        // top.
        page.rect = QRectF(0, 2, w, 5);
        footer.objects << page;
        report.addBand(footer);
    }
}

} // namespace

std::vector<SheetDish> sheetDishes(const QuoteTexts &quote, const EventDetails &details)
{
    std::vector<SheetDish> dishes;
    QStringList names;
    for (int line = 1; line <= lineCount; ++line) {
        const QString description = quote.value(lineField("Desc", line)).trimmed();
        // Lines without a description are skipped entirely, even if they have a quantity or a
        // course.
        if (description.isEmpty())
            continue;
        SheetDish dish;
        dish.quantity = quote.value(lineField("Quant", line)).trimmed();
        dish.course = quote.value(lineField("Codice", line)).trimmed();
        dish.description = description;
        dishes.push_back(dish);
        names << description;
    }
    // All names are looked up in one call. The loop below reads found[i] for each dish, so it
    // relies on one result per name, in the same order.
    const std::vector<recipes::DishRecipes> found =
        recipes::findDishes(names, descriptionCapacity());
    for (size_t i = 0; i < dishes.size(); ++i) {
        dishes[i].allergens = found[i].allergens;
        // hasRecipe is true only when at least one recipe matched; otherwise dishAllergenText
        // prints that the allergens must be checked.
        dishes[i].hasRecipe = found[i].recipes > 0;
        dishes[i].warning = dishWarning(dishes[i].allergens, details);
    }
    return dishes;
}

int dishesInConflict(const std::vector<SheetDish> &dishes)
{
    // Counts the dishes with at least one warning line: 3 dishes of which 2 clash give 2.
    return int(std::count_if(dishes.cbegin(), dishes.cend(),
                             [](const SheetDish &d) { return d.warning.any(); }));
}

QString eventSheetPdfPath()
{
    return brisvola::programFile(QStringLiteral("SchedaEvento.pdf"));
}

brisvola::documents::Document eventSheetDocument(QuoteTexts quote, EventDetails details)
{
    return {eventSheetTemplate,
            [quote = std::move(quote), details = std::move(details)](Report &report) {
                build(report, quote, details);
                // build has no failure path, so the callback always returns true.
                return true;
            }};
}

brisvola::documents::PdfExport eventSheetPdf(const QuoteTexts &quote)
{
    // .path takes the function itself, so the path is computed when the export runs; the subject
    // is the quote number.
    return {.path = eventSheetPdfPath,
            .title = QStringLiteral("Scheda evento"),
            .subject = quote.value(QStringLiteral("NumFatt")).trimmed(),
            .failureMessage = eventSheetPdfFailure,
            .doneQuestion =
                QStringLiteral("L'esportazione della scheda in PDF è terminata con successo."
                               "\r\n\r\nSi vuole aprire il file?")};
}

} // namespace quotes
