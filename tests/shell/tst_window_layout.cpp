// Every window and dialog of the program, as the catalogue shows it: each control can be reached
// with the mouse, each text shows whole at the program's fonts, and each label reads against what
// lies behind it.
#include "WindowCatalogue.h"

#include "core/Picture.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QEnterEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <cmath>
#include <optional>

namespace {

// --- naming what a fault is about ----------------------------------------------------------

QString describe(const QWidget *w)
{
    // The text shown in a fault comes from a label's text, a button's text or a group box's title,
    // tried in that order; any other widget is named only by its class and object name, and the
    // text is cut to 60 characters.
    QString text;
    if (const auto *l = qobject_cast<const QLabel *>(w))
        text = l->text();
    else if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        text = b->text();
    else if (const auto *g = qobject_cast<const QGroupBox *>(w))
        text = g->title();
    QString name = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        name += QLatin1Char(' ') + w->objectName();
    if (!text.isEmpty())
        name += QStringLiteral(" \"") + text.left(60) + QLatin1Char('"');
    return name;
}

// findChildren searches the whole tree, so widgets are kept only when visible and when their
// top-level window is this one; a dialog or popup parented here has a different window() and is
// left out.
QList<QWidget *> shownWidgets(QWidget *window)
{
    QList<QWidget *> out;
    for (QWidget *w : window->findChildren<QWidget *>())
        if (w->isVisible() && w->window() == window)
            out << w;
    return out;
}

// --- reaching the controls -----------------------------------------------------------------

bool isControl(const QWidget *w)
{
    // A picture counts as a control only while it is clickable; otherwise it is scenery that other
    // widgets may cover.
    if (const auto *picture = qobject_cast<const brisvola::Picture *>(w))
        return picture->isClickable();
    // Labels and group boxes are not controls, so one lying over another is never reported; a
    // LinkLabel is the one label that counts.
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w) ||
           qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
           qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QPlainTextEdit *>(w) ||
           qobject_cast<const QTextEdit *>(w) || qobject_cast<const QAbstractSlider *>(w) ||
           qobject_cast<const brisvola::LinkLabel *>(w);
}

// Rebuilds the style option the combo paints with, since editable and framed combos can place the
// arrow differently; the rectangle is in the combo's own coordinates.
QRect comboArrow(const QComboBox *combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.currentText = combo->currentText();
    option.subControls = QStyle::SC_All;
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow,
                                          combo);
}

// The controls of a window whose centre (and a drop-down's arrow) a click does not reach: the
// widget under the point is another one lying over the control.
QStringList unreachableControls(QWidget *window)
{
    QStringList faults;
    // A hit on the control itself or on any widget inside it, such as an editable combo's line
    // edit, counts as reached; a null hit is reported as nothing.
    const auto reaches = [&](QWidget *control, const QPoint &inControl, const char *part) {
        const QPoint p = control->mapTo(window, inControl);
        QWidget *hit = window->childAt(p);
        if (hit == control || (hit && control->isAncestorOf(hit)))
            return;
        faults << QStringLiteral("%1: the %2 at (%3, %4) lies under %5")
                      .arg(describe(control), QLatin1String(part))
                      .arg(p.x())
                      .arg(p.y())
                      .arg(hit ? describe(hit) : QStringLiteral("nothing (outside the window)"));
    };
    // Disabled controls cannot be clicked anyway, so they are not checked.
    for (QWidget *w : shownWidgets(window)) {
        // A control of a pixel or two only parks the focus (the recipe window's btnFocus).
        if (!isControl(w) || !w->isEnabled() || w->width() < 3 || w->height() < 3)
            continue;
        // The centre alone would miss a widget covering only the arrow, which is why combos get a
        // second point.
        reaches(w, w->rect().center(), "centre");
        if (const auto *combo = qobject_cast<const QComboBox *>(w))
            reaches(w, comboArrow(combo).center(), "drop-down arrow");
    }
    return faults;
}

// --- texts shown whole ---------------------------------------------------------------------

