/*
 * Builds the menu archive window: a centred panel with a command bar, white sections, the dish
 * table and the fields that menus::menuForm describes, then configures the archive machinery
 * (session config, colours, hints, help topic, commands). The constructor runs in a fixed order:
 * the command bar first, then bindArchive, then buildFields, which hands m_archive to the form
 * builder, then configureArchive, which finds by name the buttons the earlier steps made. The
 * handlers open modal dialogs on the screen's current values, or write into the archive session.
 * The find and flagged dialogs hand their choice to showChosen.
 */
#include "menus/Menu.h"

#include "archive/ArchiveForm.h"
#include "archive/ArchiveWindow.h"
#include "archive/FormBuilder.h"
#include "core/Picture.h"
#include "menus/AnteprimaMenu.h"
#include "menus/ExpMenu.h"
#include "menus/MenuForm.h"
#include "menus/MenuRecord.h"
#include "menus/MenuSegnalati.h"
#include "menus/StampaMenu.h"
#include "menus/TrovaMenu.h"
#include "recipes/TrovaRicette.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace {

// The font the form builder gives every field it makes: Verdana 10 pt bold.
QFont editFont()
{
    QFont f(QStringLiteral("Verdana"));
    f.setPointSize(10);
    f.setBold(true);
    return f;
}

// Two-digit slot suffix used in field and widget names: 3 gives "03", 10 gives "10", as in
// "Nome03" or "impPietanza10".
QString nn(int slot)
{
    return QStringLiteral("%1").arg(slot, 2, 10, QLatin1Char('0'));
}

// A white section of the card, under the fields it groups.
QWidget *section(QWidget *panel, const QString &name, const QRect &geometry)
{
    auto *s = new QWidget(panel);
    s->setObjectName(name);
    // Without this attribute a plain QWidget does not paint its style-sheet background.
    s->setAttribute(Qt::WA_StyledBackground);
    // The "#name" selector keeps the rule on this widget alone, so nothing else under the panel
    // takes its border or background.
    s->setStyleSheet(QStringLiteral("#%1 { background: rgba(255, 255, 255, 150); border: 1px "
                                    "solid #87CEEB; border-radius: 6px; }")
                         .arg(name));
    s->setGeometry(geometry);
    // Puts the section under the siblings made so far; widgets made later already stack above it,
    // so the section always lies behind the fields it groups.
    s->lower();
    return s;
}

// A column heading of the dish table: a blue picture strip with its caption.
QLabel *heading(QWidget *parent, const QString &name, const QString &caption)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    // The heading row keeps 24 px whatever the grid's height, so row 0 does not grow when the grid
    // stretches.
    l->setFixedHeight(24);
    l->setStyleSheet(QStringLiteral(
        "QLabel { color: white; font-family: Verdana; font-size: 12px; font-weight: bold; "
        "border-radius: 4px; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
        "stop:0 #5a8fd8, stop:1 #1f4f9a); }"));
    return l;
}

} // namespace

TfrmMenu::TfrmMenu(QWidget *parent)
    : ArchiveFrame(parent, QStringLiteral("TfrmMenu"), QStringLiteral(" Brisvola - Stampa menu"),
                   brisvola::archiveBlue)
{
    setMinimumSize(995, 722); // the panel and the information bar

    m_panel = archiveform::centredPanel(this, QStringLiteral("panMenu"), true);

    buildCommands(m_panel);
    bindArchive(menus::menuLayout(), [] { return menus::archivePath(); });
    buildFields(m_panel);
    configureArchive();
}

void TfrmMenu::buildCommands(QWidget *panel)
{
    // Five groups of commands, with the shared navigation group from archiveform in the middle.
    const std::vector<archiveform::CommandGroup> groups = {
        {{"cmdNuovo", "Nuovo", ":/archive/nuovo.svg", 56},
         {"cmdDuplica", "Duplica", ":/archive/duplica.svg", 56},
         {"cmdSalva", "Salva", ":/archive/salva.svg", 56},
         {"cmdTrova", "Trova", ":/archive/trova.svg", 56}},
        {{"cmdAnteprima", "Anteprima", ":/quotes/anteprima.svg", 70},
         {"cmdStampa", "Stampa", ":/archive/stampa.svg", 62}},
        archiveform::navigationGroup(),
        {{"cmdEsporta", "Excel", ":/archive/esporta.svg", 56},
         {"cmdSegnalati", "Segnalati", ":/archive/segnalate.svg", 64}},
        {{"cmdGuida", "Guida", ":/archive/guida.svg", 52},
         {"cmdEsci", "Esci", ":/archive/esci.svg", 52}},
    };
    // commandRow appends its own background widgets to m_sections, and the bar itself follows; the
    // whole list is later passed to setHintClearers.
    QWidget *bar = archiveform::commandRow(panel, groups, &m_sections);
    // The bar spans the panel's full width and is 64 px high; the first section starts at y 72,
    // just below it.
    bar->setGeometry(0, 0, panel->width(), 64);
    m_sections << bar;
}

