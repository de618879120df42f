/*
 * The quote window of a year's archive, on a fixed 995×692 panel. The constructor binds the
 * archive to the path held in the hidden lblFile and lets FormBuilder create the fields of
 * quotes::quoteForm in named rows. It builds the line pages when the form reaches the lines part,
 * then adds the buttons beside the fields, wires the archive's hooks and commands, and sets the
 * input rules. Totals come from quotes::computeTotals. Event details live in m_event beside each
 * record and feed the allergy warning, the event sheet and the margin.
 */
#include "quotes/Preventivi.h"

#include "archive/ArchiveError.h"
#include "archive/ArchiveForm.h"
#include "archive/ArchiveWindow.h"
#include "archive/DialogParts.h"
#include "archive/FormBuilder.h"
#include "archive/YearArchive.h"
#include "core/Clock.h"
#include "core/Help.h"
#include "core/Messages.h"
#include "core/Picture.h"
#include "core/WindowSet.h"
#include "customers/TrovaFornitori.h"
#include "quotes/DatiVeicolo.h"
#include "quotes/DettagliEvento.h"
#include "quotes/EventSheet.h"
#include "quotes/Logo.h"
#include "quotes/Numerazione.h"
#include "quotes/QuoteChecks.h"
#include "quotes/QuoteCommands.h"
#include "quotes/QuoteForm.h"
#include "quotes/QuoteMargin.h"
#include "quotes/QuoteRecord.h"
#include "quotes/QuoteSession.h"
#include "quotes/QuoteSettings.h"
#include "quotes/QuoteTotals.h"
#include "quotes/SchedaEvento.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

using brisvola::MessageKind;

namespace {

const QString helpTitle = QStringLiteral("App Emissione preventivi");
// The letters name each page's arrow buttons, for example imgIndietro_A. Indexing with page - 1
// needs pageCount to be six at most.
const QString pageLetters = QStringLiteral("ABCDEF");

// One quote line: quantity, course, description, price, discount, amount, exemption. The
// numbers take digits and the comma and are normalised as they are left.
const FormBuilder::Row lineRow = {
    {.base = "Quant",
     .width = 56,
     .alignment = Qt::AlignRight,
     .keys = form::Keys::Amount,
     .onExit = quotes::plainRule},
    {.base = "Codice", .width = 150},
    {.base = "Desc"},
    {.base = "Prezzo",
     .width = 84,
     .alignment = Qt::AlignRight,
     .keys = form::Keys::Amount,
     .onExit = quotes::priceRule},
    {.base = "PercSconto",
     .width = 52,
     .alignment = Qt::AlignRight,
     .keys = form::Keys::Amount,
     .onExit = quotes::plainRule},
    {.base = "Importo",
     .kind = FormBuilder::Kind::Display,
     .alignment = Qt::AlignRight | Qt::AlignVCenter},
    {.base = "Es",
     .kind = FormBuilder::Kind::Check,
     .hint = "Contrassegna come articolo esente da IVA."},
};

// Two digits with zero padding: nn(3) gives "03". The result is the suffix of per-line names such
// as lblNum03 and impMag03.
QString nn(int line)
{
    return QStringLiteral("%1").arg(line, 2, 10, QLatin1Char('0'));
}

// The controls of the issuer block that the trash button empties.
const char *const issuerBlock[] = {"txtDitta",        "txtViaDitta",  "txtCapDitta",
                                   "txtCittaDitta",   "txtProvDitta", "txtIvaDitta",
                                   "txtCodFiscDitta", "txtLibero01",  "txtLibero02"};

QLabel *caption(QWidget *parent, const QString &text)
{
    // The property is what the panel's style sheet rule QLabel[caption="true"] matches.
    auto *l = new QLabel(text, parent);
    l->setProperty("caption", true);
    return l;
}

} // namespace

TfrmPreventivi::TfrmPreventivi(QWidget *parent)
    : ArchiveFrame(parent, QStringLiteral("TfrmPreventivi"),
                   QStringLiteral(" Brisvola - Archivio preventivi"), brisvola::archiveBlue)
{
    // Hidden labels hold the window's state: lblFile the year's archive path, lblInizio and
    // lblSolare the numbering settings last read.
    auto hidden = [this](const char *name) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1StringView(name));
        l->hide();
        return l;
    };
    lblFile = hidden("lblFile");
    lblInizio = hidden("lblInizio");
    lblSolare = hidden("lblSolare");

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("panPreventivi"));
    panel->setFixedSize(995, 692);
    panel->setStyleSheet(
        QStringLiteral("#panPreventivi { background: transparent; border: none; }"
                       "QFrame[block=\"true\"] { background: white; border: 1px solid #b8c9e0;"
                       " border-radius: 6px; }"
                       "QLabel[caption=\"true\"] { color: #1b2b40; }"
                       "QLabel[heading=\"true\"] { color: #1f4e9c; font-weight: bold; }"
                       "QLabel[amount=\"true\"] { background: #e4ebf5; border: 1px solid #b8c9e0;"
                       " padding: 0 4px; }"
                       "QLineEdit, QComboBox { background: white; border: 1px solid #9fb6d6;"
                       " padding: 0 3px; min-height: 19px; }"

                       "QLineEdit:disabled { background: #eef1f5; }"));
    // Blocks, bars and pages join this list as they are built, and configureArchive then hands the
    // whole list to the archive.
    m_hintClearers << this << panel;

    // The path is read through the lambda at each use, so openYear changing lblFile moves the
    // window to another year without rebinding.
    bindArchive(quotes::quoteLayout(), [this] { return lblFile->text(); });
    // FormBuilder needs the m_archive that bindArchive set up, so it must come after it.
    m_form = std::make_unique<FormBuilder>(panel, m_archive);

    // The blocks and rows first; the fields go into them as the description says.
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(buildToolbar(panel));
    auto *blocks = new QHBoxLayout;
    blocks->setSpacing(6);
    blocks->addWidget(buildPartyBlock(panel, QStringLiteral("Ditta")), 1);
    blocks->addWidget(buildPartyBlock(panel, QStringLiteral("Cliente")), 1);
    blocks->addWidget(buildHeadingBlock(panel), 1);
    layout->addLayout(blocks);
    auto *pages = new QWidget(panel);
    // The stack stays empty until buildPages runs during m_form->build, so showPage can only be
    // called after that.
    m_pageStack = new QStackedLayout(pages);
    m_pageStack->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages);
    layout->addWidget(buildTotals(panel));
    layout->addWidget(buildFooter(panel));

    auto *outer = new QGridLayout(this);
    outer->addWidget(panel, 0, 0, Qt::AlignCenter);

    // The callback runs when build reaches the lines part, so the line fields are created in the
    // page frames built there.
    m_form->setPart(quotes::linesPart, [this, pages] { buildPages(pages); });
    m_form->build(quotes::quoteForm());
    // finishBlocks looks up controls that build creates, such as txtNumFatt and the totals, so it
    // must follow build.
    finishBlocks();

    // Both steps read m_lines, m_totals and m_percIva, which are filled by buildPages and
    // finishBlocks.
    configureArchive();
    connectInputRules();
    showPage(1);
}

