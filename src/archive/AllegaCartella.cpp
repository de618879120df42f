/*
 * A modal dialog edits the three attachment slots of a card, each a bare file name and a
 * description. The constructor builds one boxed slot per index and connects each control to a
 * handler through a lambda that captures the slot index. It then fills the slots from the given
 * attachments. Sfoglia copies the chosen file into the shared folder and puts its name in the
 * slot, Apri opens the named file from that folder, and the clear button empties the name. A
 * change of the name turns Apri on or off. Applica e chiudi stores the trimmed slots in m_applied
 * and accepts, and edit() returns them, or nothing when the dialog was closed any other way.
 */
#include "archive/AllegaCartella.h"

#include "core/DiskSync.h"
#include "core/FileChooser.h"
#include "core/Messages.h"
#include "core/OpenURL.h"
#include "core/Picture.h"
#include "core/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using brisvola::MessageKind;

// Asked by btnSfogliaClick when the folder already holds a file of the chosen name. Answering no
// keeps that file and leaves its name in the slot.
const QString TfrmAllegaCartella::overwriteQuestion =
    QStringLiteral("Attenzione: nella cartella dei documenti allegati è presente un file con lo "
                   "stesso nome.\r\n\r\n"
                   "Si vuole sovrascrivere il file esistente?");
// Shown when the folder cannot be created or the copy fails. The slot has already been put back to
// its earlier name.
const QString TfrmAllegaCartella::copyFailedMessage = QStringLiteral(
    "Attenzione: non è stato possibile copiare il file nella cartella dei documenti "
    "allegati.\r\n\r\nAccertarsi di possedere i privilegi di scrittura nella cartella di "
    "installazione del programma e che il disco non sia pieno.");
// Shown by btnApriClick when isBareFileName rejects the stored name, instead of opening anything.
const QString TfrmAllegaCartella::invalidNameMessage = QStringLiteral(
    "Attenzione: il nome del file allegato non è valido.\r\n\r\nIl nome deve indicare un file "
    "della "
    "cartella dei documenti allegati, senza percorso: il file non può essere aperto.");

QString attachmentSlotName(const char *base, int slot)
{
    // Width 2 with '0' padding, one-based: slot 0 gives "01" and slot 2 gives "03". The width is
    // only a minimum, so slot 99 would give "100".
    return QLatin1String(base) + QStringLiteral("%1").arg(slot + 1, 2, 10, QLatin1Char('0'));
}

