// The customer find and the list of customers to contact again over generated archives of 10 000
// and 100 000 customers, each beside a raw read of the same file in the same run (the ratio is
// the figure; target under 1.5). Both are timed as the dialogs run them (scan, lines, sort, the
// list filled) and, for the find, as the scan alone with its lines.
#include "BenchSupport.h"
#include "archive/CriteriaMatcher.h"
#include "archive/ListScan.h"
#include "archive/RecordFile.h"
#include "archive/RecordListPanel.h"
#include "core/Cp1252.h"
#include "core/ProgramFolder.h"
#include "customers/CustomerLists.h"
#include "customers/CustomerRecord.h"
#include "customers/RicontattaFor.h"
#include "customers/TrovaFornitori.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// Fields that never change are set once before the loop, since the same Record is reused for every
// bytes() call. Only the fields that vary are set per record.
void generate(const QString &path, int count)
{
    const RecordLayout &layout = customers::customerLayout();
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    const char *surnames[] = {"Rossi", "Bianchi", "Verdi", "Neri", "Gialli", "Russo", "Ferrari"};
    const char *towns[] = {"Roma", "Milano", "Torino", "Napoli", "Firenze"};
    Record r(layout);
    r.setText("Recapito", QStringLiteral("333 1234567"));
    r.setText("IndirizzoRes", QStringLiteral("Via Garibaldi 12"));
    r.setText("Pagamento", QStringLiteral("Bonifico bancario a 30 giorni data fattura"));
    r.setText("Email", QStringLiteral("cliente@example.it"));
    r.setText("Articoli", QStringLiteral("Ricevuta fiscale; tavolo vicino alla finestra"));
    r.setText("Ordine", QStringLiteral("Pesce, verdure di stagione"));
    r.setText("Note", QString(QStringLiteral("Cliente affezionato. ")).repeated(8));
    QByteArray block;
    for (int i = 0; i < count; ++i) {
        r.setText("Ditta", QStringLiteral("%1 n. %2").arg(QLatin1String(surnames[i % 7])).arg(i));
        // Titolare stays empty for each i divisible by 3, a third of the customers.
        r.setText("Titolare", i % 3 ? QStringLiteral("Ditta %1 srl").arg(i % 97) : QString());
        r.setText("ComuneRes", QLatin1String(towns[i % 5]));
        // The allergen text goes only to i % 4 == 0. Rossi goes to i % 7 == 0, so both hold
        // together at i % 28 == 0.
        r.setText("Offerte", i % 4 ? QString() : QStringLiteral("Glutine, lattosio"));
        r.setText("Questioni", i % 10 ? QString() : QStringLiteral("Conto da saldare"));
        // The "Sì" flag and the Questioni text both fall on i % 10 == 0, one customer in ten: 1000
        // of 10 000.
        r.setText("Ricontatta", i % 10 ? QStringLiteral("No") : QStringLiteral("Sì"));
        block += r.bytes();
        // Flushes past 8 MiB to bound the memory the block holds.
        if (block.size() > (8 << 20)) {
            out.write(block);
            block.clear();
        }
    }
    out.write(block);
}

// The dialog shown, its work done by run, closed at once; the lines it lists.
int throughDialog(QDialog &dialog, const std::function<void()> &run)
{
    // lines is written inside the timer lambda and read after exec returns.
    int lines = 0;
    // A zero-delay single shot fires once exec's event loop is running, so run works on a shown
    // dialog. reject then ends exec.
    QTimer::singleShot(0, &dialog, [&] {
        run();
        // Counts the lines in the list whose object name is lstRecords.
        lines = dialog.findChild<RecordList *>(QStringLiteral("lstRecords"))->count();
        dialog.reject();
    });
    // Blocks until the timer's reject closes the dialog.
    dialog.exec();
    return lines;
}

} // namespace

