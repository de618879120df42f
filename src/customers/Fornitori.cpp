/*
 * Builds and wires the regular-customer window: five white sections whose fields come from the
 * customer form, a column of thirteen commands on the right with a picture below it, and an
 * information bar and navigation row along the bottom. The archive is bound before building, since
 * buildFields hands m_archive to FormBuilder and configureArchive sets it up. The frames, bars,
 * panel and window gathered in m_clearers go to the archive as hint clearers. Two hooks are
 * installed: clear keeps the province text, and check asks about a duplicate customer before a
 * card is stored.
 */
#include "customers/Fornitori.h"

#include "archive/ArchiveForm.h"
#include "archive/ArchiveWindow.h"
#include "archive/FieldChrome.h"
#include "archive/FormBuilder.h"
#include "checks/OpenCheck.h"
#include "core/Picture.h"
#include "customers/CustomerForm.h"
#include "customers/CustomerRecord.h"
#include "customers/DuplicateCustomers.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

// The font FormBuilder gives every field it builds: Verdana, 10 points, bold.
QFont editFont()
{
    QFont f(QStringLiteral("Verdana"));
    f.setPointSize(10);
    f.setBold(true);
    return f;
}

// A white section of the card with its picture at the left edge.
QFrame *section(QWidget *panel, int n, int top, int height, const char *icon)
{
    // The object name carries the number, so the #shpSezioneN selector styles only the frame and
    // not the picture label inside it, and buildFields can find section 2 by name.
    auto *frame = new QFrame(panel);
    frame->setObjectName(QStringLiteral("shpSezione%1").arg(n));
    frame->setStyleSheet(QStringLiteral("#shpSezione%1 { background: white; border: 1px solid "
                                        "#87CEEB; border-radius: 6px; }")
                             .arg(n));
    // 864 pixels wide: the whole panel left of the command column, which starts at x 875.
    frame->setGeometry(0, top, 864, height);
    auto *picture = new QLabel(frame);
    picture->setObjectName(QStringLiteral("imgSezione%1").arg(n));
    picture->setPixmap(QIcon(QLatin1String(icon)).pixmap(44, 44));
    picture->setGeometry(10, 12, 44, 44);
    return frame;
}

} // namespace

TfrmFornitori::TfrmFornitori(QWidget *parent)
    : ArchiveFrame(parent, QStringLiteral("TfrmFornitori"),
                   QStringLiteral(" Brisvola - Clienti abituali"), brisvola::archiveBlue)
{
    // 995 × 692: the command column ends at 875 + 120 = 995, and the picture under it at 612 + 76
    // = 688.
    setMinimumSize(995, 692);

    m_panel = archiveform::centredPanel(this, QStringLiteral("panFornitori"), false);

    // The archive path is handed over as a function, so it is read when the archive asks for it
    // rather than fixed here.
    bindArchive(customers::customerLayout(), [] { return customers::archivePath(); });
    buildCommands(m_panel);
    buildFields(m_panel);
    configureArchive();
}

void TfrmFornitori::buildCommands(QWidget *panel)
{
    // The thirteen commands in a column on the right, top to bottom.
    const std::vector<archiveform::CommandGroup> column = {
        {{"cmdNuovo", "Nuovo", ":/archive/nuovo.svg", 112},
         {"cmdDuplica", "Duplica", ":/archive/duplica.svg", 112},
         {"cmdFile", "Allega file", ":/archive/allega.svg", 112},
         {"cmdSalva", "Salva", ":/archive/salva.svg", 112},
         {"cmdTrova", "Trova", ":/archive/trova.svg", 112},
         {"cmdAnteprima", "Anteprima", ":/quotes/anteprima.svg", 112},
         {"cmdStampa", "Stampa", ":/archive/stampa.svg", 112},
         {"cmdPDF", "Crea PDF", ":/quotes/pdf.svg", 112},
         {"cmdRicontatta", "Da ricontattare", ":/archive/segnalate.svg", 112},
         {"cmdStorico", "Storico", ":/customers/storico.svg", 112},
         {"cmdEsporta", "Esporta archivio", ":/archive/esporta.svg", 112},
         {"cmdGuida", "Guida", ":/archive/guida.svg", 112},
         {"cmdEsci", "Esci", ":/archive/esci.svg", 112}},
    };
    QWidget *bar = archiveform::commandColumn(panel, column, &m_clearers, 46);
    // The column ends at 608; the app's picture fills the space below it, from 612 to 688.
    bar->setGeometry(875, 0, 120, 608);
    auto *picture = new QLabel(panel);
    picture->setObjectName(QStringLiteral("imgComandi"));
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(QIcon(QStringLiteral(":/shell/app_clienti.svg")).pixmap(72, 72));
    picture->setGeometry(875, 612, 120, 76);
    m_clearers << bar;

    // Along the bottom: the information bar, then the navigation on the right.
    // As high as the navigation beside it, for the hints that take two lines.
    QLabel *info = archiveform::infoBar(panel);
    // Word wrap and a fixed 48-pixel height let a two-line hint fit; the bar spans x 0 to 560,
    // leaving 16 pixels before the navigation at 576.
    info->setWordWrap(true);
    info->setFixedHeight(48);
    info->setGeometry(0, 624, 560, 48);
    info->setText(ArchiveWindow::readyHint);
    const std::vector<archiveform::CommandGroup> navigation = {archiveform::navigationGroup()};
    QWidget *nav = archiveform::commandRow(panel, navigation, &m_clearers);
    nav->setObjectName(QStringLiteral("barNavigazione"));
    // 290 × 64 at y 616, so it sits beside the information bar and ends at 866, before the command
    // column.
    nav->setGeometry(576, 616, 290, 64);
    m_clearers << nav;
}

