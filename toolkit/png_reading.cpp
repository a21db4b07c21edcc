/*
 * Decodes one PNG, with the format named and detection off.
 */
#include "toolkit/png_reading.h"

#include <QImageReader>

QImage read_png(QIODevice& device)
{
    QImageReader reader(&device, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
