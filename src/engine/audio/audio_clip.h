#pragma once

#include <memory>
#include <string>

#include "engine/base/seconds.h"

namespace engine {

class Resources;

/// A sound, still encoded. Its resource name is that of an Ogg Vorbis or WAV file, such as "sounds/click".
struct AudioClip {
    std::string name;
    std::string bytes;
    Seconds length{0};

    static std::shared_ptr<const AudioClip> Read(const Resources& resources, const std::string& name);
};

} // namespace engine
