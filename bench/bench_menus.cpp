// The menu find and the flagged-menus list over generated archives of 10 000 and 100 000 menus,
// each beside a raw read of the same file in the same run (the ratio is the figure; target under
// 1.5): the scan with its lines as the dialogs run it, and the real dialogs end to end (search,
// list filled).
#include "BenchSupport.h"
#include "archive/CriteriaMatcher.h"
#include "archive/ListScan.h"
#include "archive/RecordFile.h"
#include "archive/RecordListPanel.h"
#include "core/Cp1252.h"
#include "core/ProgramFolder.h"
#include "menus/MenuLists.h"
#include "menus/MenuRecord.h"
#include "menus/MenuSegnalati.h"
#include "menus/TrovaMenu.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Writes count menu records into path through one reused Record, so the fields set before the loop
// (cover charge, allergens note, notes) are the same in every record and only the title, season,
// warnings, dishes and flag change.
void generate(const QString &path, int count)
{
    const RecordLayout &layout = menus::menuLayout();
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    const char *titles[] = {"Menu di Natale", "Menu della domenica", "Pranzo di lavoro",
                            "Cena di pesce",  "Menu vegetariano",    "Menu degustazione"};
    const char *seasons[] = {"Inverno", "Primavera", "Estate", "Autunno"};
    const char *dishes[] = {"Tagliatelle al ragù", "Risotto ai funghi", "Tiramisù",
                            "Arrosto di vitello",  "Zuppa di pesce",    "Gnocchi al pomodoro",
                            "Panna cotta"};
    Record r(layout);
    r.setText("Coperto", QStringLiteral("2,50"));
    r.setText("Allergeni", QStringLiteral("Alcuni piatti contengono glutine, latte e uova."));
    r.setText("Note", QStringLiteral("Il pane è fatto in casa."));
    QByteArray block;
    // Title and season cycle with i, and one record in three (i % 3 == 0) gets a warning while the
    // others have it emptied. One in ten (i % 10 == 0) is flagged "Sì", so 10 000 menus give 1 000
    // flagged ones and 100 000 give 10 000.
    for (int i = 0; i < count; ++i) {
        r.setText("Titolo", QStringLiteral("%1 n. %2").arg(QLatin1String(titles[i % 6])).arg(i));
        r.setText("Stagione", QLatin1String(seasons[i % 4]));
        r.setText("Avvertenze", i % 3 ? QString() : QStringLiteral("Su prenotazione"));
        // The ten dish slots are named "Nome01" to "Nome10" via rightJustified. Slot k holds
        // dishes[(i + k) % 7], so Nome01 is "Risotto ai funghi" exactly when i % 7 == 0, e.g. for
        // i = 0, 7, 14.
        for (int k = 1; k <= 10; ++k) {
            const QByteArray n = QByteArray::number(k).rightJustified(2, '0');
            r.setText(("Nome" + n).constData(), QString::fromUtf8(dishes[(i + k) % 7]));
            r.setText(("Descrizione" + n).constData(),
                      QStringLiteral("Preparato con ingredienti di stagione, porzione %1").arg(k));
            r.setText(("Prezzo" + n).constData(), QStringLiteral("%1,00").arg(5 + (i + k) % 15));
        }
        r.setText("Segnalato", i % 10 ? QStringLiteral("No") : QStringLiteral("Sì"));
        block += r.bytes();
        // Records collect in memory and are written once the block passes 8 << 20 = 8 388 608
        // bytes, which keeps the buffer bounded for 100 000 menus.
        if (block.size() > (8 << 20)) {
            out.write(block);
            block.clear();
        }
    }
    // Flushes whatever the last partial block holds; for count 0 this writes nothing.
    out.write(block);
}

// The find's scan as the dialog runs it: the matcher, the line of each match, sorted.
size_t find(const RecordFile &file, const QList<CriteriaMatcher::Criterion> &criteria)
{
    // The matcher is built once for the file's layout and tested on every record. addLines adds
    // the list line of each record it accepts, and the lines are sorted before counting, so
    // sorting is part of the measured cost.
    const CriteriaMatcher matcher(file.layout(), criteria);
    listline::Lines lines(menus::listLine());
    listscan::addLines(
        file, [&](const RecordView &record) { return matcher.matches(record); }, lines);
    lines.sort();
    return lines.size();
}