// Where a label draws its text: its contents less the margin and, on the aligned sides, the
// indent.
QRect labelRoom(const QLabel *l)
{
    // The margin comes off all four sides. A negative indent on a framed label becomes half the
    // width of an "x" less the margin: with an "x" 7 pixels wide and no margin, 3 pixels.
    QRect room = l->contentsRect();
    const int margin = l->margin();
    room.adjust(margin, margin, -margin, -margin);
    int indent = l->indent();
    if (indent < 0 && l->frameWidth())
        indent = l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin;
    if (indent > 0) {
        // Only the sides the text is aligned to lose the indent, so a left-aligned, vertically
        // centred label loses it on the left alone.
        const Qt::Alignment a = l->alignment();
        if (a & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        if (a & Qt::AlignRight)
            room.setRight(room.right() - indent);
        if (a & Qt::AlignTop)
            room.setTop(room.top() + indent);
        if (a & Qt::AlignBottom)
            room.setBottom(room.bottom() - indent);
    }
    return room;
}

bool isRichText(const QLabel *l)
{
    // With AutoText, the label is treated as rich only when Qt::mightBeRichText guesses so from
    // the text.
    return l->textFormat() == Qt::RichText ||
           (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
}

// The size a label's text takes at the label's font, wrapped to the room when the label wraps.
QSize labelTextSize(const QLabel *l, const QRect &room)
{
    // Rich text is laid out in a margin-free document at the label's font; its width is fixed only
    // when the label wraps, so unwrapped text reports its natural width.
    if (isRichText(l)) {
        QTextDocument document;
        document.setDefaultFont(l->font());
        document.setDocumentMargin(0);
        document.setHtml(l->text());
        if (l->wordWrap())
            document.setTextWidth(room.width());
        return QSize(int(std::ceil(document.idealWidth())),
                     int(std::ceil(document.size().height())));
    }
    // With a buddy, "&" marks the mnemonic, underlined and not shown.
    const int flags = int(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0) |
                      (l->buddy() ? Qt::TextShowMnemonic : 0);
    // Measured inside the room with the label's own flags: wrapped text keeps to the room's width
    // and grows in height, so a wrapped label fails on height, an unwrapped one on width.
    return l->fontMetrics().boundingRect(room, flags, l->text()).size();
}

// A lone "&" goes, a doubled one becomes one: "&Salva" gives "Salva", "A&&B" gives "A&B".
QString textWithoutMnemonic(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("&(?!&)")), QString());
}

QString cut(const QWidget *w, const QSize &needed, const QSize &room)
{
    return QStringLiteral("%1: needs %2 x %3, has %4 x %5")
        .arg(describe(w))
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// Both sides must fit; a text that is narrow enough but too tall is still cut.
bool fits(const QSize &needed, const QSize &room)
{
    return needed.width() <= room.width() && needed.height() <= room.height();
}

// The line of an edit that shows its text: the style's contents less the text margins and the
// edit's own one-pixel margin above and below.
int editLineHeight(const QLineEdit *e)
{
    // The option is built as a line edit builds it to paint, so the style returns the same
    // contents rectangle. With contents 20 pixels high and no text margins, the line is 18, and a
    // font 19 high would be reported.
    QStyleOptionFrame option;
    option.initFrom(e);
    option.lineWidth =
        e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, e) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = e->style()->subElementRect(QStyle::SE_LineEditContents, &option, e);
    return contents.marginsRemoved(e->textMargins()).height() - 2;
}

std::optional<QString> cutLabel(const QLabel *l)
{
    // A label with no text cannot be cut.
    if (l->text().isEmpty())
        return std::nullopt;
    const QRect room = labelRoom(l);
    const QSize needed = labelTextSize(l, room);
    if (fits(needed, room.size()))
        return std::nullopt;
    return cut(l, needed, room.size());
}

// The texts a window's labels take while the mouse rests on each of its widgets (the hints of
// the information bars), each checked as it shows.
QStringList cutHints(QWidget *window)
{
    QStringList faults;
    const QList<QWidget *> widgets = shownWidgets(window);
    QList<QLabel *> labels;
    for (QWidget *w : widgets)
        if (auto *l = qobject_cast<QLabel *>(w))
            labels << l;
    // For each widget: note every label's text, enter the widget at its centre so hover handlers
    // can change the labels, check only the labels that changed, then leave so the next widget
    // starts from the usual texts.
    for (QWidget *w : widgets) {
        QStringList before;
        for (const QLabel *l : labels)
            before << l->text();
        const QPointF centre = QRectF(w->rect()).center();
        // The enter event carries the point in the widget's, the window's and the screen's
        // coordinates.
        QEnterEvent enter(centre, w->mapTo(window, centre), w->mapToGlobal(centre));
        QApplication::sendEvent(w, &enter);
        // before holds the texts in the same order as labels, so an index pairs each label with
        // its earlier text; a fault already found through another widget is not added twice.
        for (qsizetype i = 0; i < labels.size(); ++i)
            if (labels[i]->text() != before[i])
                if (const auto fault = cutLabel(labels[i]); fault && !faults.contains(*fault))
                    faults << *fault;
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(w, &leave);
    }
    return faults;
}

