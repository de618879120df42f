/*
 * Sends a report to the screen, a printer or a PDF file, and every route paints through paintAll
 * on an A4 page with zero paper margins. Preview and print go through reportOutput(), which
 * returns the service set with setReportOutput or, when none is set, the built-in RealOutput;
 * writePdf is called directly. Each route calls report.prepare() before painting. For a PDF, Qt
 * first draws the pages into memory, qpdf then rewrites those bytes with document information and
 * without compression, and QSaveFile finally replaces the target file.
 */
#include "documents/ReportOutput.h"

#include "core/DiskSync.h"
#include "core/Messages.h"
#include "core/Version.h"

#include <QAction>
#include <QBuffer>
#include <QFileInfo>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

// qpdf: use std::shared_ptr throughout (no PointerHolder).
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>

namespace brisvola::documents {

namespace {

// The same warning is shown when there is no default printer and when painting on the printer
// fails.
const QString printFailure = QStringLiteral(
    "Attenzione: non è stato possibile stampare il documento.\r\n\r\nAccertarsi che una "
    "stampante sia installata e pronta.");

// The paper margins are zero, so paintPage has the whole sheet; the size is always A4, and only
// the orientation comes from the report.
QPageLayout pageLayoutOf(const Report &report)
{
    return QPageLayout(QPageSize(QPageSize::A4), report.orientation(), QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

// Print and the preview both use this, so the print dialog and the preview open with the report's
// layout; an empty report name leaves the printer's document name unchanged.
void setUpPrinter(const Report &report, QPrinter &printer)
{
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutOf(report));
    if (!report.name().isEmpty())
        printer.setDocName(report.name());
}

// Paints the prepared pages on a painter already begun on a paged device.
template <typename Device> bool paintAll(const Report &report, Device &device, QPainter &painter)
{
    // QPainter::begin already opened the first page, so newPage is called only before the second
    // and later pages. A report with zero pages paints nothing and still returns true.
    for (int i = 0; i < report.pageCount(); ++i) {
        // A failed newPage stops the loop at once; the pages painted before it stay on the device.
        if (i > 0 && !device.newPage())
            return false;
        report.paintPage(painter, i);
    }
    return true;
}

// The built-in service shows a modal preview dialog, and prints on the default printer or on one
// the user picks in a dialog.
class RealOutput : public ReportOutputService
{
public:
    void preview(Report &report, QWidget *parent) override
    {
        ReportPreview dialog(report, parent);
        dialog.exec();
    }

    // Returns false when there is no default printer, when the dialog is cancelled or when
    // painting fails. The warning appears in the first and last cases only; a cancel is silent.
    bool print(Report &report, QWidget *parent, PrintMode mode) override
    {
        QPrinter printer(QPrinter::HighResolution);
        if (mode == PrintMode::DefaultPrinter) {
            const QPrinterInfo info = QPrinterInfo::defaultPrinter();
            if (info.isNull()) {
                showMessage(parent, MessageKind::Warning, printFailure, MessageButtons::Ok);
                return false;
            }
            printer.setPrinterName(info.printerName());
        }
        // The layout is set before the dialog opens, so the dialog shows the report's orientation;
        // printOn sets the layout again after the user has chosen.
        setUpPrinter(report, printer);
        if (mode == PrintMode::AskPrinter) {
            QPrintDialog dialog(&printer, parent);
            dialog.setWindowTitle(QStringLiteral(" Stampa"));
            if (dialog.exec() != QDialog::Accepted)
                return false;
        }
        if (!printOn(report, printer)) {
            showMessage(parent, MessageKind::Warning, printFailure, MessageButtons::Ok);
            return false;
        }
        return true;
    }
};

RealOutput realOutput;
// When this is set, it takes the place of realOutput in reportOutput(); nullptr selects the
// built-in service.
ReportOutputService *currentOutput = nullptr;

} // namespace

// Calls prepare first, so the caller does not need to prepare the report.
bool printOn(Report &report, QPrinter &printer)
{
    report.prepare();
    // Orientation and margins are the report's; the print dialog chooses printer and copies.
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutOf(report));
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const bool ok = paintAll(report, printer, painter);
    // end() runs even after a failed page, so the painter is always closed; true needs both the
    // painting and end() to succeed.
    return painter.end() && ok;
}

// *error is written only on failure and only when error is not null; the message names the file
// without its directory.
bool writePdf(Report &report, const QString &path, const QString &title, const QString &subject,
              QString *error)
{
    const auto fail = [&](const QString &why) {
        if (error)
            *error = QStringLiteral("Impossibile scrivere il file PDF \"%1\": %2")
                         .arg(QFileInfo(path).fileName(), why);
        return false;
    };
    report.prepare();

    // Qt draws the pages (always compressed, with no subject) into memory ...
    QByteArray drawn;
    {
        // Qt draws into drawn; the writer and the buffer go out of scope at the end of this block,
        // before qpdf reads the bytes.
        QBuffer buffer(&drawn);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // 1200 dots per inch, the same resolution at which ReportText measures texts.
        writer.setResolution(1200);
        writer.setPageLayout(pageLayoutOf(report));
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Brisvola"));
        QPainter painter;
        if (!painter.begin(&writer))
            return fail(QStringLiteral("impossibile disegnare le pagine"));
        const bool painted = paintAll(report, writer, painter);
        if (!painter.end() || !painted)
            return fail(QStringLiteral("impossibile disegnare le pagine"));
    }

    // ... then qpdf writes it again uncompressed, with title and subject.
    QByteArray finished;
    try {
        QPDF pdf;
        // The first argument is only a label that qpdf uses in its messages; the bytes come from
        // drawn.
        pdf.processMemoryFile("brisvola", drawn.constData(), static_cast<size_t>(drawn.size()));
        QPDFObjectHandle trailer = pdf.getTrailer();
        QPDFObjectHandle info = trailer.getKey("/Info");
        // When the PDF has no /Info dictionary, a new indirect one is made and linked from the
        // trailer, so the three keys below always have somewhere to go.
        if (!info.isDictionary()) {
            info = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
            trailer.replaceKey("/Info", info);
        }
        // toStdString gives UTF-8, the encoding newUnicodeString takes.
        info.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(title.toStdString()));
        info.replaceKey("/Subject", QPDFObjectHandle::newUnicodeString(subject.toStdString()));
        info.replaceKey("/Producer",
                        QPDFObjectHandle::newUnicodeString(
                            (QStringLiteral("Brisvola ") + programVersion()).toStdString()));
        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        // Qt's compressed streams are stored decoded, and object streams are turned off, so each
        // object stands on its own in the file.
        writer.setCompressStreams(false);
        writer.setStreamDataMode(qpdf_s_uncompress);
        writer.setObjectStreamMode(qpdf_o_disable);
        writer.write();
        const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
        finished = QByteArray(reinterpret_cast<const char *>(buffer->getBuffer()),
                              static_cast<qsizetype>(buffer->getSize()));
    } catch (const std::exception &exception) {
        // A qpdf failure while reading or while writing becomes the error message, and the file at
        // path is not touched.
        return fail(QString::fromLocal8Bit(exception.what()));
    }

