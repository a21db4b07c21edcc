#include "toolkit/fitting_label.h"
#include "toolkit/ico_file_icon.h"
#include "toolkit/kept_paragraphs.h"
#include "toolkit/theme.h"
#include "toolkit/themed_button.h"
#include "toolkit/themed_combo_box.h"
#include "toolkit/themed_entry.h"
#include "toolkit/themed_frame.h"
#include "toolkit/themed_label.h"
#include "toolkit/themed_radio_button.h"
#include "toolkit/ticking_label.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Lets failures print QStrings (and lists of them) as text.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

// The program puts the theme in place before it makes any widget; so do these tests.
class DarkTheme : public ::testing::Environment {
public:
    void SetUp() override { apply_dark_theme(); }
};
const auto* const dark_theme = ::testing::AddGlobalTestEnvironment(new DarkTheme);

QString pixel_text(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y).name().toUpper();
}

// Pixels of exactly this colour: the fully covered pixels of text drawn in it.
int count_pixels(const QImage& image, const QString& color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += pixel_text(image, x, y) == color;
    }
    return count;
}

// A window filled with the background colour of the program, for widgets to sit on.
class ThemedWidgets : public ::testing::Test {
protected:
    ThemedWidgets()
    {
        window.setAutoFillBackground(true);
        QPalette colors = window.palette();
        colors.setColor(QPalette::Window, QColor("#0E1A26"));
        window.setPalette(colors);
        window.resize(300, 200);
    }

    QWidget window;
};

// How code that recolours the window reaches each kind of widget: make it with some
// colours, set others, read them back.
struct ColourAccess {
    const char* kind;
    std::function<QWidget*(QWidget* parent, const QStringList& colors)> make;
    std::function<void(QWidget* widget, const QStringList& colors)> set;
    std::function<QStringList(QWidget* widget)> get;
};

const ColourAccess COLOUR_ACCESS[] = {
    {"frame",
     [](QWidget* parent, const QStringList& c) { return new ThemedFrame(parent, c[0], 14, 1, c[1]); },
     [](QWidget* w, const QStringList& c) {
         static_cast<ThemedFrame*>(w)->set_fill(c[0]);
         static_cast<ThemedFrame*>(w)->set_border_color(c[1]);
     },
     [](QWidget* w) {
         const auto* frame = static_cast<ThemedFrame*>(w);
         return QStringList{frame->fill(), frame->border_color()};
     }},
    {"label",
     [](QWidget* parent, const QStringList& c) { return new ThemedLabel(parent, "Città", c[0], themed_font(13)); },
     [](QWidget* w, const QStringList& c) { static_cast<ThemedLabel*>(w)->set_text_color(c[0]); },
     [](QWidget* w) { return QStringList{static_cast<ThemedLabel*>(w)->text_color()}; }},
    {"entry",
     [](QWidget* parent, const QStringList& c) {
         return new ThemedEntry(parent, EntryStyle{c[0], c[1], c[2], c[3]}, "Cerca una città...");
     },
     [](QWidget* w, const QStringList& c) { static_cast<ThemedEntry*>(w)->set_colors(c[0], c[1], c[2], c[3]); },
     [](QWidget* w) {
         const auto* entry = static_cast<ThemedEntry*>(w);
         return QStringList{entry->fill(), entry->border_color(), entry->text_color(), entry->placeholder_color()};
     }},
    {"button",
     [](QWidget* parent, const QStringList& c) { return new ThemedButton(parent, "CERCA", ButtonStyle{c[0], c[1], c[2]}); },
     [](QWidget* w, const QStringList& c) { static_cast<ThemedButton*>(w)->set_colors(c[0], c[1], c[2]); },
     [](QWidget* w) {
         const auto* button = static_cast<ThemedButton*>(w);
         return QStringList{button->fill(), button->hover_color(), button->text_color()};
     }},
};

