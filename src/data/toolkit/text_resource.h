#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/io/resources.h"

/// A text file among the assets, in the form that `engine::Resources` finds and shares.
struct TextResource {
    std::string text;

    static std::shared_ptr<const TextResource> Read(const engine::Resources& resources,
                                                    const std::string& name) {
        std::optional<std::string> text = resources.LoadText(name);
        return text ? std::make_shared<TextResource>(TextResource{std::move(*text)}) : nullptr;
    }
};
