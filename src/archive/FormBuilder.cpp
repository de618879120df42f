/*
 * Creates the controls of an archive form from a form::Description, naming each one after its
 * field, binding it to the ArchiveWindow and applying its key and text rules through the
 * FieldChrome functions. build walks the description's rows, calls the registered part makers, and
 * expands repeated rows into numbered members; buildOne finds each row's container, places its
 * caption and control there and applies the rules. m_parent is switched to the container while a
 * control is made, then restored. After all controls exist, build sets the tab order and the Enter
 * chains from each row's Enter place, and installs any direct Enter targets.
 */
#include "archive/FormBuilder.h"

#include "archive/ArchiveForm.h"
#include "archive/ArchiveWindow.h"
#include "archive/FieldChrome.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>
#include <cstring>

FormBuilder::FormBuilder(QWidget *parent, ArchiveWindow *archive)
    : m_parent(parent), m_archive(archive)
{
}

QString FormBuilder::member(const char *base, int n)
{
    // The member number is padded to at least two digits: ("Prezzo", 3) gives "Prezzo03", and 123
    // gives "Prezzo123".
    return QLatin1StringView(base) + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

int FormBuilder::capacity(const QString &field) const
{
    const RecordLayout &layout = m_archive->layout();
    // The field name goes to the layout as Latin-1; the field's length in the record becomes the
    // control's maximum length.
    return layout.length(layout.field(field.toLatin1().constData()));
}

void FormBuilder::bind(const QString &field, QWidget *control)
{
    m_archive->bindField(field.toLatin1().constData(), control);
}

void FormBuilder::applyFont(QWidget *w) const
{
    // The font is set only when one has been given, so controls otherwise keep their parent's
    // font.
    if (m_hasFont)
        w->setFont(m_font);
}

QLineEdit *FormBuilder::edit(const QString &field)
{
    auto *e = new QLineEdit(m_parent);
    e->setObjectName(QStringLiteral("txt") + field);
    e->setMaxLength(capacity(field));
    applyFont(e);
    bind(field, e);
    return e;
}

QLineEdit *FormBuilder::edit(const QString &field, const QRect &geometry)
{
    QLineEdit *e = edit(field);
    e->setGeometry(geometry);
    return e;
}

QPlainTextEdit *FormBuilder::memo(const QString &field, const QRect &geometry)
{
    auto *m = new QPlainTextEdit(m_parent);
    m->setObjectName(QStringLiteral("txt") + field);
    applyFont(m);
    m->setGeometry(geometry);
    // Tab leaves the memo instead of inserting a tab; a memo gets no maximum length.
    m->setTabChangesFocus(true);
    m->setStyleSheet(QStringLiteral("QPlainTextEdit { background: white; color: black; border: "
                                    "1px solid #87CEEB; }"));
    bind(field, m);
    return m;
}

QCheckBox *FormBuilder::check(const QString &field, const QString &text)
{
    auto *c = new QCheckBox(text, m_parent);
    c->setObjectName(QStringLiteral("chk") + field);
    bind(field, c);
    return c;
}

QComboBox *FormBuilder::list(const QString &field, const QStringList &values,
                             const QString &controlName)
{
    auto *c = new QComboBox(m_parent);
    c->setObjectName(controlName.isEmpty() ? QStringLiteral("txt") + field : controlName);
    c->setEditable(true);
    // Typed text never becomes a new entry, and the box starts with no entry selected and an empty
    // text.
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(values);
    c->lineEdit()->setMaxLength(capacity(field));
    c->setCurrentIndex(-1);
    c->setStyleSheet(archiveform::listStyle());
    bind(field, c);
    return c;
}

QLabel *FormBuilder::hidden(const QString &field)
{
    auto *l = new QLabel(m_parent);
    l->setObjectName(QStringLiteral("lbl") + field);
    // The label stays hidden but is bound, so it still carries the field's value.
    l->hide();
    bind(field, l);
    return l;
}

QLabel *FormBuilder::display(const QString &field)
{
    auto *l = new QLabel(m_parent);
    l->setObjectName(QStringLiteral("txt") + field);
    bind(field, l);
    return l;
}

QLabel *FormBuilder::caption(const QString &text, int x, int y)
{
    QLabel *l = archiveform::caption(m_parent, text);
    l->move(x, y);
    return l;
}

std::vector<QWidget *> FormBuilder::row(const Row &row, int n, QGridLayout *grid, int gridRow,
                                        int firstColumn)
{
    std::vector<QWidget *> controls;
    QStringList chain;
    int column = firstColumn;
    for (const Cell &cell : row) {
        // Each cell edits member n of its base field, for example base "Qta" with n 2 gives
        // "Qta02".
        const QString field = member(cell.base, n);
        QWidget *w = nullptr;
        switch (cell.kind) {
        case Kind::Edit: {
            QLineEdit *e = edit(field);
            if (cell.alignment)
                e->setAlignment(cell.alignment);
            w = e;
            break;
        }
        case Kind::Check:
            w = check(field);
            break;
        case Kind::Display: {
            QLabel *l = display(field);
            if (cell.alignment)
                l->setAlignment(cell.alignment);
            w = l;
            break;
        }
        case Kind::Button:
            // For a button, the cell width is the button's size (26 by default) instead of a fixed
            // width.
            w = archiveform::iconButton(m_parent, field, QLatin1String(cell.icon),
                                        cell.width > 0 ? cell.width : 26);
            break;
        }
        if (cell.width > 0 && cell.kind != Kind::Button)
            w->setFixedWidth(cell.width);
        // Cells get only a hint, key rules and an on-exit rule: no while-typing rule and no
        // unselecting on focus.
        applyRules(w, cell.hint, cell.keys, nullptr, cell.onExit, false);
        grid->addWidget(w, gridRow, column++,
                        cell.kind == Kind::Check || cell.kind == Kind::Button ? Qt::AlignCenter
                                                                              : Qt::Alignment());
        controls.push_back(w);
        // Only edits and check boxes join the row's Enter chain; displays and buttons are skipped.
        if (cell.kind != Kind::Display && cell.kind != Kind::Button)
            chain << w->objectName();
    }
    m_archive->addEnterChain(chain);
    return controls;
}

FormBuilder::Box FormBuilder::container(const char *name) const
{
    // A null or empty name means the builder's own parent and its layout.
    if (!name || !*name)
        return {m_parent, m_parent->layout()};
    const QString wanted = QLatin1StringView(name);
    if (auto *w = m_parent->findChild<QWidget *>(wanted))
        return {w, w->layout()};
    // A child widget with the name takes precedence; otherwise a named layout stands for the
    // widget that holds it. Failing both, the program stops.
    if (auto *l = m_parent->findChild<QLayout *>(wanted); l && l->parentWidget())
        return {l->parentWidget(), l};
    qFatal("%s has no control %s", qPrintable(m_parent->objectName()), name);
}

QWidget *FormBuilder::make(const form::Field &row, int n)
{
    using form::Kind;
    // A repeated row's cell n edits member n of its field; a button is named likewise.
    const auto named = [n](const char *base) {
        // Member 0 is a control of no repeated row and keeps the bare base name.
        return n > 0 ? member(base, n) : QString(QLatin1StringView(base));
    };
    const QString field = row.field ? named(row.field) : QString();
    const QString name = row.name ? named(row.name) : QString();
    const QString caption = row.caption ? QString::fromUtf8(row.caption) : QString();
    QWidget *w = nullptr;
    switch (row.kind) {
    case Kind::Edit: {
        QLineEdit *e = edit(field);
        if (row.textAlign)
            e->setAlignment(row.textAlign);
        w = e;
        break;
    }
    case Kind::Memo: {
        auto *m = memo(field, {});
        w = m;
        break;
    }
    case Kind::Check:
        w = check(field, caption);
        break;
    case Kind::List: {
        QComboBox *c = list(field, row.values ? row.values() : QStringList(), name);
        applyFont(c);
        if (row.visibleItems > 0)
            c->setMaxVisibleItems(row.visibleItems);
        w = c;
        break;
    }
    case Kind::Hidden:
        w = hidden(field);
        break;
    case Kind::Display: {
        QLabel *l = display(field);
        if (row.textAlign)
            l->setAlignment(row.textAlign);
        w = l;
        break;
    }
    case Kind::Button: {
        // A button's geometry width, when set, is its size; otherwise 26.
        const int size = row.place.geometry.width() > 0 ? row.place.geometry.width() : 26;
        w = archiveform::iconButton(m_parent, name, QLatin1StringView(row.icon), size);
        break;
    }
    case Kind::Part: // made by the window's maker, never here
        qFatal("part %s is no control", row.name ? row.name : "");
    }
    // Lists and buttons already received their name when they were made; every other named row is
    // renamed here, replacing the "txt" name.
    if (row.name && row.kind != Kind::List && row.kind != Kind::Button)
        w->setObjectName(name);
    return w;
}

QBoxLayout *FormBuilder::lineOf(const Box &box)
{
    auto *line = qobject_cast<QBoxLayout *>(box.layout);
    if (!line)
        qFatal("%s has no row layout", qPrintable(box.widget->objectName()));
    return line;
}

QGridLayout *FormBuilder::gridOf(const Box &box)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout);
    if (!grid)
        qFatal("%s has no grid layout", qPrintable(box.widget->objectName()));
    return grid;
}

