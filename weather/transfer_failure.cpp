/*
 * Builds the Italian sentence for a failed request from a libcurl result, a stall, an oversized
 * answer or an HTTP error status. The functions keep no state, and the sentences take the host as
 * plain text, which url_host can cut out of the request's URL.
 */
#include "weather/transfer_failure.h"

std::string transfer_failure_text(CURLcode result, const std::string& host)
{
    switch (result) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return "impossibile trovare " + host + ": controlla che il computer sia connesso a Internet";
    case CURLE_COULDNT_CONNECT:
        return "connessione a " + host + " non riuscita: controlla la connessione a Internet e che un firewall "
               "non la blocchi";
    case CURLE_OPERATION_TIMEDOUT:
        return "nessuna risposta da " + host + " nel tempo previsto: la rete è lenta o il servizio non risponde";
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        return "il certificato di " + host + " non è valido o non è riconosciuto: controlla la data e l'ora del "
               "computer, o una rete che intercetta le connessioni sicure";
    case CURLE_SSL_CONNECT_ERROR:
        return "connessione sicura con " + host + " non riuscita";
    // Here the connection was made but broke before a complete answer arrived, so the advice is to
    // retry, not to check the network.
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
        return "connessione con " + host + " interrotta durante la risposta: riprova più tardi";
    // The number is all that tells the unlisted results apart.
    default:
        return "richiesta a " + host + " non riuscita (errore " + std::to_string(static_cast<int>(result)) + ")";
    }
}

std::string stalled_text(const std::string& host, long seconds)
{
    return "nessuna risposta da " + host + " entro " + std::to_string(seconds) + " secondi";
}

std::string too_large_text(const std::string& host)
{
    return "risposta di " + host + " troppo grande (oltre 8 MiB)";
}

std::string http_status_text(const std::string& host, long status)
{
    return "il servizio " + host + " ha risposto con lo stato HTTP " + std::to_string(status);
}

std::string url_host(const std::string& url)
{
    const std::size_t scheme = url.find("://");
    const std::size_t start = scheme == std::string::npos ? 0 : scheme + 3;
    const std::size_t end = url.find_first_of(":/?#", start);
    return url.substr(start, end == std::string::npos ? std::string::npos : end - start);
}
