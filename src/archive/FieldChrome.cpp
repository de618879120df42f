/*
 * Installs event filters on fields to change how they behave without subclassing them: a focus
 * highlight frame, Enter moving the focus, per-character key filtering, select-all on focus,
 * list-only drop-downs and text rules. Each filter is a QObject child of the widget it watches, so
 * it is deleted with that widget. Each filter returns false for the events it only observes, so
 * the field still gets them, and returns true only to swallow a key. The free functions create and
 * install these filters, and some also turn off drops and the context menu so that text can only
 * arrive through the filtered keys.
 */
#include "archive/FieldChrome.h"

#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace brisvola {

namespace {

// Keeps a frame sized just around a field and stacked behind it, shown only while the field has
// the focus; it follows the field's moves and resizes.
class Highlight : public QObject
{
public:
    // The frame is placed at once and shown if the field already has the focus, because no FocusIn
    // will arrive for a focus taken before the filter was installed.
    Highlight(QWidget *field, QFrame *rect) : QObject(field), m_field(field), m_rect(rect)
    {
        place();
        m_rect->setVisible(field->hasFocus());
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (!m_rect) // the window is being destroyed
            return false;
        switch (event->type()) {
        case QEvent::FocusIn:
            place();
            m_rect->show();
            break;
        case QEvent::FocusOut:
            m_rect->hide();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            place();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Just around the field, behind it.
    void place()
    {
        // Geometry is in the shared parent's coordinates, 3 pixels wider on each side: a field at
        // (10,10) sized 100x20 gives a frame at (7,7) sized 106x26.
        m_rect->setGeometry(m_field->geometry().adjusted(-3, -3, 3, 3));
        m_rect->stackUnder(m_field);
    }
    QWidget *m_field;
    // Guarded pointer, so a frame deleted before the field leaves a null pointer that the filter
    // checks.
    QPointer<QFrame> m_rect;
};

// Swallows a bare Enter in one widget and moves the focus to another with the given reason; the
// filter is parented to the source widget.
class EnterMove : public QObject
{
public:
    EnterMove(QWidget *from, QWidget *to, Qt::FocusReason reason)
        : QObject(from), m_to(to), m_reason(reason)
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !m_to)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        // Enter alone (the keypad's too); with Shift, Control or Alt it stays the field's own key.
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false;
        // Enter is consumed even when the target is disabled, so it never reaches the field itself
        // or a default button.
        if (m_to->isEnabled())
            m_to->setFocus(m_reason);
        return true;
    }

private:
    // Guarded: once the target is deleted, Enter passes through untouched.
    QPointer<QWidget> m_to;
    Qt::FocusReason m_reason;
};

// Lets through only the allowed characters, typed or pasted; moving and editing keys and every
// shortcut held with Control, Alt or Meta keep their meaning.
class KeyFilter : public QObject
{
public:
    KeyFilter(QLineEdit *edit, QString allowed)
        : QObject(edit), m_edit(edit), m_allowed(std::move(allowed))
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        // Paste is checked before the modifier test because its shortcut carries Control, which
        // would otherwise let it through. Only the allowed characters of the clipboard text are
        // inserted, in place of any selection; an empty result still consumes the key.
        if (key->matches(QKeySequence::Paste)) {
            QString kept;
            for (QChar c : QGuiApplication::clipboard()->text())
                if (m_allowed.contains(c))
                    kept += c;
            m_edit->insert(kept);
            return true;
        }
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        const QString text = key->text();
        // Keys whose text is empty or starts with a control character (Backspace, Tab, Enter) are
        // left alone.
        if (text.isEmpty() || !text.front().isPrint())
            return false; // editing and moving keys, Enter
        // A key whose text holds even one disallowed character is swallowed whole.
        for (QChar c : text)
            if (!m_allowed.contains(c))
                return true;
        return false;
    }

private:
    QLineEdit *m_edit;
    QString m_allowed;
};

// Selects the whole text as the edit takes the focus, by keyboard or mouse: typing replaces it.
class SelectOnFocus : public QObject
{
public:
    explicit SelectOnFocus(QLineEdit *edit) : QObject(edit), m_edit(edit) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // After the mouse press that gave the focus has placed the cursor.
        if (event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, m_edit, [edit = m_edit] {
                if (edit->hasFocus())
                    edit->selectAll();
            });
        return false;
    }

private:
    QLineEdit *m_edit;
};

// Makes an editable drop-down accept only values from its list. It swallows typing, and on leaving
// it either empties the text or trims it to an exact entry.
class ListOnly : public QObject
{
public:
    ListOnly(QComboBox *box, bool emptiable) : QObject(box), m_box(box), m_emptiable(emptiable) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPress(static_cast<QKeyEvent *>(event));
        case QEvent::FocusOut: {
            const QString text = m_box->currentText().trimmed();
            // The match is exact and case-sensitive on the trimmed text. With an entry "Roma", the
            // text " Roma " becomes "Roma", while "roma" is emptied.
            if (m_box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
                m_box->setEditText(QString());
            else if (text != m_box->currentText())
                m_box->setEditText(text);
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    bool keyPress(QKeyEvent *key)
    {
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_F4:
        case Qt::Key_Escape:
            return false;
        case Qt::Key_Down:
        case Qt::Key_Up:
            // Up and Down without Alt are swallowed so the arrows cannot step through the entries;
            // Alt+Down passes so it can open the list.
            return !(key->modifiers() & Qt::AltModifier);
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
            if (m_emptiable) {
                m_box->setCurrentIndex(-1);
                m_box->setEditText(QString());
            }
            // Backspace and Delete are consumed in both cases; only an emptiable field clears both
            // its selected index and its text.
            return true;
        default:
            // Every other key, printable characters included, is swallowed.
            return true;
        }
    }

    QComboBox *m_box;
    bool m_emptiable;
};

} // namespace

