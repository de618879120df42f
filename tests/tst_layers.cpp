// The folders of src/ depend on each other in one direction only, and no two units include each
// other, directly or through others. The allowed directions are written here once: a folder may
// include its own headers and those of the folders it is given below, nothing else.
//
//   core                      messages, clock, program folder, help, pictures, the shared rules
//   documents                 the report engine
//   archive                   record files and the machinery every archive window shares
//   backup, checks, recipes, reservations
//   customers (checks)   menus (recipes)   calendar (reservations)
//   quotes (recipes, customers, checks)
//   history (quotes, reservations, customers): a customer's quotes and reservations of every year
//   shell                     start-up, the window set of every app, launcher, password windows
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

const QHash<QString, QStringList> &allowedFolders()
{
    static const QStringList base = {QStringLiteral("core"), QStringLiteral("documents"),
                                     QStringLiteral("archive")};
    static const QHash<QString, QStringList> allowed = {
        {QStringLiteral("core"), {}},
        {QStringLiteral("documents"), {QStringLiteral("core")}},
        {QStringLiteral("archive"), {QStringLiteral("core"), QStringLiteral("documents")}},
        {QStringLiteral("backup"), base},
        {QStringLiteral("checks"), base},
        {QStringLiteral("recipes"), base},
        {QStringLiteral("reservations"), base},
        {QStringLiteral("customers"), base + QStringList{QStringLiteral("checks")}},
        {QStringLiteral("menus"), base + QStringList{QStringLiteral("recipes")}},
        {QStringLiteral("calendar"), base + QStringList{QStringLiteral("reservations")}},
        {QStringLiteral("quotes"),
         base + QStringList{QStringLiteral("recipes"), QStringLiteral("customers"),
                            QStringLiteral("checks")}},
        {QStringLiteral("history"),
         base + QStringList{QStringLiteral("quotes"), QStringLiteral("reservations"),
                            QStringLiteral("customers")}},
        {QStringLiteral("shell"),
         base + QStringList{QStringLiteral("history"), QStringLiteral("backup"),
                            QStringLiteral("checks"), QStringLiteral("recipes"),
                            QStringLiteral("reservations"), QStringLiteral("customers"),
                            QStringLiteral("menus"), QStringLiteral("calendar"),
                            QStringLiteral("quotes")}},
    };
    return allowed;
}

struct Include
{
    QString file; // relative to the source root, "archive/FindDialog.cpp"
    int line;
    QString header; // as written, "documents/ListPrint.h"
};

// Every project include ("folder/Unit.h") of the .h and .cpp files below root.
QList<Include> projectIncludes(const QString &root)
{
    static const QRegularExpression include(
        QStringLiteral(R"re(^\s*#\s*include\s+"([A-Za-z0-9_]+/[A-Za-z0-9_]+\.h)")re"));
    QList<Include> out;
    QDirIterator it(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString relative = QDir(root).relativeFilePath(path);
        int number = 0;
        while (!file.atEnd()) {
            ++number;
            const auto m = include.match(QString::fromUtf8(file.readLine()));
            if (m.hasMatch())
                out.append({relative, number, m.captured(1)});
        }
    }
    return out;
}

QString folderOf(const QString &relative)
{
    const qsizetype slash = relative.indexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : relative.left(slash);
}

// "archive/FindDialog.cpp" and "archive/FindDialog.h" are the unit "archive/FindDialog".
QString unitOf(const QString &relative)
{
    return relative.left(relative.lastIndexOf(QLatin1Char('.')));
}

// The includes against the folders' direction, one line each.
QStringList wrongWay(const QList<Include> &includes)
{
    QStringList out;
    for (const Include &i : includes) {
        const QString from = folderOf(i.file);
        const QString to = folderOf(i.header);
        if (from.isEmpty() || from == to) // main.cpp sits above everything
            continue;
        const auto allowed = allowedFolders().constFind(from);
        if (allowed == allowedFolders().constEnd())
            out << QStringLiteral("%1: the folder %2 has no place among the layers")
                       .arg(i.file, from);
        else if (!allowed->contains(to))
            out << QStringLiteral("%1:%2: includes %3 (%4 may use only: %5)")
                       .arg(i.file)
                       .arg(i.line)
                       .arg(i.header, from, allowed->join(QStringLiteral(", ")));
    }
    out.sort();
    return out;
}

