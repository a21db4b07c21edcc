#include "panels/lanczos.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

QString data_file(const QString& name)
{
    return QStringLiteral(PANELS_TEST_DATA "/") + name;
}

// The largest difference of any band of any pixel between two images of equal size.
int largest_band_difference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

}  // namespace

// The references were shrunk by Pillow's LANCZOS resize (data/make_reference.py): a piece
// of the day sheet with soft edges, and a gradient whose alpha runs from 0 to 255.
TEST(LanczosResize, MatchesPillowWithinOnePerBand)
{
    const struct {
        const char* input;
        QSize size;
        const char* reference;
    } cases[] = {
        {"sheet_piece.png", {120, 99}, "sheet_piece_to_120x99.png"},
        {"sheet_piece.png", {45, 37}, "sheet_piece_to_45x37.png"},
        {"gradient.png", {16, 11}, "gradient_to_16x11.png"},
        {"gradient.png", {30, 23}, "gradient_to_30x23.png"},  // width only
        {"gradient.png", {37, 9}, "gradient_to_37x9.png"},    // height only
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reference);
        const QImage input(data_file(c.input));
        const QImage reference = QImage(data_file(c.reference)).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(input.isNull());
        ASSERT_FALSE(reference.isNull());
        const QImage resized = lanczos_resize(input, c.size);
        ASSERT_EQ(resized.size(), c.size);
        EXPECT_EQ(resized.format(), QImage::Format_ARGB32);
        EXPECT_LE(largest_band_difference(resized, reference), 1);
    }
}

TEST(LanczosResize, ImageOfTheAskedSizeIsUnchanged)
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(qRgba(200, 100, 50, 7));
    const QImage same = lanczos_resize(image, {3, 2});
    EXPECT_EQ(same, image);
}
