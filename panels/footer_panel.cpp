#include "panels/footer_panel.h"

#include "core/palette.h"
#include "monitor/location_text.h"
#include "monitor/status_text.h"
#include "toolkit/placement.h"
#include "toolkit/theme.h"
#include "toolkit/themed_label.h"

#include <QBoxLayout>
#include <QGridLayout>

namespace {

// A footer panel: a bordered frame with a bold title and a text label under it.
ThemedLabel* add_footer_panel(QGridLayout* grid, int column, QMargins padding, const QString& title,
                              const QString& text)
{
    auto* panel = new ThemedFrame(nullptr, PANEL_COLOR, 14, 1, BORDER_COLOR);
    panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* cell = new QVBoxLayout;
    cell->setContentsMargins(padding);
    cell->addWidget(panel);
    grid->addLayout(cell, 0, column);

    auto* column_box = bare_layout<QVBoxLayout>(panel);
    pack(column_box, new ThemedLabel(panel, title, TEXT_COLOR, themed_font(13, true)), {16, 2, 16, 2}, 0,
         Qt::AlignLeft);
    auto* label = new ThemedLabel(panel, text, SECONDARY_TEXT, themed_font(11));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A long line (an error with a host name, a long place name) wraps rather than being cut.
    label->setWordWrap(true);
    pack(column_box, label, {16, 0, 16, 10});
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

    location_info_label_ = add_footer_panel(grid, 0, {0, 0, 5, 0}, "📍  INFORMAZIONI LOCALITÀ",
                                            "Provincia/Regione: --  •  Paese: --\nCoordinate: --\nAltitudine: -- m");
    location_info_label_->setObjectName("location_info_label");
    status_label_ = add_footer_panel(grid, 1, {5, 0, 5, 0}, "🕐  STATO AGGIORNAMENTO", INITIAL_STATUS_TEXT);
    status_label_->setObjectName("status_label");
    add_footer_panel(grid, 2, {5, 0, 0, 0}, "ⓘ  CREDITI",
                     program +
                         "\nFatto a mano, con cura, dal team di Brivola"
                         "\nDati meteo: Open-Meteo (open-meteo.com, CC BY 4.0)");
}

void FooterPanel::_update_location_info(const Location& location)
{
    location_info_label_->setText(QString::fromStdString(location_info_text(location)));
}

void FooterPanel::show_status(const QString& text)
{
    status_label_->setText(text);
}
