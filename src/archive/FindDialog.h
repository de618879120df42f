#pragma once

#include "archive/FindCriterion.h"
#include "archive/ListLine.h"
#include "archive/RecordLayout.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class RecordListPanel;

namespace dialogparts {
class EffCell;
}

// A record a dialog gives back: the record and its position (1-based) in the archive.
struct ChosenRecord
{
    Record record;
    qint64 position = 0;
};

// Reads the record at position (1-based) in the archive; nothing when no line was chosen (0) or
// the archive cannot be read.
std::optional<ChosenRecord> readChosen(const std::function<QString()> &archivePath,
                                       const RecordLayout &layout, qint64 position);

// A criterion of the program's own beside the text criteria, which the archive knows nothing of:
// the row of controls it puts on the criteria page and, taken once at each search, a filter over
// the records' positions (1-based) in the archive, empty when the criterion is not in use.
struct FindExtraCriterion
{
    QWidget *row = nullptr;
    std::function<std::function<bool(qint64 position)>()> filter;
};

// What makes a find dialog one archive's: every find dialog of the program is this one dialog,
// configured.
struct FindConfig
{
    QString className;  // the dialog's object name ("TfrmTrovaRicette")
    QString caption;    // " Trova ricette in archivio"
    QString heading;    // the title on the dialog's banner
    QString printTitle; // "Riepilogo ricette in archivio"
    const RecordLayout *layout = nullptr;
    std::function<QString()> archivePath;
    QList<FindCriterion> criteria;
    listline::Builder line;
    bool sorted = true; // alphabetical; false keeps file order
    // Makes the extra criterion, its row a child of the criteria page given; none when empty.
    std::function<FindExtraCriterion(QWidget *page)> extra;
    QString countPrefix = QStringLiteral("Il presente riepilogo contiene ");
    QString countSuffix = QStringLiteral(" schede.");
};

// The find dialog: the criteria page ("panAvvio"), then the results page ("panContainer") with the
// lines of the records that satisfy every criterion in use, the extra one included; lblConta holds
// how many are in use. A double click reads the record of
// the line clicked, keeps it as chosen() and closes the dialog; the window that opened it applies
// it. lblMemory holds the opener's keyword and decides nothing.
class FindDialog : public QDialog
{
    Q_OBJECT
public:
    static const QString waitText;

    explicit FindDialog(FindConfig config, QWidget *parent = nullptr);

    const FindConfig &config() const { return m_config; }
    QLabel *memoryLabel() const { return m_memory; }
    RecordListPanel *results() const { return m_results; }
    QLineEdit *criterion(const QString &control) const;
    // The record of the line double-clicked; nothing when the dialog was closed without one.
    const std::optional<ChosenRecord> &chosen() const { return m_chosen; }

public slots:
    void btnCercaClick();
    void lstRecordsDblClick();
    void btnStampaClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

public:
    void done(int result) override;

private:
    void choose(qint64 position);

    FindConfig m_config;
    QWidget *m_criteriaPage = nullptr;
    RecordListPanel *m_results = nullptr;
    QList<QLineEdit *> m_edits;
    FindExtraCriterion m_extra;
    QPushButton *m_search = nullptr;
    QLabel *m_wait = nullptr;
    QLabel *m_count = nullptr;
    QLabel *m_memory = nullptr;
    std::optional<ChosenRecord> m_chosen;
};