TEST_F(ThemedWidgets, ColourTextsReadBackExactlyAsGivenAndAsSet)
{
    // Distinct texts in every slot, so that a getter reading the wrong colour shows.
    const QStringList day{"#162738", "transparent", "#F2F6FA", "#718699"};
    const QStringList night{"#101D29", "#20394C", "transparent", "#687D8E"};
    for (const ColourAccess& access : COLOUR_ACCESS) {
        SCOPED_TRACE(access.kind);
        QWidget* widget = access.make(&window, day);
        const int used = access.get(widget).size();
        EXPECT_EQ(access.get(widget), day.mid(0, used));
        access.set(widget, night);
        EXPECT_EQ(access.get(widget), night.mid(0, used));
    }
}

TEST_F(ThemedWidgets, LabelShowsMarkupLiterally)
{
    const QString markup = "<b>Città</b>";
    ThemedLabel label(&window, markup, "#F2F6FA", themed_font(13));
    // Read as rich text it would be only as wide as the bold word.
    EXPECT_GE(label.sizeHint().width(), QFontMetrics(label.font()).horizontalAdvance(markup));
}

// A label remembers its sizes between layout passes; a new text or font is measured anew.
TEST_F(ThemedWidgets, LabelMeasuresItsCurrentTextAndFont)
{
    ThemedLabel label(&window, "Breve", "#F2F6FA", themed_font(13));
    label.setWordWrap(true);
    QLabel reference;
    reference.setWordWrap(true);
    reference.setMinimumHeight(LABEL_MIN_HEIGHT);
    const auto expected = [&](int width) {
        reference.setFont(label.font());
        reference.setText(label.text());
        return reference.heightForWidth(width);
    };
    const auto same_hints = [&] {
        expected(0);
        return label.sizeHint() == reference.sizeHint() && label.minimumSizeHint() == reference.minimumSizeHint();
    };
    const int one_line = label.heightForWidth(120);
    EXPECT_EQ(one_line, expected(120));
    EXPECT_TRUE(same_hints());

    label.setText("Prossimo aggiornamento tra: 30 secondi, poi un altro controllo ancora");
    EXPECT_GT(label.heightForWidth(120), one_line);
    EXPECT_EQ(label.heightForWidth(120), expected(120));
    EXPECT_EQ(label.heightForWidth(400), expected(400));
    EXPECT_TRUE(same_hints());
    // Other digits: the same sizes, kept rather than measured again.
    label.setText("Prossimo aggiornamento tra: 29 secondi, poi un altro controllo ancora");
    EXPECT_EQ(label.heightForWidth(120), expected(120));
    EXPECT_TRUE(same_hints());
    // Other digits that make the text longer.
    label.setText("Prossimo aggiornamento tra: 1800 secondi, poi un altro controllo ancora");
    EXPECT_TRUE(same_hints());
    label.setMinimumHeight(90);
    reference.setMinimumHeight(90);
    EXPECT_EQ(label.heightForWidth(400), expected(400));
    EXPECT_TRUE(same_hints());

    const int before = label.heightForWidth(120);
    label.setFont(themed_font(20));
    EXPECT_GT(label.heightForWidth(120), before);
    EXPECT_EQ(label.heightForWidth(120), expected(120));
}

