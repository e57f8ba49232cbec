/*
 * Maps a file name to a path under the application's data folder and passes each operation on to
 * the engine's file system. No handle or path is kept between calls: each builds its path through
 * `GetFilePath`, so even a load or a delete creates the folder.
 */
#include "publisher/core/t_file.h"

#include "engine/io/file_system.h"
#include "engine/platform/application.h"

namespace publisher {

TFile::TFile(std::string fileName) : _fileName(std::move(fileName)) {
    constexpr std::string_view kExtension = ".txt";
    if (!_fileName.ends_with(kExtension)) {
        _fileName += kExtension;
    }
}

const std::filesystem::path& TFile::PersistentDataPath() {
    return engine::Application::Instance().Info().dataFolder;
}

std::filesystem::path TFile::GetFilePath() const {
    std::filesystem::path path = PersistentDataPath() / "data" / _fileName;
    // The name may contain folders: for "Sdk/Data.txt" the parent is "data/Sdk", and that is what
    // gets created.
    engine::FileSystem::Instance().CreateFolders(path.parent_path());
    return path;
}

void TFile::Save(std::string_view text) const {
    engine::FileSystem::Instance().Write(GetFilePath(), text);
}

void TFile::Append(std::string_view text) const {
    engine::FileSystem::Instance().Append(GetFilePath(), text);
}

std::optional<std::string> TFile::Load() const {
    return engine::FileSystem::Instance().Read(GetFilePath());
}

void TFile::Delete() const {
    engine::FileSystem::Instance().Remove(GetFilePath());
}

} // namespace publisher
