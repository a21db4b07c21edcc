#include "panels/footer_panel.h"

#include "core/palette.h"
#include "monitor/location_text.h"
#include "monitor/panel_descriptions.h"
#include "monitor/status_text.h"
#include "toolkit/accessible_name.h"
#include "toolkit/accessible_notice.h"
#include "toolkit/placement.h"
#include "toolkit/theme.h"
#include "toolkit/themed_label.h"
#include "toolkit/ticking_label.h"

#include <QBoxLayout>
#include <QGridLayout>

namespace {

// Left, above, right and below a footer panel's text.
constexpr QMargins TEXT_PADDING{16, 0, 16, 10};

// A footer panel: a bordered frame with a bold title, for its text to go under.
ThemedFrame* add_footer_panel(QGridLayout* grid, int column, QMargins padding, const char* object_name,
                              const QString& name, const QString& title)
{
    auto* panel = new ThemedFrame(nullptr, PANEL_COLOR, 14, 1, BORDER_COLOR);
    panel->setObjectName(object_name);
    // Its title without the symbol that screen readers would spell out.
    panel->setAccessibleName(name);
    panel->set_tab_stop(ACCENT_COLOR);
    panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* cell = new QVBoxLayout;
    cell->setContentsMargins(padding);
    cell->addWidget(panel);
    grid->addLayout(cell, 0, column);

    auto* column_box = bare_layout<QVBoxLayout>(panel);
    auto* title_label = new ThemedLabel(panel, title, TEXT_COLOR, themed_font(13, true));
    title_label->setObjectName(QString(object_name) + "_title");
    title_label->setAccessibleName(without_decorative_symbol(title));
    pack(column_box, title_label, {16, 2, 16, 2}, 0, Qt::AlignLeft);
    return panel;
}

// A footer panel's text, a label of class L under its title.
template <class L>
L* footer_text(ThemedFrame* panel, const QString& text)
{
    auto* label = new L(panel, text, SECONDARY_TEXT, themed_font(11));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A long line (an error with a host name, a long place name) wraps rather than being cut.
    label->setWordWrap(true);
    auto* column_box = static_cast<QVBoxLayout*>(panel->layout());
    pack(column_box, label, TEXT_PADDING);
    column_box->addStretch(1);
    return label;
}

}  // namespace

FooterPanel::FooterPanel(QWidget* parent, const QString& program) : ThemedFrame(parent)
{
    _build_footer(program);
}

void FooterPanel::_build_footer(const QString& program)
{
    setObjectName("footer_panel");
    auto* grid = bare_layout<QGridLayout>(this);
    for (int i = 0; i < 3; ++i)
        grid->setColumnStretch(i, 1);

    location_info_label_ = footer_text<ThemedLabel>(
        add_footer_panel(grid, 0, {0, 0, 5, 0}, "location_panel", "Informazioni località", "📍  INFORMAZIONI LOCALITÀ"),
        "Provincia/Regione: --  •  Paese: --\nCoordinate: --\nAltitudine: -- m");
    location_info_label_->setObjectName("location_info_label");
    describe(location_info_label_, lines_as_sentences(location_info_label_->text().toStdString()));
    status_label_ = footer_text<TickingLabel>(
        add_footer_panel(grid, 1, {5, 0, 5, 0}, "status_panel", "Stato aggiornamento", "🕐  STATO AGGIORNAMENTO"),
        INITIAL_STATUS_TEXT);
    status_label_->setObjectName("status_label");
    // The countdown ticks every second.
    status_label_->span_frame(TEXT_PADDING.left() + TEXT_PADDING.right());
    describe(status_label_, status_description(INITIAL_STATUS_TEXT));
    ThemedLabel* credits = footer_text<ThemedLabel>(
        add_footer_panel(grid, 2, {5, 0, 0, 0}, "credits_panel", "Crediti", "ⓘ  CREDITI"),
        program +
            "\nFatto a mano, con cura, dal team di Brivola"
            "\nDati meteo: Open-Meteo (open-meteo.com, CC BY 4.0)");
    describe(credits, lines_as_sentences(credits->text().toStdString()));
    failure_notice_ = new AccessibleNotice(status_label_->parentWidget());
    failure_notice_->setObjectName("failure_notice");
}

void FooterPanel::describe(ThemedLabel* label, const std::string& description)
{
    // The panel's description, and the label's own words where flat review reads it.
    label->parentWidget()->setAccessibleDescription(QString::fromStdString(description));
    label->setAccessibleName(QString::fromStdString(description));
}

void FooterPanel::_update_location_info(const Location& location)
{
    const std::string text = location_info_text(location);
    location_info_label_->setText(QString::fromStdString(text));
    describe(location_info_label_, lines_as_sentences(text));
}

void FooterPanel::show_status(const QString& text)
{
    status_label_->show_text(text);
    describe(status_label_, status_description(text.toStdString()));
}

void FooterPanel::announce_failure(const QString& message)
{
    failure_notice_->announce(QString::fromStdString(text_in_words(message.toStdString())));
}
