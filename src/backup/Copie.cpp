/*
 * The "Copie di sicurezza" dialog and the two steps run once the password is accepted, all of them
 * thin front ends over the backup functions. The dialog keeps the offered copies in m_copies, and
 * the list shows one line per entry in the same order, so a selected row is also the index of the
 * copy to restore. refresh reads the copies and the second folder from disk again after every
 * action that can change them. Copying and restoring run under a wait cursor held by a scoped
 * object, which ends before any message box opens.
 */
#include "backup/Copie.h"

#include "archive/DialogParts.h"
#include "core/FileChooser.h"
#include "core/Help.h"
#include "core/Messages.h"
#include "core/ProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using brisvola::MessageKind;

const QString TfrmCopie::helpTitle = QStringLiteral("Copie di sicurezza");

namespace {

// The wait cursor while files are copied.
class Busy
{
public:
    Busy() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Busy() { QApplication::restoreOverrideCursor(); }
    Busy(const Busy &) = delete;
    Busy &operator=(const Busy &) = delete;
};

// Paths are made absolute and cleaned, so "." and ".." parts and a trailing separator do not
// matter; the '/' added to the parent keeps a sibling sharing its prefix outside, e.g. "/d/Prog2"
// is not inside "/d/Prog", while "/d/Prog/Copie" and "/d/Prog" itself are.
bool inside(const QString &folder, const QString &parent)
{
    const QString f = QDir::cleanPath(QDir(folder).absolutePath());
    const QString p = QDir::cleanPath(QDir(parent).absolutePath());
    return f == p || f.startsWith(p + QLatin1Char('/'));
}

} // namespace

TfrmCopie::TfrmCopie(QWidget *parent) : QDialog(parent)
{
    QVBoxLayout *layout = dialogparts::listDialogFrame(
        this, QStringLiteral("TfrmCopie"), QStringLiteral(" Copie di sicurezza"),
        QStringLiteral("Copie di sicurezza dei dati"));

    auto *lblIstruzioni = new QLabel(
        QStringLiteral("Selezionare una copia e premere Ripristina per tornare ai suoi dati."),
        this);
    lblIstruzioni->setObjectName(QStringLiteral("lblIstruzioni"));
    layout->addWidget(lblIstruzioni);

    lstCopie = new QListWidget(this);
    lstCopie->setObjectName(QStringLiteral("lstCopie"));
    // A fixed-width font keeps the space-separated columns of the copy lines under one another.
    lstCopie->setFont(QFont(QStringLiteral("Courier New"), 11));
    layout->addWidget(lstCopie, 1);

    lblCartella = new QLabel(this);
    lblCartella->setObjectName(QStringLiteral("lblCartella"));
    lblCartella->setWordWrap(true);
    layout->addWidget(lblCartella);

    auto *buttons = new QHBoxLayout;
    btnCopiaOra =
        dialogparts::button(QStringLiteral("btnCopiaOra"), QStringLiteral("Copia ora"), this);
    btnRipristina =
        dialogparts::button(QStringLiteral("btnRipristina"), QStringLiteral("Ripristina"), this);
    btnCartella = dialogparts::button(QStringLiteral("btnCartella"),
                                      QStringLiteral("Seconda cartella"), this);
    btnGuida = dialogparts::button(QStringLiteral("btnGuida"), QStringLiteral("Guida"), this);
    btnChiudi = dialogparts::button(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), this);
    btnCopiaOra->setToolTip(QStringLiteral("Fa subito una copia di sicurezza dei dati"));
    btnRipristina->setToolTip(QStringLiteral("Riporta i dati a quelli della copia selezionata"));
    btnCartella->setToolTip(
        QStringLiteral("Sceglie un'altra cartella in cui fare le copie (un altro disco, una "
                       "cartella di rete, una chiavetta USB)"));
    for (QPushButton *b : {btnCopiaOra, btnRipristina, btnCartella, btnGuida})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(btnChiudi);
    layout->addLayout(buttons);

    connect(btnCopiaOra, &QPushButton::clicked, this, &TfrmCopie::btnCopiaOraClick);
    connect(btnRipristina, &QPushButton::clicked, this, &TfrmCopie::btnRipristinaClick);
    connect(btnCartella, &QPushButton::clicked, this, &TfrmCopie::btnCartellaClick);
    connect(btnGuida, &QPushButton::clicked, this, [this] { brisvola::showHelp(this, helpTitle); });
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::accept);
    // Restore is enabled only while a row is selected; clearing the list gives row -1.
    connect(lstCopie, &QListWidget::currentRowChanged, this,
            [this](int row) { btnRipristina->setEnabled(row >= 0); });
    // The list is filled before the dialog is first shown.
    refresh();
}

void TfrmCopie::refresh()
{
    m_copies = backup::offeredCopies();
    lstCopie->clear();
    for (const backup::Offered &o : std::as_const(m_copies))
        lstCopie->addItem(backup::texts::copyLine(o));
    // The copies come newest first, so row 0 is the newest copy.
    if (!m_copies.isEmpty())
        lstCopie->setCurrentRow(0);
    // Set here as well because with an empty list no row is selected and the button must stay
    // disabled.
    btnRipristina->setEnabled(lstCopie->currentRow() >= 0);
    const QString second = backup::secondFolder();
    lblCartella->setText(second.isEmpty()
                             ? QStringLiteral("Seconda cartella delle copie: nessuna.")
                             : QStringLiteral("Seconda cartella delle copie: %1").arg(second));
}

