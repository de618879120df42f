#include "archive/ArchiveWindow.h"
#include "archive/FormBuilder.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

// How a form description runs the Enter key and the tab order through memos, controls whose
// Enter is the window's own and repeated rows, and where it puts the cells of a repeated row.

namespace {

using form::Field;
using form::Kind;
using form::Place;

const RecordLayout &layout()
{
    static const RecordLayout l(FieldEncoding::LengthPrefixed, {{"A", 10},
                                                                {"B", 10},
                                                                {"C", 10},
                                                                {"M", 40},
                                                                {"P", 10},
                                                                {"N01", 10},
                                                                {"N02", 10},
                                                                {"N03", 10},
                                                                {"D01", 10},
                                                                {"D02", 10},
                                                                {"D03", 10}});
    return l;
}

// A window with a row box and a grid box, built from a description and shown with the focus.
struct Window
{
    QWidget window;
    ArchiveWindow *archive;
    QWidget *row;
    QWidget *grid;
    QLabel *info;
    std::vector<QWidget *> controls;

    explicit Window(const form::Description &description)
    {
        window.resize(600, 400);
        row = new QWidget(&window);
        row->setObjectName(QStringLiteral("box"));
        row->setGeometry(0, 300, 400, 40);
        new QHBoxLayout(row);
        grid = new QWidget(&window);
        grid->setObjectName(QStringLiteral("table"));
        grid->setGeometry(0, 100, 600, 150);
        new QGridLayout(grid);
        info = new QLabel(&window);
        info->setObjectName(QStringLiteral("panInfo"));
        info->setGeometry(0, 360, 600, 30);
        archive = new ArchiveWindow(&window, layout(), [] { return QString(); });
        FormBuilder form(&window, archive);
        controls = form.build(description);
        archive->connectCommands();
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            qFatal("the test window never became active");
    }

    template <class T = QWidget> T *get(const char *name) const
    {
        auto *w = window.findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }

    // The next control the Tab key reaches from a control.
    QWidget *nextTab(const char *from) const
    {
        QWidget *w = get(from);
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisible());
        return w;
    }

    // Where Enter in a control puts the focus.
    QString afterEnter(const char *from) const
    {
        QWidget *w = get(from);
        w->setFocus();
        if (!w->hasFocus())
            qFatal("%s does not take the focus", from);
        QTest::keyClick(w, Qt::Key_Return);
        return QApplication::focusWidget()->objectName();
    }
};

Field edit(const char *field, int x, int enter)
{
    return {.field = field, .place = Place::at("", x, 20, 60, 26), .enter = enter};
}

form::Description runs(bool enterIntoMemos)
{
    return {
        .fields =
            {edit("A", 0, 1),
             {.field = "M", .place = Place::at("", 70, 20, 60, 60), .kind = Kind::Memo, .enter = 2},
             edit("B", 140, 3),
             {.field = "P", .place = Place::at("", 210, 20, 60, 26), .enter = 4, .ownEnter = true},
             edit("C", 280, 5)},
        .enterIntoMemos = enterIntoMemos};
}

} // namespace

class TestFormFlow : public QObject
{
    Q_OBJECT
private slots:
    void enterRuns_data();
    void enterRuns();
    void repeatedRow();
};

void TestFormFlow::enterRuns_data()
{
    QTest::addColumn<bool>("intoMemos");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // Into a memo and on from after it; not on from a control whose Enter is its own; the last
    // back to the first.
    QTest::newRow("into the memo") << true << "txtA"
                                   << "txtM";
    QTest::newRow("a memo keeps Enter") << true << "txtM"
                                        << "txtM";
    QTest::newRow("after the memo") << true << "txtB"
                                    << "txtP";
    QTest::newRow("own Enter stays") << true << "txtP"
                                     << "txtP";
    QTest::newRow("wraps") << true << "txtC"
                           << "txtA";
    // Without memos in the chain the memo is passed over.
    QTest::newRow("over the memo") << false << "txtA"
                                   << "txtB";
    QTest::newRow("own Enter, no memos") << false << "txtP"
                                         << "txtP";
}