QStringList cutTexts(QWidget *window)
{
    QStringList faults;
    for (QWidget *w : shownWidgets(window)) {
        if (auto *l = qobject_cast<QLabel *>(w)) {
            if (const auto fault = cutLabel(l))
                faults << *fault;
        } else if (auto *b = qobject_cast<QPushButton *>(w)) {
            // Push buttons without text, for instance those showing only an icon, have nothing to
            // cut.
            if (b->text().isEmpty())
                continue;
            QStyleOptionButton option;
            option.initFrom(b);
            option.text = b->text();
            option.icon = b->icon();
            option.iconSize = b->iconSize();
            // Flat and default buttons can get different frames from the style, so the contents
            // rectangle is asked for with the same features the button paints with.
            if (b->isFlat())
                option.features |= QStyleOptionButton::Flat;
            if (b->isDefault())
                option.features |= QStyleOptionButton::DefaultButton;
            const QSize room =
                b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b).size();
            QSize needed(b->fontMetrics().horizontalAdvance(textWithoutMnemonic(b->text())),
                         b->fontMetrics().height());
            // The icon and a 4-pixel gap go beside the text: a 16-pixel icon and 50 pixels of text
            // need 70.
            if (!b->icon().isNull())
                needed.rwidth() += b->iconSize().width() + 4;
            if (!fits(needed, room))
                faults << cut(b, needed, room);
        } else if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
            // Both classes checked just above derive from QAbstractButton, so the cast holds.
            auto *b = static_cast<QAbstractButton *>(w);
            if (b->text().isEmpty())
                continue;
            QStyleOptionButton option;
            option.initFrom(b);
            option.text = b->text();
            const QStyle::SubElement contents = qobject_cast<QCheckBox *>(w)
                                                    ? QStyle::SE_CheckBoxContents
                                                    : QStyle::SE_RadioButtonContents;
            // The contents sub-element leaves out the check or radio indicator, so only the room
            // beside it counts.
            const QSize room = b->style()->subElementRect(contents, &option, b).size();
            const QSize needed(b->fontMetrics().horizontalAdvance(textWithoutMnemonic(b->text())),
                               b->fontMetrics().height());
            if (!fits(needed, room))
                faults << cut(b, needed, room);
        } else if (auto *t = qobject_cast<QToolButton *>(w)) {
            // Icon-only buttons are skipped, and so are follow-style buttons with an icon, whose
            // text the style may not show.
            if (t->text().isEmpty() || t->toolButtonStyle() == Qt::ToolButtonIconOnly ||
                (t->toolButtonStyle() == Qt::ToolButtonFollowStyle && !t->icon().isNull()))
                continue;
            const int text = t->fontMetrics().horizontalAdvance(textWithoutMnemonic(t->text()));
            const int line = t->fontMetrics().height();
            const QSize icon = t->icon().isNull() ? QSize() : t->iconSize();
            QSize needed;
            // Text under the icon takes the wider of the two and both heights: a 32 by 32 icon
            // with 60 pixels of text on a 16-pixel line needs 60 x 48; text beside the icon adds
            // the widths and takes the taller.
            switch (t->toolButtonStyle()) {
            case Qt::ToolButtonTextUnderIcon:
                needed = QSize(qMax(text, icon.width()), icon.height() + line);
                break;
            case Qt::ToolButtonTextBesideIcon:
                needed = QSize(icon.width() + text, qMax(icon.height(), line));
                break;
            default:
                needed = QSize(text, line);
                break;
            }
            if (!fits(needed, t->contentsRect().size()))
                faults << cut(t, needed, t->contentsRect().size());
        } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
            if (g->title().isEmpty())
                continue;
            QStyleOptionGroupBox option;
            option.initFrom(g);
            option.text = g->title();
            option.subControls = QStyle::SC_GroupBoxLabel;
            const QRect title = g->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxLabel, g);
            // The title is at fault only when its rectangle leaks outside the box; the fault gives
            // the title's size against the box's.
            if (!g->rect().contains(title))
                faults << cut(g, title.size(), g->rect().size());
        } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
            const int line = editLineHeight(e);
            // Only the height is checked, since a line edit scrolls a text wider than itself.
            if (e->fontMetrics().height() > line)
                faults << QStringLiteral("%1: its text is %2 high, its line %3")
                              .arg(describe(e))
                              .arg(e->fontMetrics().height())
                              .arg(line);
        }
    }
    // The texts shown on hover are checked after the ones shown at rest and added to the same
    // list.
    return faults + cutHints(window);
}