QLabel *FormBuilder::newCaption(QWidget *parent, const QString &text) const
{
    if (!m_captionProperty)
        return archiveform::caption(parent, text);
    auto *l = new QLabel(text, parent);
    // With a caption property set, captions are plain labels carrying that dynamic property set to
    // true, instead of archiveform's caption.
    l->setProperty(m_captionProperty, true);
    return l;
}

QLabel *FormBuilder::placeCaption(const form::Field &row, int n, const Box &box,
                                  const form::Description &description)
{
    using How = form::Place::How;
    // A check box carries its caption as its own text, so it gets no separate label.
    if (!row.caption || row.kind == form::Kind::Check)
        return nullptr;
    const QString text = QString::fromUtf8(row.caption);
    // A caption with its own place is made in that place's container, independent of the control's
    // container.
    if (row.captionAt) {
        const form::Place &c = *row.captionAt;
        const Box own = container(c.in);
        QLabel *caption = newCaption(own.widget, text);
        switch (c.how) {
        case How::At:
            caption->move(c.geometry.topLeft());
            break;
        case How::Grid:
            gridOf(own)->addWidget(caption, c.row, c.column, 1, c.columnSpan, c.align);
            break;
        case How::Row:
            lineOf(own)->addWidget(caption, 0, c.align);
            break;
        }
        return caption;
    }
    const form::Place &p = row.place;
    QLabel *caption = newCaption(box.widget, text);
    switch (p.how) {
    case How::At:
        // The caption goes above the control by the row's gap, or by the description's when the
        // row's is not positive: a control at y 40 with a gap of 16 gets its caption at y 24.
        caption->move(p.geometry.x(),
                      p.geometry.y() -
                          (row.captionAbove > 0 ? row.captionAbove : description.captionAbove));
        break;
    case How::Grid:
        // In a grid the caption takes the column before the control and the same row offset per
        // member.
        gridOf(box)->addWidget(caption, p.row + std::max(n - 1, 0), p.column - 1);
        break;
    case How::Row:
        // In a line the caption is added before the control, because buildOne places the caption
        // first.
        lineOf(box)->addWidget(caption);
        break;
    }
    return caption;
}

