/*
 * Builds an icon file in memory: the images are first encoded as PNG, because the directory, which
 * precedes the data, needs their sizes. The append helpers then write the header and one
 * fixed-size entry per image, and the encoded data follows in the same order.
 */
#include "ico_file.h"

#include <QBuffer>
#include <QtEndian>

namespace {

constexpr int HEADER_SIZE = 6;
constexpr int ENTRY_SIZE = 16;

void append_u8(QByteArray& out, int value)
{
    out.append(static_cast<char>(value));
}

void append_u16(QByteArray& out, int value)
{
    // The format is little-endian, so the bytes are put in that order whatever the host uses.
    const quint16 little = qToLittleEndian(static_cast<quint16>(value));
    out.append(reinterpret_cast<const char*>(&little), sizeof little);
}

void append_u32(QByteArray& out, qsizetype value)
{
    const quint32 little = qToLittleEndian(static_cast<quint32>(value));
    out.append(reinterpret_cast<const char*>(&little), sizeof little);
}

QByteArray png_data(const QImage& image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

}  // namespace

QByteArray ico_file(const QList<QImage>& images)
{
    QList<QByteArray> payloads;
    for (const QImage& image : images)
        payloads.append(png_data(image));

    QByteArray out;
    append_u16(out, 0);  // reserved
    append_u16(out, 1);  // type: icon
    append_u16(out, static_cast<int>(images.size()));
    // Offsets count from the start of the file. With 4 images the first PNG lies at 6 + 4 * 16 =
    // 70, and each later one starts where the previous ends.
    qsizetype offset = HEADER_SIZE + ENTRY_SIZE * images.size();
    for (qsizetype i = 0; i < images.size(); ++i) {
        append_u8(out, images[i].width() % 256);  // 256 is written as 0
        append_u8(out, images[i].height() % 256);
        append_u8(out, 0);   // no palette
        append_u8(out, 0);   // reserved
        append_u16(out, 1);  // colour planes
        append_u16(out, 32); // bits per pixel
        append_u32(out, payloads[i].size());
        append_u32(out, offset);
        offset += payloads[i].size();
    }
    for (const QByteArray& payload : payloads)
        out.append(payload);
    return out;
}
