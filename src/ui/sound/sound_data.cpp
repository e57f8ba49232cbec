/*
 * Turns the JSON text of a sound table into entries that hold loaded clips, and looks entries up
 * by name. Reading goes through plain stored structs first, because the file holds clip names and
 * bare seconds where the finished entries hold clips and durations.
 */
#include "ui/sound/sound_data.h"

#include <algorithm>

#include "engine/io/json_record.h"
#include "engine/io/resources.h"

namespace {

struct StoredElement {
    SoundName soundName{};
    AudioType audioType{};
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool persist = false;
    float fadeInSeconds = 0;
    float fadeOutSeconds = 0;
};
// The reader works from this description, so a member added to the struct must be listed here as
// well.
BOOST_DESCRIBE_STRUCT(StoredElement, (),
                      (soundName, audioType, clip, volume, loop, persist, fadeInSeconds, fadeOutSeconds))

struct StoredTable {
    std::vector<StoredElement> soundElements;
};
BOOST_DESCRIBE_STRUCT(StoredTable, (), (soundElements))

StoredTable ParseTable(const std::string& name, const std::string& text) {
    try {
        return engine::FromJson<StoredTable>(text);
    } catch (const engine::JsonError& error) {
        // Puts the table's name in front of the message and keeps the type, so handlers for
        // `JsonError` still match.
        throw engine::JsonError(name + ": " + error.what());
    }
}

} // namespace

const SoundElement* SoundData::Find(SoundName soundName) const {
    const auto found = std::ranges::find(soundElements, soundName, &SoundElement::soundName);
    // The pointer leads into the vector and is good only until the vector changes.
    return found == soundElements.end() ? nullptr : &*found;
}

std::shared_ptr<const SoundData> SoundData::Read(const engine::Resources& resources,
                                                 const std::string& name) {
    const auto text = resources.LoadText(name);
    // A table without text gives null, while malformed text throws.
    if (!text) {
        return nullptr;
    }
    auto table = std::make_shared<SoundData>();
    for (const StoredElement& stored : ParseTable(name, *text).soundElements) {
        table->soundElements.push_back(
            {stored.soundName, stored.audioType,
             engine::Resources::Instance().Load<engine::AudioClip>("sounds/" + stored.clip), stored.volume,
             stored.loop, stored.persist, engine::Seconds(stored.fadeInSeconds),
             engine::Seconds(stored.fadeOutSeconds)});
    }
    return table;
}