void TestFormFlow::enterRuns()
{
    QFETCH(bool, intoMemos);
    QFETCH(QString, from);
    QFETCH(QString, to);
    const form::Description description = runs(intoMemos);
    Window f(description);
    QCOMPARE(f.afterEnter(from.toLatin1().constData()), to);
    if (from == QLatin1String("txtM"))
        QCOMPARE(f.get<QPlainTextEdit>("txtM")->toPlainText(), QStringLiteral("\n"));
    // The memo stays in the tab order either way.
    QCOMPARE(f.nextTab("txtA"), f.get("txtM"));
    QCOMPARE(f.nextTab("txtM"), f.get("txtB"));
}

void TestFormFlow::repeatedRow()
{
    const form::Description description{
        .fields =
            {edit("A", 0, 1),
             {.field = "N",
              .place = Place::grid("table", 1, 0).fixed(100, 30),
              .enter = 2,
              .repeat = 3},
             {.place = Place::grid("table", 1, 1, 1, Qt::AlignCenter).fixed(26, 30),
              .kind = Kind::Button,
              .hint = "Importa.",
              .name = "imp",
              .icon = ":/menus/importa.svg",
              .repeat = 3},
             {.field = "D",
              .place = Place::grid("table", 1, 2).fixed(0, 30),
              .enter = 2,
              .repeat = 3},
             {.field = "B", .caption = "Bi:", .place = Place::inRow("box", 0, {}, 1), .enter = 3},
             {.field = "C",
              .caption = "Ci:",
              .place = Place::at("", 300, 60, 60, 26),
              .enter = 4,
              .captionAbove = 25}},
        .captionAbove = 18};
    Window f(description);

    // Made member by member, each member's cells in the row's order.
    QStringList made;
    for (QWidget *w : f.controls)
        made << w->objectName();
    QCOMPARE(made, QStringList({"txtA", "txtN01", "imp01", "txtD01", "txtN02", "imp02", "txtD02",
                                "txtN03", "imp03", "txtD03", "txtB", "txtC"}));

    // Member n in grid row n, the cells' sizes fixed, the button centred.
    auto *grid = static_cast<QGridLayout *>(f.grid->layout());
    const struct
    {
        const char *name;
        int row, column, width, height;
    } cells[] = {{"txtN01", 1, 0, 100, 30},
                 {"imp02", 2, 1, 26, 30},
                 {"txtD03", 3, 2, -1, 30},
                 {"txtN03", 3, 0, 100, 30}};
    for (const auto &c : cells) {
        QWidget *w = f.get(c.name);
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(w), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(std::pair(row, column), std::pair(c.row, c.column));
        QCOMPARE(w->minimumHeight(), c.height);
        QCOMPARE(w->maximumHeight(), c.height);
        if (c.width > 0)
            QCOMPARE(w->width(), c.width);
    }
    QCOMPARE(grid->itemAt(grid->indexOf(f.get("imp01")))->alignment(), Qt::AlignCenter);
    QVERIFY(f.get("txtD01")->maximumWidth() > 100);

    // The hint of every member of the row.
    for (const char *name : {"imp01", "imp03"}) {
        f.info->clear();
        QTest::mouseMove(f.get(name), QPoint(5, 5));
        QCOMPARE(f.info->text(), QStringLiteral("Importa."));
    }

    // Enter and Tab: the cells sharing a place member by member, then on.
    const char *order[] = {"txtA",   "txtN01", "txtD01", "txtN02", "txtD02",
                           "txtN03", "txtD03", "txtB",   "txtC",   "txtA"};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QCOMPARE(f.afterEnter(order[i]), QLatin1String(order[i + 1]));
    for (std::size_t i = 0; i + 2 < std::size(order); ++i)
        QCOMPARE(f.nextTab(order[i]), f.get(order[i + 1]));

    // A row caption before its control, the control taking the row's spare width; a caption
    // of its own distance above its control.
    auto *line = static_cast<QBoxLayout *>(f.row->layout());
    QCOMPARE(line->count(), 2);
    QCOMPARE(qobject_cast<QLabel *>(line->itemAt(0)->widget())->text(), QStringLiteral("Bi:"));
    QCOMPARE(line->stretch(1), 1);
    QLabel *caption = nullptr;
    for (QLabel *l : f.window.findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        if (l->text() == QLatin1String("Ci:"))
            caption = l;
    QVERIFY(caption);
    QCOMPARE(caption->pos(), QPoint(300, 35));
}

QTEST_MAIN(TestFormFlow)
#include "tst_formflow.moc"
