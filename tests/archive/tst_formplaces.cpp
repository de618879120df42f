#include "archive/ArchiveWindow.h"
#include "archive/FormBuilder.h"
#include "archive/RecordLayout.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

// A form made of rows inside grid cells, a part of the window's own in the middle of it, a caption
// away from its control, and cells of a repeated row with their key and exit rules: where the
// builder puts each control and caption, and the order Tab and Enter follow.
class TestFormPlaces : public QObject
{
    Q_OBJECT

private slots:
    void placesAndCaptions();
    void tabAndEnterOrder_data();
    void tabAndEnterOrder();
    void repeatedRowRules();
};

namespace {

const RecordLayout &layout()
{
    static const RecordLayout l(FieldEncoding::LengthPrefixed, {{"A", 10},
                                                                {"B", 10},
                                                                {"C", 10},
                                                                {"Rate", 5},
                                                                fieldGroup("Quant", 2, 6),
                                                                fieldGroup("Desc", 2, 20)});
    return l;
}

QString upper(const QString &text)
{
    return text.trimmed().toUpper();
}

// A grid "grid" with a named row "line" in its cell (0, 1), and a row container "bar".
struct Window
{
    QWidget window;
    ArchiveWindow *archive = new ArchiveWindow(&window, layout(), [] { return QString(); });
    QWidget *grid = new QWidget(&window);
    QWidget *bar = new QWidget(&window);
    FormBuilder builder{&window, archive};
    int partsMade = 0;

    Window()
    {
        grid->setObjectName(QStringLiteral("grid"));
        auto *cells = new QGridLayout(grid);
        auto *line = new QHBoxLayout;
        line->setObjectName(QStringLiteral("line"));
        cells->addLayout(line, 0, 1);
        bar->setObjectName(QStringLiteral("bar"));
        new QHBoxLayout(bar);
        auto *column = new QVBoxLayout(&window);
        column->addWidget(grid);
        column->addWidget(bar);
        // The part: one edit of the window's own, made where the description says.
        builder.setPart("middle", [this, column] {
            ++partsMade;
            auto *own = new QLineEdit(&window);
            own->setObjectName(QStringLiteral("txtOwn"));
            column->addWidget(own);
        });
    }

