#include "data/user_resource.h"

#include "engine/base/enum_name.h"

void ReportResourceChange(TypeResources, int, const std::string&, std::int64_t, TypeActionResources) {}

void UserResource::InvokeEventChange(int id, std::int64_t value) const {
    if (eventChangeValue) {
        eventChangeValue(id, value);
    }
}
