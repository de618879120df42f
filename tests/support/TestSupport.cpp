/*
 * Implements the test doubles and the helpers that drive the program's widgets. Each recorder
 * installs itself in place of a service (messages, list printing, URL opening or the desktop URL
 * handlers) and puts the previous one back when it goes. ModalExpectation polls for a modal widget
 * newer than the one open at its creation and runs an action on it. Its destructor reports a
 * failure if no such dialog came. chooseThrough and answerAllergens combine the two. They create
 * the expectation first, then click the button that opens the dialog, then let the expectation end
 * with an inner scope before they check their own flag.
 */
#include "TestSupport.h"

#include "archive/FindDialog.h"
#include "archive/RecordListPanel.h"
#include "core/OpenURL.h"
#include "documents/ListPrint.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

using namespace brisvola;

MessageRecorder::MessageRecorder()
{
    m_previous = &messageService();
    setMessageService(this);
}

MessageRecorder::~MessageRecorder()
{
    setMessageService(m_previous);
}

MessageAnswer MessageRecorder::show(QWidget *, MessageKind kind, const QString &text,
                                    MessageButtons buttons)
{
    shown.append({kind, text, buttons});
    // Scripted answers are used in order, one for every message whatever its buttons. A plain
    // notice also uses one up.
    if (!m_answers.empty()) {
        const MessageAnswer a = m_answers.front();
        m_answers.pop_front();
        return a;
    }
    // Unscripted: a question goes ahead, a three-way one changes nothing.
    switch (buttons) {
    case MessageButtons::YesNo:
        return MessageAnswer::Yes;
    case MessageButtons::YesNoCancel:
        return MessageAnswer::Cancel;
    default:
        return MessageAnswer::Ok;
    }
}

QStringList MessageRecorder::texts() const
{
    QStringList out;
    for (const auto &s : shown)
        out << s.text;
    return out;
}

ListPrintRecorder::ListPrintRecorder() : m_previous(listprint::printer())
{
    // Each call overwrites title and lines, so only the last print is kept; printed counts every
    // call.
    listprint::setPrinter([this](QWidget *, const QString &t, const QStringList &l) {
        title = t;
        lines = l;
        ++printed;
    });
}

ListPrintRecorder::~ListPrintRecorder()
{
    listprint::setPrinter(m_previous);
}

RefusingShell::RefusingShell() : m_previous(urlOpener())
{
    // Every URL asked for is recorded and refused, as when no application can open it.
    setUrlOpener([this](const QUrl &url) {
        asked << url;
        return false;
    });
}

RefusingShell::~RefusingShell()
{
    setUrlOpener(m_previous);
}

UrlCatcher::UrlCatcher(const QStringList &schemes) : m_schemes(schemes)
{
    // Each scheme is routed to this object's "open" slot until stop() or the destructor.
    for (const QString &scheme : m_schemes)
        QDesktopServices::setUrlHandler(scheme, this, "open");
}

UrlCatcher::~UrlCatcher()
{
    stop();
}

void UrlCatcher::stop()
{
    for (const QString &scheme : std::as_const(m_schemes))
        QDesktopServices::unsetUrlHandler(scheme);
    // Emptying the list makes a later stop(), including the destructor's, do nothing.
    m_schemes.clear();
}

ModalExpectation::ModalExpectation(std::function<void(QWidget *)> action,
                                   std::source_location where)
    : m_timer(new QTimer), m_where(where)
{
    // The timer fires in whatever event loop is running, including the nested loop of a modal
    // dialog that the click opened.
    m_timer->setInterval(20);
    // QPointer turns null if that earlier modal is deleted, so a newer dialog is never mistaken
    // for it.
    const QPointer<QWidget> current = QApplication::activeModalWidget();
    // came is a copy of m_came, so the lambda and the destructor share one flag.
    QObject::connect(m_timer, &QTimer::timeout, [timer = m_timer, came = m_came, action, current] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == current.data())
            return;
        // The timer is stopped before acting, so the action runs once even while its own clicks
        // spin nested loops.
        timer->stop();
        *came = true;
        const QPointer<QWidget> guard(modal);
        // The dialog is made active so the simulated key and mouse events go to it.
        QApplication::setActiveWindow(modal);
        action(modal);
        // If a QVERIFY in the action returned early and the dialog is still up, it is rejected or
        // closed. Otherwise the test would stay blocked in the dialog's loop.
        if (!guard || !guard->isVisible())
            return;
        if (auto *dialog = qobject_cast<QDialog *>(guard.data()))
            dialog->reject();
        else
            guard->close();
    });
    m_timer->start();
}