    // The old file is replaced only by a complete new one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    // A short write cancels the save file, so the existing file at path stays as it was.
    if (file.write(finished) != finished.size()) {
        const QString why = file.errorString();
        file.cancelWriting();
        return fail(why);
    }
    // true is returned only when commitWhole succeeds; if it fails, the reason is read from the
    // file's error string.
    if (!commitWhole(file))
        return fail(file.errorString());
    return true;
}

ReportOutputService &reportOutput()
{
    return currentOutput ? *currentOutput : realOutput;
}

void setReportOutput(ReportOutputService *service)
{
    currentOutput = service;
}

// These free functions forward to the current service, so a service set with setReportOutput also
// receives preview and print calls.
void preview(Report &report, QWidget *parent)
{
    reportOutput().preview(report, parent);
}

bool print(Report &report, QWidget *parent, PrintMode mode)
{
    return reportOutput().print(report, parent, mode);
}

// Prepares the report once, when the dialog is built. The preview's own printer gets the report's
// layout, and the pages are painted only when the view asks for them through paintRequested.
ReportPreview::ReportPreview(Report &report, QWidget *parent) : QDialog(parent), m_report(report)
{
    setObjectName(QStringLiteral("TfrmAnteprima"));
    setWindowTitle(QStringLiteral(" Anteprima di stampa"));
    setModal(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    m_report.prepare();

    m_printer = new QPrinter(QPrinter::HighResolution);
    setUpPrinter(m_report, *m_printer);
    m_view = new QPrintPreviewWidget(m_printer, this);
    m_view->setObjectName(QStringLiteral("vistaPagine"));
    m_view->setViewMode(QPrintPreviewWidget::SinglePageView);
    m_view->setZoomMode(QPrintPreviewWidget::FitInView);
    // updatePreview emits paintRequested, both at the end of this constructor and whenever the
    // view renders again; paintPages then paints every page on the printer it is given.
    connect(m_view, &QPrintPreviewWidget::paintRequested, this, &ReportPreview::paintPages);
    // previewChanged keeps the page label in step with the pages the view has rendered.
    connect(m_view, &QPrintPreviewWidget::previewChanged, this, &ReportPreview::updatePageLabel);

    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("barraComandi"));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    bar->setIconSize(QSize(16, 16));
    // add makes a toolbar action with an object name, text and shortcut. After the action's slot
    // runs, the page label is refreshed so it shows the page the command reached.
    const auto add = [&](const char *name, const QString &text, const QKeySequence &key,
                         auto slot) {
        QAction *action = bar->addAction(text);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, [this, slot] {
            slot();
            updatePageLabel();
        });
        return action;
    };
    // The program's own pictures, as in the archive windows.
    add("btnStampa", QStringLiteral("Stampa"), QKeySequence::Print, [this] {
        printFromPreview();
    })->setIcon(QIcon(QStringLiteral(":/archive/stampa.svg")));
    bar->addSeparator();
    add("btnPrimaPagina", QStringLiteral("Prima pagina"), QKeySequence(Qt::Key_Home), [this] {
        // The view counts its pages from 1.
        m_view->setCurrentPage(1);
    })->setIcon(QIcon(QStringLiteral(":/archive/primo.svg")));
    // setCurrentPage ignores page numbers outside 1 to pageCount, so pressing the key on the first
    // page leaves the view where it is.
    add("btnPaginaPrecedente", QStringLiteral("Pagina precedente"), QKeySequence(Qt::Key_PageUp),
        [this] { m_view->setCurrentPage(m_view->currentPage() - 1); })
        ->setIcon(QIcon(QStringLiteral(":/archive/indietro.svg")));
    // The label sits between the previous and next arrows; updatePageLabel sets its text.
    m_pageLabel = new QLabel(bar);
    m_pageLabel->setObjectName(QStringLiteral("lblPagina"));
    m_pageLabel->setContentsMargins(8, 0, 8, 0);
    bar->addWidget(m_pageLabel);
    add("btnPaginaSuccessiva", QStringLiteral("Pagina successiva"), QKeySequence(Qt::Key_PageDown),
        [this] { m_view->setCurrentPage(m_view->currentPage() + 1); })
        ->setIcon(QIcon(QStringLiteral(":/archive/avanti.svg")));
    add("btnUltimaPagina", QStringLiteral("Ultima pagina"), QKeySequence(Qt::Key_End), [this] {
        m_view->setCurrentPage(m_view->pageCount());
    })->setIcon(QIcon(QStringLiteral(":/archive/ultimo.svg")));
    bar->addSeparator();
    add("btnZoomPiu", QStringLiteral("Zoom +"), QKeySequence::ZoomIn, [this] {
        m_view->zoomIn();
    })->setIcon(QIcon::fromTheme(QStringLiteral("zoom-in")));
    add("btnZoomMeno", QStringLiteral("Zoom -"), QKeySequence::ZoomOut, [this] {
        m_view->zoomOut();
    })->setIcon(QIcon::fromTheme(QStringLiteral("zoom-out")));
    add("btnPaginaIntera", QStringLiteral("Pagina intera"), QKeySequence(),
        [this] { m_view->fitInView(); });
    add("btnLarghezzaPagina", QStringLiteral("Larghezza pagina"), QKeySequence(),
        [this] { m_view->fitToWidth(); });
    bar->addSeparator();
    add("btnSchermoIntero", QStringLiteral("Schermo intero"), QKeySequence(Qt::Key_F11), [this] {
        toggleFullScreen();
    })->setIcon(QIcon::fromTheme(QStringLiteral("view-fullscreen")));
    add("btnChiudi", QStringLiteral("Chiudi"), QKeySequence(Qt::Key_Escape), [this] {
        // Both the button and Escape accept the dialog; preview() ignores what exec returns.
        accept();
    })->setIcon(QIcon(QStringLiteral(":/archive/esci.svg")));
    // Page arrows show their picture only; the other commands their words.
    for (const char *name :
         {"btnPrimaPagina", "btnPaginaPrecedente", "btnPaginaSuccessiva", "btnUltimaPagina"}) {
        // findChild looks each action up by the name add gave it, so every name in this list must
        // match one used above.
        QAction *action = findChild<QAction *>(QLatin1String(name));
        action->setToolTip(action->text());
        // widgetForAction returns the button the bar made for the action; only that button drops
        // its text, and the tooltip keeps the words.
        if (auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action)))
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_view, 1);
    resize(980, 760);
    // The first rendering, which paints the pages through paintRequested.
    m_view->updatePreview();
}

// The view holds the printer it was given, so it is deleted first. m_printer has no parent, so it
// is freed here.
ReportPreview::~ReportPreview()
{
    delete m_view;
    delete m_printer;
}

// Returns without painting when the painter cannot begin; a failed newPage leaves the preview with
// fewer pages.
void ReportPreview::paintPages(QPrinter *printer)
{
    QPainter painter;
    if (!painter.begin(printer))
        return;
    paintAll(m_report, *printer, painter);
    painter.end();
}

// Both numbers come from the view and count from 1.
void ReportPreview::updatePageLabel()
{
    m_pageLabel->setText(
        QStringLiteral("Pagina %1 di %2").arg(m_view->currentPage()).arg(m_view->pageCount()));
}

// Always asks for the printer. The call goes through reportOutput so that a replacement service
// prints too; with the built-in service, printOn prepares the report again.
void ReportPreview::printFromPreview()
{
    reportOutput().print(m_report, this, PrintMode::AskPrinter);
}

void ReportPreview::toggleFullScreen()
{
    if (isFullScreen())
        showNormal();
    else
        showFullScreen();
}

} // namespace brisvola::documents
