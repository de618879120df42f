#pragma once

#include "documents/ReportOutput.h"

#include <QList>
#include <QStringList>

// Records what would be previewed or printed instead of showing a window or using a printer.
// Installed for its lifetime; the service it found comes back when it goes. Each entry keeps the
// text lines of every prepared page.
class ReportRecorder : public brisvola::documents::ReportOutputService
{
public:
    struct Output
    {
        bool preview = false;
        brisvola::documents::PrintMode mode = brisvola::documents::PrintMode::AskPrinter;
        QString name;
        QPageLayout::Orientation orientation = QPageLayout::Portrait;
        QList<QStringList> pages;  // the lines of each page, top to bottom
        QStringList lines() const; // every page's lines in order
    };

    ReportRecorder() : m_previous(&brisvola::documents::reportOutput())
    {
        brisvola::documents::setReportOutput(this);
    }
    ~ReportRecorder() override { brisvola::documents::setReportOutput(m_previous); }
    ReportRecorder(const ReportRecorder &) = delete;
    ReportRecorder &operator=(const ReportRecorder &) = delete;

    void preview(brisvola::documents::Report &report, QWidget *parent) override;
    bool print(brisvola::documents::Report &report, QWidget *parent,
               brisvola::documents::PrintMode mode) override;

    // What print() answers (true: printed; false: cancelled).
    bool printAnswer = true;
    QList<Output> outputs;

private:
    brisvola::documents::ReportOutputService *m_previous;
    Output record(brisvola::documents::Report &report);
};