void FormBuilder::placeControl(const form::Field &row, int n, QWidget *control, const Box &box)
{
    using How = form::Place::How;
    const form::Place &p = row.place;
    switch (p.how) {
    case How::At:
        // A button is only moved, since its size came from iconButton; other controls take the
        // geometry only when it is valid.
        if (row.kind == form::Kind::Button)
            control->move(p.geometry.topLeft());
        else if (p.geometry.isValid())
            control->setGeometry(p.geometry);
        break;
    case How::Grid:
        if (p.geometry.width() > 0)
            control->setFixedWidth(p.geometry.width());
        if (p.geometry.height() > 0)
            control->setFixedHeight(p.geometry.height());
        // Members go one grid row apart: members 0 and 1 both use p.row, and member 3 uses p.row +
        // 2.
        gridOf(box)->addWidget(control, p.row + std::max(n - 1, 0), p.column, 1, p.columnSpan,
                               p.align);
        break;
    case How::Row:
        if (p.geometry.width() > 0)
            control->setFixedWidth(p.geometry.width());
        lineOf(box)->addWidget(control, p.stretch, p.align);
        // A unit label follows the control in the same line.
        if (row.unit)
            lineOf(box)->addWidget(newCaption(box.widget, QString::fromUtf8(row.unit)));
        break;
    }
}