// --- readable texts ------------------------------------------------------------------------

double luminance(QRgb c)
{
    // Each channel is linearised from sRGB and weighted as the guidelines' relative luminance:
    // white gives 1, black 0.
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

// The contrast ratio of two colours as the accessibility guidelines define it: 1 to 21.
double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    // The paler colour goes on top, so the order of a and b does not matter: white on black gives
    // 1.05 / 0.05 = 21, any colour on itself 1.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The least contrast the accessibility guidelines accept for any text (large text; body text
// should reach 4.5, which the documented red and dark cyan instructions, at 4 on white, do not):
// below it a text fades into its background.
constexpr double leastContrast = 3.0;

// Each label's text colour against the background under its text: the window drawn with the
// label's text taken away, over the place the text takes; the palest (or darkest) point of it
// counts. Disabled labels are meant to be faint.
QStringList unreadableTexts(QWidget *window)
{
    QStringList faults;
    for (QWidget *w : shownWidgets(window)) {
        auto *l = qobject_cast<QLabel *>(w);
        // Labels without text or disabled are not checked.
        if (!l || l->text().isEmpty() || !l->isEnabled())
            continue;
        const QRect room = labelRoom(l);
        // Only the place the text takes counts: its size, held to the room, aligned inside the
        // room as the label aligns it, so a short text in a wide label is not judged by the
        // label's far edge.
        const QRect textRect =
            QStyle::alignedRect(l->layoutDirection(), l->alignment(),
                                labelTextSize(l, room).boundedTo(room.size()), room);
        const QRgb ink = l->palette().color(l->foregroundRole()).rgb();
        // The layout is not run again before the text comes back, so nothing moves.
        const QString text = l->text();
        // The text is taken away so the grab shows only what lies behind it, then put back at
        // once.
        l->setText(QString());
        const QImage background =
            window->grab(QRect(l->mapTo(window, textRect.topLeft()), textRect.size())).toImage();
        l->setText(text);
        // Starting from the highest ratio possible, one pixel with too little contrast is enough
        // for a fault.
        double worst = 21;
        for (int y = 0; y < background.height(); ++y)
            for (int x = 0; x < background.width(); ++x)
                worst = qMin(worst, contrast(ink, background.pixel(x, y)));
        if (worst < leastContrast)
            faults << QStringLiteral("%1: text %2 on a background down to a contrast of %3")
                          .arg(describe(l), QColor(ink).name())
                          .arg(worst, 0, 'f', 2);
    }
    return faults;
}

// --- opening the catalogue -----------------------------------------------------------------

catalogue::Entry entryNamed(const QString &name)
{
    // An unknown name gives a default-constructed entry.
    for (const catalogue::Entry &e : catalogue::entries())
        if (e.name == name)
            return e;
    return {};
}

void catalogueRows()
{
    // Each row is named after its entry, and the same rows drive all three catalogue tests.
    QTest::addColumn<QString>("entry");
    for (const catalogue::Entry &e : catalogue::entries())
        QTest::newRow(qPrintable(e.name)) << e.name;
}

} // namespace

