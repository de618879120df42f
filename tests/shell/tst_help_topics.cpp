// The help topics: titles, paragraphs and the general topic assembled from the app topics.
#include "core/HelpTopics.h"

#include <QtTest>

using namespace brisvola;

// Test functions that QTest runs one after another as private slots; topic runs once for each row
// that topic_data adds.
class TestHelpTopics : public QObject
{
    Q_OBJECT

private slots:
    // Pins the order of helpTopics(): the general topic, six app topics, five Excel export topics,
    // and the copies topic last. The other tests index into this order (mid(1, 6), mid(7, 5)), so
    // reordering the table breaks them too.
    void tableOrder()
    {
        QStringList titles;
        for (const HelpTopic &t : helpTopics())
            titles << t.title;
        // The copies of the data come after the table's topics.
        QCOMPARE(titles.takeLast(), QStringLiteral("Copie di sicurezza"));
        // After takeLast the list must equal these twelve titles, so the table holds exactly
        // thirteen topics.
        QCOMPARE(
            titles,
            QStringList({"Uno sguardo a Brisvola", "App Clienti abituali", "App Archivio ricette",
                         "App Stampa menu", "App Emissione preventivi", "App Prenotazione Tavoli",
                         "App Calendario Servizi", "Esportazione archivio ricette in Excel",
                         "Esportazione archivio menu in Excel",
                         "Esportazione archivio clienti abituali in Excel",
                         "Esportazione archivio preventivi in Excel",
                         "Esportazione archivio prenotazioni tavoli in Excel"}));
        // An unknown title gives back a topic with no paragraphs rather than failing.
        QVERIFY(helpTopic(QStringLiteral("Argomento sconosciuto")).paragraphs.isEmpty());
    }