// The flagged list's scan: the line of every record flagged "Sì", sorted.
size_t flagged(const RecordFile &file)
{
    // The field index and the encoded "Sì" are computed once. Each record is then tested by
    // comparing its trimmed raw bytes with those of cp1252::encode, without decoding the field to
    // a QString.
    const int flag = file.layout().field("Segnalato");
    const QByteArray yes = cp1252::encode(QStringLiteral("Sì"));
    listline::Lines lines(menus::listLine());
    listscan::addLines(
        file, [&](const RecordView &record) { return record.trimmedBytes(flag) == yes; }, lines);
    lines.sort();
    return lines.size();
}

} // namespace

int main(int argc, char *argv[])
{
    using bench::bestOf;
    bench::offscreenUnlessAsked();
    QApplication app(argc, argv);
    QTemporaryDir dir;
    brisvola::setProgramFolder(dir.path());
    const QString path = menus::archivePath();
    // Each size regenerates the archive at the same path, and the file is removed at the end of
    // the round, so the next size starts from an empty path.
    for (int count : {10000, 100000}) {
        generate(path, count);
        RecordFile file(path, menus::menuLayout());
        qint64 bytes = 0;
        const double raw = bench::rawRead(path, 5, &bytes);
        std::printf("%6d menus (%lld MB): raw read %7.1f ms\n", count,
                    static_cast<long long>(bytes >> 20), raw);

        // The scan's callback accepts every record and does nothing else: the cost of walking the
        // archive alone, to set beside the finds below.
        const double scanOnly =
            bestOf(3, [&] { file.scan([](qint64, const RecordView &) { return true; }); });
        std::printf("  parts: scan %.1f ms\n", scanOnly);
        size_t listed = 0;
        const double slot = bestOf(5, [&] {
            listed = find(file, {{"Nome01", QStringLiteral("RISOTTO")},
                                 {"Stagione", QStringLiteral("inverno")}});
        });
        bench::printRatio("find slot 1 + season", slot, raw,
                          QStringLiteral("%1 lines").arg(listed));
        // An empty criteria list: every record's line is built, listed and sorted.
        const double all = bestOf(5, [&] { listed = find(file, {}); });
        bench::printRatio("find everything", all, raw,
                          QStringLiteral("%1 lines, sorted").arg(listed));
        const double marked = bestOf(5, [&] { listed = flagged(file); });
        bench::printRatio("flagged list", marked, raw,
                          QStringLiteral("%1 lines, sorted").arg(listed));

        // The dialogs themselves: the search, or the showing, up to the filled list.
        int shown = 0;
        // A new dialog each run, so the timing includes building it. Its criterion fields are
        // looked up by their widget names, and btnCercaClick runs the search that fills the
        // results list.
        const double findDialog = bestOf(3, [&] {
            TfrmTrovaMenu d;
            d.criterion(QStringLiteral("txtNome01"))->setText(QStringLiteral("RISOTTO"));
            d.criterion(QStringLiteral("txtStagione"))->setText(QStringLiteral("inverno"));
            d.btnCercaClick();
            shown = d.results()->list()->count();
        });
        bench::printRatio("TfrmTrovaMenu search", findDialog, raw,
                          QStringLiteral("%1 lines shown").arg(shown));
        // Here show() alone fills the list, so the time covers building the dialog and filling it.
        const double flaggedDialog = bestOf(3, [&] {
            TfrmMenuSegnalati d;
            d.show();
            shown = d.results()->list()->count();
        });
        bench::printRatio("TfrmMenuSegnalati shown", flaggedDialog, raw,
                          QStringLiteral("%1 lines shown").arg(shown));
        QFile::remove(path);
    }
    // Clears the program folder before dir goes out of scope and deletes it.
    brisvola::setProgramFolder(QString());
    return 0;
}