void TfrmMenu::buildFields(QWidget *panel)
{
    // The white sections, the decorative picture, the flag's box and the dish table with its
    // headings; the fields come from the card's description.
    m_sections << section(panel, QStringLiteral("panTestata"), {0, 72, 995, 132});
    auto *logo = new QLabel(panel);
    logo->setObjectName(QStringLiteral("icoLogo"));
    logo->setPixmap(QIcon(QStringLiteral(":/shell/app_menu.svg")).pixmap(150, 96));
    logo->setGeometry(8, 88, 150, 100);
    logo->setAlignment(Qt::AlignCenter);
    auto *flagBox = new QWidget(panel);
    flagBox->setObjectName(QStringLiteral("shpSegnalato"));
    // 170 is the header fields' left edge and 640 the title's width, so the title runs from 170 to
    // 810; the flag box starts 12 px later at 822 and ends at 982, inside the 995 px section.
    flagBox->setGeometry(170 + 652, 96, 160, 38);
    auto *flagRow = new QHBoxLayout(flagBox);
    flagRow->setContentsMargins(4, 0, 4, 0);
    auto *ico = new QLabel(flagBox);
    ico->setObjectName(QStringLiteral("icoSegnalato"));
    ico->setPixmap(QIcon(QStringLiteral(":/recipes/segnalata.svg")).pixmap(24, 24));
    flagRow->addWidget(ico);
    m_sections << flagBox;

    m_sections << section(panel, QStringLiteral("panPietanze"), {0, 212, 995, 390});
    auto *table = new QWidget(panel);
    table->setObjectName(QStringLiteral("panTabella"));
    // Inset 4 to 6 px inside the panPietanze section (0..995, 212..602), so the section's rounded
    // border stays visible around the table.
    table->setGeometry(6, 216, 983, 382);
    auto *grid = new QGridLayout(table);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    // Headings fill row 0 in columns 0, 2 and 3; column 1 holds the import arrows and has no
    // heading. The form description puts the dish cells in the rows below.
    grid->addWidget(heading(table, QStringLiteral("imgNome"), QStringLiteral("Nome pietanza")), 0,
                    0);
    grid->addWidget(heading(table, QStringLiteral("imgDescrizione"), QStringLiteral("Descrizione")),
                    0, 2);
    grid->addWidget(heading(table, QStringLiteral("imgPrezzo"), QStringLiteral("Prezzo")), 0, 3);
    m_sections << table;
    m_sections << section(panel, QStringLiteral("panPiede"), {0, 610, 995, 78});

    FormBuilder form(panel, m_archive);
    form.setFont(editFont());
    form.build(menus::menuForm());

    // The check box is made by the form builder inside flagBox, so its font can only be set after
    // build, and it replaces the edit font there.
    archiveform::require<QCheckBox>(flagBox, QStringLiteral("chkSegnalato"))
        ->setFont(QFont(QStringLiteral("Arial"), 12));

    // On the caption's line of the allergen indications, at the right end of their field.
    const QWidget *indications =
        archiveform::require<QWidget>(panel, QStringLiteral("txtAllergeni"));
    auto *compose = new QPushButton(QIcon(QStringLiteral(":/recipes/allergeni.svg")),
                                    QStringLiteral("Componi allergeni"), panel);
    compose->setObjectName(QStringLiteral("cmdAllergeni"));
    compose->setFont(QFont(QStringLiteral("Verdana"), 8));
    compose->setIconSize(QSize(16, 16));
    compose->setCursor(Qt::PointingHandCursor);
    // The button's right edge meets the field's right edge and it sits 25 px above the field. For
    // example, a field at x 8, 484 wide, has right() 491, so the button starts at 332; a field at
    // y 638 puts the button at 613..635, on the caption's line.
    compose->setGeometry(indications->geometry().right() + 1 - 160, indications->y() - 25, 160, 23);
    connect(compose, &QPushButton::clicked, this, [this] { cmdAllergeniClick(); });
    // The buttons impPietanza01..impPietanza10 come from the form description's repeat; each
    // lambda captures its own k, so a click imports into that slot only.
    for (int k = 1; k <= menus::dishCount; ++k)
        connect(archiveform::require<QAbstractButton>(table, QStringLiteral("impPietanza") + nn(k)),
                &QAbstractButton::clicked, this, [this, k] { impPietanzaClick(k); });
}

