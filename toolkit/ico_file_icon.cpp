/*
 * Reads an icon file's directory once, then opens the file again for each pixmap and decodes a
 * single image. icon_from_ico_file passes the sorted directory to an engine, which keeps it with
 * the path but holds no pixels. A request picks an image with closest, which needs a sorted list
 * that is not empty, and shown_size fits it to the request. The file must stay in place unchanged
 * while the icon is in use, since offsets are not read again.
 */
#include "toolkit/ico_file_icon.h"

#include "toolkit/png_reading.h"

#include <QBuffer>
#include <QFile>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// One image of the file, as its directory lists it.
struct IcoImage {
    QSize size;
    qint64 offset = 0;
    qint64 length = 0;
    // The place in the file's own order, kept because sorting moves the entries and the ICO reader
    // counts by file order.
    int index = 0;
};

// The lowest byte comes first, so the loop starts at the last: bytes 0 and 1 give 256. The caller
// makes sure that `at + count` lies within the bytes.
quint32 little_endian(const QByteArray& bytes, qsizetype at, int count)
{
    quint32 value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | static_cast<quint8>(bytes[at + i]);
    return value;
}

// The file's directory: a 6-byte header (0, 1 for an icon, the count), then 16 bytes an image:
// width and height (0 for 256), colours, reserved, planes, bits, the length and the offset.
std::vector<IcoImage> read_directory(QFile& file)
{
    const QByteArray header = file.read(6);
    if (header.size() < 6 || little_endian(header, 0, 2) != 0 || little_endian(header, 2, 2) != 1)
        return {};
    // Two bytes hold at most 65535, so 16 * count cannot overflow an int.
    const int count = static_cast<int>(little_endian(header, 4, 2));
    const QByteArray entries = file.read(16 * count);
    // A directory cut short is refused whole; a count of zero passes here and gives an empty list.
    if (entries.size() < 16 * count)
        return {};
    std::vector<IcoImage> images;
    for (int i = 0; i < count; ++i) {
        const qsizetype at = 16 * i;
        // Through quint8 a byte of 128 stays 128, where a signed char would make it -128.
        const int width = static_cast<quint8>(entries[at]) ? static_cast<quint8>(entries[at]) : 256;
        const int height = static_cast<quint8>(entries[at + 1]) ? static_cast<quint8>(entries[at + 1]) : 256;
        // An entry stores the length before the offset, while IcoImage takes the offset first,
        // hence 12 before 8.
        images.push_back({QSize(width, height), little_endian(entries, at + 12, 4), little_endian(entries, at + 8, 4), i});
    }
    // closest takes the first image that fits, so the widths must ascend.
    std::sort(images.begin(), images.end(),
              [](const IcoImage& a, const IcoImage& b) { return a.size.width() < b.size.width(); });
    return images;
}

// An image's size as it is shown for a size asked: its own, or scaled down to fit.
QSize shown_size(const IcoImage& image, const QSize& asked)
{
    // scaled alone would also enlarge: a 32 pixel image asked for at 48 is held at 32, while a 256
    // pixel one becomes 48.
    return image.size.scaled(asked, Qt::KeepAspectRatio).boundedTo(image.size);
}

class IcoFileIconEngine : public QIconEngine {
public:
    IcoFileIconEngine(QString path, std::vector<IcoImage> images) : path_(std::move(path)), images_(std::move(images)) {}

    QIconEngine* clone() const override { return new IcoFileIconEngine(path_, images_); }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const IcoImage& image : images_)
            sizes.append(image.size);
        return sizes;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return shown_size(closest(size), size);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const IcoImage& image = closest(size);
        // Scaled as a pixmap, premultiplied, as Qt scales the icons it holds.
        QPixmap pixmap = QPixmap::fromImage(decode(image));
        // The wanted size already has the image's proportions, so scaling without regard to them
        // distorts nothing. A failed decoding stays a null pixmap.
        const QSize wanted = shown_size(image, size);
        if (!pixmap.isNull() && pixmap.size() != wanted)
            pixmap = pixmap.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // A pixmap smaller than the rectangle is centred, not stretched: 32 pixels in a width of
        // 48 start 8 from the left.
        const QPixmap drawn = pixmap(rect.size(), mode, state);
        const QSize shown = drawn.size();
        painter->drawPixmap(QRect(rect.topLeft() + QPoint((rect.width() - shown.width()) / 2,
                                                          (rect.height() - shown.height()) / 2),
                                  shown),
                            drawn);
    }

private:
    // The smallest image at least as large as the size asked for, else the largest.
    const IcoImage& closest(const QSize& size) const
    {
        // With images of 16, 32 and 48, asking for 20 gives 32, and asking for 64 falls through to
        // 48.
        for (const IcoImage& image : images_)
            if (image.size.width() >= size.width() && image.size.height() >= size.height())
                return image;
        return images_.back();
    }

    QImage decode(const IcoImage& image) const
    {
        QFile file(path_);
        if (file.open(QIODevice::ReadOnly) && file.seek(image.offset)) {
            QByteArray bytes = file.read(image.length);
            // These eight bytes open every PNG. The buffer is passed unopened, as QImageReader
            // opens a closed device itself.
            if (bytes.startsWith("\x89PNG\r\n\x1a\n")) {
                QBuffer png(&bytes);
                return read_png(png);
            }
        }
        // Reached for images that are not PNG, and also when the file cannot be opened or the seek
        // fails; read then gives a null image if it fails too.
        QImageReader reader(path_, "ico");
        reader.jumpToImage(image.index);
        return reader.read();
    }

    QString path_;
    std::vector<IcoImage> images_;
};

}  // namespace

QIcon icon_from_ico_file(const QString& path)
{
    QFile ico(path);
    if (!ico.open(QIODevice::ReadOnly))
        return {};
    std::vector<IcoImage> images = read_directory(ico);
    if (images.empty())
        return {};
    // QIcon takes ownership of the engine.
    return QIcon(new IcoFileIconEngine(path, std::move(images)));
}