// An unwrapped text is measured once for both hints, and they are the ones QLabel gives, with
// every setting its measure depends on.
TEST_F(ThemedWidgets, UnwrappedLabelHasQLabelsHints)
{
    struct Case {
        const char* text;
        Qt::Alignment alignment;
        int margin;
        int indent;
        QMargins contents;
        int minimum_width;
        bool frame;
    };
    const Case cases[] = {
        {"Umidità", Qt::AlignLeft | Qt::AlignVCenter, 0, -1, {}, 0, false},
        {"1012.6 hPa", Qt::AlignRight | Qt::AlignVCenter, 0, -1, {}, 0, false},
        {"PIOGGIA INTENSA", Qt::AlignCenter, 3, -1, {2, 1, 4, 0}, 0, false},
        {"Altitudine: 120 m\nCoordinate: 44.22270, 12.04070", Qt::AlignLeft | Qt::AlignTop, 0, 6, {}, 0, false},
        {"12.8°C", Qt::AlignRight | Qt::AlignBottom, 1, 5, {}, 300, false},
        {"Brivola", Qt::AlignLeft | Qt::AlignVCenter, 2, -1, {}, 0, true},
        {"\u0645\u064A\u0644\u0627\u0646\u0648", Qt::AlignLeft | Qt::AlignVCenter, 0, 4, {}, 0, false},
        {"", Qt::AlignLeft | Qt::AlignVCenter, 0, -1, {}, 0, false},
    };
    for (const int size : {11, 13, 32}) {
        for (const Case& c : cases) {
            ThemedLabel label(&window, QString::fromUtf8(c.text), "#F2F6FA", themed_font(size, size != 13));
            label.setAlignment(c.alignment);
            label.setMargin(c.margin);
            label.setIndent(c.indent);
            label.setContentsMargins(c.contents);
            label.setMinimumWidth(c.minimum_width);
            if (c.frame)
                label.setFrameStyle(QFrame::Box | QFrame::Plain);
            EXPECT_EQ(label.sizeHint(), label.QLabel::sizeHint()) << c.text << ' ' << size;
            EXPECT_EQ(label.minimumSizeHint(), label.QLabel::minimumSizeHint()) << c.text << ' ' << size;
        }
    }
}

TEST_F(ThemedWidgets, LabelKeepsAndDropsItsImage)
{
    ThemedLabel label(&window, "", "#F2F6FA", themed_font(13));
    QPixmap icon(20, 20);
    icon.fill(Qt::red);
    label.set_image(icon);
    EXPECT_EQ(label.image().cacheKey(), icon.cacheKey());
    label.set_image(QPixmap());
    EXPECT_TRUE(label.image().isNull());
}

TEST_F(ThemedWidgets, FittingLabelShrinksThenEndsInAnEllipsisKeepingTheWholeText)
{
    const QString text = "TEMPORALE CON GRANDINE INTENSA";
    const auto width_at = [&](int pixel_size) { return QFontMetrics(themed_font(pixel_size, true)).horizontalAdvance(text); };
    const struct {
        const char* case_name;
        int width;
        int smallest_drawn;
        int largest_drawn;
        bool whole;
    } cases[] = {
        {"room for the whole text", width_at(18) + 4, 18, 18, true},
        {"room at a smaller size", (width_at(12) + width_at(18)) / 2, 13, 17, true},
        {"too narrow even at the smallest size", width_at(12) * 2 / 3, 12, 12, false},
    };
    window.resize(width_at(18) + 40, 60);
    window.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.case_name);
        FittingLabel label(&window, text, "#F2F6FA", themed_font(18, true), 12);
        label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label.setGeometry(0, 0, c.width, 30);
        label.show();
        const int drawn = label.fitted_font().pixelSize();
        EXPECT_GE(drawn, c.smallest_drawn);
        EXPECT_LE(drawn, c.largest_drawn);
        const QString shown = label.shown_text();
        EXPECT_LE(QFontMetrics(label.fitted_font()).horizontalAdvance(shown), c.width);
        if (c.whole) {
            EXPECT_EQ(shown, text);
        } else {
            // The start is kept and the end gives way to the ellipsis.
            EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
            EXPECT_TRUE(text.startsWith(shown.chopped(1))) << shown.toStdString();
            // Right-aligned, the shortened text starts where its own width ends: nothing runs
            // past the left edge.
            const QImage image = label.grab().toImage();
            int first_inked_column = image.width();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < first_inked_column; ++x)
                    if (image.pixelColor(x, y).lightness() > 128)
                        first_inked_column = x;
            const int text_start = c.width - QFontMetrics(label.fitted_font()).horizontalAdvance(shown);
            EXPECT_NEAR(first_inked_column, text_start, 3);
        }
        // Screen readers and the tooltip get the whole text, the tooltip only while it is cut.
        EXPECT_EQ(label.text(), text);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&label)->text(QAccessible::Name), text);
        QHelpEvent ask(QEvent::ToolTip, QPoint(2, 2), label.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&label, &ask);
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), c.whole ? QString() : text);
        QToolTip::hideText();
    }
}

