#pragma once

#include <string>

#include "publisher/core/sdk_context.h"

/// The data warehouse's endpoints.
namespace publisher::DwhConstants {

inline const std::string& Domain() {
    return SdkContext::CurrentSettings().dataWarehouseUrl;
}
inline std::string ActionApi() {
    return Domain() + "/action-log";
}
inline std::string AdApi() {
    return Domain() + "/ads-log";
}
inline std::string DefineLogApi() {
    return Domain() + "/define-log";
}
inline std::string ExceptionApi() {
    return Domain() + "/exception-log";
}
inline std::string FunnelApi() {
    return Domain() + "/funnel-log";
}
inline std::string LevelApi() {
    return Domain() + "/level-log";
}
inline std::string PropertyApi() {
    return Domain() + "/property-log";
}
inline std::string ResourceApi() {
    return Domain() + "/resource-log";
}
inline std::string RetentionApi() {
    return Domain() + "/retention-log";
}
inline std::string SessionApi() {
    return Domain() + "/session-log";
}

} // namespace publisher::DwhConstants
