/*
 * Keeps the registered settings and the A/B service's latest answer in one locked state.
 * `InitConfig` applies the answer saved by an earlier run; `UpdateFromWeb` later fetches a new
 * one, applies it the same way and saves it for the next run. Entries reach only the settings
 * registered by then, so registration has to come first. Readers get copies, which a later answer
 * does not change.
 */
#include "publisher/core/tavisk_config.h"

#include <atomic>
#include <mutex>

#include "publisher/core/chain_actions.h"
#include "publisher/core/config_records.h"
#include "publisher/core/t_data.h"

namespace publisher {
namespace {

struct ConfigState : TSingleton<ConfigState> {
    struct Registered {
        std::any config;
        // Knows the concrete type inside `config`, which `std::any` hides from the loop that
        // applies the entries.
        void (*setField)(std::any&, std::string_view, const engine::Json&);
    };

    std::atomic<ExecState> updateFromNet = ExecState::NotStarted;
    engine::Event<> onUpdateFromNet;

    // Recursive because `InitConfig` holds it while calling `Apply`, which takes it again, as does
    // `UpdateFromReceivedConfigObjList` below that.
    std::recursive_mutex mutex; ///< Guards what follows.
    bool inited = false;
    std::vector<Registered> configs;
    std::optional<std::string> runningAbTesting;
    std::vector<ConfigObject> testingConfigs;
};

ConfigState& State() {
    return ConfigState::Instance();
}

void Apply(const ReceiveConfig& answer) {
    // One lock spans both updates, so no reader gets in between the new test's name and its
    // entries.
    const std::scoped_lock lock(State().mutex);
    State().runningAbTesting = answer.runningABTesting;
    TaviskConfig::UpdateFromReceivedConfigObjList(answer.configs);
}

} // namespace

void TaviskConfig::Register(std::any defaults, Setter setField) {
    const std::scoped_lock lock(State().mutex);
    State().configs.push_back({std::move(defaults), setField});
}

std::any TaviskConfig::CopyOf(const std::type_info& type) {
    // Lets a reader that comes before the start-up step see the saved answer too.
    InitConfig();
    const std::scoped_lock lock(State().mutex);
    for (const ConfigState::Registered& registered : State().configs) {
        if (registered.config.type() == type) {
            return registered.config;
        }
    }
    // The empty `any` tells `Instance` to fall back to a `T` with its defaults.
    return {};
}

void TaviskConfig::InitConfig() {
    const std::scoped_lock lock(State().mutex);
    // The flag is set before the work, so only the first call gets past this line.
    if (!std::exchange(State().inited, true)) {
        State().updateFromNet = ExecState::Processing;
        Apply(TData::Instance().GetOrDefault(Config, ReceiveConfig()));
    }
}

void TaviskConfig::UpdateFromWeb() {
    try {
        // The lock is not held during the request, so readers are not kept waiting by the network.
        const ReceiveConfig answer = SendConfig().Connect();
        Apply(answer);
        TData::Instance().Save(Config, answer);
        State().updateFromNet = ExecState::Succeed;
        // Scheduled last, so that a handler finds the answer applied and the state at `Succeed`.
        Schedule<MainThreadAction>([] { OnUpdateFromNet().Raise(); });
    } catch (const std::exception&) {
        State().updateFromNet = ExecState::Failed;
    }
}

void TaviskConfig::UpdateFromReceivedConfigObjList(const std::vector<ReceiveConfigObject>& entries) {
    ConfigState& state = State();
    const std::scoped_lock lock(state.mutex);
    state.testingConfigs.clear();
    for (const ReceiveConfigObject& entry : entries) {
        for (ConfigState::Registered& registered : state.configs) {
            // Each entry is offered to every registered config. A value that fails to fit one is
            // dropped there, and the remaining configs and entries still get their turn.
            Attempt([&] { registered.setField(registered.config, entry.name, entry.value); });
        }
        if (entry.abTesting) {
            state.testingConfigs.push_back({entry.name, entry.value});
        }
    }
}

ExecState TaviskConfig::UpdateFromNet() {
    return State().updateFromNet;
}

engine::Event<>& TaviskConfig::OnUpdateFromNet() {
    return State().onUpdateFromNet;
}

std::optional<std::string> TaviskConfig::RunningAbTesting() {
    const std::scoped_lock lock(State().mutex);
    return State().runningAbTesting;
}

std::vector<ConfigObject> TaviskConfig::TestingConfigs() {
    const std::scoped_lock lock(State().mutex);
    return State().testingConfigs;
}

} // namespace publisher
