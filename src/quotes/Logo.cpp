/*
 * A dialog that shows the firm's logo and lets the user replace it with an image file, the
 * built-in default or a blank picture, then writes it to the logo file on apply. Every change goes
 * through setPicture, which keeps the full image in m_picture and shows a copy reduced to fit the
 * logo area. Applica saves m_picture, not the pixmap on screen. A show from code reloads the
 * stored logo, so a cancelled change does not carry over to the next opening.
 */
#include "quotes/Logo.h"

#include "archive/DialogParts.h"
#include "core/FileChooser.h"
#include "core/Messages.h"
#include "core/Picture.h"
#include "quotes/LogoFile.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QString saveFailedMessage = QStringLiteral(
    "Attenzione: non è stato possibile salvare il logo nel file Logo.bmp.\r\n\r\nAccertarsi di "
    "possedere i privilegi di scrittura nella cartella di installazione del programma.");
}

TfrmLogo::TfrmLogo(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmLogo"));
    setWindowTitle(QStringLiteral(" Impostazione logo"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    imgTitolo = new QLabel(this);
    imgTitolo->setObjectName(QStringLiteral("imgTitolo"));
    imgTitolo->setPixmap(QIcon(QStringLiteral(":/quotes/banner_logo.svg")).pixmap(420, 86));

    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    // The 2 extra pixels are for the 1px border on each side, so a picture of exactly logoWidth ×
    // logoHeight shows without clipping.
    imgLogo->setFixedSize(quotes::logoWidth + 2, quotes::logoHeight + 2);
    imgLogo->setAlignment(Qt::AlignCenter);
    imgLogo->setStyleSheet(QStringLiteral("background: white; border: 1px solid #9fb6d6;"));

    imgEuro = brisvola::pictureButton(this, QStringLiteral("imgEuro"),
                                      QStringLiteral(":/quotes/euro_icon.svg"), 22);
    imgEuro->setToolTip(QStringLiteral("Logo predefinito"));
    btnCancLogo = brisvola::pictureButton(this, QStringLiteral("btnCancLogo"),
                                          QStringLiteral(":/quotes/delete.svg"), 22);
    btnCancLogo->setToolTip(QStringLiteral("Nessun logo"));

    btnSfoglia =
        dialogparts::button(QStringLiteral("btnSfoglia"), QStringLiteral("Sfoglia..."), this);
    btnApplica =
        dialogparts::button(QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"), this);
    btnAnnulla = dialogparts::button(QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"), this);
    // None of the three becomes the dialog's default by taking focus, so Enter does not press
    // Sfoglia, Applica or Annulla by accident.
    for (QPushButton *b : {btnSfoglia, btnApplica, btnAnnulla})
        b->setAutoDefault(false);

    auto *pictureTools = new QHBoxLayout;
    pictureTools->addWidget(imgEuro);
    pictureTools->addStretch();
    pictureTools->addWidget(btnCancLogo);
    auto *picture = new QVBoxLayout;
    picture->setSpacing(2);
    picture->addWidget(imgLogo);
    picture->addLayout(pictureTools);

    auto *side = new QVBoxLayout;
    side->addWidget(btnSfoglia);
    side->addStretch();
    side->addWidget(btnApplica);
    side->addWidget(btnAnnulla);

    auto *body = new QHBoxLayout;
    body->addLayout(picture);
    body->addSpacing(10);
    body->addLayout(side);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->addWidget(imgTitolo);
    layout->addLayout(body);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(imgEuro, &QToolButton::clicked, this, [this] { setPicture(quotes::defaultLogo()); });
    connect(btnCancLogo, &QToolButton::clicked, this, [this] {
        // "No logo" is a 2×2 white image rather than a null one, because saveLogo refuses a null
        // image. Being smaller than the area, it is shown unscaled.
        QImage blank(2, 2, QImage::Format_RGB32);
        blank.fill(Qt::white);
        setPicture(blank);
    });
    connect(btnSfoglia, &QPushButton::clicked, this, &TfrmLogo::btnSfogliaClick);
    connect(btnApplica, &QPushButton::clicked, this, &TfrmLogo::btnApplicaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    // The dialog opens on the logo currently stored, or the default when that cannot be read.
    setPicture(quotes::currentLogo());
}

void TfrmLogo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, for example restoring after minimising. Only
    // a show from code reloads the stored logo, so a restore keeps the unsaved picture.
    if (!event->spontaneous())
        setPicture(quotes::currentLogo());
}

void TfrmLogo::setPicture(const QImage &image)
{
    m_picture = image;
    const QSize area(quotes::logoWidth, quotes::logoHeight);
    QPixmap shown = QPixmap::fromImage(image);
    // Pictures are only ever reduced, never enlarged. An image twice as wide as the area, at its
    // height, is halved in both directions; a smaller one is shown at its own size, centred by the
    // label.
    if (shown.width() > area.width() || shown.height() > area.height())
        shown = shown.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    imgLogo->setPixmap(shown);
}

void TfrmLogo::loadPicture(const QString &path)
{
    // logoFrom falls back to the default logo when the file cannot be read, so a bad choice shows
    // the euro picture rather than an empty box.
    setPicture(quotes::logoFrom(path));
}

void TfrmLogo::btnSfogliaClick()
{
    QFileDialog dialog(this, QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o "
                                            "Bitmap."));
    brisvola::prepareFileChooser(dialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QStringLiteral("Immagine JPEG (*.jpg *.jpeg)"),
                           QStringLiteral("Immagine Bitmap (*.bmp)")});
    dialog.setDefaultSuffix(QStringLiteral("jpg"));
    // A cancelled chooser or an empty selection leaves the current picture as it is.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        loadPicture(dialog.selectedFiles().constFirst());
}

void TfrmLogo::btnApplicaClick()
{
    // saveLogo fails on a null image or when the file cannot be opened, written or committed.
    if (!quotes::saveLogo(m_picture)) {
        // Reported, and the picture stays on screen: the user may try again or cancel.
        brisvola::showMessage(this, brisvola::MessageKind::Warning, saveFailedMessage);
        return;
    }
    accept();
}