TEST(ThemedFont, SizeWeightAndAnInstalledFamily)
{
    const struct {
        QString family;
        QString expected_family;  // empty: any installed serif will do
    } cases[] = {
        {"", THEME_FONT_FAMILY},  // registered from the program's own files
        // Cambria where it is installed (Windows), else Caladea, drawn to its metrics.
        {"Cambria", QFontDatabase::hasFamily("Cambria") ? "Cambria" : QFontDatabase::hasFamily("Caladea") ? "Caladea" : ""},
        {"No Such Family", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family.toStdString());
        const QFontInfo info(themed_font(32, true, c.family));
        EXPECT_EQ(info.pixelSize(), 32);
        EXPECT_TRUE(info.bold());
        // The emoji font fills in symbols only; as the main family it would draw digits as emoji.
        EXPECT_NE(info.family(), "Noto Color Emoji");
        EXPECT_TRUE(QFontDatabase::hasFamily(info.family()));
        if (!c.expected_family.isEmpty())
            EXPECT_EQ(info.family(), c.expected_family);
    }
    EXPECT_FALSE(QFontInfo(themed_font(13)).bold());
    EXPECT_FALSE(register_theme_fonts(QDir::tempPath() + "/no-such-folder"));
}

TEST(ThemedFont, EachSymbolShownComesFromTheFamilyNamedForIt)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "the symbol fonts that Windows and Wine offer differ from machine to machine";
#endif
    const struct {
        QString symbols;
        QString family;
    } cases[] = {
        {"←↑→↓↖↗↘↙⚙", "DejaVu Sans"},
        {"📍🕐🌐⏱🔊", "Noto Color Emoji"},  // in colour: ahead of Symbola, which also has them
        {"ⓘ", "Symbola"},
    };
    const QStringList families = themed_font(13, true).families();
    ASSERT_EQ(families.first(), THEME_FONT_FAMILY);
    // The first named family that has a symbol draws it; without one, Qt searches every
    // installed font for it.
    const auto drawn_by = [&](char32_t symbol) {
        for (qsizetype i = 1; i < families.size(); ++i) {
            QFont alone(families[i]);
            alone.setStyleStrategy(QFont::NoFontMerging);
            if (QFontMetrics(alone).inFontUcs4(symbol))
                return families[i];
        }
        return QString();
    };
    for (const auto& c : cases) {
        for (const char32_t symbol : c.symbols.toUcs4())
            EXPECT_EQ(drawn_by(symbol), c.family) << "U+" << std::hex << static_cast<unsigned>(symbol);
    }
}

TEST_F(ThemedWidgets, EmojiRenderInColour)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Qt draws Windows' fonts through GDI here, which has no colour glyphs";
#endif
    ThemedLabel label(&window, "📍", "#FFFFFF", themed_font(40));
    label.adjustSize();
    const QImage image = label.grab().toImage();
    bool red = false;
    for (int y = 0; y < image.height() && !red; ++y) {
        for (int x = 0; x < image.width() && !red; ++x) {
            const QColor color = image.pixelColor(x, y);
            red = color.red() > 180 && color.green() < 90 && color.blue() < 90;
        }
    }
    EXPECT_TRUE(red) << "the pin came out in the text colour, not from the colour emoji font";
}

TEST_F(ThemedWidgets, FramePaintsRoundedFillAndBorder)
{
    ThemedFrame frame(&window, "#162738", 14, 1, "#29445A");
    frame.setGeometry(10, 10, 100, 60);
    ThemedFrame hollow(&window, "transparent", 14, 1, "#29445A");
    hollow.setGeometry(150, 10, 100, 60);

    QImage image = window.grab().toImage();
    EXPECT_EQ(pixel_text(image, 10, 10), "#0E1A26");   // outside the rounded corner
    EXPECT_EQ(pixel_text(image, 10, 40), "#29445A");   // the border band along the left side
    EXPECT_EQ(pixel_text(image, 11, 40), "#162738");   // just inside it
    EXPECT_EQ(pixel_text(image, 60, 40), "#162738");
    EXPECT_EQ(pixel_text(image, 150, 40), "#29445A");
    EXPECT_EQ(pixel_text(image, 200, 40), "#0E1A26");  // a transparent fill shows the parent

    frame.set_fill("#101D29");
    frame.set_border_color("#20394C");
    image = window.grab().toImage();
    EXPECT_EQ(pixel_text(image, 10, 40), "#20394C");
    EXPECT_EQ(pixel_text(image, 60, 40), "#101D29");
}

