/*
 * Copies the identity of the application and the device into the shared record, then takes the two
 * first-run stamps from the store. `TData` is created here if nothing has used it before.
 */
#include "publisher/core/t_device_info.h"

#include "engine/base/unicode.h"
#include "engine/io/device.h"
#include "engine/platform/application.h"
#include "publisher/core/t_data.h"
#include "publisher/core/t_time.h"

namespace publisher {

void TDeviceInfo::OnStart() {
    const engine::ApplicationInfo& application = engine::Application::Instance().Info();
    TDeviceInfo& info = Instance();
    info.gameId = engine::ToLower(application.identifier);
    info.gameName = engine::ToLower(application.productName);
    info.appVersion = engine::ToLower(application.version);
    info.deviceName = engine::ToLower(engine::Device::Instance().Name());
    info.deviceId = GetDeviceId();
    // `GetOrSet` answers the stored stamp when it can be read, so the present time counts only on
    // a run that finds none.
    info.firstLogInDateTime = TData::Instance().GetOrSet(FirstLoginDateKey, DateTime::Now());
    info.firstLogInMillis = TData::Instance().GetOrSet(FirstLoginMillisKey, TTime::CurrentTimeMillis());
}

std::string TDeviceInfo::GetDeviceId() {
    return engine::Device::Instance().UniqueIdentifier();
}

} // namespace publisher
