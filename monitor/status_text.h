#pragma once

#include <QString>

#include <exception>

// The update-status text: "Ultimo controllo: ..." and "Ultimo dato: ..." after a reading,
// with the countdown as third line; one line while a lookup runs or after an error.

// The text before anything has been looked up.
inline constexpr char INITIAL_STATUS_TEXT[] = "Ultimo controllo: --:--:--\nUltimo dato: --/--/---- alle --:--\n"
                                              "Prossimo aggiornamento tra: -- secondi";

QString status_lines(const QString& check_time, const QString& data_time);

// The text with its third line set to "Prossimo aggiornamento tra: {seconds} secondi",
// keeping the first two lines and dropping any after them. A text of one line is returned
// unchanged.
QString with_countdown_line(const QString& status, int seconds);

// The one status line when the system would start no thread for a lookup or a poll.
inline constexpr char THREAD_REFUSED_LINE[] = "Errore: impossibile avviare un thread: risorse di sistema esaurite";

// The one status line of a failed lookup or poll: "Errore di rete/API: {description}" for a
// request failure of the service, "Errore: {description}" for any other.
QString failure_status_line(const std::exception& error);
