/*
 * Looks assets up by name. Text is read afresh each time, while typed assets stay in a cache until
 * a sweep drops those that nobody else holds.
 */
#include "engine/io/resources.h"

#include <stdexcept>

#include "engine/base/type_name.h"

namespace engine {

std::optional<std::string> Resources::LoadText(const std::string& name) const {
    for (const char* extension : {".json", ".txt", ".csv"}) {
        if (auto text = _assets->Read(name + extension)) {
            return text;
        }
    }
    return std::nullopt;
}

void Resources::UnloadUnused() {
    // A count of one means that the cache has the only reference, so an asset still in use keeps
    // its entry and goes on being shared.
    std::erase_if(_loaded, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void Resources::RegisterTemplate(std::string name, Template source) {
    _templates.insert_or_assign(std::move(name), std::move(source));
}

const Template* Resources::FindTemplate(const std::string& name) const {
    const auto found = _templates.find(name);
    return found == _templates.end() ? nullptr : &found->second;
}

void Resources::ThrowMissing(const std::type_info& type, const std::string& name) {
    throw std::runtime_error("The assets have no " + SimpleTypeName(type) + " named '" + name + "'");
}

} // namespace engine