    // Each row gives a topic, its paragraph count, and how its joined text must begin and end. For
    // the general topic 3 + 61 + 5 = 69: three opening paragraphs, then the 61 of the six app
    // topics (11 + 12 + 8 + 13 + 10 + 7, the counts in the rows below), then five closing ones, as
    // generalTopicHoldsTheApps checks.
    void topic_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("paragraphs");
        QTest::addColumn<QString>("firstBegins");
        QTest::addColumn<QString>("lastEnds");
        QTest::newRow("clienti") << "App Clienti abituali" << 11
                                 << "L'app Clienti abituali, oltre ad essere utile per semplificare"
                                 << "può essere esportato in un file di Excel.";
        QTest::newRow("ricette")
            << "App Archivio ricette" << 12
            << "L'app Archivio ricette consente di descrivere ciascuna ricetta"
            << "L'intero ricettario può essere esportato in un foglio di Excel.";
        QTest::newRow("menu") << "App Stampa menu" << 8
                              << "L'app Stampa menu è studiata per creare e stampare menu"
                              << "L'archivio dei menu può essere esportato in un file di Excel.";
        QTest::newRow("preventivi")
            << "App Emissione preventivi" << 13
            << "L'app Emissione preventivi consente di compilare, stampare e archiviare"
            << "in un foglio di lavoro di Microsoft Excel.";
        QTest::newRow("prenotazioni")
            << "App Prenotazione Tavoli" << 10
            << "L'app Prenotazione Tavoli mette a disposizione un ambiente per la registrazione"
            << "quante volte e quando è successo l'ultima volta.";
        QTest::newRow("calendario")
            << "App Calendario Servizi" << 7
            << "L'app Calendario Servizi consente di ottenere i riepiloghi giornalieri, mensili"
            << "e con il pulsante Stampa si ottiene il mese su carta.";
        QTest::newRow("export ricette")
            << "Esportazione archivio ricette in Excel" << 3
            << "Il pulsante Esporta archivio consente di esportare l'archivio delle ricette"
            << "assegnandogli un nome qualsiasi.";
        QTest::newRow("export prenotazioni")
            << "Esportazione archivio prenotazioni tavoli in Excel" << 3
            << "Il pulsante Esporta archivio consente di esportare tutte le schede delle "
               "prenotazioni"
            << "assegnandogli un nome qualsiasi.";
        QTest::newRow("copies") << "Copie di sicurezza" << 4
                                << "Brisvola fa da sé le copie di sicurezza dei propri dati"
                                << "smettere di fare le copie nella seconda cartella.";
        QTest::newRow("general") << "Uno sguardo a Brisvola" << 3 + 61 + 5
                                 << "Brisvola è un software rivolto a ristoranti, trattorie"
                                 << "richieda tempi di apprendimento praticamente nulli.";
    }

    // The title must come back unchanged, and text() must be the paragraphs joined by a blank
    // line. Splitting on "\r\n\r\n" gives the list back only because no paragraph is empty or
    // holds a line break, which the loop checks.
    void topic()
    {
        QFETCH(QString, title);
        QFETCH(int, paragraphs);
        QFETCH(QString, firstBegins);
        QFETCH(QString, lastEnds);
        const HelpTopic t = helpTopic(title);
        QCOMPARE(t.title, title);
        QCOMPARE(t.paragraphs.size(), paragraphs);
        // Paragraphs are one line each, separated by one empty line.
        const QString text = t.text();
        QVERIFY(text.startsWith(firstBegins));
        QVERIFY(text.endsWith(lastEnds));
        QCOMPARE(text.split(QStringLiteral("\r\n\r\n")), t.paragraphs);
        for (const QString &p : t.paragraphs) {
            QVERIFY(!p.isEmpty());
            QVERIFY2(!p.contains(QLatin1Char('\n')) && !p.contains(QLatin1Char('\r')),
                     qPrintable(p));
        }
    }

    void quotedPiecesJoined()
    {
        // Pieces of a paragraph join with nothing between them, keeping their own blanks.
        const QStringList quotes = helpTopic(QStringLiteral("App Emissione preventivi")).paragraphs;
        // The quotes topic's second paragraph keeps its trailing blank here; the general topic is
        // the place where that blank is dropped.
        QVERIFY(quotes[1].endsWith(QStringLiteral("che consente l'emissione dei preventivi. ")));
        QVERIFY(
            quotes[5].contains(QStringLiteral("sulla scritta \"Imposta logo Ditta\" presente")));
        // Joining every paragraph with nothing between also puts each paragraph's end beside the
        // next one's start, so a doubled blank is caught both inside a paragraph and across two
        // paragraphs.
        QVERIFY(!quotes.join(QString()).contains(QStringLiteral("  ")));
        const QStringList customers = helpTopic(QStringLiteral("App Clienti abituali")).paragraphs;
        QVERIFY(customers[8].contains(QStringLiteral("Il campo \"E-mail\" è affiancato")));
    }

    // The general topic carries the six app topics' paragraphs, in table order, after its three
    // opening paragraphs, with two edits.
    void generalTopicHoldsTheApps()
    {
        const QStringList general = helpTopic(generalTopicTitle).paragraphs;
        QStringList expected;
        for (const HelpTopic &t : helpTopics().mid(1, 6))
            expected += t.paragraphs;
        // The two places where the general topic reads differently.
        QString &customersLast = expected[10];
        // Index 10 is the last of the 11 customer paragraphs; in the general topic it names
        // Microsoft Excel.
        QVERIFY(customersLast.endsWith(QStringLiteral("in un file di Excel.")));
        customersLast.replace(QStringLiteral("di Excel."), QStringLiteral("di Microsoft Excel."));
        // 11 + 12 + 8 + 1 = 32 steps past the customer, recipe and menu topics (11, 12 and 8
        // paragraphs) to the quotes topic's second paragraph, whose trailing blank the general
        // topic drops.
        QString &quotesSecond = expected[11 + 12 + 8 + 1];
        QVERIFY(quotesSecond.endsWith(QStringLiteral("preventivi. ")));
        quotesSecond.chop(1);

        // general[0] to general[2] are the opening paragraphs, so the app paragraphs start at 3
        // and the closing ones start at 3 + 61.
        QCOMPARE(general.mid(3, expected.size()), expected);
        QVERIFY(general[2].startsWith(QStringLiteral("Infine, il software offre")));
        QVERIFY(general[3 + expected.size()].startsWith(
            QStringLiteral("Brisvola è fortemente integrato con Excel")));
        QVERIFY(general.join(QString()).contains(QStringLiteral("\"benvenutitutti\"")));
    }

    // The five export topics sit at indices 7 to 11; mid returns fewer if the table is shorter,
    // and the size check catches that. Each topic must repeat the first export topic's paragraphs
    // after its own first one, and a set of five first paragraphs proves those first paragraphs
    // all differ.
    void exportTopicsShareTheirLastParagraphs()
    {
        const QList<HelpTopic> exports = helpTopics().mid(7, 5);
        QCOMPARE(exports.size(), 5);
        QSet<QString> firsts;
        for (const HelpTopic &t : exports) {
            QCOMPARE(t.paragraphs.mid(1), exports.first().paragraphs.mid(1));
            firsts.insert(t.paragraphs.first());
        }
        QCOMPARE(firsts.size(), 5);
        QVERIFY(exports.first().paragraphs[1].startsWith(
            QStringLiteral("Dopo aver aperto la finestra contenente la griglia dei dati")));
    }
};

// Builds main() on a QCoreApplication, since the help topics need no widgets.
QTEST_GUILESS_MAIN(TestHelpTopics)
#include "tst_help_topics.moc"