ModalExpectation::~ModalExpectation()
{
    delete m_timer; // it never acts on a later dialog
    if (*m_came)
        return;
    const QByteArray message = "no modal dialog opened for the action expecting it";
    // With no current test function there is no test to fail, so the run aborts and names the call
    // site.
    if (!QTest::currentTestFunction())
        qFatal("%s:%u: %s", m_where.file_name(), m_where.line(), message.constData());
    // A test that already failed stops at its first fault.
    if (!QTest::currentTestFailed())
        QTest::qFail(message.constData(), m_where.file_name(), int(m_where.line()));
}

ModalExpectation onNextModal(std::function<void(QWidget *)> action, std::source_location where)
{
    return ModalExpectation(std::move(action), where);
}

ModalExpectation chooseFile(const QString &path, std::source_location where)
{
    return ModalExpectation(
        [path](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            // A failing QVERIFY only leaves the lambda. The still-open chooser is then rejected by
            // the expectation.
            QVERIFY(dialog);
            dialog->selectFile(path);
            // The chooser's list loads in the background: a file of the folder already shown may
            // not be selectable yet, so the name goes into its edit as a user would type it.
            if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                name->setText(path);
            static_cast<QDialog *>(dialog)->accept();
        },
        where);
}

RecordList *recordList(QWidget *dialog)
{
    // The result is null when the dialog has no RecordList of that name.
    return dialog->findChild<RecordList *>(QStringLiteral("lstRecords"));
}

std::optional<QStringList> recordLines(QWidget *dialog)
{
    // Any list named so: the shared result list, or a dialog's own list widget.
    const QListView *list = dialog->findChild<QListView *>(QStringLiteral("lstRecords"));
    const QAbstractItemModel *model = list ? list->model() : nullptr;
    // nullopt means no list or no model, which tells a missing list apart from an empty one.
    if (!model)
        return std::nullopt;
    QStringList out;
    // Only column 0 is read, with its display text.
    for (int i = 0; i < model->rowCount(); ++i)
        out << model->index(i, 0).data().toString();
    return out;
}

std::optional<QString> controlText(QWidget *window, const QString &name)
{
    QWidget *control = window->findChild<QWidget *>(name);
    // A missing control, or one of another type, gives nullopt.
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit->text();
    if (auto *list = qobject_cast<QComboBox *>(control))
        return list->currentText();
    return std::nullopt;
}

std::optional<QString> typeInto(QWidget *window, const QString &name, const QString &keys)
{
    QWidget *control = window->findChild<QWidget *>(name);
    if (!qobject_cast<QLineEdit *>(control) && !qobject_cast<QComboBox *>(control))
        return std::nullopt;
    control->setFocus();
    QTest::keyClicks(control, keys);
    // The text is read back after typing, so a caller sees what the control accepted, not the keys
    // sent.
    return controlText(window, name);
}

