#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <Qt>

#include <optional>
#include <vector>

// The description of an archive window's form: one row per control, saying which field it edits,
// its caption, where it goes, what kind of control it is, its hint, the rule of what may be typed
// and its place in the Enter chain. FormBuilder::build() makes the window from it; the find
// criteria, the printed card and the export take their captions from it where they show the same
// text. Kept on QtCore alone so that the rules and their tests read it too.
namespace form {

// Where a control goes, inside a container the window made and named (a section, a group box,
// a grid); an empty container is the builder's parent.
struct Place
{
    enum class How
    {
        At,   // at a fixed rectangle of the container, its caption above it
        Grid, // in a cell of the container's grid, its caption in the cell on its left
        Row   // next in the container's row, its caption just before it
    };
    How how = How::At;
    // The container's name: a widget, or a layout the window named (a row inside a grid cell).
    const char *in = "";
    QRect geometry; // At: the control's rectangle; Row: its fixed width (0: free); Grid: its fixed
                    // width and height (0: free), see fixed()
    int row = 0;    // Grid
    int column = 0; // Grid: the control's column
    int columnSpan = 1;         // Grid
    Qt::Alignment align;        // Grid and Row: the control's alignment in its cell
    int stretch = 0;            // Row: the control's stretch factor
    bool stretchBefore = false; // Row: an empty stretch before the caption (spreads the groups)

    static Place at(const char *in, int x, int y, int width, int height)
    {
        return {How::At, in, QRect(x, y, width, height), 0, 0, 1, {}};
    }
    static Place grid(const char *in, int row, int column, int columnSpan = 1,
                      Qt::Alignment align = {}, int width = 0)
    {
        return {How::Grid, in, QRect(0, 0, width, 0), row, column, columnSpan, align};
    }
    static Place inRow(const char *in, int width = 0, Qt::Alignment align = {}, int stretch = 0,
                       bool stretchBefore = false)
    {
        return {How::Row, in, QRect(0, 0, width, 0), 0, 0, 1, align, stretch, stretchBefore};
    }
    // A grid cell's control of a fixed width and height (0: free); a button's width is its size.
    Place fixed(int width, int height) const
    {
        Place p = *this;
        p.geometry = QRect(0, 0, width, height);
        return p;
    }
};

// What kind of control a row makes.
enum class Kind
{
    Edit,    // a line edit "txt" + field
    Memo,    // a multi-line edit "txt" + field (Enter is a new line)
    Check,   // a check box "chk" + field, its caption its text
    List,    // an editable drop-down "txt" + field with the values of the row
    Hidden,  // a hidden label "lbl" + field: state kept with the record
    Display, // a label "txt" + field: a field shown, not typed
    Button,  // a picture button named by the row's name (no field), its icon the row's icon
    Part     // no control: the window's own part (pages of repeated rows...) made at this point of
             // the order by the maker the window gave the builder under the row's name
};

// What the keyboard may put into a control, and what becomes of the text.
enum class Keys
{
    Any,
    Digits,   // digit keys only; other keys are discarded one by one, a paste keeps its digits
    Amount,   // digits and the decimal comma; the whole text selected on entry
    Number,   // digits only; the whole text selected on entry
    ListOnly, // a drop-down value only from its list; Backspace and Delete do nothing
    ListOnlyEmptiable // the same, but Backspace and Delete empty it
};

// A text rule: what the field shows instead of text (trimmed, in capitals...).
using TextRule = QString (*)(const QString &text);
// The values of a drop-down.
using Values = QStringList (*)();

struct Field
{
    const char *field = nullptr;   // the record field (nullptr for a button)
    const char *caption = nullptr; // UTF-8; nullptr: no caption
    Place place = {};
    Kind kind = Kind::Edit;
    const char *hint = nullptr; // UTF-8; nullptr: none (or the command's usual one)
    Keys keys = Keys::Any;
    TextRule whileTyping = nullptr;  // applied after every keystroke, the caret kept in place
    TextRule onExit = nullptr;       // applied as the control loses the focus
    int enter = 0;                   // place in the Enter chain and the tab order; 0: none
    const char *name = nullptr;      // the control's name when not the usual one; a button's name
    const char *icon = nullptr;      // Button: its picture
    Qt::Alignment textAlign = {};    // the text's alignment inside an edit or display
    Values values = nullptr;         // List: its values
    int visibleItems = 0;            // List: how many values its open list shows (0: the usual)
    bool noSelectionOnFocus = false; // List: no value of its list selected as it takes the focus
    // The caption's own place when it is not beside or above the control: At: its top-left;
    // Grid: its cell (and span); Row: next in that row.
    std::optional<Place> captionAt = std::nullopt;
    const char *unit = nullptr;    // Row: a text right after the control ("%")
    const char *enterTo = nullptr; // outside the Enter chain: Enter moves to this control (by name)
    // Enter is the window's own in this control (it opens a picker): the chain reaches it but
    // does not lead on from it; it goes on from the next control of the order.
    bool ownEnter = false;
    // At: the caption stands this many pixels above the control (0: the description's distance).
    int captionAbove = 0;
    // A cell of a repeated row (dish slots): the control is made for members 01 to repeat of the
    // field (Base01...; a button is named name01...), member n in the grid row place.row + n - 1.
    // Consecutive cells with the same repeat in the same container make one row, built member by
    // member. Cells sharing an Enter place take it member by member, each member's cells in the
    // row's order.
    int repeat = 0;
};

struct Description
{
    std::vector<Field> fields;
    // At places: the caption stands this many pixels above the control's top.
    int captionAbove = 18;
    // The last control of the Enter chain leads back to the first.
    bool enterWraps = true;
    // The captions are plain labels with this dynamic property set to true, for the window's style
    // sheet; none: the archive windows' caption (Verdana).
    const char *captionProperty = nullptr;
    // The tab order follows the Enter order; false: it stays the order the controls are made in.
    bool tabAlongEnter = true;
    // The memos of the order take part in the Enter chain: Enter in the control before a memo
    // moves into it, and as Enter is the memo's new line the chain goes on from the next control.
    // Otherwise the chain passes over them (they stay in the tab order).
    bool enterIntoMemos = false;

    // The caption of a field as the window shows it (UTF-8 as written); empty when none.
    QString caption(const char *fieldName) const;
    // The row of a field or control name; nullptr when none.
    const Field *find(const char *fieldOrName) const;
};

} // namespace form