void FormBuilder::applyRules(QWidget *w, const char *hint, form::Keys keys,
                             form::TextRule whileTyping, form::TextRule onExit, bool noSelection)
{
    using form::Keys;
    if (hint)
        m_archive->setHint(w, QString::fromUtf8(hint));
    QLineEdit *line = qobject_cast<QLineEdit *>(w);
    auto *box = qobject_cast<QComboBox *>(w);
    // Key filters and text rules on a drop-down go to its inner line edit; the list-only rule and
    // unselecting on focus need the box itself.
    if (box)
        line = box->lineEdit();
    switch (keys) {
    case Keys::Any:
        break;
    case Keys::Digits:
        brisvola::discardNonDigitKeys(line);
        break;
    case Keys::Amount:
    case Keys::Number:
        brisvola::numberField(line, keys == Keys::Amount);
        break;
    case Keys::ListOnly:
    case Keys::ListOnlyEmptiable:
        brisvola::listOnlyField(box, keys == Keys::ListOnlyEmptiable);
        break;
    }
    if (box && noSelection)
        brisvola::noSelectionOnFocus(box);
    if (whileTyping && line)
        brisvola::ruleWhileTyping(line, whileTyping);
    // The on-exit rule watches the widget itself, which RuleOnExit handles both for edits and for
    // drop-downs.
    if (onExit)
        brisvola::ruleOnExit(w, onExit);
}

void FormBuilder::setPart(const char *name, std::function<void()> make)
{
    // The maker runs when build meets a Part row of this name; storing a second maker under the
    // same name replaces the first.
    m_parts[name] = std::move(make);
}

QLabel *FormBuilder::captionOf(const char *fieldOrName) const
{
    // Only captions of rows that are not repeated are recorded, so a repeated row's field has
    // none, and asking for it stops the program.
    QLabel *caption = m_captions.value(QLatin1StringView(fieldOrName));
    if (!caption)
        qFatal("%s has no caption for %s", qPrintable(m_parent->objectName()), fieldOrName);
    return caption;
}

QWidget *FormBuilder::buildOne(const form::Field &row, int n, const form::Description &description)
{
    QWidget *const parentBefore = m_parent;
    const Box box = container(row.place.in);
    // The stretch goes in before the caption, pushing both the caption and the control along the
    // line.
    if (row.place.how == form::Place::How::Row && row.place.stretchBefore)
        lineOf(box)->addStretch();
    QLabel *caption = placeCaption(row, n, box, description);
    // The control is made as a child of its container, and the previous parent is restored
    // afterwards.
    m_parent = box.widget;
    QWidget *w = make(row, n);
    placeControl(row, n, w, box);
    m_parent = parentBefore;
    if (const char *key = row.field ? row.field : row.name; caption && key && n == 0)
        m_captions.insert(QLatin1StringView(key), caption);
    // Rules are applied after placement.
    applyRules(w, row.hint, row.keys, row.whileTyping, row.onExit, row.noSelectionOnFocus);
    return w;
}

