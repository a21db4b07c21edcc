#include "settings/settings_store.h"

#include <QSettings>
#include <QVariant>

#include <memory>
#include <optional>
#include <stdexcept>

namespace {

const QString DEFAULT_CITY_KEY = QStringLiteral("DefaultCity");
const QString INTERFACE_LANGUAGE_KEY = QStringLiteral("InterfaceLanguage");
const QString UPDATE_INTERVAL_KEY = QStringLiteral("UpdateInterval");
const QString VOICE_GENDER_KEY = QStringLiteral("VoiceGender");

// The per-user store: the registry key on Windows, an INI file elsewhere.
std::unique_ptr<QSettings> open_store()
{
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(
        QStringLiteral("HKEY_CURRENT_USER\\") + QLatin1String(REGISTRY_PATH), QSettings::NativeFormat);
#else
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Brivola"), QStringLiteral("Brivola"));
#endif
}

// Text or a whole number: what the registry gives for REG_SZ, REG_DWORD and REG_QWORD,
// and what the INI file gives for every plain value. A missing value is neither.
bool is_text_or_whole_number(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

// Each reader stores the value in the field and says whether it could be read.
bool read_into(std::string& field, const QVariant& value)
{
    if (!is_text_or_whole_number(value))
        return false;
    field = value.toString().toStdString();
    return true;
}

bool read_into(int& field, const QVariant& value)
{
    if (!is_text_or_whole_number(value))
        return false;
    // A number goes through its decimal text too, so one parse checks the range of int.
    bool ok = false;
    const int number = value.toString().toInt(&ok, 10);
    if (ok)
        field = number;
    return ok;
}

std::string failure_description(const QSettings& store)
{
    const std::string where = store.fileName().toStdString();
    if (store.status() == QSettings::FormatError)
        return "formato non valido in " + where;
    return "scrittura non riuscita in " + where;
}

}  // namespace

Settings load_settings()
{
    Settings settings;
    const auto store = open_store();
    if (store->status() != QSettings::NoError)
        return settings;
    // && stops at the first value that is missing or cannot be read.
    read_into(settings.default_city, store->value(DEFAULT_CITY_KEY))
        && read_into(settings.interface_language, store->value(INTERFACE_LANGUAGE_KEY))
        && read_into(settings.update_interval, store->value(UPDATE_INTERVAL_KEY))
        && read_into(settings.voice_gender, store->value(VOICE_GENDER_KEY));
    return settings;
}

void save_settings(const std::string& default_city, const std::string& interface_language,
                   int update_interval, const std::string& voice_gender)
{
    const auto store = open_store();
    store->setValue(DEFAULT_CITY_KEY, QString::fromStdString(default_city));
    store->setValue(INTERFACE_LANGUAGE_KEY, QString::fromStdString(interface_language));
    store->setValue(UPDATE_INTERVAL_KEY, update_interval);
    store->setValue(VOICE_GENDER_KEY, QString::fromStdString(voice_gender));
    store->sync();
    if (store->status() != QSettings::NoError)
        throw std::runtime_error("impossibile salvare le impostazioni: " + failure_description(*store));
}
