/*
 * Keeps one printer slot shared by print, setPrinter and printer: print calls the installed
 * function when it is set, and otherwise the document engine's list report.
 */
#include "documents/ListPrint.h"

#include "documents/ListReport.h"

namespace listprint {

namespace {
Printer &installed()
{
    static Printer printer;
    return printer;
}
} // namespace

void print(QWidget *parent, const QString &title, const QStringList &lines)
{
    if (installed())
        installed()(parent, title, lines);
    else
        brisvola::documents::outputListReport(parent, title, lines);
}

void setPrinter(Printer printer)
{
    installed() = std::move(printer);
}

Printer printer()
{
    return installed();
}

} // namespace listprint
