/*
 * Loads, scales and saves recipe photos, and asks the user which picture to open or where to save
 * a JPEG. Files are only written through QSaveFile, so a failed write leaves the previous file in
 * place.
 */
#include "recipes/PhotoFiles.h"

#include "core/DiskSync.h"
#include "core/FileChooser.h"
#include <QFileDialog>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

namespace recipes {

QImage placeholderPhoto()
{
    // A function-local static, so the resource is loaded on the first call and later calls return
    // the same implicitly shared image.
    static const QImage picture(QStringLiteral(":/recipes/placeholder.jpg"));
    return picture;
}

QPixmap fitted(const QImage &picture, const QSize &area)
{
    // A null picture gives a null pixmap rather than being scaled.
    if (picture.isNull())
        return {};
    // The picture is fitted inside the area without distortion: 800×600 into 400×400 gives
    // 400×300.
    return QPixmap::fromImage(picture.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

bool writeJpeg(const QImage &picture, const QString &path)
{
    // A null picture fails before the file is touched, so an existing photo stays.
    if (picture.isNull())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, "jpg");
    writer.setQuality(90);
    // The picture is converted to an opaque 32-bit format whatever its source format, and saved at
    // quality 90.
    if (!writer.write(picture.convertToFormat(QImage::Format_RGB32))) {
        // Discards the temporary file so the target keeps its old contents.
        file.cancelWriting();
        return false;
    }
    return commitWhole(file);
}

QImage readPicture(const QString &path)
{
    QImageReader reader(path);
    // Applies the orientation stored in the file, such as EXIF rotation, so the picture reads
    // upright.
    reader.setAutoTransform(true);
    return reader.read();
}

QString askJpegSaveName(QWidget *parent)
{
    QFileDialog dialog(parent,
                       QStringLiteral("Selezionare la cartella in cui si desidera salvare il "
                                      "file Jpeg."));
    dialog.setObjectName(QStringLiteral("dlgSalvaFile"));
    brisvola::prepareFileChooser(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("File Jpeg (*.jpg)"));
    dialog.setDefaultSuffix(QStringLiteral("jpg"));
    // setDefaultSuffix adds ".jpg" to a typed name that has none.
    dialog.selectFile(QStringLiteral("Foto.jpg"));
    // A cancelled dialog or one with no selection gives an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString askPictureOpenName(QWidget *parent)
{
    QFileDialog dialog(parent,
                       QStringLiteral("Selezionare un file di immagine in formato Jpeg o Bitmap."));
    dialog.setObjectName(QStringLiteral("dlgFile"));
    brisvola::prepareFileChooser(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Only a file that already exists can be chosen.
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters({QStringLiteral("Immagine JPEG (*.jpg *.jpeg)"),
                           QStringLiteral("Immagine Bitmap (*.bmp)")});
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace recipes