// The units that include each other, directly or through others: one line per circle.
QStringList unitCircles(const QList<Include> &includes)
{
    QHash<QString, QSet<QString>> edges;
    for (const Include &i : includes) {
        const QString from = unitOf(i.file);
        const QString to = unitOf(i.header);
        if (from != to)
            edges[from].insert(to);
    }
    // Tarjan's strongly connected components.
    QHash<QString, int> index, low;
    QStringList stack;
    QSet<QString> onStack;
    int next = 0;
    QStringList circles;
    std::function<void(const QString &)> visit = [&](const QString &v) {
        index[v] = low[v] = next++;
        stack.append(v);
        onStack.insert(v);
        for (const QString &w : edges.value(v)) {
            if (!index.contains(w)) {
                visit(w);
                low[v] = std::min(low[v], low[w]);
            } else if (onStack.contains(w)) {
                low[v] = std::min(low[v], index[w]);
            }
        }
        if (low[v] != index[v])
            return;
        QStringList component;
        QString w;
        do {
            w = stack.takeLast();
            onStack.remove(w);
            component << w;
        } while (w != v);
        if (component.size() > 1) {
            component.sort();
            circles << component.join(QStringLiteral(" <-> "));
        }
    };
    QStringList units = edges.keys();
    units.sort();
    for (const QString &u : units)
        if (!index.contains(u))
            visit(u);
    circles.sort();
    return circles;
}

bool writeText(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

} // namespace

class TestLayers : public QObject
{
    Q_OBJECT
private slots:
    void sourcesIncludeDownwardOnly()
    {
        const QString src = QStringLiteral(BRISVOLA_SOURCE_DIR "/src");
        const QList<Include> includes = projectIncludes(src);
        QVERIFY2(includes.size() > 100, "the sources were not found");
        const QStringList wrong = wrongWay(includes);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
        // Every folder of src/ has its place.
        for (const QString &folder : QDir(src).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QVERIFY2(allowedFolders().contains(folder), qPrintable(folder));
    }

    void noUnitsIncludeEachOther()
    {
        const QStringList circles =
            unitCircles(projectIncludes(QStringLiteral(BRISVOLA_SOURCE_DIR "/src")));
        QVERIFY2(circles.isEmpty(), qPrintable(circles.join(QLatin1Char('\n'))));
    }

    // The checks themselves, on a planted tree: an include up a layer, one across apps against
    // their direction, and two units that include each other are each found.
    void plantedFaultsAreFound()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const auto plant = [&](const char *file, const QByteArray &text) {
            return writeText(root.filePath(QLatin1StringView(file)), text);
        };
        QVERIFY(plant("core/Clock.h", "#pragma once\n"));
        QVERIFY(plant("core/Messages.cpp", "#include \"core/Messages.h\"\n"
                                           "#include \"archive/RecordFile.h\"\n"));
        QVERIFY(plant("recipes/Ricette.cpp", "#include \"menus/Menu.h\"\n"
                                             "#include \"core/Clock.h\"\n"));
        QVERIFY(plant("menus/Menu.h", "#include \"menus/TrovaMenu.h\"\n"));
        QVERIFY(plant("menus/TrovaMenu.cpp", "  #  include \"menus/Menu.h\"\n"));
        const QList<Include> includes = projectIncludes(root.path());
        QCOMPARE(wrongWay(includes),
                 (QStringList{QStringLiteral("core/Messages.cpp:2: includes archive/RecordFile.h "
                                             "(core may use only: )"),
                              QStringLiteral("recipes/Ricette.cpp:1: includes menus/Menu.h "
                                             "(recipes may use only: core, documents, "
                                             "archive)")}));
        QCOMPARE(unitCircles(includes),
                 QStringList{QStringLiteral("menus/Menu <-> menus/TrovaMenu")});
    }
};

QTEST_GUILESS_MAIN(TestLayers)
#include "tst_layers.moc"
