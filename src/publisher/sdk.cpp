/*
 * Ties the SDK's parts to the application's life. The constructor registers them, the two scene
 * hooks start them, and `Shutdown` takes them down in an order that lets each stage hand its
 * unsent data to the next.
 */
#include "publisher/sdk.h"

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/world.h"
#include "publisher/core/action_loop.h"
#include "publisher/core/chain_actions.h"
#include "publisher/core/core_popup_force_update.h"
#include "publisher/core/force_update_config.h"
#include "publisher/core/t_config_init.h"
#include "publisher/core/t_data.h"
#include "publisher/core/t_device_info.h"
#include "publisher/core/tavisk_main.h"
#include "publisher/core/workers.h"
#include "publisher/dwh/data_wrapper.h"
#include "publisher/dwh/message_sender.h"
#include "publisher/dwh/play_time_counter.h"
#include "publisher/dwh/resource_counter.h"
#include "publisher/dwh/retention_counter.h"

namespace publisher {

Sdk::Sdk(Settings settings) : _context(std::make_unique<SdkContext>(std::move(settings))) {
    TaviskMain::RegisterEssential<TData>();
    TaviskMain::RegisterParticipant<TConfigInit>();
    TaviskMain::RegisterParticipant<PlayTimeCounter>();
    TaviskMain::RegisterParticipant<RetentionCounter>();
    TaviskConfig::Register<ForceUpdateConfig>();
    TaviskConfig::Register<ActionLogConfig>();

    DataWrapper::AssignConfigAfterInit();
    TDeviceInfo::OnStart();
    CorePopupForceUpdate::Init();
}

Sdk::~Sdk() {
    // Guarded because an exception must not leave a destructor.
    engine::RunGuarded([this] { Shutdown(); });
}

void Sdk::BeforeFirstScene() {
    _running = true;
    TaviskMain::Init();
}

void Sdk::AfterFirstScene() {
    // What an earlier run parked must go out even if this run logs nothing.
    Schedule<WaitInit>([] { MessageSender::Instance(); });
    TAction::InitTAction();
}

void Sdk::Shutdown() {
    // Makes a second call do nothing, as well as a call when the start-up never began.
    if (!std::exchange(_running, false)) {
        return;
    }
    TaviskMain& host = TaviskMain::Instance();
    host.OnApplicationQuit();
    engine::World::Instance().DestroyImmediate(host.Owner());

    MessageSender& sender = MessageSender::Instance();
    // Comes before the workers are stopped, so that deliveries get their chance to finish; those
    // that fail return to the queue.
    sender.AwaitDeliveries(engine::Engine::kRequestGraceAtQuit);
    Workers::Instance().Stop();

    // A stop that came before the quit has saved nothing that was logged since.
    ActionLoop::Instance().RunDue();
    // The order matters from here: sums become messages in the queue, the queue moves into the
    // store, and the store is written last.
    ResourceCounter::Instance().FlushCountMap();
    sender.SaveRequest();
    engine::RunGuarded([] { TData::Instance().SaveData(); });
}

} // namespace publisher
