#include "platform/files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace drawpulse {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUnfinishedPrefix = ".unfinished-";

using OpenFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

OpenFile open(const fs::path& file, const char* mode) {
    return {std::fopen(file.c_str(), mode), &std::fclose};
}

/// Sets `errno` when it fails.
OpenFile openForReading(const std::optional<fs::path>& file) {
    std::error_code error;
    if (file && fs::is_regular_file(*file, error)) return open(*file, "rbe");
    errno = error ? error.value() : EINVAL;
    return {nullptr, &std::fclose};
}

bool writeWhole(const fs::path& file, std::string_view content, bool sync) {
    OpenFile out = open(file, "wbe");
    return out && (content.empty() || std::fwrite(content.data(), content.size(), 1, out.get())) &&
           std::fflush(out.get()) == 0 && (!sync || fsync(fileno(out.get())) == 0) &&
           std::fclose(out.release()) == 0;
}

std::optional<std::time_t> modificationTimeOf(const fs::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return std::nullopt;
    return status.st_mtime;
}

}  // namespace

bool isPlainFileName(std::string_view name) {
    constexpr std::string_view kForbidden("/\\\0", 3);
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(kForbidden) == std::string_view::npos;
}

Files::Files(FolderPaths paths) : paths_(std::move(paths)) {
    for (Folder folder : {Folder::Documents, Folder::Caches, Folder::Temporary, Folder::Photos}) {
        fs::create_directories(pathOf(folder));
        for (const Entry& entry : list(folder)) {
            if (entry.name.starts_with(kUnfinishedPrefix)) remove(entry.name, folder);
        }
    }
}

std::optional<fs::path> Files::path(std::string_view name, Folder folder) const {
    if (!isPlainFileName(name)) return std::nullopt;
    return pathOf(folder) / name;
}

bool Files::canOpen(std::string_view name, Folder folder) const {
    return openForReading(path(name, folder)) != nullptr;
}

std::optional<std::string> Files::read(std::string_view name, Folder folder,
                                       std::string* reason) const {
    const OpenFile in = openForReading(path(name, folder));
    if (in) {
        std::string text;
        char buffer[1 << 14];
        while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, in.get())) {
            text.append(buffer, count);
        }
        if (!std::ferror(in.get())) return text;
    }
    if (reason) *reason = std::strerror(errno);
    return std::nullopt;
}

std::vector<Files::Entry> Files::list(Folder folder) const {
    std::vector<Entry> entries;
    std::error_code error;
    for (fs::directory_iterator it(pathOf(folder), error), end; it != end; it.increment(error)) {
        entries.push_back({it->path().filename().string(), it->is_directory(error)});
    }
    return entries;
}

std::optional<std::time_t> Files::modificationTime(std::string_view name, Folder folder) const {
    const auto file = path(name, folder);
    return file ? modificationTimeOf(*file) : std::nullopt;
}

std::optional<std::time_t> Files::modificationTime(Folder folder) const {
    return modificationTimeOf(pathOf(folder));
}

bool Files::write(std::string_view name, Folder folder, std::string_view content, Loss loss,
                  std::string* reason) {
    const auto file = path(name, folder);
    if (!file || folder == Folder::Resources) {
        if (reason) *reason = std::strerror(EINVAL);
        return false;
    }

    const fs::path unfinished =
        pathOf(folder) / (std::string(kUnfinishedPrefix) + std::to_string(getpid()));
    // The other folders do not outlast the run, so they need not outlast a power cut.
    const bool sync =
        loss == Loss::Matters && (folder == Folder::Documents || folder == Folder::Photos);
    if (writeWhole(unfinished, content, sync) &&
        std::rename(unfinished.c_str(), file->c_str()) == 0) {
        return true;
    }
    if (reason) *reason = std::strerror(errno);
    unlink(unfinished.c_str());
    return false;
}

bool Files::remove(std::string_view name, Folder folder) {
    const auto file = path(name, folder);
    std::error_code error;
    return file && folder != Folder::Resources && fs::remove_all(*file, error) > 0 && !error;
}

const fs::path& Files::pathOf(Folder folder) const {
    switch (folder) {
        case Folder::Documents:
            return paths_.documents;
        case Folder::Caches:
            return paths_.caches;
        case Folder::Temporary:
            return paths_.temporary;
        case Folder::Photos:
            return paths_.photos;
        case Folder::Resources:
            break;
    }
    return paths_.resources;
}

}  // namespace drawpulse
