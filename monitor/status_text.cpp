/*
 * Composes the update-status text, whose line breaks are also its structure: the countdown is
 * placed by counting lines.
 */
#include "monitor/status_text.h"

#include "weather/service_client.h"

#include <QStringList>

QString status_lines(const QString& check_time, const QString& data_time)
{
    return "Ultimo controllo: " + check_time + "\nUltimo dato: " + data_time;
}

QString with_countdown_line(const QString& status, int seconds)
{
    const QStringList lines = status.split('\n');
    if (lines.size() < 2)
        return status;
    // Rebuilding from two lines replaces the previous countdown instead of stacking another.
    return lines[0] + '\n' + lines[1] + "\nProssimo aggiornamento tra: " + QString::number(seconds) + " secondi";
}

QString failure_status_line(const std::exception& error)
{
    // The pointer cast yields null for other exception types, which then take the plain prefix.
    const auto* service_error = dynamic_cast<const ServiceError*>(&error);
    const bool request = service_error && service_error->kind() == ServiceFailure::request;
    return (request ? "Errore di rete/API: " : "Errore: ") + QString::fromStdString(error.what());
}
