/*
 * Builders for the widgets the archive windows share: gradient background, white group boxes,
 * picture buttons, position counter, information bar, captions and list style. commandRow and
 * commandColumn both pass through commandBar. commandBar lays the groups out along one direction
 * and turns each CommandSpec into a commandButton, or into a positionLabel when its name is
 * "lblPosizione". navigationGroup supplies the standard navigation entries. centredPanel installs
 * the window's outer layout and returns the fixed-size panel the window fills.
 */
#include "archive/ArchiveForm.h"

#include "core/Picture.h"

#include <QBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace archiveform {

void GradientBackground::paintEvent(QPaintEvent *)
{
    // Repaints the whole gradient on every paint event; the event itself is not used.
    brisvola::paintGradient(this, QColor(brisvola::archiveBlue));
}

QWidget *group(QWidget *parent)
{
    auto *box = new QWidget(parent);
    // A plain QWidget paints its stylesheet background and border only with WA_StyledBackground
    // set.
    box->setAttribute(Qt::WA_StyledBackground);
    box->setObjectName(QStringLiteral("grpComandi"));
    // The #grpComandi selector styles only the box, not the buttons inside it. Every group box
    // shares this object name.
    box->setStyleSheet(QStringLiteral("#grpComandi { background: white; border: 1px solid #9db8d6; "
                                      "border-radius: 6px; }"));
    return box;
}

QToolButton *commandButton(QWidget *parent, const QString &objectName, const QString &caption,
                           const QString &iconPath, int width)
{
    QToolButton *b = brisvola::pictureButton(parent, objectName, iconPath, 30, caption);
    // No focus, so clicking a command does not take the keyboard focus away from the form's edits.
    b->setFocusPolicy(Qt::NoFocus);
    // The height is fixed at 58 and the width comes from the caller, 56 by default.
    b->setFixedSize(width, 58);
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(10);
    b->setFont(f);
    return b;
}

QToolButton *iconButton(QWidget *parent, const QString &objectName, const QString &iconPath,
                        int size)
{
    // The icon is 4 pixels smaller than the button: the default size 26 gives a 22-pixel icon.
    QToolButton *b = brisvola::pictureButton(parent, objectName, iconPath, size - 4);
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedSize(size, size);
    return b;
}

namespace {
QWidget *commandBar(QWidget *parent, const std::vector<CommandGroup> &groups,
                    QList<QWidget *> *boxes, Qt::Orientation orientation, int buttonHeight)
{
    auto *bar = new QWidget(parent);
    bar->setObjectName(QStringLiteral("barComandi"));
    const auto direction =
        orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    auto *line = new QBoxLayout(direction, bar);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    for (size_t g = 0; g < groups.size(); ++g) {
        // A stretch goes before every group but the first, so the first group sits at the start,
        // the last at the end, and the spare room is shared between them. Three groups give group,
        // stretch, group, stretch, group.
        if (g > 0)
            line->addStretch();
        QWidget *box = group(bar);
        auto *row = new QBoxLayout(direction, box);
        row->setContentsMargins(4, 3, 4, 3);
        row->setSpacing(0);
        for (const CommandSpec &command : groups[g]) {
            // The counter is picked out by name; its caption and icon in the spec are ignored. It
            // takes the spec's width and the bar's button height.
            if (QLatin1String(command.name) == QLatin1String("lblPosizione")) {
                QLabel *position = positionLabel(box);
                position->setFixedSize(command.width, buttonHeight);
                row->addWidget(position);
            } else {
                QToolButton *b = commandButton(box, QLatin1String(command.name),
                                               QString::fromUtf8(command.caption),
                                               QLatin1String(command.icon), command.width);
                b->setFixedHeight(buttonHeight);
                row->addWidget(b);
            }
        }
        // In a column each box is centred across the column's width; in a row the default
        // alignment is kept.
        line->addWidget(box, 0, orientation == Qt::Horizontal ? Qt::Alignment() : Qt::AlignHCenter);
        if (boxes)
            boxes->append(box);
    }
    return bar;
}
} // namespace

CommandGroup navigationGroup(int positionWidth)
{
    // The counter's entry has an empty caption and icon because commandBar builds a label for it,
    // not a button.
    return {{"cmdPrimo", "Primo", ":/archive/primo.svg", 52},
            {"cmdIndietro", "Indietro", ":/archive/indietro.svg", 56},
            {"lblPosizione", "", "", positionWidth},
            {"cmdAvanti", "Avanti", ":/archive/avanti.svg", 52},
            {"cmdUltimo", "Ultimo", ":/archive/ultimo.svg", 52}};
}

QWidget *commandRow(QWidget *parent, const std::vector<CommandGroup> &groups,
                    QList<QWidget *> *boxes)
{
    // Rows always use 58-pixel buttons, the same height commandButton fixes.
    return commandBar(parent, groups, boxes, Qt::Horizontal, 58);
}

QWidget *commandColumn(QWidget *parent, const std::vector<CommandGroup> &groups,
                       QList<QWidget *> *boxes, int buttonHeight)
{
    return commandBar(parent, groups, boxes, Qt::Vertical, buttonHeight);
}

QLabel *positionLabel(QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QStringLiteral("lblPosizione"));
    l->setAlignment(Qt::AlignCenter);
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(16);
    f.setBold(true);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: #1f3f6e;"));
    return l;
}

QLabel *infoBar(QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QStringLiteral("panInfo"));
    l->setAutoFillBackground(true);
    l->setStyleSheet(
        QStringLiteral("QLabel { background: #3030DD; color: white; padding: 0 12px; }"));
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(12);
    l->setFont(f);
    l->setFixedHeight(30);
    return l;
}

QLabel *caption(QWidget *parent, const QString &text)
{
    auto *l = new QLabel(text, parent);
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(13);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: #10243f;"));
    return l;
}

QString listStyle()
{
    return QStringLiteral(
        "QComboBox { background: white; border: 1px solid #9fb6d6; padding: 0 3px;"
        " min-height: 19px; }"
        "QComboBox::drop-down { subcontrol-origin: padding; subcontrol-position: center right;"
        " width: 16px; border: none; }"
        "QComboBox::down-arrow { image: url(:/archive/freccia_giu.svg); width: 10px;"
        " height: 10px; }");
}

QWidget *centredPanel(QWidget *window, const QString &panelName, bool withInfoBar)
{
    // The layout is created with the window as its parent, so the window must not already have a
    // layout.
    auto *outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // A stretch above and one below the panel centre it vertically; AlignHCenter centres it
    // horizontally.
    outer->addStretch(1);
    auto *panel = new QWidget(window);
    panel->setObjectName(panelName);
    panel->setFixedSize(995, 692);
    outer->addWidget(panel, 0, Qt::AlignHCenter);
    outer->addStretch(1);
    // The information bar is added after the lower stretch, so it spans the bottom of the window
    // under the centred panel.
    if (withInfoBar)
        outer->addWidget(infoBar(window));
    return panel;
}

} // namespace archiveform
