/*
 * Shows one month of bookings as a table with a row per week and a column per weekday, plus a
 * label of totals. build() reads the shown year's reservation archive into m_view and draws the
 * table from it. move() changes m_year and m_month and calls build() again, so the archive it
 * reads follows the year. The double-click handler and the print button both read m_view, so it
 * must always be the view behind the table, and build() keeps that true. Closing the dialog by a
 * day sets m_chosen and accepts; "Chiudi" rejects and leaves it empty.
 */
#include "calendar/CopertiMese.h"

#include "archive/ArchiveError.h"
#include "archive/DialogParts.h"
#include "calendar/MonthPrint.h"
#include "core/Messages.h"
#include "reservations/ReservationRecord.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace capacity;

TfrmCopertiMese::TfrmCopertiMese(int year, int month, Limits limits, QWidget *parent)
    : QDialog(parent), m_year(year), m_month(month), m_limits(std::move(limits))
{
    setObjectName(QStringLiteral("TfrmCopertiMese"));
    setWindowTitle(QStringLiteral(" Coperti del mese"));
    dialogparts::fixDialog(this, 980, 680);
    setStyleSheet(QStringLiteral("QDialog { background: #eef4fa; }"));
    setFont(QFont(QStringLiteral("Verdana"), 9));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(8);

    auto *top = new QHBoxLayout;
    auto *precedente = dialogparts::button(QStringLiteral("btnPrecedente"),
                                           QStringLiteral("< Mese precedente"), this);
    auto *successivo = dialogparts::button(QStringLiteral("btnSuccessivo"),
                                           QStringLiteral("Mese successivo >"), this);
    precedente->setMinimumWidth(180);
    successivo->setMinimumWidth(180);
    lblTitolo = new QLabel(this);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    lblTitolo->setAlignment(Qt::AlignCenter);
    lblTitolo->setStyleSheet(QStringLiteral("color: #1f4e9c; font: bold 16pt 'Verdana';"));
    top->addWidget(precedente);
    top->addWidget(lblTitolo, 1);
    top->addWidget(successivo);
    layout->addLayout(top);

    tblMese = new QTableWidget(0, dayCount, this);
    tblMese->setObjectName(QStringLiteral("tblMese"));
    tblMese->setHorizontalHeaderLabels(dayNames());
    tblMese->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tblMese->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tblMese->verticalHeader()->hide();
    tblMese->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblMese->setSelectionMode(QAbstractItemView::SingleSelection);
    tblMese->setWordWrap(true);
    tblMese->setToolTip(QStringLiteral("Fare doppio clic su un giorno per vederne il riepilogo"));
    layout->addWidget(tblMese, 1);

    lblTotali = new QLabel(this);
    lblTotali->setObjectName(QStringLiteral("lblTotali"));
    lblTotali->setStyleSheet(QStringLiteral("color: #10243f; font: bold 10pt 'Verdana';"));
    layout->addWidget(lblTotali);

    auto *buttons = new QHBoxLayout;
    auto *chiudi = dialogparts::button(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), this);
    auto *stampa = dialogparts::button(QStringLiteral("btnStampa"), QStringLiteral("Stampa"), this);
    buttons->addWidget(chiudi);
    buttons->addStretch(1);
    buttons->addWidget(stampa);
    layout->addLayout(buttons);

    connect(precedente, &QPushButton::clicked, this, [this] { move(-1); });
    connect(successivo, &QPushButton::clicked, this, [this] { move(1); });
    connect(chiudi, &QPushButton::clicked, this, &QDialog::reject);
    connect(stampa, &QPushButton::clicked, this, [this] { btnStampaClick(); });
    // Table rows mirror m_view.weeks, so the row is checked against it; the column is always below
    // dayCount because the table has exactly dayCount columns.
    connect(tblMese, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        if (row < 0 || row >= m_view.weeks.size())
            return;
        const int day = m_view.weeks[row][column].day;
        // Day 0 marks a padding cell before the month's first day or after its last one, so there
        // is nothing to choose.
        if (day == 0)
            return;
        // Uses the month currently shown, so after moving with the arrows the chosen date falls in
        // the displayed month.
        m_chosen = QDate(m_year, m_month, day);
        accept();
    });
    // Runs last, because build() writes into lblTitolo, tblMese and lblTotali, which must exist by
    // then.
    build();
}

void TfrmCopertiMese::build()
{
    // The archive is picked by year number: moving back from January 2024 gives December 2023, so
    // the archive for "2023" is read.
    const QString archive = reservations::reservationArchivePath(QString::number(m_year));
    try {
        m_view = buildMonth(archive, m_year, m_month, m_limits);
    } catch (const ArchiveError &) {
        m_view = buildMonth(QString(), m_year, m_month, m_limits);
        brisvola::showMessage(this, brisvola::MessageKind::Error, brisvola::archiveAccessMessage,
                              brisvola::MessageButtons::Ok);
    }
    lblTitolo->setText(m_view.title);
    // Every cell gets a new item below, and the table takes ownership of it; clearing first drops
    // the previous month's items.
    tblMese->clearContents();
    tblMese->setRowCount(int(m_view.weeks.size()));
    for (int row = 0; row < m_view.weeks.size(); ++row)
        for (int column = 0; column < dayCount; ++column) {
            const DayCell &cell = m_view.weeks[row][column];
            auto *item = new QTableWidgetItem(cell.text);
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
            // Padding cells cannot be selected and get a fixed grey background, apart from the
            // fill colours of real days.
            if (cell.day == 0) {
                item->setFlags(Qt::NoItemFlags);
                item->setData(Qt::BackgroundRole, QColor(0xE4, 0xEA, 0xF1));
            } else {
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                const QColor colour = monthprint::fillColour(cell.fill);
                // fillColour gives an invalid colour for Fill::None, and those days keep the
                // table's default background.
                if (colour.isValid())
                    item->setData(Qt::BackgroundRole, colour);
            }
            tblMese->setItem(row, column, item);
        }
    // One line of the label for each total.
    lblTotali->setText(m_view.totals.join(QLatin1Char('\n')));
    // Shown only after the table and totals are filled, so the warning appears over the month it
    // refers to.
    if (!m_view.unreadable.isEmpty())
        brisvola::showMessage(this, brisvola::MessageKind::Warning,
                              unreadableWarning(m_view.unreadable), brisvola::MessageButtons::Ok);
}

void TfrmCopertiMese::move(int months)
{
    // Counting from the 1st avoids clamping to a shorter month. For example, year 2024 month 1
    // with move(-1) gives 2023-12-01, so m_year becomes 2023 and m_month 12.
    const QDate next = QDate(m_year, m_month, 1).addMonths(months);
    m_year = next.year();
    m_month = next.month();
    build();
}

void TfrmCopertiMese::btnStampaClick()
{
    // Prints m_view, which is the month on screen after any moves.
    monthprint::print(this, m_view);
}
