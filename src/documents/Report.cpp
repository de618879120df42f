/*
 * Holds one template and its prepared pages: loading replaces the template, filling edits it by
 * name, prepare paginates it with today's date, and the page calls paint or list the prepared
 * pages. Any successful change to the template clears m_prepared, so callers must call prepare
 * again before using pages.
 */
#include "documents/Report.h"

#include "core/Clock.h"
#include "documents/PagePainter.h"
#include "documents/ReportFilling.h"
#include "documents/ReportText.h"
#include "documents/TemplateReader.h"

namespace brisvola::documents {

Report::Report() = default;
Report::~Report() = default;

// A failed read leaves an empty template and keeps the error set by the reader; a successful one
// clears the old error; either way previous pages are dropped.
bool Report::adopt(std::optional<ReportTemplate> read)
{
    m_template = read ? std::move(*read) : ReportTemplate();
    m_pages.clear();
    m_prepared = false;
    if (read)
        m_error.clear();
    return read.has_value();
}

bool Report::load(const QString &path)
{
    return adopt(readTemplateFile(path, &m_error));
}

bool Report::loadFromJson(const QByteArray &json)
{
    return adopt(readTemplate(json, &m_error));
}

ReportObject *Report::object(const QString &name)
{
    return findObject(m_template, name);
}

const ReportObject *Report::object(const QString &name) const
{
    return findObject(m_template, name);
}

ReportBand *Report::band(const QString &name)
{
    return findBand(m_template, name);
}

ReportBand &Report::addBand(const ReportBand &band)
{
    m_prepared = false;
    m_template.bands << band;
    return m_template.bands.last();
}

// Only a fill that found its target marks the pages out of date; a failed one leaves them as they
// were.
bool Report::filled(bool done)
{
    if (done)
        m_prepared = false;
    return done;
}

bool Report::setText(const QString &name, const QString &text)
{
    return filled(fillText(m_template, name, text));
}

bool Report::setHeight(const QString &name, double mm)
{
    return filled(fillHeight(m_template, name, mm));
}

bool Report::setBandHeight(const QString &name, double mm)
{
    return filled(fillBandHeight(m_template, name, mm));
}

bool Report::setPicture(const QString &name, const QImage &image)
{
    return filled(fillPicture(m_template, name, image));
}

double Report::textHeight(const ReportObject &object) const
{
    return documents::textHeight(object);
}

void Report::prepare()
{
    m_pages = paginate(m_template, dateText(today()));
    m_prepared = true;
}

QStringList Report::pageLines(int index) const
{
    // index must lie in 0..pageCount()-1 of the last prepare.
    return documents::pageLines(m_pages.at(index));
}

void Report::paintPage(QPainter &painter, int index) const
{
    documents::paintPage(painter, m_pages.at(index));
}

QImage Report::renderPage(int index, double dpi) const
{
    return documents::renderPage(m_pages.at(index), pageSize(), dpi);
}

} // namespace brisvola::documents
