#include "data/user_resource.h"

#include "analytics/base_tracking.h"
#include "engine/base/enum_name.h"

void ReportResourceChange(TypeResources type, int id, const std::string& source, std::int64_t value,
                          TypeActionResources action) {
    BaseTracking::EventTracking().UpdateResource(engine::EnumName(type),
                                                 engine::EnumName(static_cast<TypeResourcesValue>(id)),
                                                 source, engine::SaturatedInt(value), action);
}

void UserResource::InvokeEventChange(int id, std::int64_t value) const {
    if (eventChangeValue) {
        eventChangeValue(id, value);
    }
}
