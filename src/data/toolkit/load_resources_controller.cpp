#include "data/toolkit/load_resources_controller.h"

#include "ui/sound/sound_data.h"

std::shared_ptr<const SoundData> LoadResourcesController::LoadSoundData() {
    return Load<SoundData>(ResourcesFolderPath::FOLDER_CONFIGURATION, "SoundData");
}
