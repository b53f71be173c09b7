#pragma once

#include <filesystem>

namespace fraglume {

// Where the show finds its soundtrack (kSoundtrackFile), the first that holds it:
// - the working folder, so a copy there always wins (the way the show has always been run);
// - the folder of the executable, as an unpacked archive has it;
// - the installed data folder, kInstalledDataFolder from the executable's folder, where the
//   package puts it.
// When none holds it, the working folder's name: the show then runs silently.
std::filesystem::path findSoundtrack(const std::filesystem::path &executableFolder);

// The package's data folder relative to the folder its executable is installed in
// (cmake/Install.cmake sets both places).
extern const char *const kInstalledDataFolder;

} // namespace fraglume
