#pragma once

#include <QList>
#include <QMargins>
#include <QSize>
#include <QString>

#include <functional>
#include <optional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class QWidget;

// The opening step of a yearly archive, shared by the opening windows of the quotes (".pre") and
// the reservations (".tav"): the year edit starts on the current year, "Apri" checks it and gives
// back the year's archive; the window that asked applies it (the archive window it opens reads
// that archive). The white panel that asks for the year is built here for both windows.
namespace yearopening {

// The year chosen and its archive.
struct OpenedYear
{
    QString year;        // four digits
    QString archivePath; // program folder + year + suffix
};

// Makes the edit a year edit: four digits at most, digits only, Enter moves to the open button.
void setUpYearEdit(QLineEdit *yearEdit, QWidget *openButton);

// Puts the current year (four digits of today's date) into the edit and the focus on it.
void startYear(QLineEdit *yearEdit);

// Checks the year typed: four digits give the year and its archive (suffix ".pre", ".tav");
// anything else warns "Attenzione: indicare l'anno solare utilizzando quattro cifre.", puts the
// focus back into the edit and gives nothing.
std::optional<OpenedYear> openYear(QLineEdit *yearEdit, const QString &suffix);

// A label of the opening panel.
struct PanelText
{
    QString name;
    QString text;
    QString styleSheet;
    bool wordWrap = false;
};

// How an opening window's panel looks. Every panel has a title row, the year edit with its "Apri"
// button and, lower right, the "Guida" and "Esci" picture buttons.
struct PanelDescription
{
    // The white panel: object name, fixed size, style sheet; the margins of its rows (inside the
    // border the style sheet gives it) and their spacing (-1: the style's).
    QString name;
    QSize size;
    QString styleSheet;
    QMargins margins;
    int spacing = -1;

    // The title row: a picture and, when it has a name, a text filling the rest of the row. With
    // a box name the row lies in a box of that name.
    QString titleBox;
    QString titlePictureName;
    QString titlePicture; // resource
    QSize titlePictureSize;
    PanelText titleText;

    // The instructions, made in this order; the window places them.
    QList<PanelText> instructions;

    // The year edit (bold, centred) and its open button: the dialogs' button, or a plain larger
    // one.
    QString yearName;
    int yearPointSize = 0;
    int yearWidth = 0;
    QString openName;
    bool dialogOpenButton = true;

    // The "Guida" and "Esci" pictures; Guida shows the help topic, Esci closes the window.
    QString helpIcon;
    QString exitIcon;
    QString helpTopic;
};

// The panel built: the window's rows go into rows, between the title and the closing stretch and
// the Guida/Esci row.
struct Panel
{
    QFrame *frame;
    QVBoxLayout *rows;
    QLabel *titlePicture;
    QList<QLabel *> instructions;
    QLineEdit *yearEdit;
    QPushButton *openButton;
    QToolButton *helpButton;
    QToolButton *exitButton;
};

// Builds the opening panel of window as described: arrange adds the window's own widgets and
// rows, placing the instructions, the year edit and the open button (in a box of its own, if it
// likes); then the panel gets its Guida/Esci row and the year edit its year behaviour
// (setUpYearEdit). The window connects the open button.
Panel buildPanel(QWidget *window, const PanelDescription &description,
                 const std::function<void(const Panel &)> &arrange);

} // namespace yearopening
