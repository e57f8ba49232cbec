#include "data/toolkit/data_files.h"

#include "engine/io/file_system.h"
#include "engine/platform/application.h"

namespace DataFiles {
namespace {

std::filesystem::path Locate(const std::filesystem::path& path) {
    return engine::Application::Instance().Info().dataFolder / path.relative_path();
}

} // namespace

bool Exists(const std::filesystem::path& path) {
    return engine::FileSystem::Instance().Exists(Locate(path));
}

std::string Read(const std::filesystem::path& path) {
    return engine::FileSystem::Instance().ReadExisting(Locate(path));
}

void Write(const std::filesystem::path& path, std::string_view content) {
    engine::FileSystem::Instance().Write(Locate(path), content);
}

} // namespace DataFiles