    void build(bool tabAlongEnter)
    {
        using form::Place;
        builder.build({.fields = {{.field = "A",
                                   .caption = "A:",
                                   .place = Place::inRow("line"),
                                   .enter = 1,
                                   .captionAt = Place::grid("grid", 0, 0)},
                                  {.field = "B",
                                   .caption = "B:",
                                   .place = Place::grid("grid", 1, 1, 1, Qt::AlignLeft, 80),
                                   .enter = 2},
                                  {.kind = form::Kind::Part, .name = "middle"},
                                  {.field = "Rate",
                                   .caption = "Rate:",
                                   .place = Place::inRow("bar", 0, {}, 0, true),
                                   .keys = form::Keys::Amount,
                                   .unit = "%",
                                   .enterTo = "txtA"},
                                  {.field = "C",
                                   .caption = "C:",
                                   .place = Place::inRow("bar", 0, {}, 1),
                                   .onExit = upper,
                                   .enter = 3}},
                       .captionProperty = "caption",
                       .tabAlongEnter = tabAlongEnter});
    }
    template <class T = QLineEdit> T *get(const char *name)
    {
        T *w = window.findChild<T *>(QLatin1StringView(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    bool show()
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        QApplication::setActiveWindow(&window);
        return QTest::qWaitForWindowActive(&window);
    }
};

QString textOf(QLayoutItem *item)
{
    auto *label = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
    return label ? label->text() : QString();
}

} // namespace

void TestFormPlaces::placesAndCaptions()
{
    Window w;
    w.build(true);
    QCOMPARE(w.partsMade, 1);
    auto *cells = static_cast<QGridLayout *>(w.grid->layout());

    // A goes into the named row, its caption into the grid's cell left of that row.
    auto *line = w.window.findChild<QHBoxLayout *>(QStringLiteral("line"));
    QCOMPARE(line->itemAt(0)->widget(), w.get("txtA"));
    QCOMPARE(w.get("txtA")->parentWidget(), w.grid);
    QCOMPARE(textOf(cells->itemAtPosition(0, 0)), QStringLiteral("A:"));
    QCOMPARE(w.builder.captionOf("A"), cells->itemAtPosition(0, 0)->widget());
    QVERIFY(w.builder.captionOf("A")->property("caption").toBool());
    // B in its cell, as wide as asked, its caption on its left.
    QCOMPARE(cells->itemAtPosition(1, 1)->widget(), w.get("txtB"));
    QCOMPARE(w.get("txtB")->minimumWidth(), 80);
    QCOMPARE(w.get("txtB")->maximumWidth(), 80);
    QCOMPARE(textOf(cells->itemAtPosition(1, 0)), QStringLiteral("B:"));

    // After the part the controls go where they belong again: a stretch, the rate between its
    // caption and its unit, then C with its stretch factor.
    QBoxLayout *row = static_cast<QBoxLayout *>(w.bar->layout());
    QCOMPARE(row->count(), 6);
    QVERIFY(row->itemAt(0)->spacerItem());
    QCOMPARE(textOf(row->itemAt(1)), QStringLiteral("Rate:"));
    QCOMPARE(row->itemAt(2)->widget(), w.get("txtRate"));
    QCOMPARE(textOf(row->itemAt(3)), QStringLiteral("%"));
    QCOMPARE(textOf(row->itemAt(4)), QStringLiteral("C:"));
    QCOMPARE(row->itemAt(5)->widget(), w.get("txtC"));
    QCOMPARE(row->stretch(5), 1);
    QCOMPARE(row->stretch(2), 0);
    QCOMPARE(w.get("txtRate")->parentWidget(), w.bar);
}

void TestFormPlaces::tabAndEnterOrder_data()
{
    QTest::addColumn<bool>("tabAlongEnter");
    QTest::addColumn<QStringList>("tabs");
    // Along the Enter order, C comes right after B; otherwise Tab keeps the making order, with
    // the part's edit and the rate (outside the chain) where they were made.
    QTest::newRow("along Enter") << true
                                 << QStringList{"txtA", "txtB", "txtC", "txtOwn", "txtRate"};
    QTest::newRow("making order") << false
                                  << QStringList{"txtA", "txtB", "txtOwn", "txtRate", "txtC"};
}

void TestFormPlaces::tabAndEnterOrder()
{
    QFETCH(bool, tabAlongEnter);
    QFETCH(QStringList, tabs);
    Window w;
    w.build(tabAlongEnter);
    QVERIFY(w.show());
    auto nextTab = [](QWidget *from) {
        QWidget *next = from;
        do
            next = next->nextInFocusChain();
        while (next != from && (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisible()));
        return next;
    };
    for (qsizetype i = 0; i + 1 < tabs.size(); ++i)
        QCOMPARE(nextTab(w.get(tabs[i].toLatin1().constData()))->objectName(), tabs[i + 1]);

    // Enter: A, B, C and back to A; the rate, outside the chain, leads to A.
    const char *enter[][2] = {
        {"txtA", "txtB"}, {"txtB", "txtC"}, {"txtC", "txtA"}, {"txtRate", "txtA"}};
    for (const auto &[from, to] : enter) {
        w.get(from)->setFocus();
        QTest::keyClick(w.get(from), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w.get(to));
    }
    // The rate's keys and C's exit rule.
    w.get("txtRate")->setFocus();
    QTest::keyClicks(w.get("txtRate"), "1x,5");
    QCOMPARE(w.get("txtRate")->text(), QStringLiteral("1,5"));
    w.get("txtC")->setFocus();
    QTest::keyClicks(w.get("txtC"), " ab ");
    w.get("txtA")->setFocus();
    QCOMPARE(w.get("txtC")->text(), QStringLiteral("AB"));
}

void TestFormPlaces::repeatedRowRules()
{
    Window w;
    auto *grid = new QGridLayout;
    static_cast<QBoxLayout *>(w.window.layout())->addLayout(grid);
    const FormBuilder::Row row = {
        {.base = "Quant", .keys = form::Keys::Amount, .onExit = upper},
        {.base = "Desc", .onExit = upper},
    };
    for (int n = 1; n <= 2; ++n)
        w.builder.row(row, n, grid, n);
    QVERIFY(w.show());
    QLineEdit *quant = w.get("txtQuant01");
    QLineEdit *desc = w.get("txtDesc01");
    quant->setFocus();
    QTest::keyClicks(quant, "2a,5b");
    QCOMPARE(quant->text(), QStringLiteral("2,5"));
    // Enter along the row; leaving a cell applies its rule.
    QTest::keyClick(quant, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), desc);
    QTest::keyClicks(desc, "due ");
    w.get("txtQuant02")->setFocus();
    QCOMPARE(desc->text(), QStringLiteral("DUE"));
    // The second row's cells have the same rules.
    QTest::keyClicks(w.get("txtQuant02"), "x7");
    QCOMPARE(w.get("txtQuant02")->text(), QStringLiteral("7"));
}

QTEST_MAIN(TestFormPlaces)
#include "tst_formplaces.moc"
