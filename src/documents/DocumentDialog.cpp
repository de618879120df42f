/*
 * Carries a document from its template to the preview, the printer or a PDF file. fillDocument
 * loads the template and runs the fill, and produceDocument adds prepare and output for windows
 * that need no dialog. DocumentDialog builds the explanation panel, an options layout and two
 * buttons. Its btnStampa runs the same fill, prepare and output steps, and the dialog closes only
 * when output returns true.
 */
#include "documents/DocumentDialog.h"

#include "core/Messages.h"
#include "core/OpenURL.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace brisvola::documents {

bool fillDocument(Report &report, const Document &document)
{
    // Short-circuits: a template that fails to load is never filled, and a document without a fill
    // function gives false.
    return report.load(document.templatePath) && document.fill && document.fill(report);
}

namespace {
// Hands a prepared report to the output; false when a PDF could not be written, or was written
// and the user chose not to open it.
bool output(QWidget *parent, Report &report, DocumentOutput kind, PrintMode printMode,
            const PdfExport &pdf)
{
    switch (kind) {
    case DocumentOutput::Preview:
        preview(report, parent);
        return true;
    case DocumentOutput::Print:
        // The engine reports a printer that cannot print.
        print(report, parent, printMode);
        return true;
    case DocumentOutput::Pdf: {
        // The path is asked for only now, at the press, through pdf.path.
        const QString path = pdf.path();
        if (!writePdf(report, path, pdf.title, pdf.subject)) {
            showMessage(parent, MessageKind::Warning, pdf.failureMessage, MessageButtons::Ok);
            return false;
        }
        // Answering No still leaves the file written; it only keeps the caller's dialog open.
        if (!askYesNo(parent, pdf.doneQuestion))
            return false;
        // A file the system cannot open is still written: the window's work is done.
        openFile(parent, path, MessageButtons::Ok);
        return true;
    }
    }
    // Reached only for a value outside the enum.
    return true;
}
} // namespace

bool produceDocument(QWidget *parent, Report &report, const Document &document, DocumentOutput out,
                     PrintMode printMode, const PdfExport &pdf)
{
    if (!fillDocument(report, document))
        return false;
    // Pages are prepared only after a successful fill.
    report.prepare();
    return output(parent, report, out, printMode, pdf);
}

DocumentDialog::DocumentDialog(DocumentDialogConfig config, QWidget *parent)
    : QDialog(parent), m_config(std::move(config))
{
    setObjectName(m_config.className);
    setWindowTitle(m_config.caption);
    // The title bar keeps its caption but shows no close or other system buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    // The explanation: a picture, the title and what the button does.
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("panSpiegazione"));
    panel->setStyleSheet(
        QStringLiteral("#panSpiegazione { background: #1f4e9c; border-radius: 10px; }"
                       "QLabel { color: #ffffff; }"));
    auto *icon = new QLabel(panel);
    icon->setObjectName(QStringLiteral("imgIcona"));
    icon->setPixmap(QIcon(m_config.icon).pixmap(56, 56));
    icon->setAlignment(Qt::AlignTop);
    auto *title = new QLabel(m_config.title, panel);
    title->setObjectName(QStringLiteral("imgTitolo"));
    QFont titleFont = title->font();
    titleFont.setPointSize(16);
    titleFont.setBold(true);
    title->setFont(titleFont);
    // A title wider than the panel of a small dialog goes on to a second line.
    title->setWordWrap(true);
    auto *explanation = new QLabel(m_config.explanation, panel);
    explanation->setObjectName(QStringLiteral("imgSpiegazione"));
    explanation->setWordWrap(true);
    explanation->setStyleSheet(QStringLiteral("color: #dfe9f7;"));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(6);
    texts->addWidget(title);
    texts->addWidget(explanation);
    texts->addStretch();
    auto *panelLayout = new QHBoxLayout(panel);
    panelLayout->setContentsMargins(16, 14, 18, 16);
    panelLayout->setSpacing(14);
    panelLayout->addWidget(icon);
    panelLayout->addLayout(texts, 1);

    btnAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    btnAnnulla->setObjectName(QStringLiteral("btnAnnulla"));
    btnStampa = new QPushButton(m_config.button, this);
    btnStampa->setObjectName(QStringLiteral("btnStampa"));
    // btnStampa is the default button, so Enter presses it; Annulla is kept from taking that role
    // when it has focus.
    btnAnnulla->setAutoDefault(false);
    btnStampa->setDefault(true);
    for (QPushButton *b : {btnAnnulla, btnStampa})
        b->setMinimumSize(130, 30);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnAnnulla);
    buttons->addStretch();
    buttons->addWidget(btnStampa);

    // Empty here; subclasses add their options through optionsLayout.
    m_options = new QVBoxLayout;
    m_options->setSpacing(10);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(14);
    layout->addWidget(panel);
    layout->addLayout(m_options);
    layout->addLayout(buttons);
    // With no fixed size, the panel is held at 440 wide and the dialog takes the size of its
    // contents. With a fixed size, a stretch under the options pushes the buttons to the bottom.
    if (m_config.fixedSize.isEmpty()) {
        panel->setFixedWidth(440);
        layout->setSizeConstraint(QLayout::SetFixedSize);
    } else {
        m_options->addStretch(1);
        setFixedSize(m_config.fixedSize);
    }

    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnStampa, &QPushButton::clicked, this, &DocumentDialog::btnStampaClick);
}

bool DocumentDialog::fillDocument()
{
    return documents::fillDocument(m_report, m_document);
}

void DocumentDialog::btnStampaClick()
{
    if (!fillDocument()) {
        // An empty damagedMessage closes the dialog as accepted without a word; otherwise the
        // warning shows and the dialog stays for another try.
        if (m_config.damagedMessage.isEmpty()) {
            accept();
            return;
        }
        showMessage(this, MessageKind::Warning, m_config.damagedMessage, MessageButtons::Ok);
        return;
    }
    m_report.prepare();
    produce();
}

void DocumentDialog::produce()
{
    // A PDF that could not be written, or that the user does not open, keeps the dialog.
    if (output(this, m_report, m_config.output, m_config.printMode, m_config.pdf))
        accept();
}

} // namespace brisvola::documents
