#include "publisher/core/config_records.h"

#include "publisher/core/http_request.h"
#include "publisher/core/player_params.h"
#include "publisher/core/t_device_info.h"
#include "publisher/core/tavisk_config.h"

namespace publisher {
namespace {

constexpr const char* kPath = "/vurogateway/abtestingservice/rmconfigs/getRemoteConfigsByFilters";
constexpr std::int64_t kMillisPerSecond = 1000;

} // namespace

SendConfig::SendConfig()
    : NumberOfVideo(std::int64_t{PlayerParams::InterstitialAdCount()} + PlayerParams::RewardAdCount()),
      Level(PlayerParams::MaxPassedLevel()),
      createdDate(TDeviceInfo::Instance().firstLogInMillis / kMillisPerSecond),
      runningABTesting(TaviskConfig::RunningAbTesting()),
      abTestingConfigs(TaviskConfig::TestingConfigs()) {
    const TDeviceInfo& device = TDeviceInfo::Instance();
    properties = {{"deviceName", device.deviceName},
                  {"numberOfVideos", std::to_string(NumberOfVideo)},
                  {"platform", device.platform},
                  {"appversion", device.appVersion},
                  {"level", std::to_string(Level)}};
}

ReceiveConfig SendConfig::Connect() const {
    HttpRequest request("POST", SdkContext::CurrentSettings().abConfigUrl + kPath, engine::ToJson(*this));
    request.headers = {{"Game-Id", TDeviceInfo::Instance().gameId}};
    const engine::Json answer = engine::ParseJson(request.InvokeAndGet().value_or(""));
    if (!answer.contains("configs") || !answer["configs"].is_array()) {
        throw TSdkException("The A/B answer has no list of configs");
    }
    return engine::FromJsonValue<ReceiveConfig>(answer);
}

} // namespace publisher