TEST_F(ThemedWidgets, TickingLabelTakesAnotherSizeOnlyForATextThatNeedsOne)
{
    window.show();
    ThemedFrame frame(&window, "#162738", 14, 1, "#29445A");
    // Digits of different widths: "1111 1111" fits on one line where "8888 8888" takes two.
    const QFont proportional = themed_font(20, true, "Cambria");
    const QFontMetrics metrics(proportional);
    if (metrics.horizontalAdvance("1111 1111") == metrics.horizontalAdvance("8888 8888"))
        GTEST_SKIP() << "the font that stands in for Cambria here draws every digit at one width";
    const int room = (metrics.horizontalAdvance("1111 1111") + metrics.horizontalAdvance("8888 8888")) / 2;
    frame.resize(room + 20, 150);
    frame.show();
    TickingLabel spanning(&frame, "1111 1111", "#DCE4EE", proportional);
    spanning.setWordWrap(true);
    spanning.span_frame(20);
    TickingLabel kept(&frame, "10:00:00", "#DCE4EE", proportional);
    kept.keep_size({100, 30});

    // Sized for the widest digits, so that the line break never moves with them.
    const QSize two_lines(room, 2 * metrics.lineSpacing());
    EXPECT_EQ(spanning.size(), two_lines);
    spanning.show_text("8888 8888");
    EXPECT_EQ(spanning.size(), two_lines);
    EXPECT_EQ(spanning.minimumSize(), spanning.maximumSize());
    // Another phrase, a wider frame and a lower least height each take another size.
    spanning.show_text("8888 8888 8888 8888 8888 8888");
    EXPECT_GT(spanning.height(), two_lines.height());
    frame.resize(1000, 150);
    EXPECT_EQ(spanning.size(), QSize(980, LABEL_MIN_HEIGHT));
    spanning.set_least_height(metrics.height());
    EXPECT_EQ(spanning.size(), QSize(980, metrics.height()));
    kept.show_text("8888 8888 8888 8888 8888 8888");
    EXPECT_EQ(kept.size(), QSize(100, 30));
    EXPECT_EQ(kept.sizeHint(), QSize(100, 30));
}

