/*
 * Decides which files count as pictures, and turns one into the opaque image and JPEG bytes a
 * document stores, refusing anything over the limits. readPictureFile first checks the file size,
 * then tells the format from the content and checks the header's pixel count. It then keeps a
 * JPEG's own bytes, or decodes other formats under a bounded allocation and codes them as JPEG.
 * Last, it decodes the JPEG with the document decoder, so the picture kept matches what a saved
 * document gives back. pictureProblemExplanation turns a failed load into the user's text.
 */
#include "generator/ui/PictureFile.h"

#include "model/DocumentFormat.h"
#include "texts/AppTexts.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>
#include <QPainter>

namespace autocreate {
namespace {

// The document's allocation limit, given in megabytes, converted to bytes.
constexpr qint64 kMaxPictureBytes = qint64(docformat::kPictureAllocationLimitMB) * 1024 * 1024;

// Four bytes a pixel, as the reader allocates the decoded picture.
bool tooManyPixels(const QSize& size)
{
    // An invalid size, with the header unread, never counts as too large here. Example: 8000×6000
    // needs 192,000,000 bytes.
    return size.isValid() && qint64(size.width()) * qint64(size.height()) * 4 > kMaxPictureBytes;
}

// Reads with the reader's allocation limit set for this one read.
QImage boundedRead(QImageReader& reader)
{
    // The allocation limit is process-wide, so the earlier value is saved here and put back after
    // this one read.
    const int previous = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(docformat::kPictureAllocationLimitMB);
    QImage image;
    if (!reader.read(&image)) image = QImage();
    QImageReader::setAllocationLimit(previous);
    return image;
}

// The picture laid on white without transparency.
QImage opaque(const QImage& image)
{
    // Without alpha, a format change is enough. With alpha, drawing over white blends partly
    // transparent pixels against white.
    if (!image.hasAlphaChannel()) return image.convertToFormat(QImage::Format_RGB32);
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter p(&flat);
    p.drawImage(0, 0, image);
    p.end();
    return flat;
}

}  // namespace

bool isPictureFileName(const QString& path)
{
    static const QStringList suffixes{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("jpe"),
                                      QStringLiteral("png"), QStringLiteral("bmp")};
    // The extension is checked first, in any case. The MIME lookup, by extension only, then
    // accepts other extensions that map to the three types.
    if (suffixes.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive)) return true;
    static const QMimeDatabase db;
    const QString kind = db.mimeTypeForFile(path, QMimeDatabase::MatchExtension).name();
    return kind == QLatin1String("image/jpeg") || kind == QLatin1String("image/png") ||
           kind == QLatin1String("image/bmp");
}

PictureLoad readPictureFile(const QString& path)
{
    PictureLoad out;
    const QFileInfo info(path);
    if (!info.isFile()) return out;
    if (info.size() > kMaxPictureFileBytes) {
        out.status = PictureLoad::Status::TooLarge;
        return out;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return out;
    // Reading one byte past the limit shows whether the file grew beyond it after the size check.
    const QByteArray bytes = file.read(kMaxPictureFileBytes + 1);
    file.close();
    if (bytes.isEmpty() || bytes.size() > kMaxPictureFileBytes) return out;

    QByteArray content = bytes;  // shared, not copied
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // The format comes from the content, not the name, so a renamed file of another kind is
    // refused.
    const QByteArray format = reader.format().toLower();
    if (format != "jpeg" && format != "png" && format != "bmp") return out;
    out.size = reader.size();
    if (tooManyPixels(out.size)) {
        out.status = PictureLoad::Status::TooLarge;
        return out;
    }

    if (format == "jpeg") {
        // A JPEG keeps its own bytes and is not coded again.
        out.jpeg = bytes;
    } else {
        const QImage image = boundedRead(reader);
        if (image.isNull()) return out;
        out.size = image.size();
        out.jpeg = docformat::encodePicture(opaque(image));
        if (out.jpeg.isEmpty()) return out;
    }
    // What a saved document gives back, through the document reader's own decoder.
    out.picture = docformat::decodePicture(out.jpeg);
    if (out.picture.isNull()) {
        out.jpeg.clear();
        return out;
    }
    out.size = out.picture.size();
    out.status = PictureLoad::Status::Ok;
    return out;
}

QString pictureProblemMessage() { return AppTexts::kPictureError(); }

QString pictureProblemExplanation(const QString& path, const PictureLoad& load)
{
    const QString name = QFileInfo(path).fileName();
    if (load.status == PictureLoad::Status::TooLarge) {
        // Four bytes a pixel, counted in millions and rounded down.
        const qint64 megapixels = kMaxPictureBytes / 4 / 1000000;
        if (load.size.isValid())
            return AppTexts::kPictureTooLarge().arg(name, QString::number(load.size.width()),
                                                    QString::number(load.size.height()),
                                                    QString::number(megapixels));
        return AppTexts::kPictureFileTooLarge().arg(name);
    }
    return AppTexts::kPictureUnreadable().arg(name);
}

}  // namespace autocreate
