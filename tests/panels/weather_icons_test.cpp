/*
 * Checks the cutting of weather icons, first step by step and then as a whole. A code leads to a
 * cell of a sheet nine cells wide and four high, the cell to a rectangle of pixels, and that piece
 * is shrunk to fit and pasted in the middle of a transparent canvas. The whole-icon tests save a
 * sheet in a temporary folder and find the piece again by its opaque pixels or by the position
 * that each pixel encodes.
 */
#include "panels/weather_icons.h"

#include "support/temp_dir.h"

#include <QColor>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <optional>

namespace {

using nlohmann::json;

// An opaque sheet whose every pixel tells its own position, so that a cut can be traced.
QImage coordinate_sheet(QSize size)
{
    // Red and green hold x and y modulo 256, and blue holds the multiples of 256 lost that way.
    // Pixel (888, 0) becomes red 120, green 0, blue 48.
    QImage sheet(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            sheet.setPixel(x, y, qRgba(x % 256, y % 256, (x / 256) * 16 + y / 256, 255));
    }
    return sheet;
}

QString save_sheet(const TempDir& dir, QSize size)
{
    // PNG keeps the pixels without loss, so an icon can be compared with the sheet exactly. A
    // second sheet in the same folder replaces the first.
    const QString path = QString::fromStdString((dir.path() / "sheet.png").string());
    coordinate_sheet(size).save(path);
    return path;
}

// The bounding box of the pixels that are not fully transparent.
QRect visible_box(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

}  // namespace

// The codes fill the cells row by row and unused codes take no cell: 55 ends the first row at
// column 8 and 56 starts the second. A whole number stored as 3.0 counts as 3.
TEST(WeatherIconCell, LooksCodesUpByNumericValue)
{
    const struct {
        json code;
        std::optional<QPoint> cell;
    } cases[] = {
        {0, QPoint(0, 0)},   {3.0, QPoint(3, 0)}, {55, QPoint(8, 0)},   {56, QPoint(0, 1)},
        {86, QPoint(6, 2)},  {99, QPoint(0, 3)},  {4, std::nullopt},    {3.5, std::nullopt},
        {nullptr, std::nullopt}, {"3", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code.dump());
        EXPECT_EQ(weather_icon_cell(c.code), c.cell);
    }
}

// A cell of the 1350x600 sheet is 150 pixels square; the large cut keeps its upper 124 rows, the
// small one 120. A fractional left edge is rounded down: column 8 of 1000 pixels starts at 888.9,
// so at 888.
TEST(WeatherIconPieces, CutFractionalAndWholeCells)
{
    const struct {
        QSize sheet;
        QPoint cell;
        QRect large;
        QRect small;
    } cases[] = {
        {{1350, 600}, {0, 0}, QRect(0, 0, 150, 124), QRect(0, 0, 150, 120)},
        {{1350, 600}, {4, 2}, QRect(600, 300, 150, 124), QRect(600, 300, 150, 120)},
        {{900, 400}, {8, 1}, QRect(800, 100, 100, 83), QRect(800, 100, 100, 80)},
        // Cells of 111.1 pixels: the large cut reaches the last pixel, the small one not.
        {{1000, 400}, {8, 0}, QRect(QPoint(888, 0), QPoint(999, 82)), QRect(QPoint(888, 0), QPoint(998, 79))},
        {{1000, 401}, {1, 3}, QRect(111, 300, 111, 83), QRect(111, 300, 111, 80)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sheet.width() << "x" << c.sheet.height() << " cell "
                                        << c.cell.x() << "," << c.cell.y());
        EXPECT_EQ(large_icon_piece(c.sheet, c.cell), c.large);
        EXPECT_EQ(small_icon_piece(c.sheet, c.cell), c.small);
    }
}

// One factor serves both sides: 150x124 in 120x120 scales by 0.8, and 99.2 rows become 99. 300x2
// scales by 0.4, and 0.8 rows become 1, not 0.
TEST(FitWithin, ShrinksToTheLimitingSideAndNeverEnlarges)
{
    // The ratio compared is width to height, so the last case goes the other way: 12 / 47 is
    // 0.2553, and 11 / 45 = 0.2444 lies closer to it than 12 / 45 = 0.2667.
    const struct {
        QSize size;
        QSize box;
        QSize fitted;
    } cases[] = {
        {{150, 124}, {120, 120}, {120, 99}},
        {{150, 120}, {45, 45}, {45, 36}},
        {{100, 130}, {120, 120}, {92, 120}},
        {{100, 83}, {120, 120}, {100, 83}},
        {{121, 10}, {120, 120}, {120, 10}},
        {{300, 2}, {120, 120}, {120, 1}},
        // 45 / (47 / 12) = 11.49, but 12 rows keep the aspect ratio closer than 11.
        {{47, 12}, {45, 45}, {45, 12}},
        {{12, 47}, {45, 45}, {11, 45}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size.width() << "x" << c.size.height());
        EXPECT_EQ(fit_within(c.size, c.box), c.fitted);
    }
}

TEST(PasteCentred, MasksEveryBandWithThePieceAlpha)
{
    QImage piece(3, 1, QImage::Format_ARGB32);
    piece.setPixel(0, 0, qRgba(10, 20, 30, 255));
    piece.setPixel(1, 0, qRgba(130, 77, 255, 191));  // a half-transparent edge pixel
    piece.setPixel(2, 0, qRgba(255, 255, 255, 0));

    const QImage canvas = paste_centred(piece, {6, 4});

    ASSERT_EQ(canvas.size(), QSize(6, 4));
    EXPECT_EQ(canvas.format(), QImage::Format_ARGB32);
    EXPECT_EQ(canvas.pixel(1, 1), qRgba(10, 20, 30, 255));
    // Alpha is weighed by itself just as the colours are: 130 * 191 / 255 gives 97, and 191 * 191
    // / 255 gives 143. The piece starts at (1, 1), half of the 3 spare columns and rows, rounded
    // down.
    EXPECT_EQ(canvas.pixel(2, 1), qRgba(97, 58, 191, 143));
    EXPECT_EQ(canvas.pixel(3, 1), qRgba(0, 0, 0, 0));
    EXPECT_EQ(visible_box(canvas), QRect(1, 1, 2, 1));
}

// The sheet is opaque, so the visible box is the pasted piece itself. In the first case 150x124
// shrinks to 120x99, which leaves 21 spare rows, 10 of them above.
TEST(WeatherIcons, PlacesTheShrunkPieceOnTheCanvas)
{
    const struct {
        QSize sheet;
        bool large;
        QSize canvas;
        QRect placed;
    } cases[] = {
        {{1350, 600}, true, {120, 120}, QRect(0, 10, 120, 99)},
        {{1350, 600}, false, {45, 45}, QRect(0, 4, 45, 36)},
        {{900, 400}, true, {120, 120}, QRect(10, 18, 100, 83)},
        {{900, 400}, false, {55, 55}, QRect(0, 5, 55, 44)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sheet.width() << "x" << c.sheet.height()
                                        << (c.large ? " large" : " small"));
        TempDir dir;
        const QString path = save_sheet(dir, c.sheet);
        const QImage icon = c.large ? large_icon_image(path, 95) : small_icon_image(path, 95, c.canvas);
        ASSERT_EQ(icon.size(), c.canvas);
        EXPECT_EQ(visible_box(icon), c.placed);
        EXPECT_EQ(qAlpha(icon.pixel(c.placed.center())), 255);
    }
}

TEST(WeatherIcons, PieceThatFitsIsCopiedPixelForPixel)
{
    TempDir dir;
    const QString path = save_sheet(dir, {1000, 400});
    const QImage sheet = coordinate_sheet({1000, 400});

    // Code 55 lies in column 8: pixels 888 to 999, 83 rows, pasted at (4, 18).
    const QImage icon = large_icon_image(path, 55);

    EXPECT_EQ(visible_box(icon), QRect(4, 18, 112, 83));
    EXPECT_EQ(icon.pixel(4, 18), sheet.pixel(888, 0));
    EXPECT_EQ(icon.pixel(115, 100), sheet.pixel(999, 82));
}

TEST(WeatherIcons, ReadsTheSheetAgainAtEveryCall)
{
    TempDir dir;
    const QString path = save_sheet(dir, {900, 400});
    // Code 0 gives a piece of 100x83, pasted unscaled at (10, 18), so this pixel is the sheet's
    // pixel (0, 0).
    const QRgb before = large_icon_image(path, 0).pixel(10, 18);

    QImage repainted(900, 400, QImage::Format_ARGB32);
    repainted.fill(qRgba(1, 2, 3, 255));
    repainted.save(path);

    EXPECT_EQ(before, coordinate_sheet({900, 400}).pixel(0, 0));
    EXPECT_EQ(large_icon_image(path, 0).pixel(10, 18), qRgba(1, 2, 3, 255));
}

TEST(WeatherIcons, NothingForAnUnknownCodeOrAnUnreadableSheet)
{
    TempDir dir;
    const QString sheet = save_sheet(dir, {1350, 600});
    const QString missing = QString::fromStdString((dir.path() / "missing.png").string());
    const QString not_an_image = QString::fromStdString((dir.path() / "text.png").string());
    QFile text(not_an_image);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();

    const struct {
        QString path;
        json code;
    } cases[] = {{sheet, nullptr}, {sheet, 4}, {sheet, "3"}, {missing, 3}, {not_an_image, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.path.toStdString() << " code " << c.code.dump());
        EXPECT_TRUE(large_icon_image(c.path, c.code).isNull());
        EXPECT_TRUE(small_icon_image(c.path, c.code, {45, 45}).isNull());
    }
    // The same sheet yields icons for a known code, so the null images above are due to the inputs
    // and not to a sheet that failed to save.
    const QImage shown = large_icon_image(sheet, 3.0);
    EXPECT_EQ(shown.size(), QSize(120, 120));
    EXPECT_EQ(small_icon_image(sheet, 3, {45, 45}).size(), QSize(45, 45));
}
