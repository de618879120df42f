// Pictures of the quote documents' windows, the find, the pending list, the dish import and the
// export as a user sees them, written to the folder given as its argument (under Xvfb):
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/tools/brisvola_quote_screens /tmp/shots
#include "TestSupport.h"

#include "archive/ArchiveWindow.h"
#include "archive/FindDialog.h"
#include "archive/RecordFile.h"
#include "documents/ReportOutput.h"
#include "quotes/Crea_PDF_Prev.h"
#include "quotes/ExpPreventivi.h"
#include "quotes/ImportaMagazzino.h"
#include "quotes/Preventivi.h"
#include "quotes/QuoteCommands.h"
#include "quotes/QuoteRecord.h"
#include "quotes/Sospesi.h"
#include "quotes/StampaPrev.h"
#include "quotes/TrovaPreventivi.h"
#include "recipes/RecipeRecord.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <cstdio>

// Fills a scratch program folder with twelve quotes and three dishes, then shows each quote window
// in turn and saves a PNG of it; returns 2 on a wrong argument count and 0 once every picture is
// written, while qFatal stops the run on the first window that never shows or picture that cannot
// be saved.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: brisvola_quote_screens FOLDER\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    // Declared before the window, so they are destroyed after it.
    TempProgramFolder folder;
    MessageRecorder messages;
    TfrmPreventivi window;
    // The archive path is put on the label first because every record write below and every dialog
    // takes its file from this label text.
    window.lblFile->setText(quotes::quoteArchivePath(QStringLiteral("2024")));
    const char *names[] = {"Mario Rossi", "Anna Verdi", "Ristorante Il Porto", "Luca Bianchi"};
    // Worked for i = 0: "1/2024", date "02/03/2024", Mario Rossi, no VAT number, "Tel. 333
    // 1234500", total "1200,00", pending; for i = 4: "5/2024", "06/03/2024", Mario Rossi again,
    // "1340,00", not pending.
    for (int i = 0; i < 12; ++i) {
        Record r(quotes::quoteLayout());
        r.setText("NumFatt", QStringLiteral("%1/2024").arg(i + 1));
        r.setText("Data", QStringLiteral("%1/03/2024").arg(2 + i, 2, 10, QLatin1Char('0')));
        r.setText("Cliente", QLatin1String(names[i % 4]));
        r.setText("IvaCliente", i % 2 ? QStringLiteral("01234567890") : QString());
        r.setText("Riferimenti",
                  QStringLiteral("Tel. 333 12345%1").arg(i, 2, 10, QLatin1Char('0')));
        r.setText("TotFattura", QStringLiteral("%1,00").arg(1200 + 35 * i));
        // Only i divisible by 3 (0, 3, 6, 9) is pending, giving four pending quotes.
        r.setText("InSospeso", i % 3 ? quotes::no : quotes::yes);
        RecordFile(window.lblFile->text(), quotes::quoteLayout()).append(r);
    }
    // The dishes go to the recipe archive so the dish import has rows to show.
    for (const char *dish : {"Risotto ai funghi porcini", "Tagliata di manzo", "Tiramisù"}) {
        Record r(recipes::recipeLayout());
        r.setText("Nome", QString::fromUtf8(dish));
        r.setText("Portata", QStringLiteral("Primo piatto"));
        r.setText("Nazionalita", QStringLiteral("Italiana"));
        r.setText("Calorie", QStringLiteral("450"));
        r.setText("Prezzo", QStringLiteral("12,50"));
        RecordFile(recipes::archivePath(), recipes::recipeLayout()).append(r);
    }
    // The 50 ms wait lets queued paints finish after exposure; grab() takes the widget's own
    // pixels, so the picture does not depend on what else is on screen.
    const auto shoot = [&out](QWidget *w, const QString &name) {
        w->show();
        if (!QTest::qWaitForWindowExposed(w))
            qFatal("%s never showed", qPrintable(name));
        QTest::qWait(50);
        if (!w->grab().save(out + QLatin1Char('/') + name + QStringLiteral(".png")))
            qFatal("%s: the picture was not written", qPrintable(name));
    };

    window.resize(1400, 900);
    shoot(&window, QStringLiteral("preventivi"));
    // Kept alive to the end because the preview at the bottom is built from this dialog's report.
    TfrmCrea_PDF_Prev pdf(quotes::screenTexts(*window.archive()), &window);
    shoot(&pdf, QStringLiteral("pdf"));
    TfrmStampaPrev print(quotes::screenTexts(*window.archive()), &window);
    shoot(&print, QStringLiteral("stampa"));
    {
        // Shot twice, with the date criterion filled in and again after the search, to picture
        // both the criteria and the result list.
        TfrmTrovaPreventivi find(window.lblFile->text(), &window);
        find.criterion(QStringLiteral("txtData"))->setText(QStringLiteral("03/2024"));
        shoot(&find, QStringLiteral("trova_criteri"));
        find.btnCercaClick();
        shoot(&find, QStringLiteral("trova_elenco"));
    }
    {
        TfrmSospesi pending(window.lblFile->text(), &window);
        shoot(&pending, QStringLiteral("sospesi"));
    }
    {
        TfrmImportaMagazzino import(&window);
        import.btnCercaClick();
        shoot(&import, QStringLiteral("importa"));
    }
    {
        TfrmExpPreventivi exp(window.lblFile->text(), &window);
        shoot(&exp, QStringLiteral("esporta"));
    }
    // Filling the document must succeed before its report can be previewed.
    if (!pdf.fillDocument())
        qFatal("the quote document was not filled");
    brisvola::documents::ReportPreview preview(pdf.report());
    preview.resize(1100, 900);
    shoot(&preview, QStringLiteral("anteprima"));
    return 0;
}