std::vector<QWidget *> FormBuilder::build(const form::Description &description)
{
    struct Made
    {
        QWidget *control;
        const form::Field *row;
        int member; // 0 for a control that is no repeated row's
    };
    std::vector<Made> made;
    m_captionProperty = description.captionProperty;
    const std::vector<form::Field> &fields = description.fields;
    for (std::size_t i = 0; i < fields.size();) {
        const form::Field &row = fields[i];
        if (row.kind == form::Kind::Part) {
            QWidget *const parentBefore = m_parent;
            // A Part row must have a maker registered with setPart before build; otherwise the
            // program stops. m_parent is restored afterwards in case the maker changed it.
            const auto part = m_parts.find(row.name ? row.name : "");
            if (part == m_parts.end())
                qFatal("%s has no part %s", qPrintable(m_parent->objectName()),
                       row.name ? row.name : "");
            part->second();
            m_parent = parentBefore;
            ++i;
            continue;
        }
        // A repeated row (the next cells repeated as many times, in the same container) is made
        // member by member; any other row is one control.
        std::size_t end = i + 1;
        const int count = row.repeat;
        // A repeated row takes along the rows that follow it with the same repeat count in the
        // same container, stopping at a Part. With cells A and B repeated 3 times, the order is
        // A01, B01, A02, B02, A03, B03.
        if (count > 0)
            while (end < fields.size() && fields[end].repeat == count &&
                   fields[end].kind != form::Kind::Part &&
                   std::strcmp(fields[end].place.in, row.place.in) == 0)
                ++end;
        for (int n = count > 0 ? 1 : 0; n <= count; ++n)
            for (std::size_t k = i; k < end; ++k)
                made.push_back({buildOne(fields[k], n, description), &fields[k], n});
        i = end;
    }

    // The Enter order: by Enter place; the cells of a repeated row that share one place follow
    // each other member by member, each member's in the row's order.
    std::vector<const Made *> ordered;
    // Rows with an Enter place of 0 or less are left out of the tab order and the Enter chains.
    for (const Made &m : made)
        if (m.row->enter > 0)
            ordered.push_back(&m);
    // The sort is stable, so cells sharing an Enter place and a member keep the order in which
    // they were made.
    std::stable_sort(ordered.begin(), ordered.end(), [](const Made *a, const Made *b) {
        return std::pair(a->row->enter, a->member) < std::pair(b->row->enter, b->member);
    });
    if (description.tabAlongEnter)
        for (std::size_t i = 1; i < ordered.size(); ++i)
            QWidget::setTabOrder(ordered[i - 1]->control, ordered[i]->control);

    // The Enter chain, in runs: a run ends at a memo (Enter is its new line) or at a control
    // whose Enter is the window's own; the last run leads back to the first control.
    std::vector<QStringList> runs(1);
    QString first;
    for (const Made *m : ordered) {
        QWidget *w = m->control;
        const bool memo = qobject_cast<QPlainTextEdit *>(w) != nullptr;
        // Only line edits, drop-downs and, when enterIntoMemos is set, memos join the chains.
        if (!qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w) &&
            !(memo && description.enterIntoMemos))
            continue;
        if (first.isEmpty())
            first = w->objectName();
        runs.back() << w->objectName();
        if (memo || m->row->ownEnter)
            runs.emplace_back();
    }
    // When the last control closed its run, the final run is empty and gets no link back to the
    // first control.
    if (description.enterWraps && !first.isEmpty() && !runs.back().isEmpty())
        runs.back() << first;
    for (const QStringList &run : runs)
        m_archive->addEnterChain(run);

    // Enter from a control outside the chain to a named one.
    for (const Made &m : made)
        if (m.row->enterTo)
            brisvola::setEnterTarget(
                m.control,
                archiveform::require<QWidget>(m_parent, QLatin1StringView(m.row->enterTo)),
                Qt::OtherFocusReason);

    std::vector<QWidget *> controls;
    // The controls come back in the order they were made, Part rows excluded.
    for (const Made &m : made)
        controls.push_back(m.control);
    return controls;
}
