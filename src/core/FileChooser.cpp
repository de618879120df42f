/*
 * Switches a QFileDialog to Qt's own widget dialog in detail view, then finds its child widgets by
 * object name to size the list's columns and the places pane; any child not found is left as Qt
 * made it.
 */
#include "core/FileChooser.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QSplitter>
#include <QTreeView>

namespace brisvola {

void prepareFileChooser(QFileDialog &dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.resize(920, 560);
    if (auto *list = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        QHeaderView *header = list->header();
        header->setMinimumSectionSize(90);
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    // The places on the left ("Computer", the home folder) read whole too.
    auto *places = dialog.findChild<QListView *>(QStringLiteral("sidebar"));
    auto *splitter = dialog.findChild<QSplitter *>(QStringLiteral("splitter"));
    if (places && splitter && splitter->count() == 2) {
        // With a sidebar hint of 150 and 1-pixel frames, the places get 150 + 2 + 8 = 160 pixels
        // and the list gets the rest of the dialog's width.
        const int needed = places->sizeHintForColumn(0) + 2 * places->frameWidth() + 8;
        splitter->setSizes({needed, dialog.width() - needed});
    }
}

} // namespace brisvola
