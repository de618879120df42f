#pragma once

#include "archive/FormDescription.h"

#include <QFont>
#include <QHash>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <string>
#include <vector>

class ArchiveWindow;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

// Builds the controls of an archive window from its record layout: each control is named after
// its field ("txt" + field for edits, memos and lists, "chk" + field for flags, "lbl" + field for
// hidden state), takes the field's capacity as its maximum length and is bound to the field in
// the window's ArchiveWindow. A window only says which fields it shows, with caption and place;
// no capacity is written twice. Repeated rows (dish slots, quote lines) come from one Row
// description: the cells of row NN are the controls of fields Base + NN.
class FormBuilder
{
public:
    FormBuilder(QWidget *parent, ArchiveWindow *archive);

    // The widget the next controls go into (a panel, a block).
    void setParent(QWidget *parent) { m_parent = parent; }
    QWidget *parent() const { return m_parent; }
    // The font of the edits and memos made from here on (the parent's font when none is set).
    void setFont(const QFont &font)
    {
        m_font = font;
        m_hasFont = true;
    }

    QLineEdit *edit(const QString &field);
    QLineEdit *edit(const QString &field, const QRect &geometry);
    QPlainTextEdit *memo(const QString &field, const QRect &geometry);
    QCheckBox *check(const QString &field, const QString &text = {});
    // An editable drop-down of values, as long as the field allows; its edit is the field. It is
    // named "txt" + field unless controlName says otherwise.
    QComboBox *list(const QString &field, const QStringList &values,
                    const QString &controlName = {});
    // A hidden label holding a field (attachment slots).
    QLabel *hidden(const QString &field);
    // A field shown, not typed (a computed amount): a label named "txt" + field.
    QLabel *display(const QString &field);
    // A caption in the app's caption font at a point of the parent.
    QLabel *caption(const QString &text, int x, int y);

    // One cell of a repeated row: the field base, what kind of control, its fixed width (0 for
    // none) and its alignment. A Button cell is no field: a picture button named base + NN (an
    // import arrow in each row), as wide and high as its width, with the picture of icon; the
    // window connects it. A cell may have a hint, and an edit cell a key rule and a rule applied
    // as it is left, as the rows of a form description have.
    enum class Kind
    {
        Edit,
        Check,
        Display,
        Button
    };
    struct Cell
    {
        const char *base;
        Kind kind = Kind::Edit;
        int width = 0;
        Qt::Alignment alignment = {};
        const char *icon = nullptr;
        const char *hint = nullptr;
        form::Keys keys = form::Keys::Any;
        form::TextRule onExit = nullptr;
    };
    using Row = std::vector<Cell>;
    // The controls of row n (fields Base + two-digit n) in grid row gridRow from column
    // firstColumn on, in the row's order; Enter moves along the ones that take input.
    std::vector<QWidget *> row(const Row &row, int n, QGridLayout *grid, int gridRow,
                               int firstColumn = 0);

    // Builds the controls of a form description, in its order: each control with its caption,
    // place, hint, key filter and text rules; then the tab order and the Enter chain (single-line
    // controls only) along the rows' Enter places. Containers are found by name under the parent;
    // a container or a row the window has not made stops the program with its name. A Part row
    // calls the maker given for its name (none stops the program); the parent is the builder's
    // again after it. Gives back the controls in the description's order (a Part gives none).
    std::vector<QWidget *> build(const form::Description &description);
    // The maker of the Part rows named name.
    void setPart(const char *name, std::function<void()> make);
    // The caption build() made for a field (or a named control); none stops the program.
    QLabel *captionOf(const char *fieldOrName) const;

    // The field name of group member n: Base01...Base99.
    static QString member(const char *base, int n);

private:
    // A container: the widget the controls are made in, and the layout they go into.
    struct Box
    {
        QWidget *widget;
        QLayout *layout;
    };
    // Member n of a repeated row's cell (0: a control that is no repeated row's).
    QWidget *buildOne(const form::Field &row, int n, const form::Description &description);
    QWidget *make(const form::Field &row, int n);
    QLabel *placeCaption(const form::Field &row, int n, const Box &box,
                         const form::Description &description);
    void placeControl(const form::Field &row, int n, QWidget *control, const Box &box);
    QLabel *newCaption(QWidget *parent, const QString &text) const;
    void applyRules(QWidget *control, const char *hint, form::Keys keys, form::TextRule whileTyping,
                    form::TextRule onExit, bool noSelection);
    static QBoxLayout *lineOf(const Box &box);
    static QGridLayout *gridOf(const Box &box);
    Box container(const char *name) const;
    int capacity(const QString &field) const;
    void bind(const QString &field, QWidget *control);
    void applyFont(QWidget *w) const;

    QWidget *m_parent;
    ArchiveWindow *m_archive;
    QFont m_font;
    bool m_hasFont = false;
    const char *m_captionProperty = nullptr;
    std::map<std::string, std::function<void()>> m_parts;
    QHash<QString, QLabel *> m_captions;
};
