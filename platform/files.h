#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace drawpulse {

enum class Folder { Documents, Caches, Temporary, Photos, Resources };

/// What losing a file to a power cut would cost. The files of the documents and photos folders
/// are meant to outlast one, unless the app would make the same file again.
enum class Loss { Matters, IsHarmless };

/// Where the folders lie. Each is the app's own, shared with no other program.
struct FolderPaths {
    std::filesystem::path documents;
    std::filesystem::path caches;
    std::filesystem::path temporary;
    std::filesystem::path photos;
    std::filesystem::path resources;
};

/// Whether `name` names a file directly inside a folder, and so cannot lead out of it.
bool isPlainFileName(std::string_view name);

/// The app's files, by plain name and folder. Any other name is refused, as if the file could
/// neither be opened nor made.
class Files {
public:
    struct Entry {
        std::string name;
        bool isFolder = false;
    };

    /// Makes the folders that are missing; throws `std::filesystem::filesystem_error` if it can't.
    explicit Files(FolderPaths paths);

    std::optional<std::filesystem::path> path(std::string_view name, Folder folder) const;
    bool canOpen(std::string_view name, Folder folder) const;
    /// When there is no text, `reason` gets the system's words for why.
    std::optional<std::string> read(std::string_view name, Folder folder,
                                    std::string* reason = nullptr) const;
    std::vector<Entry> list(Folder folder) const;
    std::optional<std::time_t> modificationTime(std::string_view name, Folder folder) const;
    std::optional<std::time_t> modificationTime(Folder folder) const;

    /// Puts the file in place whole, or leaves the earlier one and returns false, and then `reason`
    /// gets the system's words for why. Where the file is meant to outlast a power cut, it returns
    /// once the file is on the disk.
    bool write(std::string_view name, Folder folder, std::string_view content,
               Loss loss = Loss::Matters, std::string* reason = nullptr);
    /// Removes the file, or a folder with all that it holds.
    bool remove(std::string_view name, Folder folder);

private:
    const std::filesystem::path& pathOf(Folder folder) const;

    FolderPaths paths_;
};

}  // namespace drawpulse
