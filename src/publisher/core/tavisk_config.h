#pragma once

#include <any>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/base/event.h"
#include "publisher/core/config_value.h"
#include "publisher/core/exec_state.h"

namespace publisher {

struct ConfigObject;
struct ReceiveConfigObject;

/// Base of a class of remote settings. Each field that the class declares to Boost.Describe takes the value
/// of the A/B service's entry of the same name. The last answer is saved, and holds until the next. Safe on
/// any thread.
class TaviskConfig {
public:
    /// The store's key for the saved answer.
    static constexpr const char* Config = "TAVISK_CONFIG";

    /// Call before `InitConfig`.
    template <std::derived_from<TaviskConfig> T>
    static void Register() {
        Register(T(), &SetField<T>);
    }

    /// The settings as they are now, all from one answer; the defaults when `T` is not registered.
    template <std::derived_from<TaviskConfig> T>
    static T Instance() {
        const std::any copy = CopyOf(typeid(T));
        return copy.has_value() ? std::any_cast<T>(copy) : T();
    }

    /// Applies the saved answer, once in a run.
    static void InitConfig();
    /// Fetches, applies and saves an answer, blocking meanwhile. A failure changes nothing but
    /// `UpdateFromNet`.
    static void UpdateFromWeb();
    /// Applies entries in their order. One that names no field, or does not fit its field, is skipped.
    static void UpdateFromReceivedConfigObjList(const std::vector<ReceiveConfigObject>& entries);

    /// The state of this run's fetch.
    static ExecState UpdateFromNet();
    /// Raised on the main thread after a fetched answer has been applied.
    static engine::Event<>& OnUpdateFromNet();

    static std::optional<std::string> RunningAbTesting();
    /// The entries that belong to the running A/B test.
    static std::vector<ConfigObject> TestingConfigs();

private:
    using Setter = void (*)(std::any& config, std::string_view name, const engine::Json& value);

    template <class T>
    static void SetField(std::any& config, std::string_view name, const engine::Json& value) {
        namespace describe = boost::describe;
        using Fields = describe::describe_members<T, describe::mod_any_access>;
        boost::mp11::mp_for_each<Fields>([&](auto field) {
            if (name == field.name) {
                AssignConfigValue(value, std::any_cast<T&>(config).*field.pointer);
            }
        });
    }

    static void Register(std::any defaults, Setter setField);
    static std::any CopyOf(const std::type_info& type);
};

} // namespace publisher
