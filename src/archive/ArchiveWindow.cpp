/*
 * Binds a window's widgets to an ArchiveSession and serves as the session's Screen: it reads and
 * writes each field's text according to the widget's kind, holds the position counter in a label,
 * and passes messages and focus to the window. Field bindings live in m_controls, one slot per
 * layout field, filled by bindFields or bindField before the session reads the screen.
 * connectCommands wires the top-row buttons to the session's commands and finds the info bar, so
 * the help topic and attachments keyword must be set before it runs. An event filter repaints the
 * focus highlight and shows or clears hints as the mouse moves.
 */
#include "archive/ArchiveWindow.h"

#include "archive/AllegaCartella.h"
#include "archive/ArchiveError.h"
#include "archive/ArchiveForm.h"
#include "archive/FieldChrome.h"
#include "archive/RecordFile.h"
#include "core/Help.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>

using brisvola::MessageButtons;
using brisvola::MessageKind;

// The text connectCommands puts in the info bar when it first finds it.
const QString ArchiveWindow::readyHint =
    QStringLiteral("Pronto per archiviare una nuova scheda...");
namespace {

// A top-row button's object name paired with its default hint, both as UTF-8 literals.
struct CommandSpec
{
    const char *name;
    const char *hint;
};

// The usual hints of the top row; an app overrides any of them with setHint.
const CommandSpec commandHints[] = {
    {"cmdNuovo", "Prepara la schermata per l'inserimento di una nuova scheda."},
    {"cmdDuplica",
     "Prepara la schermata per l'inserimento di una nuova scheda duplicando i dati correnti."},
    {"cmdSalva", "Salva la scheda corrente in archivio."},
    {"cmdTrova", "Trova una scheda in archivio."},
    {"cmdFile", "Allega file alla scheda corrente."},
    {"cmdStampa", "Stampa la scheda corrente."},
    {"cmdPrimo", "Visualizza la prima scheda in archivio."},
    {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
    {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
    {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
    {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
    {"cmdGuida", "Visualizza la guida in linea."},
    {"cmdEsci", "Esci dalla schermata di lavoro corrente."},
};

// Memos hold line breaks as LF; the archives store CR LF.
QString toStored(const QString &memo)
{
    // CR LF is folded to LF first so it does not become CR CR LF; then every LF becomes CR LF, so
    // "a\r\nb\nc" is stored as "a\r\nb\r\nc". A lone CR is kept as it is.
    QString s = memo;
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return s;
}

QString fromStored(const QString &stored)
{
    // CR LF goes first, then any lone CR, so "a\r\nb\rc" comes back as "a\nb\nc" and no CR LF
    // turns into two breaks.
    QString s = stored;
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

QString effName(const QString &fieldName)
{
    // "txtNome" gives "effNome"; a name without the txt prefix keeps its own, so "chkX" gives
    // "effchkX".
    return QStringLiteral("eff") +
           (fieldName.startsWith(QLatin1String("txt")) ? fieldName.mid(3) : fieldName);
}

} // namespace

// The session starts with an empty Config and this object as its Screen. Every slot of m_controls
// stays null until bindFields or bindField fills it.
ArchiveWindow::ArchiveWindow(QWidget *window, const RecordLayout &layout, PathProvider archivePath)
    : QObject(window), hooks(m_session.hooks), m_window(window),
      m_session(layout, ArchiveSession::Config{}, *this), m_controls(size_t(layout.fieldCount()))
{
    m_session.config().archivePath = std::move(archivePath);
}

QLabel *ArchiveWindow::positionLabel() const
{
    // Looked up when first needed: the window may build its command row after this object.
    if (!m_position) {
        m_position = m_window->findChild<QLabel *>(QStringLiteral("lblPosizione"));
        // When the window has no lblPosizione, a hidden label is made and kept, so the session
        // still has somewhere to keep the position text.
        if (!m_position) {
            m_position = new QLabel(m_window);
            m_position->setObjectName(QStringLiteral("lblPosizione"));
            m_position->hide();
        }
    }
    return m_position;
}

QWidget *ArchiveWindow::child(const QString &name) const
{
    // An empty name, such as an unset focus target or parking control, yields no widget.
    if (name.isEmpty())
        return nullptr;
    return m_window->findChild<QWidget *>(name);
}

void ArchiveWindow::bindFields()
{
    // For each layout field the first of txt<Name>, chk<Name> and lbl<Name> found wins. A field
    // with none keeps its null slot, so hasControl says false and the session keeps its bytes as
    // last read.
    for (int i = 0; i < layout().fieldCount(); ++i) {
        const QString f = QString::fromLatin1(layout().name(i));
        for (const char *prefix : {"txt", "chk", "lbl"}) {
            if (QWidget *w = child(QLatin1String(prefix) + f)) {
                m_controls[size_t(i)] = w;
                break;
            }
        }
    }
}

void ArchiveWindow::bindField(const char *fieldName, QWidget *control)
{
    // Binds a control whose name does not follow the prefixes, or replaces what bindFields chose.
    m_controls[size_t(layout().field(fieldName))] = control;
}

QWidget *ArchiveWindow::control(const char *fieldName) const
{
    return m_controls[size_t(layout().field(fieldName))];
}

QHash<QString, QString> ArchiveWindow::screenTexts(bool trimmed) const
{
    QHash<QString, QString> texts;
    const RecordLayout &fields = layout();
    // Only bound fields appear, keyed by their layout names. Memos come back with CR LF breaks,
    // through fieldText.
    for (int i = 0; i < fields.fieldCount(); ++i) {
        if (const QWidget *c = m_controls[std::size_t(i)].data()) {
            const QString text = fieldText(c);
            texts.insert(QLatin1StringView(fields.name(i)), trimmed ? text.trimmed() : text);
        }
    }
    return texts;
}

void ArchiveWindow::addEnterChain(const QStringList &controlNames)
{
    // Links each name to the one after it. A name with no widget breaks only the two links that
    // touch it: with ["a","b","c"] and no "b", nothing is linked.
    for (int i = 0; i + 1 < controlNames.size(); ++i) {
        QWidget *from = child(controlNames[i]);
        QWidget *to = child(controlNames[i + 1]);
        if (from && to)
            brisvola::setEnterTarget(from, to, Qt::OtherFocusReason);
    }
}

bool ArchiveWindow::singleLine(const QWidget *w) const
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w);
}

void ArchiveWindow::setHighlight(Highlight style)
{
    m_highlight = style;
    for (const auto &c : m_controls) {
        QWidget *w = c.data();
        if (!w)
            continue;
        // Check boxes and labels take no highlight; only single-line edits, combo boxes and memos
        // do.
        const bool text =
            singleLine(w) || qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QTextEdit *>(w);
        if (!text)
            continue;
        if (style == Highlight::Restyle && !singleLine(w))
            continue; // the recipe window restyles its single-line edits only
        highlight(w);
    }
}

void ArchiveWindow::addHighlighted(const QStringList &controlNames)
{
    for (const QString &name : controlNames)
        if (QWidget *w = child(name))
            highlight(w);
}

void ArchiveWindow::highlight(QWidget *w)
{
    // With no style set nothing is registered, so setHighlight must come before addHighlighted or
    // the latter does nothing.
    if (m_highlight == Highlight::None)
        return;
    // The filter is installed once per widget, and the rectangle is added once per widget, however
    // often highlight is called.
    if (!m_highlighted.contains(w)) {
        m_highlighted << w;
        w->installEventFilter(this);
    }
    if (m_highlight == Highlight::EffRectangle && !m_eff.contains(w))
        m_eff.insert(w, brisvola::addFocusHighlight(w, effName(w->objectName())));
    // Paints the current focus state at once, so a control that already holds the focus shows it
    // without waiting for a focus event.
    applyHighlight(w, w->hasFocus());
}

void ArchiveWindow::setUnfocusedBackground(const QColor &colour)
{
    // Kept even outside Restyle; controls are repainted now only in Restyle, the one style that
    // uses the colour.
    m_unfocusedDefault = colour;
    if (m_highlight == Highlight::Restyle)
        for (const auto &w : m_highlighted)
            if (w)
                applyHighlight(w, w->hasFocus());
}

void ArchiveWindow::setUnfocusedBackground(const QString &controlName, const QColor &colour)
{
    if (QWidget *w = child(controlName)) {
        // A per-control colour wins over the default through m_unfocused.value(field,
        // m_unfocusedDefault).
        m_unfocused.insert(w, colour);
        if (m_highlight == Highlight::Restyle)
            applyHighlight(w, w->hasFocus());
    }
}

void ArchiveWindow::applyHighlight(QWidget *field, bool focused)
{
    if (m_highlight == Highlight::Restyle) {
        // Yellow while focused; otherwise the control's own colour or the default.
        const QColor bg =
            focused ? QColor(0xFF, 0xFF, 0x00) : m_unfocused.value(field, m_unfocusedDefault);
        const char *cls = field->metaObject()->className();
        // The selector is the widget's class name, so "QLineEdit { ... }" styles the edit itself.
        field->setStyleSheet(QStringLiteral("%1 { background-color: %2; color: black; border: 1px "
                                            "solid #87CEEB; padding: 1px 4px; }")
                                 .arg(QLatin1String(cls), bg.name()));
    }
    // The yellow rectangles follow the focus by themselves (FieldChrome).
}

void ArchiveWindow::setHint(const QString &controlName, const QString &hint)
{
    setHint(archiveform::require<QWidget>(m_window, controlName), hint);
}

void ArchiveWindow::setHints(std::initializer_list<std::pair<const char *, const char *>> hints)
{
    for (const auto &[name, hint] : hints)
        setHint(QLatin1StringView(name), QString::fromUtf8(hint));
}

void ArchiveWindow::setHint(QWidget *control, const QString &hint)
{
    // Mouse tracking makes MouseMove arrive with no button pressed, and the filter lets
    // eventFilter see Enter and MouseMove. A second call for the same control replaces its hint.
    m_hints.insert(control, hint);
    control->setMouseTracking(true);
    control->installEventFilter(this);
}

void ArchiveWindow::setHintClearers(const QList<QWidget *> &widgets)
{
    for (QWidget *w : widgets) {
        // These backgrounds empty the info bar when the mouse moves over them or their labels and
        // frames; see resolveHint.
        m_clearers << w;
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

void ArchiveWindow::setFailureMessage(Command command, MessageKind kind, MessageButtons buttons)
{
    // A later call for the same command replaces the earlier kind and buttons.
    m_session.config().failures[command] = ArchiveSession::Failure{kind, buttons};
}

void ArchiveWindow::connectCommands()
{
    // Finds or creates the position label now, before any command sets its text.
    positionLabel();
    m_info = m_window->findChild<QLabel *>(QStringLiteral("panInfo"));
    // Without panInfo, m_info stays null and resolveHint shows no hint.
    if (m_info)
        m_info->setText(readyHint);
    const std::pair<const char *, void (ArchiveWindow::*)()> commands[] = {
        {"cmdNuovo", &ArchiveWindow::newCard}, {"cmdDuplica", &ArchiveWindow::duplicate},
        {"cmdPrimo", &ArchiveWindow::first},   {"cmdIndietro", &ArchiveWindow::previous},
        {"cmdAvanti", &ArchiveWindow::next},   {"cmdUltimo", &ArchiveWindow::last},
        {"cmdEsci", &ArchiveWindow::exit},
    };
    for (const auto &[name, slot] : commands)
        if (auto *b = m_window->findChild<QAbstractButton *>(QLatin1String(name)))
            connect(b, &QAbstractButton::clicked, this, slot);
    // Save is connected through a lambda because save() returns bool and the table holds void()
    // slots.
    if (auto *b = m_window->findChild<QAbstractButton *>(QStringLiteral("cmdSalva")))
        connect(b, &QAbstractButton::clicked, this, [this] { save(); });
    // The attachments and help buttons are connected only when their keyword or topic was set
    // before this call.
    if (auto *b = m_window->findChild<QAbstractButton *>(QStringLiteral("cmdFile"));
        b && !m_attachmentsKeyword.isEmpty())
        connect(b, &QAbstractButton::clicked, this, [this] { openAttachments(); });
    if (auto *b = m_window->findChild<QAbstractButton *>(QStringLiteral("cmdGuida"));
        b && !m_helpTopic.isEmpty())
        connect(b, &QAbstractButton::clicked, this,
                [this] { brisvola::showHelp(m_window, m_helpTopic); });
    // Default hints go only to buttons with no hint yet, so an earlier setHint keeps its text.
    for (const auto &c : commandHints)
        if (QWidget *w = child(QLatin1String(c.name)); w && !m_hints.contains(w))
            setHint(w, QString::fromUtf8(c.hint));
}

// --- the screen of the session ----------------------------------------------------------

QString ArchiveWindow::fieldText(const QWidget *control)
{
    // A null or unknown control gives an empty text, and check boxes give the session's flag text.
    if (auto *e = qobject_cast<const QLineEdit *>(control))
        return e->text();
    if (auto *m = qobject_cast<const QPlainTextEdit *>(control))
        return toStored(m->toPlainText());
    if (auto *m = qobject_cast<const QTextEdit *>(control))
        return toStored(m->toPlainText());
    if (auto *c = qobject_cast<const QComboBox *>(control))
        return c->currentText();
    if (auto *c = qobject_cast<const QCheckBox *>(control))
        return ArchiveSession::flagText(c->isChecked());
    if (auto *l = qobject_cast<const QLabel *>(control))
        return l->text();
    return {};
}

void ArchiveWindow::setFieldText(QWidget *control, const QString &text)
{
    if (auto *e = qobject_cast<QLineEdit *>(control)) {
        e->setText(text);
        // Moves the cursor to the start so a long text shows its beginning, not its end.
        e->setCursorPosition(0);
    } else if (auto *m = qobject_cast<QPlainTextEdit *>(control)) {
        m->setPlainText(fromStored(text));
    } else if (auto *m = qobject_cast<QTextEdit *>(control)) {
        m->setPlainText(fromStored(text));
    } else if (auto *c = qobject_cast<QComboBox *>(control)) {
        if (c->isEditable()) {
            c->setCurrentText(text);
        } else {
            c->setCurrentIndex(c->findText(text)); // -1 (no selection) when not a list value
        }
    } else if (auto *c = qobject_cast<QCheckBox *>(control)) {
        // Any text flagFromText does not take as ticked leaves the box unticked.
        c->setChecked(ArchiveSession::flagFromText(text));
    } else if (auto *l = qobject_cast<QLabel *>(control)) {
        l->setText(text);
    }
}

bool ArchiveWindow::hasControl(int field) const
{
    return m_controls[size_t(field)] != nullptr;
}

QString ArchiveWindow::text(int field) const
{
    return fieldText(m_controls[size_t(field)]);
}

void ArchiveWindow::setText(int field, const QString &text)
{
    setFieldText(m_controls[size_t(field)], text);
}

QString ArchiveWindow::positionText() const
{
    return positionLabel()->text();
}

void ArchiveWindow::setPositionText(const QString &text)
{
    positionLabel()->setText(text);
}

brisvola::MessageAnswer ArchiveWindow::message(MessageKind kind, const QString &text,
                                               MessageButtons buttons)
{
    // Shown with the window as its parent; the button chosen goes back to the session.
    return brisvola::showMessage(m_window, kind, text, buttons);
}

void ArchiveWindow::focus(const QString &control)
{
    focusControl(child(control));
}

void ArchiveWindow::focusControl(QWidget *control)
{
    // A null or disabled control leaves the focus where it is.
    if (control && control->isEnabled())
        control->setFocus(Qt::OtherFocusReason);
}

// --- commands ------------------------------------------------------------------------------

bool ArchiveWindow::save()
{
    // Moving the focus to the parking control first makes the edited control lose the focus, so
    // its focus-out handling (QLineEdit's editingFinished, the highlight) runs before the session
    // reads the screen.
    if (!m_focusParking.isEmpty()) {
        QWidget *was = QApplication::focusWidget();
        if (QWidget *park = child(m_focusParking))
            park->setFocus(Qt::OtherFocusReason);
        // When the old control still holds the focus (the parking control was missing or took no
        // focus), its focus is cleared directly, unless it is the parking control itself.
        if (was && was->hasFocus() && was != child(m_focusParking))
            was->clearFocus();
    }
    return m_session.save();
}

void ArchiveWindow::exit()
{
    // QWidget::close sends a close event, which the window may refuse.
    m_window->close();
}

void ArchiveWindow::openAttachments()
{
    // The three slots go in from the card's attachment fields; what the dialog applies goes back.
    Attachments shown;
    // The dialog gets three slots, k from 0 to 2, each with a file and a description field.
    for (int k = 0; k < 3; ++k)
        shown[k] = {m_session.text(attachmentSlotName("File", k)),
                    m_session.text(attachmentSlotName("Desc", k))};
    const auto applied = TfrmAllegaCartella::edit(m_window, m_attachmentsKeyword, shown);
    // A cancelled dialog (nullopt) leaves the card as it was.
    if (!applied)
        return;
    for (int k = 0; k < 3; ++k) {
        m_session.setText(attachmentSlotName("File", k), (*applied)[k].file);
        m_session.setText(attachmentSlotName("Desc", k), (*applied)[k].description);
    }
}

// --- events --------------------------------------------------------------------------------

void ArchiveWindow::resolveHint(QWidget *receiver, const QPoint &localPos, bool useChildAt)
{
    // Hints need the info bar that connectCommands found.
    if (!m_info)
        return;
    QWidget *w = receiver;
    if (useChildAt) {
        // When the mouse is over the receiver itself, childAt gives null and the receiver is used.
        if (QWidget *c = receiver->childAt(localPos))
            w = c;
    }
    // Walks up from the widget under the mouse, stopping at the receiver, and the first hint found
    // wins. Over a label in a clearer frame the bar empties; over a line edit in it, the bar keeps
    // its text.
    for (QWidget *x = w; x; x = x->parentWidget()) {
        if (auto it = m_hints.constFind(x); it != m_hints.constEnd()) {
            m_info->setText(*it);
            return;
        }
        if (m_clearers.contains(x)) {
            // Only the background itself, its labels and frames empty the bar; an edit under the
            // mouse leaves it as it is.
            if (x == w || qobject_cast<QLabel *>(w) ||
                w->metaObject() == &QFrame::staticMetaObject ||
                w->metaObject() == &QWidget::staticMetaObject)
                m_info->clear();
            return;
        }
        if (x == receiver)
            break;
    }
}

bool ArchiveWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Events are never consumed (the result is always false), so each widget still gets its own
    // focus and mouse events.
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (m_highlight != Highlight::None && m_highlighted.contains(w))
            applyHighlight(w, event->type() == QEvent::FocusIn);
        break;
    case QEvent::Enter:
        // Entering a control with a hint shows it; the background empties the bar only when the
        // mouse moves over it, so the first hint stays until the user moves the mouse.
        if (m_hints.contains(w))
            resolveHint(w, {}, false);
        break;
    case QEvent::MouseMove:
        // childAt is used only when the receiver is a clearer, because only a background can have
        // the widget under the mouse differ from the receiver.
        resolveHint(w, static_cast<QMouseEvent *>(event)->position().toPoint(),
                    m_clearers.contains(w));
        break;
    default:
        break;
    }
    return false;
}
