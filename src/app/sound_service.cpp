/*
 * Creates a root object that carries the sound service, gives the service its sound table and two
 * audio sources, and returns it.
 */
#include "app/sound_service.h"

#include "engine/io/resources.h"
#include "ui/sound/service_controller.h"

namespace app {

ServiceController& BuildSoundService() {
    const engine::Template effectSource{
        "Effect", [](engine::GameObject& root) { root.AddComponent<engine::AudioSource>(); }};

    engine::World& world = engine::World::Instance();
    engine::GameObject& root = world.Create("Sound");
    auto& service = root.AddComponent<ServiceController>();
    service.soundData = engine::Resources::Instance().Load<SoundData>("Configuration/SoundData");
    service.musicSource = root.AddChild("Music").AddComponent<engine::AudioSource>();
    // The effect source is instantiated from the template under the same root as the music source.
    service.sfxSource = world.Instantiate(effectSource, &root).GetComponent<engine::AudioSource>();
    return service;
}

} // namespace app
