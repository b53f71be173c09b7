/*
 * Looks for the soundtrack in three places in turn and returns the first that is a regular file;
 * when none is, it returns the working-folder path anyway.
 */
#include "app/Soundtrack.h"

#include "app/Playlist.h"

#include <system_error>

#ifndef FRAGLUME_INSTALLED_DATA_FOLDER
#error "FRAGLUME_INSTALLED_DATA_FOLDER comes from cmake/Install.cmake"
#endif

namespace fraglume {

const char *const kInstalledDataFolder = FRAGLUME_INSTALLED_DATA_FOLDER;

std::filesystem::path findSoundtrack(const std::filesystem::path &executableFolder)
{
    const std::filesystem::path inWorkingFolder(kSoundtrackFile);
    const std::filesystem::path candidates[] = {
        inWorkingFolder,
        executableFolder / kSoundtrackFile,
        executableFolder / kInstalledDataFolder / kSoundtrackFile,
    };
    for (const std::filesystem::path &candidate : candidates) {
        std::error_code error;
        // A candidate whose check sets an error counts as absent, so the search moves on instead
        // of throwing.
        if (std::filesystem::is_regular_file(candidate, error) && !error)
            return candidate;
    }
    return inWorkingFolder;
}

} // namespace fraglume
