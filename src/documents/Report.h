#pragma once

#include "documents/Paginator.h"
#include "documents/ReportTemplate.h"

#include <QImage>
#include <QPageLayout>
#include <QStringList>

#include <optional>

class QPainter;

// The report engine: page templates are data (JSON, see TemplateReader.h and
// resources/templates/), filled by object name, laid out into pages once and painted by one
// routine on any QPainter, so that the preview, the printer and the PDF file show the same pages.
// A Report holds one template and its prepared pages; its four jobs are done by the template
// reader (TemplateReader.h), the filling (ReportFilling.h), the paginator (Paginator.h) and the
// painter (PagePainter.h).
namespace brisvola::documents {

class Report
{
public:
    Report();
    ~Report();
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    // Reads a template from a file or a resource (":/templates/<name>.json"); false and
    // errorString() when it cannot be read or is not a template, and the report is left empty.
    bool load(const QString &path);
    bool loadFromJson(const QByteArray &json);
    QString errorString() const { return m_error; }

    QString name() const { return m_template.name; }
    void setName(const QString &name) { m_template.name = name; }

    // Page: A4 in the given orientation, margins in mm.
    QPageLayout::Orientation orientation() const { return m_template.orientation; }
    void setOrientation(QPageLayout::Orientation orientation)
    {
        m_template.orientation = orientation;
    }
    QMarginsF margins() const { return m_template.margins; }
    void setMargins(const QMarginsF &mm) { m_template.margins = mm; }
    QSizeF pageSize() const { return m_template.pageSize(); }       // mm, oriented
    QRectF contentRect() const { return m_template.contentRect(); } // mm, inside the margins

    // Objects and bands by name (nullptr when there is none).
    ReportObject *object(const QString &name);
    const ReportObject *object(const QString &name) const;
    ReportBand *band(const QString &name);
    QList<ReportBand> &bands() { return m_template.bands; }
    ReportBand &addBand(const ReportBand &band);

    // Filling. Each returns false when the object or band does not exist (or is of another kind).
    bool setText(const QString &name, const QString &text);
    bool setHeight(const QString &name, double mm);
    bool setBandHeight(const QString &name, double mm);
    bool setPicture(const QString &name, const QImage &image);

    // Height in mm that the object needs to show all of its text in its width.
    double textHeight(const ReportObject &object) const;

    // Lays the filled template out into pages. Texts [DATE], [PAGE] and [PAGES] are replaced by
    // today's date, the page number and the number of pages.
    void prepare();
    bool isPrepared() const { return m_prepared; }
    int pageCount() const { return static_cast<int>(m_pages.size()); }
    const PreparedPage &page(int index) const { return m_pages.at(index); }
    // The text lines drawn on a page, top to bottom, as they will be drawn (after cutting).
    QStringList pageLines(int index) const;

    // Paints a prepared page on a painter whose device has its origin at the paper's top-left
    // corner (printers and PDF writers with full-page layout, images of the page's size).
    void paintPage(QPainter &painter, int index) const;
    // The page as an image at the given resolution (dots per inch).
    QImage renderPage(int index, double dpi) const;

private:
    // The template read, or an empty one when it could not be read.
    bool adopt(std::optional<ReportTemplate> read);
    // A filling that took place makes the prepared pages out of date.
    bool filled(bool done);
    ReportTemplate m_template;
    QString m_error;
    QList<PreparedPage> m_pages;
    bool m_prepared = false;
};

} // namespace brisvola::documents
