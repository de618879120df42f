/*
 * Locates, builds, reads and writes the firm's logo. The logo is a BMP in the program folder, with
 * a white picture holding the rendered euro drawing as the default. Reading never yields a null
 * image, and writing goes through a QSaveFile.
 */
#include "quotes/LogoFile.h"

#include "core/DiskSync.h"
#include "core/ProgramFolder.h"

#include <QImageReader>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>

namespace quotes {

QString logoPath()
{
    return brisvola::programFile(QStringLiteral("Logo.bmp"));
}

QImage defaultLogo()
{
    QImage image(logoWidth, logoHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QSvgRenderer svg(QStringLiteral(":/quotes/euro.svg"));
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

QImage logoFrom(const QString &path)
{
    QImageReader reader(path);
    // The format is taken from the bytes, so a JPEG saved under a .bmp name still loads.
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    return image.isNull() ? defaultLogo() : image;
}

bool saveLogo(const QImage &image)
{
    if (image.isNull())
        return false;
    // QSaveFile discards uncommitted writes when it is destroyed, so every early false return
    // leaves the old Logo.bmp in place.
    QSaveFile file(logoPath());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The image is converted to RGB32 before saving, so pictures in other formats or with alpha
    // are written the same way.
    if (!image.convertToFormat(QImage::Format_RGB32).save(&file, "BMP"))
        return false;
    return commitWhole(file);
}

} // namespace quotes
