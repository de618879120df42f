/*
 * Helpers for the opening window of a yearly archive: the rules and starting value of the year
 * edit, the check that turns the typed year into an archive path, and the building of the white
 * panel. buildPanel creates the frame, its title row, the instruction labels, the year edit and
 * the Apri, Guida and Esci buttons. It then lets the caller's arrange function place its own
 * widgets in the rows, and adds the stretch and the footer. Last it wires the year edit, the help
 * and the exit, leaving the open button for the window to connect.
 */
#include "archive/YearOpening.h"

#include "archive/DialogParts.h"
#include "archive/FieldChrome.h"
#include "archive/YearArchive.h"
#include "core/Clock.h"
#include "core/Help.h"
#include "core/Messages.h"
#include "core/Picture.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace yearopening {

void setUpYearEdit(QLineEdit *yearEdit, QWidget *openButton)
{
    yearEdit->setMaxLength(4);
    brisvola::acceptDigitsOnly(yearEdit);
    brisvola::setEnterTarget(yearEdit, openButton);
}

void startYear(QLineEdit *yearEdit)
{
    yearEdit->setText(QString::number(brisvola::today().year()));
    yearEdit->setFocus();
}

std::optional<OpenedYear> openYear(QLineEdit *yearEdit, const QString &suffix)
{
    const QString year = yearEdit->text();
    // Only exactly four ASCII digits pass. An empty edit, "24" or a non-digit text gets the
    // warning, and the empty result tells the caller to open nothing.
    if (!yeararchive::isValidYear(year)) {
        brisvola::showMessage(yearEdit->window(), brisvola::MessageKind::Warning,
                              QStringLiteral("Attenzione: indicare l'anno solare utilizzando "
                                             "quattro cifre."));
        yearEdit->setFocus();
        return std::nullopt;
    }
    return OpenedYear{year.trimmed(), yeararchive::archivePath(year, suffix)};
}

namespace {

QLabel *label(QWidget *parent, const PanelText &text)
{
    auto *l = new QLabel(text.text, parent);
    l->setObjectName(text.name);
    l->setWordWrap(text.wordWrap);
    l->setStyleSheet(text.styleSheet);
    return l;
}

QLabel *addTitleRow(QVBoxLayout *rows, QWidget *frame, const PanelDescription &d)
{
    QWidget *box = nullptr;
    // With a titleBox name the picture and text sit in a named child widget that owns the row
    // layout; without one the row is a bare layout added straight to the panel's rows.
    if (!d.titleBox.isEmpty()) {
        box = new QWidget(frame);
        box->setObjectName(d.titleBox);
    }
    QWidget *parent = box ? box : frame;
    auto *row = box ? new QHBoxLayout(box) : new QHBoxLayout;
    auto *picture = new QLabel(parent);
    picture->setObjectName(d.titlePictureName);
    picture->setPixmap(QIcon(d.titlePicture).pixmap(d.titlePictureSize));
    row->addWidget(picture);
    // A title text with no object name is left out, and a stretch keeps the picture on the left
    // instead.
    if (d.titleText.name.isEmpty())
        row->addStretch();
    else
        row->addWidget(label(parent, d.titleText), 1);
    if (box)
        rows->addWidget(box);
    else
        rows->addLayout(row);
    return picture;
}

} // namespace

Panel buildPanel(QWidget *window, const PanelDescription &d,
                 const std::function<void(const Panel &)> &arrange)
{
    Panel panel{};
    panel.frame = new QFrame(window);
    panel.frame->setObjectName(d.name);
    panel.frame->setFixedSize(d.size);
    panel.frame->setAttribute(Qt::WA_StyledBackground);
    panel.frame->setStyleSheet(d.styleSheet);

    panel.rows = new QVBoxLayout(panel.frame);
    panel.rows->setContentsMargins(d.margins);
    // A negative spacing keeps the style's own, matching the -1 default of the description.
    if (d.spacing >= 0)
        panel.rows->setSpacing(d.spacing);
    panel.titlePicture = addTitleRow(panel.rows, panel.frame, d);

    for (const PanelText &text : d.instructions)
        panel.instructions << label(panel.frame, text);

    // The edit, Apri, Guida and Esci come before what arrange adds: Tab leads from the year to
    // Apri, Guida and Esci, then to the window's own controls.
    panel.yearEdit = new QLineEdit(panel.frame);
    panel.yearEdit->setObjectName(d.yearName);
    QFont yearFont = panel.yearEdit->font();
    yearFont.setBold(true);
    yearFont.setPointSize(d.yearPointSize);
    panel.yearEdit->setFont(yearFont);
    panel.yearEdit->setFixedWidth(d.yearWidth);
    panel.yearEdit->setAlignment(Qt::AlignCenter);
    // The dialogs' shared button is the default; otherwise a plain auto-default button at least
    // 110 by 40 pixels is made.
    if (d.dialogOpenButton) {
        panel.openButton = dialogparts::button(d.openName, QStringLiteral("Apri"), panel.frame);
    } else {
        panel.openButton = new QPushButton(QStringLiteral("Apri"), panel.frame);
        panel.openButton->setObjectName(d.openName);
        panel.openButton->setAutoDefault(true);
        panel.openButton->setMinimumSize(110, 40);
    }

    panel.helpButton =
        brisvola::pictureButton(panel.frame, QStringLiteral("imgGuida"), d.helpIcon, 34);
    panel.helpButton->setToolTip(QStringLiteral("Guida"));
    panel.exitButton =
        brisvola::pictureButton(panel.frame, QStringLiteral("imgEsci"), d.exitIcon, 34);
    panel.exitButton->setToolTip(QStringLiteral("Esci"));

    // arrange runs before the footer is added, so everything it puts into rows lands above the
    // closing stretch and the Guida/Esci row.
    arrange(panel);

    auto *footer = new QHBoxLayout;
    footer->addStretch();
    footer->addWidget(panel.helpButton);
    footer->addWidget(panel.exitButton);
    panel.rows->addStretch();
    panel.rows->addLayout(footer);

    // The year behaviour is set once arrange has placed the edit and the button. The topic is
    // copied so that the lambda holds its own string and not a reference into the description.
    setUpYearEdit(panel.yearEdit, panel.openButton);
    const QString topic = d.helpTopic;
    QObject::connect(panel.helpButton, &QToolButton::clicked, window,
                     [window, topic] { brisvola::showHelp(window, topic); });
    // Both connections use window as their context, so Qt drops them when the window is destroyed.
    QObject::connect(panel.exitButton, &QToolButton::clicked, window, &QWidget::close);
    return panel;
}

} // namespace yearopening