void TfrmMenu::configureArchive()
{
    // Replaces the whole session configuration with the one the menu archive defines.
    m_archive->config() = menus::sessionConfig();

    m_archive->setHighlight(ArchiveWindow::Highlight::Restyle);
    // The first call sets the default for every field; the next two give txtAllergeni and txtNote
    // white instead.
    m_archive->setUnfocusedBackground(QColor(0xF0, 0xF8, 0xFF)); // alice blue
    m_archive->setUnfocusedBackground(QStringLiteral("txtAllergeni"), Qt::white);
    m_archive->setUnfocusedBackground(QStringLiteral("txtNote"), Qt::white);

    m_archive->setHints({
        {"cmdNuovo", "Predispone la schermata per l'inserimento di una nuova scheda."},
        {"cmdAnteprima", "Visualizza l'anteprima di stampa del menu corrente."},
        {"cmdStampa", "Stampa il menu corrente."},
        {"cmdSegnalati", "Visualizza il riepilogo dei menu segnalati."},
        {"cmdAllergeni",
         "Compone le indicazioni sugli allergeni dai piatti del menu e dalle loro ricette."},
    });
    m_archive->setHintClearers(QList<QWidget *>{this, m_panel} + m_sections);
    m_archive->setHelpTopic(QStringLiteral("App Stampa menu"));
    m_archive->connectCommands();

    // Each pair joins a button's object name to the member function that handles its clicks;
    // require finds the button under the panel.
    const std::pair<const char *, void (TfrmMenu::*)()> buttons[] = {
        {"cmdTrova", &TfrmMenu::cmdTrovaClick},
        {"cmdAnteprima", &TfrmMenu::cmdAnteprimaClick},
        {"cmdStampa", &TfrmMenu::cmdStampaClick},
        {"cmdEsporta", &TfrmMenu::cmdEsportaClick},
        {"cmdSegnalati", &TfrmMenu::cmdSegnalatiClick},
    };
    for (const auto &[name, handler] : buttons)
        connect(archiveform::require<QAbstractButton>(m_panel, QLatin1String(name)),
                &QAbstractButton::clicked, this, handler);
}

menus::MenuValues TfrmMenu::values() const
{
    // Returns the texts as they stand on screen, saved or not, keyed by field name.
    return m_archive->screenTexts();
}

void TfrmMenu::setDish(int slot, const MenuDish &dish)
{
    ArchiveSession &session = m_archive->session();
    // Writes only this slot's three fields, each trimmed; every other field of the session is left
    // as it is.
    session.setText(QStringLiteral("Nome") + nn(slot), dish.name.trimmed());
    session.setText(QStringLiteral("Descrizione") + nn(slot), dish.description.trimmed());
    session.setText(QStringLiteral("Prezzo") + nn(slot), dish.price.trimmed());
}

void TfrmMenu::impPietanzaClick(int slot)
{
    // An empty optional leaves the slot as it was.
    if (const std::optional<MenuDish> dish = TfrmTrovaRicette::findDish(this, slot))
        setDish(slot, *dish);
}

void TfrmMenu::cmdAllergeniClick()
{
    // Composed from the screen's values, so dishes typed but not yet saved count; whatever the
    // field held before is overwritten.
    m_archive->session().setText(QStringLiteral("Allergeni"), menus::composedAllergens(values()));
}

void TfrmMenu::cmdTrovaClick()
{
    TfrmTrovaMenu find(this);
    find.lblMemory->setText(QStringLiteral("menu"));
    find.exec();
    // chosen() is passed to showChosen however the dialog was closed.
    m_archive->showChosen(find.chosen());
}

void TfrmMenu::cmdAnteprimaClick()
{
    // The preview and the print dialog get a copy of the values taken at the moment of the click.
    TfrmAnteprimaMenu preview(values(), this);
    preview.exec();
}

void TfrmMenu::cmdStampaClick()
{
    TfrmStampaMenu print(values(), this);
    print.exec();
}

void TfrmMenu::cmdEsportaClick()
{
    TfrmExpMenu exportDialog(this);
    exportDialog.exec();
}

void TfrmMenu::cmdSegnalatiClick()
{
    TfrmMenuSegnalati flagged(this);
    flagged.exec();
    m_archive->showChosen(flagged.chosen());
}