void TfrmCopie::btnCopiaOraClick()
{
    backup::BackupOutcome outcome;
    {
        // The inner scope ends the wait cursor before refresh and the message box.
        const Busy busy;
        outcome = backup::backupNow(backup::CopyKind::Manual);
    }
    // Refreshed on failure too: the first place's copy may have been made even when the second
    // folder's failed.
    refresh();
    if (outcome.ok())
        brisvola::showMessage(this, MessageKind::Information, backup::texts::copyDone(),
                              brisvola::MessageButtons::Ok);
    else
        brisvola::showMessage(this, MessageKind::Warning, backup::texts::copyFailed(outcome),
                              brisvola::MessageButtons::Ok);
}

void TfrmCopie::btnRipristinaClick()
{
    const int row = lstCopie->currentRow();
    // Guards against a row that no longer matches m_copies.
    if (row < 0 || row >= m_copies.size())
        return;
    // Taken by value: refresh below replaces m_copies, and the copy is still needed for the result
    // text.
    const backup::Copy copy = m_copies[row].copy;
    if (!brisvola::askYesNo(this, backup::texts::restoreQuestion(copy)))
        return;
    backup::RestoreResult result;
    {
        const Busy busy;
        result = backup::restore(copy);
    }
    refresh();
    const bool done = result.outcome == backup::RestoreOutcome::Restored;
    brisvola::showMessage(this, done ? MessageKind::Information : MessageKind::Warning,
                          backup::texts::restoreResult(copy, result), brisvola::MessageButtons::Ok);
    // A restore done while the second folder could not be written is still a restore; the
    // missing copy there is told as well.
    if (done && result.preCopy.second && !result.preCopy.second->ok)
        brisvola::showMessage(this, MessageKind::Warning, backup::texts::copyFailed(result.preCopy),
                              brisvola::MessageButtons::Ok);
}

void TfrmCopie::btnCartellaClick()
{
    const QString current = backup::secondFolder();
    // With a second folder already chosen, a "no" to the question clears it and stops here; a
    // "yes" goes on to choose another.
    if (!current.isEmpty() &&
        !brisvola::askYesNo(this, backup::texts::secondFolderQuestion(current))) {
        if (backup::setSecondFolder(QString()))
            brisvola::showMessage(this, MessageKind::Information,
                                  backup::texts::secondFolderCleared(),
                                  brisvola::MessageButtons::Ok);
        else
            brisvola::showMessage(this, MessageKind::Warning, backup::texts::secondFolderNotSaved(),
                                  brisvola::MessageButtons::Ok);
        refresh();
        return;
    }
    QFileDialog dialog(this, QStringLiteral("Scegliere la cartella in cui fare anche le copie di "
                                            "sicurezza."));
    dialog.setObjectName(QStringLiteral("dlgCartella"));
    brisvola::prepareFileChooser(dialog);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    // The chooser opens at the current second folder, when there is one.
    if (!current.isEmpty())
        dialog.setDirectory(QDir::fromNativeSeparators(current));
    // Cancelling leaves the setting as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString chosen = dialog.selectedFiles().constFirst();
    // A folder at or below the program folder is refused.
    if (inside(chosen, brisvola::programFolder())) {
        brisvola::showMessage(this, MessageKind::Warning,
                              backup::texts::secondFolderInsideProgram(),
                              brisvola::MessageButtons::Ok);
        return;
    }
    if (!backup::setSecondFolder(chosen)) {
        brisvola::showMessage(this, MessageKind::Warning, backup::texts::secondFolderNotSaved(),
                              brisvola::MessageButtons::Ok);
        return;
    }
    // Refreshed first, so the list already holds the new folder's copies when the message is
    // shown.
    refresh();
    brisvola::showMessage(this, MessageKind::Information,
                          backup::texts::secondFolderChosen(QDir::toNativeSeparators(chosen)),
                          brisvola::MessageButtons::Ok);
}

namespace backup {

void automaticCopy(QWidget *parent)
{
    // Nothing happens when a complete copy was made within the last day.
    if (!copyDue())
        return;
    BackupOutcome outcome;
    {
        const Busy busy;
        outcome = backupNow(CopyKind::Automatic);
    }
    if (!outcome.ok())
        brisvola::showMessage(parent, MessageKind::Warning, texts::automaticCopyFailed(outcome),
                              brisvola::MessageButtons::Ok);
}

void removableDriveNotice(QWidget *parent)
{
    if (!removableDriveNoticeDue())
        return;
    brisvola::showMessage(parent, MessageKind::Information, texts::removableDrive(),
                          brisvola::MessageButtons::Ok);
    // Recorded only after the notice is shown, so the notice is given at most once a day.
    removableDriveNoticeGiven();
}

} // namespace backup
