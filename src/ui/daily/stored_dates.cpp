#include "ui/daily/stored_dates.h"

#include <stdexcept>

#include "engine/base/calendar.h"
#include "engine/base/log.h"
#include "engine/io/json_record.h"
#include "engine/io/preferences.h"

namespace {

template <class Date>
engine::LocalTime MomentOf(const Date& date, const engine::CivilTime& fields) {
    const std::optional<engine::LocalTime> time = engine::FromCivil(fields);
    if (!time) {
        throw std::out_of_range(date.ToString() + " is not in the calendar");
    }
    return *time;
}

template <class Date>
std::optional<Date> LoadDate(std::string_view key) {
    const auto& store = engine::ObscuredPreferences::Instance();
    if (!store.HasKey(key)) {
        return std::nullopt;
    }
    try {
        return Date::From(engine::FromJson<Date>(store.GetString(key)).ToDateTime());
    } catch (const std::exception& error) {
        engine::LogWarning("The stored date \"{}\" is ignored: {}", key, error.what());
        return std::nullopt;
    }
}

} // namespace

SimplifiedDateTime SimplifiedDateTime::From(engine::LocalTime time) {
    const engine::CivilTime fields = engine::ToCivil(time);
    return {fields.year, fields.month, fields.day};
}

std::optional<SimplifiedDateTime> SimplifiedDateTime::Load(std::string_view key) {
    return LoadDate<SimplifiedDateTime>(key);
}

engine::LocalTime SimplifiedDateTime::ToDateTime() const {
    return MomentOf(*this, {year, month, day});
}

std::string SimplifiedDateTime::ToString() const {
    return engine::ToJson(*this);
}

SimpleDate SimpleDate::From(engine::LocalTime time) {
    const engine::CivilTime fields = engine::ToCivil(time);
    return {fields.year, fields.month, fields.day, fields.hour, fields.minute, fields.second};
}

std::optional<SimpleDate> SimpleDate::Load(std::string_view key) {
    return LoadDate<SimpleDate>(key);
}

engine::LocalTime SimpleDate::ToDateTime() const {
    return MomentOf(*this, {year, month, date, hour, minute, second});
}

std::string SimpleDate::ToString() const {
    return engine::ToJson(*this);
}