class NoSelectionOnFocus : public QObject
{
public:
    explicit NoSelectionOnFocus(QComboBox *box) : QObject(box), m_box(box) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The text is read before the index is cleared and then put back, so the field loses its
        // selected entry but keeps showing its value.
        if (event->type() == QEvent::FocusIn) {
            const QString text = m_box->currentText();
            m_box->setCurrentIndex(-1);
            m_box->setEditText(text);
        }
        return false;
    }

private:
    QComboBox *m_box;
};

void noSelectionOnFocus(QComboBox *box)
{
    box->installEventFilter(new NoSelectionOnFocus(box));
}

void listOnlyField(QComboBox *box, bool emptiable)
{
    // Drops and the context menu are turned off on the inner edit because they could put text in
    // without a key press; a non-editable box has no inner edit and is skipped.
    box->installEventFilter(new ListOnly(box, emptiable));
    noSelectionOnFocus(box);
    if (box->lineEdit()) {
        box->lineEdit()->setAcceptDrops(false);
        box->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
    }
}

QWidget *addFocusHighlight(QWidget *field, const QString &effName)
{
    // The frame is a sibling of the field, made in the field's parent widget, so the field needs a
    // parent widget for the frame to share its coordinates.
    auto *rect = new QFrame(field->parentWidget());
    rect->setObjectName(effName);
    rect->setStyleSheet(QStringLiteral("background: #ffff00; border-radius: 3px;"));
    // Mouse clicks go through the frame to the widgets under it.
    rect->setAttribute(Qt::WA_TransparentForMouseEvents);
    rect->hide();
    field->installEventFilter(new Highlight(field, rect));
    return rect;
}

void setEnterTarget(QWidget *from, QWidget *to, Qt::FocusReason reason)
{
    from->installEventFilter(new EnterMove(from, to, reason));
}

void setEnterChain(const QList<QWidget *> &chain)
{
    // Wraps with a modulo: for A, B and C this gives A to B, B to C and C to A. A single widget
    // points to itself, and an empty list installs nothing.
    for (qsizetype i = 0; i < chain.size(); ++i)
        setEnterTarget(chain[i], chain[(i + 1) % chain.size()]);
}

void acceptDigitsOnly(QLineEdit *edit)
{
    // The validator must match the whole text, so only strings of digits pass; an empty text is
    // accepted.
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
}

void filterKeys(QLineEdit *edit, const QString &allowed)
{
    edit->installEventFilter(new KeyFilter(edit, allowed));
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    edit->setAcceptDrops(false);
}

void discardNonDigitKeys(QLineEdit *edit)
{
    filterKeys(edit, QStringLiteral("0123456789"));
}

void numberField(QLineEdit *edit, bool decimalComma)
{
    // Only the comma is added for decimals, and the filter does not limit where or how often it
    // appears.
    filterKeys(edit, decimalComma ? QStringLiteral("0123456789,") : QStringLiteral("0123456789"));
    edit->installEventFilter(new SelectOnFocus(edit));
}

void ruleWhileTyping(QLineEdit *edit, TextRule rule, bool alsoProgramTexts)
{
    // rule is moved into the lambda, which owns it for as long as the connection exists.
    const auto apply = [edit, rule = std::move(rule)](const QString &text) {
        const QString ruled = rule(text);
        // Stops when the text is already ruled; setText emits textChanged again, so with
        // alsoProgramTexts this second call ends here only if the rule leaves its own output
        // unchanged.
        if (ruled == text)
            return;
        // Blanks the rule dropped from the front were before the caret.
        qsizetype cursor = edit->cursorPosition();
        // A ruled text that still starts with a blank kept its leading blanks, so the caret stays
        // put. Otherwise, each leading blank before the caret is removed from its position: "  ab"
        // with the caret at 3 becomes "ab" with the caret at 1, still after the 'a'.
        if (ruled.isEmpty() || !ruled.front().isSpace()) {
            qsizetype leading = 0;
            while (leading < text.size() && leading < cursor && text[leading].isSpace())
                ++leading;
            cursor -= leading;
        }
        // The caret was read before setText, which moves it to the end.
        edit->setText(ruled);
        edit->setCursorPosition(int(qMin(cursor, ruled.size())));
    };
    // textEdited fires only for user edits; textChanged also fires for setText calls from the
    // program.
    if (alsoProgramTexts)
        QObject::connect(edit, &QLineEdit::textChanged, edit, apply);
    else
        QObject::connect(edit, &QLineEdit::textEdited, edit, apply);
}

namespace {

class RuleOnExit : public QObject
{
public:
    RuleOnExit(QWidget *control, TextRule rule) : QObject(control), m_rule(std::move(rule)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::FocusOut)
            return false;
        // The box is tested first, and its current text is ruled. Widgets that are neither a combo
        // box nor a line edit are ignored.
        if (auto *box = qobject_cast<QComboBox *>(watched)) {
            const QString ruled = m_rule(box->currentText());
            if (ruled != box->currentText())
                box->setEditText(ruled);
        } else if (auto *edit = qobject_cast<QLineEdit *>(watched)) {
            const QString ruled = m_rule(edit->text());
            if (ruled != edit->text())
                edit->setText(ruled);
        }
        return false;
    }

private:
    TextRule m_rule;
};

} // namespace

void ruleOnExit(QWidget *control, TextRule rule)
{
    control->installEventFilter(new RuleOnExit(control, std::move(rule)));
}

} // namespace brisvola