TfrmAllegaCartella::TfrmAllegaCartella(const Attachments &attachments, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmAllegaCartella"));
    setWindowTitle(QStringLiteral(" Allega file"));
    // CustomizeWindowHint with only WindowTitleHint gives a title bar without the close, minimise
    // and maximise buttons, so the dialog is left through its own buttons or Esc.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The fixed size is sized for the banner, three slot boxes and the bottom row laid out below.
    setFixedSize(634, 534);
    setStyleSheet(QStringLiteral(
        "TfrmAllegaCartella { background: #eef4fa; }"
        "QLabel { font-family: Verdana; font-size: 12px; color: #10243f; }"
        "QLineEdit { font-family: Verdana; font-size: 13px; padding: 2px 4px; background: white;"
        " border: 1px solid #87CEEB; }"
        "QLineEdit[readOnly=\"true\"] { background: #f4f7fb; }"
        "QPushButton { font-family: Verdana; font-size: 12px; min-height: 26px; padding: 0 10px; }"
        "QWidget#boxSlot { background: white; border: 1px solid #9db8d6; border-radius: 6px; }"));

    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(18, 12, 18, 14);
    box->setSpacing(10);

    auto *banner = new QWidget(this);
    auto *bannerRow = new QHBoxLayout(banner);
    bannerRow->setContentsMargins(0, 0, 0, 0);
    auto *picture = new QLabel(banner);
    picture->setObjectName(QStringLiteral("imgAllegati"));
    picture->setPixmap(QIcon(QStringLiteral(":/archive/allega.svg")).pixmap(40, 40));
    auto *title = new QLabel(QStringLiteral("<b style='font-size:16px'>Documenti allegati alla "
                                            "scheda</b><br>Ogni file viene copiato nella cartella "
                                            "Documenti_Allegati del programma."),
                             banner);
    bannerRow->addWidget(picture);
    bannerRow->addWidget(title, 1);
    box->addWidget(banner);

    const QString ordinal[3] = {QStringLiteral("1°"), QStringLiteral("2°"), QStringLiteral("3°")};
    for (int k = 0; k < 3; ++k) {
        auto *slot = new QWidget(this);
        slot->setObjectName(QStringLiteral("boxSlot"));
        // Without WA_StyledBackground a plain QWidget would not paint the white background and
        // border that the stylesheet gives #boxSlot.
        slot->setAttribute(Qt::WA_StyledBackground);
        auto *grid = new QGridLayout(slot);
        grid->setContentsMargins(12, 8, 12, 10);
        grid->setVerticalSpacing(4);
        grid->addWidget(new QLabel(QStringLiteral("Nome %1 file allegato:").arg(ordinal[k]), slot),
                        0, 0, 1, 4);
        // Read-only: the name changes only through Sfoglia, the clear button or the constructor,
        // so the user cannot type a path into it.
        m_file[k] = new QLineEdit(slot);
        m_file[k]->setObjectName(attachmentSlotName("txtFile", k));
        m_file[k]->setReadOnly(true);
        QToolButton *cancella =
            brisvola::pictureButton(slot, attachmentSlotName("imgCancella", k),
                                    QStringLiteral(":/archive/cancella.svg"), 18);
        cancella->setToolTip(QStringLiteral("Cancella"));
        auto *sfoglia = new QPushButton(QStringLiteral("Sfoglia..."), slot);
        sfoglia->setObjectName(attachmentSlotName("btnSfoglia", k));
        m_apri[k] = new QPushButton(QStringLiteral("Apri"), slot);
        m_apri[k]->setObjectName(attachmentSlotName("btnApri", k));
        // Apri starts off. txtFileChange turns it on once a non-blank name is set, including the
        // names filled in at the end of the constructor.
        m_apri[k]->setEnabled(false);
        // Without auto-default, Enter pressed in a description does not press Sfoglia or Apri.
        for (QPushButton *b : {sfoglia, m_apri[k]})
            b->setAutoDefault(false);
        grid->addWidget(m_file[k], 1, 0);
        grid->addWidget(cancella, 1, 1);
        grid->addWidget(sfoglia, 1, 2);
        grid->addWidget(m_apri[k], 1, 3);
        grid->addWidget(
            new QLabel(QStringLiteral("Descrizione %1 file allegato:").arg(ordinal[k]), slot), 2, 0,
            1, 4);
        m_desc[k] = new QLineEdit(slot);
        m_desc[k]->setObjectName(attachmentSlotName("txtDesc", k));
        m_desc[k]->setMaxLength(250); // the description fields of the records
        grid->addWidget(m_desc[k], 3, 0, 1, 4);
        box->addWidget(slot);

        // Each lambda captures k by value, so every handler acts on its own slot and not on the
        // loop's last index.
        connect(sfoglia, &QPushButton::clicked, this, [this, k] { btnSfogliaClick(k); });
        connect(m_apri[k], &QPushButton::clicked, this, [this, k] { btnApriClick(k); });
        connect(cancella, &QToolButton::clicked, this, [this, k] { imgCancellaClick(k); });
        connect(m_file[k], &QLineEdit::textChanged, this, [this, k] { txtFileChange(k); });
    }
    box->addStretch(1);

    auto *bottom = new QHBoxLayout;
    auto *annulla = new QPushButton(QStringLiteral("Annulla"), this);
    annulla->setObjectName(QStringLiteral("btnAnnulla"));
    auto *applica = new QPushButton(QStringLiteral("Applica e chiudi"), this);
    applica->setObjectName(QStringLiteral("btnApplica"));
    for (QPushButton *b : {annulla, applica}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(150);
    }
    bottom->addWidget(annulla);
    bottom->addStretch(1);
    bottom->addWidget(applica);
    box->addLayout(bottom);
    // Annulla rejects without touching m_applied, so applied() stays empty and edit() returns
    // nothing.
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(applica, &QPushButton::clicked, this, [this] { btnApplicaClick(); });

    // Hidden label that only carries the keyword edit() gives it; nothing on screen shows it.
    lblMemory = new QLabel(this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    // The slots are filled after the textChanged connections exist, so setting a stored name also
    // turns that slot's Apri on.
    for (int k = 0; k < 3; ++k) {
        m_file[k]->setText(attachments[k].file.trimmed());
        m_desc[k]->setText(attachments[k].description.trimmed());
    }
}

// The dialog lives on the stack. applied() is copied into the returned optional before the dialog
// is destroyed at the end of the function.
std::optional<Attachments> TfrmAllegaCartella::edit(QWidget *opener, const QString &keyword,
                                                    const Attachments &attachments)
{
    TfrmAllegaCartella dialog(attachments, opener);
    dialog.lblMemory->setText(keyword);
    dialog.exec();
    return dialog.applied();
}

QString TfrmAllegaCartella::folder()
{
    // The attachment folder resolved inside the program folder; btnSfogliaClick creates it on the
    // first copy.
    return brisvola::programFile(QStringLiteral("Documenti_Allegati"));
}

bool TfrmAllegaCartella::isBareFileName(const QString &name)
{
    const QString n = name.trimmed();
    // The name is trimmed first. Empty, ".", anything containing "..", a slash, a backslash or a
    // colon is rejected. So " foto.jpg " passes, while "a..b.pdf" and "C:x" fail.
    return !n.isEmpty() && n != QLatin1String(".") && !n.contains(QLatin1String("..")) &&
           !n.contains(QLatin1Char('/')) && !n.contains(QLatin1Char('\\')) &&
           !n.contains(QLatin1Char(':'));
}

void TfrmAllegaCartella::btnSfogliaClick(int slot)
{
    QFileDialog dialog(this, QStringLiteral("Selezionare il file da allegare:"));
    dialog.setObjectName(QStringLiteral("dlgFile"));
    brisvola::prepareFileChooser(dialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QStringLiteral("Tutti i file (*)"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    // In ExistingFile mode the dialog yields a single file, so only the first selection is used.
    const QFileInfo chosen(dialog.selectedFiles().constFirst());
    const QString name = chosen.fileName();
    // The earlier name is kept so the slot can be put back when the copy cannot be made.
    const QString before = m_file[slot]->text();
    // The name goes into the slot before the copy. When nothing is copied below, because the file
    // is already the attached copy or the overwrite is declined, the slot still shows the new
    // name.
    m_file[slot]->setText(name);

    const QString destination = QDir(folder()).filePath(name);
    // canonicalFilePath is empty for a file that does not exist. The chosen file exists, so the
    // paths match only when the destination exists and is that same file.
    if (QFileInfo(destination).canonicalFilePath() == chosen.canonicalFilePath())
        return; // the file chosen is the attached copy itself: nothing to copy
    if (QFile::exists(destination)) {
        if (!brisvola::askYesNo(this, overwriteQuestion))
            return;
    }
    // The copy replaces a file of that name only once it is whole. When it cannot be made, the
    // slot goes back to what it held and a message says so: a name left there would refer to a
    // file that is not in the folder.
    if (!QDir().mkpath(folder()) || !copyWhole(chosen.absoluteFilePath(), destination)) {
        m_file[slot]->setText(before);
        brisvola::showMessage(this, MessageKind::Warning, copyFailedMessage);
    }
}

void TfrmAllegaCartella::btnApriClick(int slot)
{
    // The name is trimmed here as well, so blanks around a stored name do not stop it from
    // opening.
    const QString name = m_file[slot]->text().trimmed();
    if (name.isEmpty())
        return;
    if (!isBareFileName(name)) {
        brisvola::showMessage(this, MessageKind::Warning, invalidNameMessage);
        return;
    }
    // The path is always built inside the attachment folder from the bare name checked above.
    brisvola::openFile(this, QDir(folder()).filePath(name),
                       brisvola::defaultButtons(MessageKind::Warning));
}

void TfrmAllegaCartella::imgCancellaClick(int slot)
{
    // Clearing emits textChanged, which turns this slot's Apri off. The description is left as it
    // was.
    m_file[slot]->clear();
}

void TfrmAllegaCartella::txtFileChange(int slot)
{
    m_apri[slot]->setEnabled(!m_file[slot]->text().trimmed().isEmpty());
}

void TfrmAllegaCartella::btnApplicaClick()
{
    Attachments applied;
    for (int k = 0; k < 3; ++k)
        applied[k] = {m_file[k]->text().trimmed(), m_desc[k]->text().trimmed()};
    // m_applied is set before accept(), so edit() sees it once exec() returns.
    m_applied = applied;
    accept();
}