int main(int argc, char *argv[])
{
    using bench::bestOf;
    bench::offscreenUnlessAsked();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    brisvola::setProgramFolder(dir.path());
    // Both sizes use the same archive path, so the previous archive is removed before the new one
    // is written.
    for (int count : {10000, 100000}) {
        const QString path = customers::archivePath();
        QFile::remove(path);
        generate(path, count);
        RecordFile file(path, customers::customerLayout());
        qint64 bytes = 0;
        const double raw = bench::rawRead(path, 5, &bytes);

        size_t found = 0;
        // The find as the scan alone: the matcher, one line per match, and the sort, with no
        // dialog.
        const double findCore = bestOf(5, [&] {
            const CriteriaMatcher matcher(file.layout(), {{"Ditta", QStringLiteral("rossi")},
                                                          {"Offerte", QStringLiteral("GLUTINE")}});
            listline::Lines lines(customers::findLine());
            listscan::addLines(
                file, [&](const RecordView &r) { return matcher.matches(r); }, lines);
            lines.sort();
            found = lines.size();
        });
        // Everyone: the same without a criterion, in parts.
        double everyoneScan = 1e30, everyoneSort = 1e30;
        for (int run = 0; run < 5; ++run) {
            QElapsedTimer t;
            t.start();
            listline::Lines lines(customers::findLine());
            listscan::addLines(
                file, [](const RecordView &) { return true; }, lines);
            // The scan and the sort are timed apart, and each keeps its best of the five runs.
            everyoneScan = std::min(everyoneScan, t.nsecsElapsed() / 1e6);
            t.restart();
            lines.sort();
            everyoneSort = std::min(everyoneSort, t.nsecsElapsed() / 1e6);
        }
        size_t toRecontact = 0;
        const double recontactCore = bestOf(5, [&] {
            // The field index is looked up once per run.
            const int flag = file.layout().field("Ricontatta");
            // "Sì" holds a non-ASCII letter, so it is encoded to cp1252 and compared byte for byte
            // with the field's trimmed bytes.
            const QByteArray yes = cp1252::encode(QStringLiteral("Sì"));
            listline::Lines lines(customers::recontactLine());
            listscan::addLines(
                file, [&](const RecordView &r) { return r.trimmedBytes(flag) == yes; }, lines);
            lines.sort();
            toRecontact = lines.size();
        });
        // What the dialogs cost before they read anything: made, shown and closed.
        const double emptyDialog = bestOf(3, [&] {
            TfrmTrovaFornitori find;
            throughDialog(find, [] {});
        });
        int listed = 0;
        const double findDialog = bestOf(3, [&] {
            TfrmTrovaFornitori find;
            listed = throughDialog(find, [&] {
                // The same two criteria as the scan-only find, typed into the dialog's fields
                // before the search button's handler runs.
                find.criterion(QStringLiteral("txtDitta"))->setText(QStringLiteral("rossi"));
                find.criterion(QStringLiteral("txtOfferte"))->setText(QStringLiteral("GLUTINE"));
                find.btnCercaClick();
            });
        });
        int everyone = 0;
        const double findAll = bestOf(3, [&] {
            TfrmTrovaFornitori find;
            // No criterion is set, so the search lists every customer.
            everyone = throughDialog(find, [&] { find.btnCercaClick(); });
        });
        int flagged = 0;
        const double recontact = bestOf(3, [&] {
            TfrmRicontattaFor list;
            // No action is run; the count is whatever the re-contact dialog has listed by the time
            // its event loop starts.
            flagged = throughDialog(list, [] {});
        });

        std::printf("%6d customers (%lld MB): raw read %7.1f ms\n", count,
                    static_cast<long long>(bytes >> 20), raw);
        bench::printRatio("find, scan + lines", findCore, raw,
                          QStringLiteral("%1 lines").arg(found));
        bench::printRatio("re-contact, scan + lines", recontactCore, raw,
                          QStringLiteral("%1 lines").arg(toRecontact));
        std::printf("  a find dialog made, shown and closed: %.1f ms\n", emptyDialog);
        bench::printRatio("find dialog, 2 criteria", findDialog, raw,
                          QStringLiteral("%1 lines").arg(listed));
        bench::printRatio("find dialog, everyone", findAll, raw,
                          QStringLiteral("%1 lines").arg(everyone));
        // The parts measured earlier, shown under the dialog figure for everyone.
        std::printf("    of which the scan %.1f ms and the sort %.1f ms\n", everyoneScan,
                    everyoneSort);
        bench::printRatio("re-contact list", recontact, raw,
                          QStringLiteral("%1 lines").arg(flagged));
    }
    return 0;
}
