#pragma once

#include <QImage>
#include <QSize>

// Resizes an image with a separable Lanczos filter (a = 3), the filter widened by the
// shrink factor so that every source pixel counts. Colours are weighted by their alpha:
// the image is premultiplied for the filtering and divided back afterwards, so fully
// transparent pixels lend no colour to their neighbours. Each pass rounds to 8 bits.
// The result is in QImage::Format_ARGB32; an image already of the asked size comes back
// unchanged.
QImage lanczos_resize(const QImage& image, QSize size);
