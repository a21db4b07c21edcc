/*
 * Looks up a member by reference, without a copy or an exception.
 */
#include "core/json_member.h"

const nlohmann::json& member_or_null(const nlohmann::json& object, const char* key)
{
    // Static, because callers still hold a reference to it after the return.
    static const nlohmann::json null_value;
    if (!object.is_object())
        return null_value;
    const auto it = object.find(key);
    return it == object.end() ? null_value : *it;
}
