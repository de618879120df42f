/*
 * Checks the QLineEdit helpers from FieldChrome: numberField filters typed and pasted characters
 * and selects the whole text on focus; ruleWhileTyping rewrites the text on each keystroke and
 * keeps the caret; ruleOnExit rewrites it when focus leaves. Form puts two line edits in a window.
 * Only edit gets numberField, while other serves as the focus target or as the field the rule
 * tests work on. Tests that depend on focus call Form::show() first, which waits until the window
 * is exposed and active.
 */
#include "archive/FieldChrome.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

// The key filters of numeric fields: what typing, shortcuts and pasting let in; the text rules
// applied while typing (with the caret where the user left it) and on leaving a field.
class TestFieldChrome : public QObject
{
    Q_OBJECT

private slots:
    void typedCharacters_data();
    void typedCharacters();
    void shortcutsPass();
    void pasteKeepsOnlyAllowedCharacters_data();
    void pasteKeepsOnlyAllowedCharacters();
    void focusSelectsTheWholeNumber();
    void ruleWhileTypingKeepsTheCaret_data();
    void ruleWhileTypingKeepsTheCaret();
    void ruleOnExit();
};

namespace {

struct Form
{
    QWidget window;
    // Created before the constructor body runs; adding them to the layout makes the window their
    // parent.
    QLineEdit *edit = new QLineEdit;
    QLineEdit *other = new QLineEdit;

    explicit Form(bool comma)
    {
        auto *box = new QVBoxLayout(&window);
        box->addWidget(edit);
        box->addWidget(other);
        // The flag decides whether the comma is accepted along with digits.
        brisvola::numberField(edit, comma);
    }
    bool show()
    {
        window.show();
        // Returns false instead of failing here, so callers wrap it in QVERIFY.
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        QApplication::setActiveWindow(&window);
        return QTest::qWaitForWindowActive(&window);
    }
};

} // namespace

void TestFieldChrome::typedCharacters_data()
{
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // With comma allowed only digits and the comma get through: "1a2,-5x" keeps 1, 2, the comma
    // and 5, giving "12,5"; the minus sign is dropped as well.
    QTest::newRow("amount") << true << "1a2,-5x"
                            << "12,5";
    QTest::newRow("digits only") << false << "12,3 4b"
                                 << "1234";
    QTest::newRow("letters alone") << true << "abc"
                                   << "";
}

void TestFieldChrome::typedCharacters()
{
    QFETCH(bool, comma);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    Form f(comma);
    QTest::keyClicks(f.edit, typed);
    QCOMPARE(f.edit->text(), kept);
}

void TestFieldChrome::shortcutsPass()
{
    Form f(true);
    f.edit->setText(QStringLiteral("123,45"));
    // Control shortcuts (select all, copy, cut, undo) pass through the filter unchanged.
    QTest::keyClick(f.edit, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(f.edit->selectedText(), QStringLiteral("123,45"));
    QTest::keyClick(f.edit, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("123,45"));
    QTest::keyClick(f.edit, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(f.edit->text(), QString());
    QTest::keyClick(f.edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.edit->text(), QStringLiteral("123,45"));
}

void TestFieldChrome::pasteKeepsOnlyAllowedCharacters_data()
{
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("kept");
    // The clipboard text is filtered as a whole: from "€ 1a2,5 0" the symbol, the spaces and the
    // letter go, leaving "12,50".
    QTest::newRow("amount with letters") << true << "€ 1a2,5 0"
                                         << "12,50";
    QTest::newRow("digits only") << false << "IT 0123-45"
                                 << "012345";
    QTest::newRow("only letters") << true << "dodici"
                                  << "";
}

void TestFieldChrome::pasteKeepsOnlyAllowedCharacters()
{
    QFETCH(bool, comma);
    QFETCH(QString, clipboard);
    QFETCH(QString, kept);
    Form f(comma);
    QGuiApplication::clipboard()->setText(clipboard);
    QTest::keyClick(f.edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(f.edit->text(), kept);
}

void TestFieldChrome::focusSelectsTheWholeNumber()
{
    Form f(true);
    QVERIFY(f.show());
    f.edit->setText(QStringLiteral("0,00"));
    f.other->setFocus();
    // The click lands inside the text at x = 5, yet the whole text ends up selected; QTRY_COMPARE
    // allows the selection to follow the focus change.
    QTest::mouseClick(f.edit, Qt::LeftButton, {}, QPoint(5, f.edit->height() / 2));
    QTRY_COMPARE(f.edit->selectedText(), QStringLiteral("0,00"));
    // Typing replaces the selection, so "0,00" becomes "12,5".
    QTest::keyClicks(f.edit, QStringLiteral("12,5"));
    QCOMPARE(f.edit->text(), QStringLiteral("12,5"));

    f.other->setFocus();
    // Reaching the field by Backtab also selects the whole number.
    QTest::keyClick(f.other, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), f.edit);
    QTRY_COMPARE(f.edit->selectedText(), QStringLiteral("12,5"));
}

QTEST_MAIN(TestFieldChrome)
void TestFieldChrome::ruleWhileTypingKeepsTheCaret_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("caretAfter");
    // The rule: trimmed and in capitals.
    QTest::newRow("letter at the end") << "ab" << 2 << "c"
                                       << "ABC" << 3;
    QTest::newRow("letter in the middle") << "ac" << 1 << "b"
                                          << "ABC" << 2;
    QTest::newRow("blank at the front") << "abc" << 0 << " "
                                        << "ABC" << 0;
    QTest::newRow("blank at the end") << "abc" << 3 << " "
                                      << "ABC" << 3;
    QTest::newRow("blank in the middle") << "abcd" << 2 << " "
                                         << "AB CD" << 3;
}

void TestFieldChrome::ruleWhileTypingKeepsTheCaret()
{
    QFETCH(QString, before);
    QFETCH(int, caret);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(int, caretAfter);
    Form form(false);
    // The rule goes on other, which has no number filter, so letters and blanks reach it.
    QLineEdit *edit = form.other;
    brisvola::ruleWhileTyping(edit, [](const QString &t) { return t.trimmed().toUpper(); });
    QVERIFY(form.show());
    edit->setFocus();
    edit->setText(before); // a text put in by the program is left as it is
    QCOMPARE(edit->text(), before);
    edit->setCursorPosition(caret);
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), after);
    QCOMPARE(edit->cursorPosition(), caretAfter);
}

void TestFieldChrome::ruleOnExit()
{
    Form form(false);
    brisvola::ruleOnExit(form.other, [](const QString &t) { return t.trimmed(); });
    QVERIFY(form.show());
    form.other->setFocus();
    // While the field has focus the typed blanks stay; the trim happens only after focus moves to
    // edit.
    QTest::keyClicks(form.other, "  a b  ");
    QCOMPARE(form.other->text(), QStringLiteral("  a b  "));
    form.edit->setFocus();
    QTRY_COMPARE(form.other->text(), QStringLiteral("a b"));
}

#include "tst_fieldchrome.moc"