class tst_WindowLayout : public QObject
{
    Q_OBJECT

private:
    // Opens the row's entry in a fresh scene and runs a check over it: the faults it finds, or
    // why the entry did not open; empty when all is well.
    static QString entryFaults(const std::function<QStringList(QWidget *)> &check)
    {
        // QFETCH reads the current row, so this helper works only when called from a test function
        // with entry data. The window is closed before the faults are returned, and each fault is
        // put on a line of its own.
        QFETCH(QString, entry);
        catalogue::Fixture fixture;
        catalogue::Opened opened = fixture.open(entryNamed(entry));
        if (!opened.window)
            return entry + QStringLiteral(": ") + opened.error;
        const QStringList faults = check(opened.window);
        opened.close();
        return faults.isEmpty() ? QString() : QLatin1Char('\n') + faults.join(QLatin1Char('\n'));
    }

private slots:
    // A window class that the catalogue misses escapes every check below.
    void everyWindowCatalogued()
    {
        QStringList names;
        // The first word of an entry's name is taken as the window's class name, so several
        // entries of one class count once.
        for (const catalogue::Entry &e : catalogue::entries())
            names << e.name.section(QLatin1Char(' '), 0, 0);
        const QRegularExpression declaration(QStringLiteral("^class (Tfrm\\w+) :"),
                                             QRegularExpression::MultilineOption);
        QStringList missing;
        QDirIterator it(QStringLiteral(BRISVOLA_SOURCE_DIR "/src"), {QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        int classes = 0;
        while (it.hasNext()) {
            QFile header(it.next());
            QVERIFY(header.open(QIODevice::ReadOnly));
            auto matches = declaration.globalMatch(QString::fromUtf8(header.readAll()));
            while (matches.hasNext()) {
                const QString name = matches.next().captured(1);
                ++classes;
                if (!names.contains(name))
                    missing << name;
            }
        }
        // Fewer than 41 classes means the scan itself went wrong, for example on a wrong source
        // folder, and an empty missing list would prove nothing.
        QVERIFY(classes > 40);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }

    // The checks themselves, on a small window made to fail each of them.
    void checksFindTheirFaults()
    {
        // The combo spans x 10 to 150 and the year label 110 to 170, so the label covers the
        // combo's right end with its arrow but not its centre at 80. The 120-pixel label cannot
        // hold the sentence, and white lies on pale blue.
        QWidget window;
        window.setFixedSize(400, 200);
        window.setStyleSheet(QStringLiteral("background: #dde8f4;"));
        auto *combo = new QComboBox(&window);
        combo->setObjectName(QStringLiteral("txtMese"));
        combo->addItems({QStringLiteral("Gennaio"), QStringLiteral("Settembre")});
        combo->setGeometry(10, 10, 140, 26);
        auto *year = new QLabel(QStringLiteral("2026"), &window);
        year->setObjectName(QStringLiteral("lblAnno"));
        year->setGeometry(110, 6, 60, 34);
        auto *narrow =
            new QLabel(QStringLiteral("Immettere il numero e premere il pulsante."), &window);
        narrow->setObjectName(QStringLiteral("lblStretta"));
        narrow->setGeometry(10, 60, 120, 22);
        auto *pale = new QLabel(QStringLiteral("TOTALE:"), &window);
        pale->setObjectName(QStringLiteral("lblPallida"));
        pale->setStyleSheet(QStringLiteral("color: white; font: bold 12pt;"));
        pale->setGeometry(10, 100, 200, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QStringList unreachable = unreachableControls(&window);
        QCOMPARE(unreachable.size(), 1);
        QVERIFY2(unreachable.first().contains(QLatin1String("drop-down arrow")) &&
                     unreachable.first().contains(QLatin1String("lblAnno")),
                 qPrintable(unreachable.first()));
        // cutTexts also runs cutHints, but no widget here changes a label on hover, so only the
        // narrow label is reported.
        const QStringList cutTextsFound = cutTexts(&window);
        QCOMPARE(cutTextsFound.size(), 1);
        QVERIFY(cutTextsFound.first().contains(QLatin1String("lblStretta")));
        const QStringList unreadable = unreadableTexts(&window);
        QCOMPARE(unreadable.size(), 1);
        QVERIFY(unreadable.first().contains(QLatin1String("lblPallida")));

        // Mended, the same window passes.
        year->move(160, 6);
        narrow->resize(300, 22);
        pale->setStyleSheet(QStringLiteral("color: #14304F; font: bold 12pt;"));
        for (const QStringList &faults :
             {unreachableControls(&window), cutTexts(&window), unreadableTexts(&window)})
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void controlsReachable_data() { catalogueRows(); }
    void controlsReachable()
    {
        // The plain function is passed as the std::function check; its faults come back joined, or
        // empty when the window passes.
        const QString faults = entryFaults(unreachableControls);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }

    void textsWhole_data() { catalogueRows(); }
    void textsWhole()
    {
        const QString faults = entryFaults(cutTexts);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }

    void textsReadable_data() { catalogueRows(); }
    void textsReadable()
    {
        const QString faults = entryFaults(unreadableTexts);
        QVERIFY2(faults.isEmpty(), qPrintable(faults));
    }
};

QTEST_MAIN(tst_WindowLayout)
#include "tst_window_layout.moc"