bool doubleClickRow(QListView *list, int row)
{
    if (!list || !list->model())
        return false;
    const QModelIndex index = list->model()->index(row, 0);
    if (!index.isValid())
        return false;
    // The row is scrolled into view so visualRect gives a point on screen. The single click
    // selects the row before the double click.
    list->scrollTo(index);
    const QRect r = list->visualRect(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
    return true;
}

bool doubleClickRow(QWidget *dialog, int row)
{
    return doubleClickRow(dialog->findChild<QListView *>(QStringLiteral("lstRecords")), row);
}

bool clickButton(QWidget *window, const char *name)
{
    auto *b = window->findChild<QAbstractButton *>(QLatin1String(name));
    // A missing or disabled button is not clicked, and false lets the caller report it.
    if (!b || !b->isEnabled())
        return false;
    QTest::mouseClick(b, Qt::LeftButton);
    return true;
}

void chooseThrough(QWidget *window, const char *button, int row,
                   const QList<std::pair<QString, QString>> &criteria, std::source_location where)
{
    // The expectation lives in an inner scope, so its check that a dialog came runs before chosen
    // is tested.
    bool chosen = false;
    {
        const ModalExpectation modal(
            [&](QWidget *w) {
                // In a FindDialog the criteria are typed and the search is run before the row is
                // picked. Any other dialog is picked from directly.
                if (auto *find = qobject_cast<FindDialog *>(w)) {
                    for (const auto &[edit, text] : criteria) {
                        QLineEdit *e = find->criterion(edit);
                        QVERIFY2(e, qPrintable(edit));
                        e->setText(text);
                    }
                    QVERIFY(clickButton(find, "btnCerca"));
                }
                QVERIFY(doubleClickRow(w, row));
                // The dialog closing on the double click is taken as the choice being accepted.
                chosen = !w->isVisible();
            },
            where);
        // qFail marks the test failed first. So when the expectation's destructor then finds no
        // dialog, it adds no second failure.
        if (!clickButton(window, button)) {
            QTest::qFail(QByteArray("no enabled button ").append(button).constData(),
                         where.file_name(), int(where.line()));
            return;
        }
    }
    if (!chosen && !QTest::currentTestFailed())
        QTest::qFail("the dialog stayed open after the double click", where.file_name(),
                     int(where.line()));
}

QList<int> tickedAllergens(QWidget *dialog)
{
    QList<int> numbers;
    // Allergens are numbered 1 to 14 with two-digit names: 3 becomes chkAllergene03. A missing box
    // counts as not ticked.
    for (int n = 1; n <= 14; ++n) {
        auto *box = dialog->findChild<QCheckBox *>(
            QStringLiteral("chkAllergene%1").arg(n, 2, 10, QLatin1Char('0')));
        if (box && box->isChecked())
            numbers << n;
    }
    return numbers;
}

void answerAllergens(QWidget *find, const QList<int> &tick, const char *button, QList<int> *shown,
                     bool clear, std::source_location where)
{
    bool answered = false;
    {
        const ModalExpectation modal(
            [&](QWidget *w) {
                QCOMPARE(w->objectName(), QStringLiteral("TfrmAllergeni"));
                QCOMPARE(w->windowTitle(), QStringLiteral(" Allergeni da escludere"));
                // shown records the boxes as the dialog opened, before any clearing or clicking.
                if (shown)
                    *shown = tickedAllergens(w);
                if (clear)
                    QVERIFY(clickButton(w, "btnNessuno"));
                for (int n = 1; n <= 14; ++n) {
                    auto *box = w->findChild<QCheckBox *>(
                        QStringLiteral("chkAllergene%1").arg(n, 2, 10, QLatin1Char('0')));
                    QVERIFY(box);
                    // The click lands on the box's indicator as the style draws it. Only boxes
                    // whose state differs from tick are clicked, so each click toggles to the
                    // wanted state.
                    QStyleOptionButton indicator;
                    indicator.initFrom(box);
                    const QPoint at =
                        box->style()
                            ->subElementRect(QStyle::SE_CheckBoxIndicator, &indicator, box)
                            .center();
                    if (box->isChecked() != tick.contains(n))
                        QTest::mouseClick(box, Qt::LeftButton, {}, at);
                }
                // tickedAllergens lists in ascending order, so tick must be ascending for this to
                // match.
                QCOMPARE(tickedAllergens(w), tick);
                QVERIFY(clickButton(w, button));
                QVERIFY(!w->isVisible());
                answered = true;
            },
            where);
        // As in chooseThrough, the earlier qFail keeps the expectation from reporting a second
        // failure.
        if (!clickButton(find, "btnSenzaAllergeni")) {
            QTest::qFail("no btnSenzaAllergeni to click", where.file_name(), int(where.line()));
            return;
        }
    }
    if (!answered && !QTest::currentTestFailed())
        QTest::qFail("the allergens dialog was not answered", where.file_name(), int(where.line()));
}