void TfrmFornitori::buildFields(QWidget *panel)
{
    // The five white sections, each with its picture; the fields come from the card's description.
    const struct
    {
        int top;
        int height;
        const char *icon;
    } sections[] = {{0, 152, ":/shell/app_clienti.svg"},
                    {160, 104, ":/shell/email.svg"},
                    {272, 104, ":/quotes/euro_icon.svg"},
                    {384, 104, ":/recipes/portata.svg"},
                    {496, 104, ":/quotes/sospesi.svg"}};
    // Pre-incremented, so the sections are numbered 1 to 5 and the second is shpSezione2. The tops
    // leave 8 pixels between sections: 0 + 152 = 152 before 160, 160 + 104 = 264 before 272; the
    // last ends at 600.
    int n = 0;
    for (const auto &s : sections)
        m_clearers << section(panel, ++n, s.top, s.height, s.icon);
    m_clearers << this << panel;

    // A child of the second section, so its position 418, 75 (66 + 352 across) counts from that
    // section's corner.
    auto *mailIcon =
        new QLabel(archiveform::require<QWidget>(panel, QStringLiteral("shpSezione2")));
    mailIcon->setObjectName(QStringLiteral("imgEmail"));
    mailIcon->setPixmap(QIcon(QStringLiteral(":/shell/email.svg")).pixmap(24, 24));
    mailIcon->setGeometry(66 + 352, 75, 24, 24);

    FormBuilder form(panel, m_archive);
    // Set before build, so every field created takes this font.
    form.setFont(editFont());
    form.build(customers::customerForm());

    // The flag exists only after build; only its weight changes, and the rest of its font stays.
    auto *flag = archiveform::require<QCheckBox>(panel, QStringLiteral("chkRicontatta"));
    QFont bold = flag->font();
    bold.setBold(true);
    flag->setFont(bold);
}

void TfrmFornitori::configureArchive()
{
    // Only these five settings are copied from the customer session; anything else already in the
    // archive's config is left as it is.
    const ArchiveSession::Config session = customers::sessionConfig();
    ArchiveSession::Config &config = m_archive->config();
    config.attachmentFields = session.attachmentFields;
    config.flagFields = session.flagFields;
    config.firstControl = session.firstControl;
    config.checks = session.checks;
    config.duplicateOpensArchive = session.duplicateOpensArchive;

    m_archive->setHighlight(ArchiveWindow::Highlight::EffRectangle);

    // The commands whose hints are not the usual ones.
    m_archive->setHints({
        {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
        {"cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando "
                       "i dati correnti."},
        {"cmdAnteprima", "Visualizza l'anteprima di stampa."},
        {"cmdPDF", "Esporta la scheda in formato PDF."},
        {"cmdRicontatta", "Visualizza l'elenco dei Clienti da ricontattare."},
        {"cmdStorico", "Visualizza lo storico dei preventivi e delle prenotazioni del Cliente."},
        {"cmdGuida", "Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", "Esci da questa schermata di lavoro."},
    });
    m_archive->setHintClearers(m_clearers);
    m_archive->setAttachments(QStringLiteral("fornitori"));
    m_archive->setHelpTopic(QStringLiteral("App Clienti abituali"));
    m_archive->connectCommands();
    // Clearing the card also runs resetProvinceSelection, which keeps the province text shown.
    m_archive->hooks.clear = [this] { resetProvinceSelection(); };
    // The same customer entered twice: asked before a new card, or a card whose name or codes
    // changed, is stored.
    m_archive->hooks.check = [this] {
        const ArchiveSession &s = m_archive->session();
        const Record card = s.record();
        // Returning true lets the card be stored, so a card that needs no check passes straight
        // away.
        if (!customers::needsDuplicateCheck(card, s.readRecord()))
            return true;
        // The own position keeps an edited card from matching itself; findDuplicate can throw
        // ArchiveError.
        const std::optional<customers::Duplicate> twin =
            customers::findDuplicate(customers::Identity::of(card), s.position());
        // No match stores the card; a match stores it only when the user answers Yes. For example,
        // a card with the same tax code as card 12 asks about that card, and No returns false.
        return !twin || brisvola::askYesNo(this, customers::duplicateQuestion(*twin));
    };

    connectDialogs();

    using namespace brisvola::checks;
    // Each check button opens its check for the text field named beside it, for example btnIban
    // with txtIban.
    connectCheckButtons(this, {
                                  {"btnCodFisc", "txtCodFisc", openTaxCodeCheck},
                                  {"btnPartitaIva", "txtPartitaIva", openVatCheck},
                                  {"btnCarta", "txtCarta", openCardCheck},
                                  {"btnIban", "txtIban", openIbanCheck},
                              });
}

void TfrmFornitori::resetProvinceSelection()
{
    auto *province = static_cast<QComboBox *>(m_archive->control("ProvRes"));
    const QString text = province->currentText();
    // Setting the index to -1 drops the selection and empties the edit text, so the text is saved
    // first and written back.
    province->setCurrentIndex(-1);
    province->setEditText(text);
}