TEST_F(ThemedWidgets, TickingLabelPaintsItsFramesFillBeneathItsText)
{
    ThemedFrame frame(&window, "#162738", 14, 1, "#29445A");
    frame.setGeometry(10, 10, 200, 60);
    TickingLabel label(&frame, "10:00:00", "#DCE4EE", themed_font(13));
    label.keep_size({100, 30});
    label.move(20, 15);
    EXPECT_TRUE(label.testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_EQ(pixel_text(label.grab().toImage(), 1, 1), "#162738");
    frame.set_fill("#101D29");  // the night palette
    EXPECT_EQ(pixel_text(label.grab().toImage(), 1, 1), "#101D29");
    EXPECT_GT(count_pixels(label.grab().toImage(), "#DCE4EE"), 0);
}

// Each text drawn with its paragraphs kept is drawn exactly as QPainter::drawText draws it, also
// when an earlier text left some of its paragraphs shaped.
TEST(KeptParagraphs, DrawTextsAsDrawTextDoes)
{
    struct Case {
        QString earlier;
        QString text;
        int flags;
        QFont font;
        QSize size;
    };
    const int status = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    const Case cases[] = {
        // The status: one line changes, the second wraps.
        {"Ultimo controllo: 10:00:05\nUltimo dato: 09/03/2025 alle 10:00\nProssimo aggiornamento tra: 46 secondi",
         "Ultimo controllo: 10:00:05\nUltimo dato: 09/03/2025 alle 10:00\nProssimo aggiornamento tra: 45 secondi",
         status, themed_font(11), {190, 110}},
        {"10:00:05", "10:00:06", Qt::AlignCenter, themed_font(32, true, "Cambria"), {140, 34}},
        {"🌅 Alba 07:12  •  🌇 Tramonto 16:58  •  Ora locale 10:00:05",
         "🌅 Alba 07:12  •  🌇 Tramonto 16:58  •  Ora locale 10:00:06", Qt::AlignCenter | Qt::TextWordWrap,
         themed_font(13), {300, 50}},
        // Empty lines, a break at the end, centred lines.
        {"uno\n\ndue\n", "uno\n\ntre\n", Qt::AlignHCenter | Qt::AlignBottom, themed_font(11), {120, 80}},
        // Too little room: clipped, and no line drawn below the one that reaches the bottom.
        {"Una riga troppo lunga\nseconda\nterza", "Una riga troppo lunga\nseconda\nquarta", status, themed_font(11),
         {60, 30}},
    };
    for (const Case& c : cases) {
        const auto drawn = [&](const std::function<void(QPainter&, const QRect&)>& draw) {
            QImage image(c.size, QImage::Format_ARGB32_Premultiplied);
            image.fill(QColor("#162738"));
            QPainter painter(&image);
            painter.setFont(c.font);
            painter.setPen(QColor("#DCE4EE"));
            draw(painter, QRect(QPoint(0, 0), c.size));
            return image;
        };
        KeptParagraphs kept;
        drawn([&](QPainter& painter, const QRect& rect) { kept.draw(painter, rect, c.flags, c.earlier); });
        const QImage expected = drawn([&](QPainter& painter, const QRect& rect) { painter.drawText(rect, c.flags, c.text); });
        const QImage actual = drawn([&](QPainter& painter, const QRect& rect) { kept.draw(painter, rect, c.flags, c.text); });
        EXPECT_EQ(actual, expected) << c.text.toStdString();
    }
}

TEST_F(ThemedWidgets, ButtonShowsHoverColourOnlyWhileEnabledAndHovered)
{
    ThemedButton button(&window, "CERCA", ButtonStyle{"#2D8CFF", "#2177D8", "#DCE4EE", 100, 36, 10, themed_font(13)});
    EXPECT_EQ(button.size(), QSize(100, 36));
    const auto centre_left = [&] { return pixel_text(button.grab().toImage(), 12, 18); };
    EXPECT_EQ(centre_left(), "#2D8CFF");

    QEnterEvent enter(QPointF(12, 18), QPointF(12, 18), QPointF(12, 18));
    QApplication::sendEvent(&button, &enter);
    EXPECT_EQ(centre_left(), "#2177D8");
    button.setEnabled(false);
    EXPECT_EQ(centre_left(), "#2D8CFF");
    button.setEnabled(true);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    EXPECT_EQ(centre_left(), "#2D8CFF");
}

TEST_F(ThemedWidgets, DisabledButtonDimsItsText)
{
    ThemedButton button(&window, "CERCA", ButtonStyle{"#2D8CFF", "#2177D8", "#FFFFFF", 100, 36, 10, themed_font(16, true)});
    EXPECT_GT(count_pixels(button.grab().toImage(), "#FFFFFF"), 0);
    button.setEnabled(false);
    EXPECT_EQ(count_pixels(button.grab().toImage(), "#FFFFFF"), 0);
}

TEST_F(ThemedWidgets, EntryPlaceholderShowsOnlyWhileEmptyAndUnfocused)
{
    ThemedEntry entry(&window, EntryStyle{"#10202E", "#29445A", "#F2F6FA", "#718699", 36, 10, 2, themed_font(16)},
                      "Cerca una città...");
    entry.setGeometry(10, 10, 250, 36);
    ThemedEntry other(&window, EntryStyle{"#10202E", "#29445A", "#F2F6FA", "#718699"}, "");
    other.setGeometry(10, 60, 250, 28);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other.setFocus();

    const QImage unfocused = entry.grab().toImage();
    EXPECT_EQ(pixel_text(unfocused, 1, 18), "#29445A");
    EXPECT_EQ(pixel_text(unfocused, 20, 5), "#10202E");
    EXPECT_GT(count_pixels(unfocused, "#718699"), 0);

    entry.setFocus();
    EXPECT_EQ(count_pixels(entry.grab().toImage(), "#718699"), 0);
    EXPECT_EQ(entry.placeholderText(), "Cerca una città...");

    other.setFocus();
    EXPECT_GT(count_pixels(entry.grab().toImage(), "#718699"), 0);
    entry.setText("Forlì");
    EXPECT_EQ(count_pixels(entry.grab().toImage(), "#718699"), 0);
}

// Keyboard users must see where the focus is: every control draws a mark in its text colour
// while it has the focus, and takes it away when the focus leaves.
TEST_F(ThemedWidgets, EveryControlMarksTheKeyboardFocusInItsTextColour)
{
    const QString text = "#DCE4EE";
    ThemedEntry holder(&window, EntryStyle{"#10202E", "#29445A", text}, "");
    ThemedEntry entry(&window, EntryStyle{"#10202E", "#29445A", text, "#718699", 36, 10, 2, themed_font(16)}, "");
    ThemedButton button(&window, "CHIUDI", ButtonStyle{"#2D8CFF", "#2177D8", text, 100, 36, 10, themed_font(13)});
    ThemedRadioButton radio(&window, "Italiano", text, "#3B8ED0", "#36719F", themed_font(13));
    radio.setChecked(true);
    ThemedComboBox combo(&window, {"30 secondi", "1 minuto"},
                         ComboStyle{"#343638", "#565B5E", "#565B5E", "#7A848D", text, "#2B2B2B", "#1F6AA5",
                                    text, 140, 28, 6, themed_font(13)});
    const QList<QWidget*> controls{&entry, &button, &radio, &combo};
    int y = 40;
    for (QWidget* control : controls) {
        control->move(10, y);
        y += 40;
    }
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    for (QWidget* control : controls) {
        holder.setFocus();
        const int without_focus = count_pixels(control->grab().toImage(), text);
        control->setFocus();
        ASSERT_TRUE(control->hasFocus()) << control->metaObject()->className();
        EXPECT_GT(count_pixels(control->grab().toImage(), text), without_focus + 20)
            << control->metaObject()->className();
        holder.setFocus();
        EXPECT_EQ(count_pixels(control->grab().toImage(), text), without_focus) << control->metaObject()->className();
    }
}

// The program's icon, whose images are PNG, and one that Qt's ICO writer makes, whose image is a
// bitmap: every size asked for, in the file or between its sizes, comes out as Qt's own reading
// of the whole file gives it.
TEST(IcoFileIcon, GivesEachSizeAsQtsReadingOfTheWholeFile)
{
    QTemporaryDir folder;
    const QString written = folder.filePath("written.ico");
    QImage image(40, 40, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(6 * x, 6 * y, 255 - 3 * x, 120 + 3 * y));
    ASSERT_TRUE(QImageWriter(written, "ico").write(image));

    for (const QString& path : {QString(PROGRAM_ICON), written}) {
        const QIcon read_by_size = icon_from_ico_file(path);
        const QIcon read_whole(path);
        ASSERT_FALSE(read_by_size.isNull()) << path.toStdString();
        EXPECT_EQ(read_by_size.availableSizes(), read_whole.availableSizes()) << path.toStdString();
        for (const int side : {16, 24, 32, 40, 48, 100, 256, 300}) {
            const QSize size(side, side);
            EXPECT_EQ(read_by_size.actualSize(size), read_whole.actualSize(size)) << path.toStdString() << ' ' << side;
            EXPECT_EQ(read_by_size.pixmap(size).toImage(), read_whole.pixmap(size).toImage())
                << path.toStdString() << ' ' << side;
        }
    }
    QFile(folder.filePath("not_an_icon.ico")).open(QIODevice::WriteOnly);
    EXPECT_TRUE(icon_from_ico_file(folder.filePath("not_an_icon.ico")).isNull());
    EXPECT_TRUE(icon_from_ico_file(folder.filePath("missing.ico")).isNull());
}

}  // namespace
