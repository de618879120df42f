/*
 * Dialog that shows a customer's history: one list line per item, the totals below, and a warning
 * when files or records were left out. openFor reads the card shown in the window, runs
 * readHistory under a progress dialog, and shows this dialog modally. A double-click picks an
 * item; after the dialog closes, openItem opens that item's year in its window and shows its
 * record. Each list line carries the 1-based index of its item in m_items, which choose maps back.
 */
#include "history/Storico.h"

#include "archive/DialogParts.h"
#include "archive/ProgressDialog.h"
#include "archive/RecordListPanel.h"
#include "core/Messages.h"
#include "core/ProgramFolder.h"
#include "core/WindowSet.h"
#include "customers/Fornitori.h"
#include "customers/SchedaCliente.h"
#include "documents/ListPrint.h"
#include "quotes/Preventivi.h"
#include "reservations/Prenotazioni.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QString instructions = QStringLiteral(
    "Preventivi e prenotazioni del cliente in tutti gli anni, dal più recente. Fare doppio clic "
    "su una voce per aprirla nella sua finestra.");
} // namespace

// Items are moved out of the read history; the warning text is built once here.
TfrmStorico::TfrmStorico(const QString &customerName, history::History read, QWidget *parent)
    : QDialog(parent), m_name(customerName), m_items(std::move(read.items)),
      m_warning(history::unreadableWarning(read.unreadableFiles, read.unreadableRecords))
{
    setObjectName(QStringLiteral("TfrmStorico"));
    setWindowTitle(QStringLiteral(" Storico del cliente"));
    // Wide enough for a whole line of the list in its fixed-width type.
    dialogparts::fixDialog(this, 1040, 600);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(10);

    QWidget *banner = dialogparts::banner(customerName, instructions, this);
    m_heading = banner->findChild<QLabel *>();
    m_heading->setObjectName(QStringLiteral("lblCliente"));
    layout->addWidget(banner);

    m_results =
        new RecordListPanel(RecordListPanel::quickFindHint, this, RecordListPanel::Use::Summary);
    m_results->list()->setObjectName(QStringLiteral("lstStorico"));
    layout->addWidget(m_results, 1);

    std::vector<listline::Entry> entries;
    entries.reserve(m_items.size());
    for (size_t i = 0; i < m_items.size(); ++i)
        entries.push_back({history::lineText(m_items[i]), qint64(i + 1)});
    m_results->setLines(listline::Lines(std::move(entries)));

    m_totals = new QLabel(history::totalsText(history::totalsOf(m_items)), this);
    m_totals->setObjectName(QStringLiteral("lblTotali"));
    m_totals->setFont(QFont(QStringLiteral("Verdana"), 10, QFont::Bold));
    m_totals->setStyleSheet(QStringLiteral("color: #0B5C6B;"));
    m_totals->setAlignment(Qt::AlignCenter);
    m_totals->setWordWrap(true);
    layout->addWidget(m_totals);

    auto *buttons = new QHBoxLayout;
    auto *close = dialogparts::button(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), this);
    auto *print = dialogparts::button(QStringLiteral("btnStampa"), QStringLiteral("Stampa"), this);
    buttons->addWidget(close);
    buttons->addStretch(1);
    buttons->addWidget(print);
    layout->addLayout(buttons);

    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(print, &QPushButton::clicked, this, &TfrmStorico::btnStampaClick);
    // The current index is set first, so that selectedPosition reads the line that was clicked.
    connect(m_results->list(), &QListView::doubleClicked, this, [this](const QModelIndex &index) {
        m_results->list()->setCurrentIndex(index);
        lstStoricoDblClick();
    });
}

void TfrmStorico::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_results->findEdit()->setFocus(Qt::OtherFocusReason);
    // The warning comes over the list, once it is on screen.
    if (!m_warned && !m_warning.isEmpty()) {
        m_warned = true;
        QTimer::singleShot(0, this, [this] {
            brisvola::showMessage(this, brisvola::MessageKind::Warning, m_warning,
                                  brisvola::MessageButtons::Ok);
        });
    }
}

void TfrmStorico::lstStoricoDblClick()
{
    choose(m_results->selectedPosition());
}

void TfrmStorico::choose(qint64 position)
{
    // A position outside the list, such as when nothing is selected, is ignored and the dialog
    // stays open.
    if (position < 1 || position > qint64(m_items.size()))
        return;
    // A copy is kept so the chosen item is still there after the dialog closes.
    m_chosen = m_items[size_t(position - 1)];
    accept();
}

void TfrmStorico::btnStampaClick()
{
    QStringList lines = m_results->lines();
    // The printout is the list's lines followed by a rule and the totals line.
    lines << QStringLiteral("--------------------------") << m_totals->text();
    listprint::print(this, QStringLiteral("Storico del cliente ") + m_name, lines);
}

void TfrmStorico::openFor(TfrmFornitori *window)
{
    const QHash<QString, QString> card = customers::screenValues(window);
    history::History read;
    {
        // The progress dialog's scope ends before the history dialog is shown.
        ProgressDialog progress(window, ProgressDialog::reading);
        read =
            history::readHistory(brisvola::programFolder(), history::customerFrom(card), &progress);
    }
    // When the watcher stopped the reading, nothing is shown.
    if (read.stopped)
        return;
    TfrmStorico dialog(card.value(QStringLiteral("Ditta")), std::move(read), window);
    dialog.exec();
    // The item is opened only after exec returns, once the dialog is closed.
    if (dialog.chosen())
        openItem(window, *dialog.chosen());
}

void TfrmStorico::openItem(QWidget *from, const history::Item &item)
{
    if (item.kind == history::Kind::Quote) {
        auto *quoteWindow = brisvola::window<TfrmPreventivi>(QStringLiteral("TfrmPreventivi"));
        // If the quote window is not available, the item is not opened.
        if (!quoteWindow)
            return;
        // For quotes the year is opened before the window is shown.
        quoteWindow->openYear(item.year);
        brisvola::showInstead(quoteWindow, from);
        quoteWindow->archive()->showPosition(item.position);
        return;
    }
    auto *tables = brisvola::window<TfrmPrenotazioni>(QStringLiteral("TfrmPrenotazioni"));
    if (!tables)
        return;
    // Showing the window brings its year panel: the year is opened after.
    brisvola::showInstead(tables, from);
    tables->openYear(item.year);
    tables->archive()->showPosition(item.position);
}