TfrmPreventivi::~TfrmPreventivi() = default;

// --- building ------------------------------------------------------------------------------

QToolButton *TfrmPreventivi::pictureButton(QWidget *parent, const QString &name,
                                           const QString &icon)
{
    QToolButton *b = brisvola::pictureButton(parent, name, icon, 18);
    // Picture buttons take no focus, so Tab moves only between the fields.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

void TfrmPreventivi::styleAmount(QLabel *l, int width)
{
    l->setProperty("amount", true);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Callers pass the width: 86 for the totals, 120 for the grand total and 96 for the line
    // amounts.
    l->setFixedSize(width, 21);
}

QWidget *TfrmPreventivi::buildToolbar(QWidget *parent)
{
    // The top row, left to right, in groups spread across the panel.
    const std::vector<archiveform::CommandGroup> groups = {
        {{"cmdNuovo", "Nuovo", ":/archive/nuovo.svg", 52},
         {"cmdDuplica", "Duplica", ":/archive/duplica.svg", 54},
         {"cmdSalva", "Salva", ":/archive/salva.svg", 52},
         {"cmdTrova", "Trova", ":/archive/trova.svg", 52},
         {"cmdSospese", "Sospesi", ":/quotes/sospesi.svg", 58}},
        {{"cmdAnteprima", "Anteprima", ":/quotes/anteprima.svg", 68},
         {"cmdStampa", "Stampa", ":/archive/stampa.svg", 60},
         {"cmdPDF", "PDF", ":/quotes/pdf.svg", 52}},
        archiveform::navigationGroup(54),
        {{"cmdNumerazione", "Numerazione", ":/quotes/numerazione_cmd.svg", 80},
         {"cmdEsporta", "Excel", ":/archive/esporta.svg", 56}},
        {{"cmdGuida", "Guida", ":/archive/guida.svg", 52},
         {"cmdEsci", "Esci", ":/archive/esci.svg", 52}},
    };
    QWidget *bar = archiveform::commandRow(parent, groups, &m_hintClearers);
    m_hintClearers << bar;
    return bar;
}

QHBoxLayout *TfrmPreventivi::row(const QString &name, int spacing)
{
    auto *line = new QHBoxLayout;
    line->setObjectName(name);
    line->setSpacing(spacing);
    return line;
}

// Names the block, marks it for the style sheet's QFrame[block="true"] rule and registers it to
// clear hints.
QGridLayout *TfrmPreventivi::blockGrid(QFrame *block, const QString &name)
{
    block->setObjectName(name);
    block->setProperty("block", true);
    auto *grid = new QGridLayout(block);
    grid->setContentsMargins(8, 6, 8, 6);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(5);
    m_hintClearers << block;
    return grid;
}

QWidget *TfrmPreventivi::buildPartyBlock(QWidget *parent, const QString &party)
{
    // The issuer and the customer blocks: name, street, CAP, town and province, VAT number and
    // tax code, then the issuer's two free fields or the customer's references. The name, the
    // town and the tax fields share their lines: the rows of those lines.
    auto *block = new QFrame(parent);
    // For the party "Ditta" this gives panDitta, rowNomeDitta, rowCittaDitta, rowIvaDitta and
    // rowCodFiscDitta. The rows sit at grid rows 0 and 3 to 5, column 1, and finishBlocks looks
    // them up by these names.
    QGridLayout *grid = blockGrid(block, QStringLiteral("pan") + party);
    grid->addLayout(row(QStringLiteral("rowNome") + party, 4), 0, 1);
    grid->addLayout(row(QStringLiteral("rowCitta") + party, 4), 3, 1);
    grid->addLayout(row(QStringLiteral("rowIva") + party, 4), 4, 1);
    grid->addLayout(row(QStringLiteral("rowCodFisc") + party, 4), 5, 1);
    return block;
}

QWidget *TfrmPreventivi::buildHeadingBlock(QWidget *parent)
{
    auto *block = new QFrame(parent);
    QGridLayout *grid = blockGrid(block, QStringLiteral("panNumFattura"));
    // The number with the lens before it; the date with the today button after it. Terms, bank
    // and IBAN take the block's whole width, their captions above them.
    QHBoxLayout *number = row(QStringLiteral("rowNumero"), 6);
    auto *lens = new QLabel(block);
    lens->setObjectName(QStringLiteral("imgLente"));
    lens->setPixmap(QIcon(QStringLiteral(":/quotes/lente.svg")).pixmap(30, 30));
    number->addWidget(lens);
    // The number row spans both grid columns, so the lens sits left of the caption column.
    grid->addLayout(number, 0, 0, 1, 2);
    grid->addLayout(row(QStringLiteral("rowData"), 4), 1, 1);
    grid->setVerticalSpacing(3);
    // Stretching row 8 pushes the heading block's rows to the top.
    grid->setRowStretch(8, 1);
    return block;
}

void TfrmPreventivi::finishBlocks()
{
    // Finds a row layout by the name given in buildPartyBlock or buildHeadingBlock.
    const auto rowOf = [this](const QString &name) {
        return archiveform::require<QBoxLayout>(this, name);
    };
    // Marks a field's caption as a heading for the style sheet and returns it for further styling.
    const auto heading = [this](const char *field) {
        QLabel *h = m_form->captionOf(field);
        h->setProperty("heading", true);
        return h;
    };
    heading("Ditta");
    heading("Cliente");
    QLabel *number = heading("NumFatt");
    QFont big = number->font();
    // The quote number's caption is two points larger than its own font.
    big.setPointSize(big.pointSize() + 2);
    number->setFont(big);
    QLineEdit *numberEdit = archiveform::require<QLineEdit>(this, QStringLiteral("txtNumFatt"));
    QFont bold = numberEdit->font();
    bold.setBold(true);
    numberEdit->setFont(bold);
    QWidget *issuer = archiveform::require<QWidget>(this, QStringLiteral("panDitta"));
    QWidget *customer = archiveform::require<QWidget>(this, QStringLiteral("panCliente"));
    QWidget *headingBlock = archiveform::require<QWidget>(this, QStringLiteral("panNumFattura"));

    // The buttons beside the fields.
    rowOf(QStringLiteral("rowNomeDitta"))
        ->addWidget(pictureButton(issuer, QStringLiteral("btnLogo"),
                                  QStringLiteral(":/quotes/palette.svg")));
    rowOf(QStringLiteral("rowNomeDitta"))
        ->addWidget(pictureButton(issuer, QStringLiteral("btnCancDitta"),
                                  QStringLiteral(":/quotes/delete.svg")));
    rowOf(QStringLiteral("rowNomeCliente"))
        ->addWidget(pictureButton(customer, QStringLiteral("impCliente"),
                                  QStringLiteral(":/quotes/arrow_green.svg")));
    // The two loops give four check buttons, btnIvaDitta, btnCodFiscDitta, btnIvaCliente and
    // btnCodFiscCliente, each at the end of its row. The hints in configureArchive use these
    // names.
    for (const auto &[party, block] : {std::pair{QStringLiteral("Ditta"), issuer},
                                       std::pair{QStringLiteral("Cliente"), customer}})
        for (const char *check : {"Iva", "CodFisc"})
            rowOf(QStringLiteral("row") + QLatin1StringView(check) + party)
                ->addWidget(pictureButton(block,
                                          QStringLiteral("btn") + QLatin1StringView(check) + party,
                                          QStringLiteral(":/quotes/check.svg")));
    auto *more = dialogparts::button(QStringLiteral("cmdDatiComputer"),
                                     QStringLiteral("Altre informazioni"), customer);
    more->setFocusPolicy(Qt::NoFocus);
    more->setMinimumSize(0, 26);
    more->setFont(QFont(QStringLiteral("Verdana"), 8, QFont::Bold));
    auto *sheetDetails = dialogparts::button(QStringLiteral("cmdDettagliEvento"),
                                             QStringLiteral("Dettagli evento"), customer);
    sheetDetails->setFocusPolicy(Qt::NoFocus);
    sheetDetails->setMinimumSize(0, 26);
    sheetDetails->setFont(more->font());
    auto *moreRow = new QHBoxLayout;
    moreRow->setSpacing(8);
    moreRow->addStretch(1);
    moreRow->addWidget(sheetDetails);
    moreRow->addWidget(more);
    // The cast relies on the customer block's layout being the QGridLayout made by blockGrid. Row
    // 7 lies below the party rows 0 to 5.
    static_cast<QGridLayout *>(customer->layout())->addLayout(moreRow, 7, 0, 1, 2);
    QBoxLayout *date = rowOf(QStringLiteral("rowData"));
    date->addWidget(pictureButton(headingBlock, QStringLiteral("impOggi"),
                                  QStringLiteral(":/quotes/arrow_green.svg")));
    date->addStretch();

    // The totals, the VAT rate and the note.
    const char *totals[] = {"TotImponibile", "TotImposta", "TotIva", "TotEsente", "TotFattura"};
    for (int i = 0; i < 5; ++i) {
        m_totals[i] = archiveform::require<QLabel>(this, QStringLiteral("txt") +
                                                             QLatin1StringView(totals[i]));
        styleAmount(m_totals[i], i == 4 ? 120 : 86);
    }
    const QString totalStyle =
        QStringLiteral("color: #800000; font-weight: bold; font-size: 11pt;");
    m_form->captionOf("TotFattura")->setStyleSheet(totalStyle);
    m_totals[4]->setFixedHeight(25);
    m_totals[4]->setStyleSheet(totalStyle);
    m_percIva = archiveform::require<QLineEdit>(this, QStringLiteral("txtPercIva"));
    m_form->captionOf("Note")->setStyleSheet(QStringLiteral("font-weight: bold;"));
    QLineEdit *note = archiveform::require<QLineEdit>(this, QStringLiteral("txtNote"));
    QFont noteFont = note->font();
    noteFont.setBold(true);
    noteFont.setPointSize(12);
    note->setFont(noteFont);
    archiveform::require<QCheckBox>(this, QStringLiteral("chkSaldata"))
        ->setFocusPolicy(Qt::NoFocus);

    // The province fields are combo boxes, reset by index rather than by text.
    m_provDitta = archiveform::require<QComboBox>(this, QStringLiteral("txtProvDitta"));
    m_provCliente = archiveform::require<QComboBox>(this, QStringLiteral("txtProvCliente"));
    // These labels hold the transport data that openEventDetails edits.
    memVeicolo = archiveform::require<QLabel>(this, QStringLiteral("memVeicolo"));
    memMarca = archiveform::require<QLabel>(this, QStringLiteral("memMarca"));
    memColore = archiveform::require<QLabel>(this, QStringLiteral("memColore"));
    memImmatricolazione = archiveform::require<QLabel>(this, QStringLiteral("memImmatricolazione"));
    memAlimentazione = archiveform::require<QLabel>(this, QStringLiteral("memAlimentazione"));
    memTarga = archiveform::require<QLabel>(this, QStringLiteral("memTarga"));
}

void TfrmPreventivi::buildPages(QWidget *host)
{
    // Page p holds lines (p - 1) × linesPerPage + 1 to p × linesPerPage, so page 2 starts at line
    // linesPerPage + 1.
    for (int page = 1; page <= quotes::pageCount; ++page) {
        auto *frame = new QFrame(host);
        frame->setObjectName(QStringLiteral("grpPage") + nn(page));
        frame->setProperty("block", true);
        // m_pages and the page stack both go by page - 1, which showPage relies on.
        m_pages[page - 1] = frame;
        m_hintClearers << frame;

        auto *v = new QVBoxLayout(frame);
        v->setContentsMargins(8, 5, 8, 6);
        v->setSpacing(3);
        auto *head = new QHBoxLayout;
        const QChar letter = pageLetters[page - 1];
        auto *back = pictureButton(frame, QStringLiteral("imgIndietro_") + letter,
                                   QStringLiteral(":/quotes/page_prev.svg"));
        auto *forward = pictureButton(frame, QStringLiteral("imgAvanti_") + letter,
                                      QStringLiteral(":/quotes/page_next.svg"));
        back->setIconSize(QSize(24, 24));
        forward->setIconSize(QSize(24, 24));
        auto *title = new QLabel(frame);
        title->setPixmap(QIcon(QStringLiteral(":/quotes/banner_righe.svg")).pixmap(360, 26));
        auto *pageNumber = new QLabel(QStringLiteral("pagina %1 di %2").arg(page).arg(6), frame);
        pageNumber->setStyleSheet(QStringLiteral("color: #5a6b80;"));
        head->addWidget(back);
        head->addStretch();
        head->addWidget(title);
        head->addSpacing(8);
        head->addWidget(pageNumber);
        head->addStretch();
        head->addWidget(forward);
        v->addLayout(head);
        // The first page has no earlier page, so its back arrow is disabled rather than connected.
        if (page > 1)
            connect(back, &QToolButton::clicked, this, [this, page] {
                showPage(page - 1);
                // From page 3 this shows page 2 and focuses index (3 - 2) × linesPerPage, the
                // first quantity of page 2.
                m_lines[(page - 2) * quotes::linesPerPage].quant->setFocus();
            });
        else
            back->setEnabled(false);
        // The last page has no next page, so its forward arrow is disabled.
        if (page < quotes::pageCount)
            connect(forward, &QToolButton::clicked, this, [this, page] {
                showPage(page + 1);
                // From page 1 this focuses index 1 × linesPerPage, the first quantity of page 2.
                m_lines[page * quotes::linesPerPage].quant->setFocus();
            });
        else
            forward->setEnabled(false);

        auto *grid = new QGridLayout;
        grid->setHorizontalSpacing(7);
        grid->setVerticalSpacing(9);
        // Nine columns: the line number, the seven cells of lineRow in columns 1 to 7, and the
        // import arrow in column 8. The first and last headings are empty.
        const QStringList headings = {QString(),
                                      QStringLiteral("Quant."),
                                      QStringLiteral("Portata:"),
                                      QStringLiteral("Descrizione:"),
                                      QStringLiteral("Prezzo:"),
                                      QStringLiteral("% Sc."),
                                      QStringLiteral("Importo tot."),
                                      QStringLiteral("Es."),
                                      QString()};
        for (int c = 0; c < headings.size(); ++c) {
            auto *h = caption(frame, headings[c]);
            h->setProperty("heading", true);
            // Only the amount heading in column 6 is right-aligned, over its right-aligned
            // figures.
            grid->addWidget(h, 0, c, c == 6 ? Qt::AlignRight : Qt::AlignLeft);
        }
        for (int k = 0; k < quotes::linesPerPage; ++k) {
            const int line = (page - 1) * quotes::linesPerPage + k + 1;
            const QString n = nn(line);
            LineControls &lc = m_lines[line - 1];
            auto *number = new QLabel(QStringLiteral("%1.").arg(line), frame);
            number->setObjectName(QStringLiteral("lblNum") + n);
            number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            number->setFixedWidth(24);
            const int row = k + 1;
            grid->addWidget(number, row, 0);
            // The builder is pointed at this page's frame before each row, so the row's widgets
            // belong to this page.
            m_form->setParent(frame);
            // The row is placed in grid row k + 1, since row 0 holds the headings, starting at
            // column 1 after the line number.
            const std::vector<QWidget *> cells = m_form->row(lineRow, line, grid, row, 1);
            lc.quant = static_cast<QLineEdit *>(cells[0]);
            lc.codice = static_cast<QLineEdit *>(cells[1]);
            lc.desc = static_cast<QLineEdit *>(cells[2]);
            lc.prezzo = static_cast<QLineEdit *>(cells[3]);
            lc.sconto = static_cast<QLineEdit *>(cells[4]);
            lc.importo = static_cast<QLabel *>(cells[5]);
            styleAmount(lc.importo, 96);
            lc.esente = static_cast<QCheckBox *>(cells[6]);
            auto *import = pictureButton(frame, QStringLiteral("impMag") + n,
                                         QStringLiteral(":/quotes/arrow_green.svg"));
            grid->addWidget(import, row, 8);
        }
        // Only the description column stretches; the others keep the widths set in lineRow.
        grid->setColumnStretch(3, 1);
        v->addLayout(grid);
        v->addStretch();
        // Pages are added in order, so stack index + 1 is the page number that currentPage
        // returns.
        m_pageStack->addWidget(frame);
    }
}

QWidget *TfrmPreventivi::buildTotals(QWidget *parent)
{
    auto *bar = new QFrame(parent);
    bar->setObjectName(QStringLiteral("panTotali"));
    bar->setProperty("block", true);
    // Taxable, VAT rate, VAT, with VAT and exempt on the first row; the total below them, after
    // the compute button.
    auto *total = row(QStringLiteral("rowTotale"), 8);
    // The event sheet, and the warning of dishes the guests must not eat.
    auto *sheet = dialogparts::button(QStringLiteral("cmdSchedaEvento"),
                                      QStringLiteral("Scheda evento"), bar);
    sheet->setFocusPolicy(Qt::NoFocus);
    sheet->setMinimumSize(110, 26);
    sheet->setFont(QFont(QStringLiteral("Verdana"), 8, QFont::Bold));
    total->addWidget(sheet);
    lblAvvisoAllergeni = new QLabel(bar);
    lblAvvisoAllergeni->setObjectName(QStringLiteral("lblAvvisoAllergeni"));
    lblAvvisoAllergeni->setFont(QFont(QStringLiteral("Verdana"), 8, QFont::Bold));
    lblAvvisoAllergeni->setStyleSheet(QStringLiteral("color: #b00000;"));
    lblAvvisoAllergeni->setWordWrap(true);
    // The warning takes one share of the spare width and the margin text two.
    total->addWidget(lblAvvisoAllergeni, 1);
    // What the dishes cost and what the quote earns: for the restaurant's eyes only.
    lblMargine = new QLabel(bar);
    lblMargine->setObjectName(QStringLiteral("lblMargine"));
    lblMargine->setFont(QFont(QStringLiteral("Verdana"), 8, QFont::Bold));
    lblMargine->setStyleSheet(QStringLiteral("color: #10243f;"));
    lblMargine->setWordWrap(true);
    total->addWidget(lblMargine, 2);
    auto *compute =
        dialogparts::button(QStringLiteral("cmdCalcola"), QStringLiteral("Calcola"), bar);
    compute->setFocusPolicy(Qt::NoFocus);
    compute->setMinimumSize(90, 26);
    compute->setFont(QFont(QStringLiteral("Verdana"), 8, QFont::Bold));
    total->addWidget(compute);
    total->addSpacing(10);

    auto *v = new QVBoxLayout(bar);
    v->setContentsMargins(8, 5, 8, 5);
    v->setSpacing(4);
    v->addLayout(row(QStringLiteral("rowImporti"), 5));
    v->addLayout(total);
    m_hintClearers << bar;
    return bar;
}

QWidget *TfrmPreventivi::buildFooter(QWidget *parent)
{
    auto *bar = new QWidget(parent);
    auto *line = row(QStringLiteral("rowPiede"), 6);
    bar->setLayout(line);
    line->setContentsMargins(0, 0, 0, 0);
    QLabel *info = archiveform::infoBar(bar);
    info->setFixedWidth(400);
    QFont infoFont = info->font();
    infoFont.setPointSize(9);
    info->setFont(infoFont);
    // The longer hints take the bar's two lines.
    info->setWordWrap(true);
    line->addWidget(info);
    m_hintClearers << bar;
    return bar;
}

// --- configuration -------------------------------------------------------------------------

void TfrmPreventivi::configureArchive()
{
    // The session reads the archive path from lblFile at each use. The numbering settings it reads
    // are kept in the two hidden labels.
    m_archive->config() = quotes::sessionConfig({
        .archivePath = [this] { return lblFile->text(); },
        .askYesNo = [this](const QString &question) { return brisvola::askYesNo(this, question); },
        .openYear = [this](const QString &year) { openYear(year); },
        .numberingRead =
            [this](const quotes::NumberingSettings &settings) {
                lblInizio->setText(settings.start);
                lblSolare->setText(settings.yearSuffix);
            },
    });
    // The copy's totals are worked out again.
    m_archive->hooks.duplicate = [this] { cmdCalcolaClick(); };
    // Totals are worked out again before each save, so the stored amounts match the lines as they
    // stand.
    m_archive->hooks.beforeSave = [this] { cmdCalcolaClick(); };
    // A new, empty quote goes back to page 1 with no customer province, no event details and a
    // margin for empty lines.
    m_archive->hooks.clear = [this] {
        showPage(1);
        m_provCliente->setCurrentIndex(-1);
        setEventDetails({});
        updateMargin();
    };
    // Reading a quote shows its own sheet details; a copy (also into another year) keeps those
    // on screen, and every Salva stores them at the quote's position of its year.
    m_archive->hooks.shown = [this](qint64 p) {
        setEventDetails(quotes::readEventDetails(year(), p));
        updateMargin();
    };
    // m_event is written at the record's position p in the year's event store, next to the quote
    // record.
    m_archive->hooks.besideRecord = [this](qint64 p) {
        quotes::writeEventDetails(year(), p, m_event);
    };
    // A record with no event details reads as an empty QByteArray, not as encoded empty details.
    m_archive->hooks.besideRead = [this](qint64 p) {
        const quotes::EventDetails details = quotes::readEventDetails(year(), p);
        return details.isEmpty() ? QByteArray() : quotes::encodeEvent(details);
    };

    m_archive->setHighlight(ArchiveWindow::Highlight::EffRectangle);

    m_archive->setHints({
        {"cmdNuovo", "Predispone la schermata per l'emissione di un nuovo preventivo."},
        {"cmdSalva", "Salva o aggiorna il preventivo corrente."},
        {"cmdTrova", "Trova un preventivo in archivio."},
        {"cmdSospese", "Visualizza il riepilogo dei preventivi in sospeso."},
        {"cmdAnteprima", "Visualizza l'anteprima di stampa del preventivo corrente."},
        {"cmdStampa", "Stampa il preventivo corrente."},
        {"cmdPDF", "Esporta il preventivo corrente in formato PDF."},
        {"cmdPrimo", "Visualizza il primo preventivo in archivio."},
        {"cmdIndietro", "Visualizza il preventivo precedente in archivio."},
        {"cmdAvanti", "Visualizza il preventivo successivo in archivio."},
        {"cmdUltimo", "Visualizza l'ultimo preventivo in archivio."},
        {"cmdNumerazione", "Imposta il numero iniziale per la numerazione dei preventivi."},
        {"cmdEsporta", "Esporta i preventivi in archivio in un file di Microsoft Excel."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
        {"btnLogo", "Carica il logo della Ditta emittente."},
        {"btnCancDitta", "Cancella i dati della Ditta emittente."},
        {"btnIvaDitta", "Controlla il numero di partita IVA."},
        {"btnIvaCliente", "Controlla il numero di partita IVA."},
        {"btnCodFiscDitta", "Controlla il codice fiscale."},
        {"btnCodFiscCliente", "Controlla il codice fiscale."},
        {"impCliente", "Importa i dati del cliente dall'archivio anagrafico."},
        {"cmdDatiComputer", "Apri la finestra per l'inserimento dei dati del trasporto."},
        {"cmdDettagliEvento",
         "Indica ora, luogo, allestimento, note e allergie degli ospiti per la scheda evento."},
        {"cmdSchedaEvento", "Visualizza, stampa o esporta in PDF la scheda evento per la cucina "
                            "e la sala."},
        {"impOggi", "Inserisci la data corrente."},
        {"cmdCalcola", "Effettua il calcolo dei totali."},
    });
    // Each line's import arrow, impMag01 onwards, gets the same hint.
    for (int line = 1; line <= quotes::lineCount; ++line)
        m_archive->setHint(QStringLiteral("impMag") + nn(line),
                           QStringLiteral("Importa i dati dell'archivio delle ricette."));
    for (int page = 1; page <= quotes::pageCount; ++page) {
        const QChar letter = pageLetters[page - 1];
        // Hints go only to arrows that work: no forward hint on the last page and no back hint on
        // the first.
        if (page < quotes::pageCount)
            m_archive->setHint(QStringLiteral("imgAvanti_") + letter,
                               QStringLiteral("Visualizza i prossimi cinque articoli."));
        if (page > 1)
            m_archive->setHint(QStringLiteral("imgIndietro_") + letter,
                               QStringLiteral("Visualizza i cinque articoli precedenti."));
    }
    // Set after every block, bar and page has joined m_hintClearers.
    m_archive->setHintClearers(m_hintClearers);
    m_archive->connectCommands();

    connect(archiveform::require<QPushButton>(this, QStringLiteral("cmdCalcola")),
            &QPushButton::clicked, this, &TfrmPreventivi::cmdCalcolaClick);
    connect(archiveform::require<QToolButton>(this, QStringLiteral("cmdNumerazione")),
            &QToolButton::clicked, this, &TfrmPreventivi::openNumbering);
    connect(archiveform::require<QToolButton>(this, QStringLiteral("cmdGuida")),
            &QToolButton::clicked, this, [this] { brisvola::showHelp(this, helpTitle); });
    connect(archiveform::require<QToolButton>(this, QStringLiteral("btnLogo")),
            &QToolButton::clicked, this, &TfrmPreventivi::openLogo);
    connect(archiveform::require<QToolButton>(this, QStringLiteral("btnCancDitta")),
            &QToolButton::clicked, this, &TfrmPreventivi::clearIssuer);
    connect(archiveform::require<QToolButton>(this, QStringLiteral("impOggi")),
            &QToolButton::clicked, this, [this] {
                archiveform::require<QLineEdit>(this, QStringLiteral("txtData"))
                    ->setText(brisvola::dateText(brisvola::today()));
            });
    connect(archiveform::require<QPushButton>(this, QStringLiteral("cmdDatiComputer")),
            &QPushButton::clicked, this, &TfrmPreventivi::openEventDetails);
    connect(archiveform::require<QPushButton>(this, QStringLiteral("cmdDettagliEvento")),
            &QPushButton::clicked, this, &TfrmPreventivi::cmdDettagliEventoClick);
    connect(archiveform::require<QPushButton>(this, QStringLiteral("cmdSchedaEvento")),
            &QPushButton::clicked, this, &TfrmPreventivi::cmdSchedaEventoClick);
    // A dish changed or typed checks the warning again.
    for (int line = 1; line <= quotes::lineCount; ++line)
        connect(archiveform::require<QLineEdit>(this, QStringLiteral("txt") +
                                                          quotes::lineField("Desc", line)),
                &QLineEdit::editingFinished, this, [this] {
                    updateAllergyWarning();
                    updateMargin();
                });

    // Find, the pending list, the documents, the export and the dish imports.
    quotes::connectQuoteCommands(this, m_archive, [this] { return lblFile->text(); });
    // The partita IVA and codice fiscale checks.
    quotes::connectQuoteChecks(this);

    // The customer import: the customer find, whose choice fills the customer controls.
    connect(archiveform::require<QToolButton>(this, QStringLiteral("impCliente")),
            &QToolButton::clicked, this, &TfrmPreventivi::importCustomer);
}

void TfrmPreventivi::connectInputRules()
{
    // Typing a number of a line empties its amount and the totals; typing the rate, the totals.
    for (int i = 0; i < quotes::lineCount; ++i)
        for (QLineEdit *e : {m_lines[i].quant, m_lines[i].prezzo, m_lines[i].sconto})
            connect(e, &QLineEdit::textEdited, this, [this, i] {
                m_lines[i].importo->clear();
                clearTotals();
            });
    connect(m_percIva, &QLineEdit::textEdited, this, &TfrmPreventivi::clearTotals);
}

// --- behaviour -----------------------------------------------------------------------------

void TfrmPreventivi::clearTotals()
{
    // Clearing the totals also updates the margin, which is worked out from the totals.
    for (QLabel *t : m_totals)
        t->clear();
    updateMargin();
}

void TfrmPreventivi::cmdCalcolaClick()
{
    // The texts of every line and the rate are gathered, and computeTotals rewrites q in place
    // with the normalised numbers, the amounts and the totals.
    quotes::QuoteTotalsTexts q;
    for (int i = 0; i < quotes::lineCount; ++i) {
        const LineControls &lc = m_lines[i];
        q.lines[i] = {lc.quant->text(), lc.prezzo->text(), lc.sconto->text(), lc.importo->text(),
                      lc.esente->isChecked()};
    }
    q.percIva = m_percIva->text();
    quotes::computeTotals(q);
    for (int i = 0; i < quotes::lineCount; ++i) {
        const LineControls &lc = m_lines[i];
        // Only what the computation changed is written back: the cursor of the field being
        // typed in stays where it is.
        if (lc.quant->text() != q.lines[i].quant)
            lc.quant->setText(q.lines[i].quant);
        if (lc.prezzo->text() != q.lines[i].prezzo)
            lc.prezzo->setText(q.lines[i].prezzo);
        // The amounts are display labels with no cursor to keep, so they are always written.
        lc.importo->setText(q.lines[i].importo);
    }
    if (m_percIva->text() != q.percIva)
        m_percIva->setText(q.percIva);
    const QString totals[] = {q.totImponibile, q.totImposta, q.totIva, q.totEsente, q.totFattura};
    for (int i = 0; i < 5; ++i)
        m_totals[i]->setText(totals[i]);
    updateMargin();
}

void TfrmPreventivi::updateMargin()
{
    // Hooks and clearTotals can run before buildTotals has made lblMargine or buildPages has
    // filled m_lines; until then there is nothing to read.
    if (!lblMargine || !m_lines[0].desc)
        return; // still being built
    QStringList descriptions;
    QStringList quantities;
    for (const LineControls &lc : m_lines) {
        descriptions.append(lc.desc->text());
        quantities.append(lc.quant->text());
    }
    // The margin is worked out from all the line descriptions and quantities, the taxable total
    // m_totals[0] and the exempt total m_totals[3].
    lblMargine->setText(
        quotes::marginText(descriptions, quantities, m_totals[0]->text(), m_totals[3]->text()));
}

void TfrmPreventivi::showPage(int page)
{
    // Page numbers outside 1 to pageCount are ignored, leaving the current page on screen.
    if (page < 1 || page > quotes::pageCount)
        return;
    m_pageStack->setCurrentWidget(m_pages[page - 1]);
}

int TfrmPreventivi::currentPage() const
{
    return m_pageStack->currentIndex() + 1;
}

void TfrmPreventivi::clearQuote()
{
    // The session's clear also runs the clear hook, and the cursor then goes to the customer's
    // name.
    m_archive->session().clear();
    archiveform::require<QLineEdit>(this, QStringLiteral("txtCliente"))->setFocus();
}

void TfrmPreventivi::cmdNuovoClick()
{
    m_archive->newCard();
}

void TfrmPreventivi::openYear(const QString &year)
{
    // Changing lblFile is enough to move the bound archive to the other year, through the path
    // lambda.
    lblFile->setText(quotes::quoteArchivePath(year));
    setWindowTitle(QStringLiteral(" Brisvola - Emissione preventivi anno ") + year);
}

void TfrmPreventivi::loadIssuerData()
{
    // values.value(i) gives an empty text for keys beyond what the settings hold, so a short or
    // missing file empties those fields.
    const QStringList values = quotes::readIssuerData(quotes::settingsPath());
    const QList<quotes::IssuerKey> &keys = quotes::issuerKeys();
    for (qsizetype i = 0; i < keys.size(); ++i)
        ArchiveWindow::setFieldText(archiveform::require<QWidget>(this, keys[i].control),
                                    values.value(i));
}

bool TfrmPreventivi::storeIssuerData()
{
    QStringList values;
    for (const quotes::IssuerKey &k : quotes::issuerKeys())
        values
            << ArchiveWindow::fieldText(archiveform::require<QWidget>(this, k.control)).trimmed();
    // Values are trimmed before writing. The result tells closeEvent whether to warn.
    return quotes::writeIssuerData(quotes::settingsPath(), values);
}

void TfrmPreventivi::clearIssuer()
{
    for (const char *name : issuerBlock)
        ArchiveWindow::setFieldText(archiveform::require<QWidget>(this, QLatin1StringView(name)),
                                    QString());
    m_provDitta->setCurrentIndex(-1);
    archiveform::require<QLineEdit>(this, QStringLiteral("txtDitta"))->setFocus();
}

void TfrmPreventivi::importCustomer()
{
    TfrmTrovaFornitori find(this);
    find.lblMemory->setText(QStringLiteral("preventivi"));
    find.exec();
    // When the find is closed without a choice nothing is changed. Otherwise each control named by
    // customerBlock gets its value.
    if (const std::optional<ChosenRecord> &chosen = find.chosen())
        for (const auto &[control, value] : quotes::customerBlock(chosen->record))
            ArchiveWindow::setFieldText(archiveform::require<QWidget>(this, control), value);
}

void TfrmPreventivi::openEventDetails()
{
    // The order of these six labels is the order of the values given to TfrmDatiVeicolo and read
    // back from it.
    QLabel *labels[] = {memVeicolo,          memMarca,         memColore,
                        memImmatricolazione, memAlimentazione, memTarga};
    TfrmDatiVeicolo details(this);
    details.lblMemory->setText(QStringLiteral("preventivi"));
    QStringList values;
    for (QLabel *l : labels)
        values << l->text().trimmed();
    details.setValues(values);
    if (details.exec() != QDialog::Accepted)
        return;
    const QStringList applied = details.values();
    // value(i) gives empty text when the dialog returns fewer than six values.
    for (int i = 0; i < 6; ++i)
        labels[i]->setText(applied.value(i));
}

QString TfrmPreventivi::year() const
{
    // The year is taken from the archive file name held in lblFile.
    return yeararchive::yearOf(lblFile->text(), quotes::quoteArchiveSuffix);
}

void TfrmPreventivi::setEventDetails(const quotes::EventDetails &details)
{
    // Every change of event details, including the clear, checks the allergy warning again.
    m_event = details;
    updateAllergyWarning();
}

void TfrmPreventivi::cmdDettagliEventoClick()
{
    // A cancelled edit gives nothing and leaves m_event as it was.
    if (const auto applied = TfrmDettagliEvento::edit(this, m_event))
        setEventDetails(*applied);
}

void TfrmPreventivi::cmdSchedaEventoClick()
{
    // The sheet gets the quote as the screen holds it, saved or not, together with m_event.
    TfrmSchedaEvento sheet(quotes::screenTexts(*m_archive), m_event, this);
    sheet.exec();
}

void TfrmPreventivi::updateAllergyWarning()
{
    // Without guests' allergies there is nothing to look up.
    if (!m_event.anyAllergy()) {
        lblAvvisoAllergeni->clear();
        return;
    }
    // The dishes come from the screen texts, so unsaved lines are checked too.
    const auto dishes = quotes::sheetDishes(quotes::screenTexts(*m_archive), m_event);
    lblAvvisoAllergeni->setText(quotes::allergyWarning(quotes::dishesInConflict(dishes)));
}

void TfrmPreventivi::openNumbering()
{
    // Given the settings path, the dialog loads the current start and writes the applied one
    // there.
    TfrmNumerazione numbering(this, quotes::settingsPath());
    numbering.setWindowTitle(QStringLiteral(" Impostazione inizio numerazione preventivi"));
    numbering.lblMemory->setText(QStringLiteral("preventivi"));
    numbering.exec();
}

void TfrmPreventivi::openLogo()
{
    TfrmLogo logo(this);
    logo.exec();
}

void TfrmPreventivi::opened()
{
    // The issuer data comes from the settings before the quote is emptied, so a new quote already
    // shows the firm.
    loadIssuerData();
    clearQuote();
}

void TfrmPreventivi::closeEvent(QCloseEvent *event)
{
    event->accept();
    // A failed write only warns: the window still closes and the launcher takes its place.
    if (!storeIssuerData())
        brisvola::showMessage(this, MessageKind::Warning, quotes::settingsWriteMessage);
    brisvola::showInstead(brisvola::window(QStringLiteral("TfrmAvvio")), this);
}
