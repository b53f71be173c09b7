// Where the show looks for its soundtrack: the working folder first, then beside the
// executable (an unpacked archive), then the installed data folder (the package).
#include "app/Soundtrack.h"
#include "app/Playlist.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

TEST(Soundtrack, TheWorkingFolderComesFirstThenTheExecutablesFolderThenTheInstalledOne)
{
    const fs::path root = fs::temp_directory_path() / ("soundtrack-test-" + std::to_string(::getpid()));
    const fs::path work = root / "work", bin = root / "prefix/games";
    const fs::path installed = bin / fraglume::kInstalledDataFolder / fraglume::kSoundtrackFile;
    const fs::path beside = bin / fraglume::kSoundtrackFile;
    const fs::path here = fs::path(fraglume::kSoundtrackFile);
    const fs::path before = fs::current_path();

    struct Case {
        bool inWork, besideExecutable, inData;
        fs::path found;
    };
    const Case cases[] = {
        {true, true, true, here},  {false, true, true, beside}, {false, false, true, installed},
        {true, false, true, here}, {false, false, false, here}, // none: the show runs silently
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.found.string());
        fs::remove_all(root);
        fs::create_directories(work);
        fs::create_directories(installed.parent_path());
        if (c.inWork)
            std::ofstream(work / fraglume::kSoundtrackFile) << "mp3";
        if (c.besideExecutable)
            std::ofstream(beside) << "mp3";
        if (c.inData)
            std::ofstream(installed) << "mp3";
        fs::current_path(work);
        EXPECT_EQ(fraglume::findSoundtrack(bin), c.found);
        fs::current_path(before);
    }
    // A folder of that name is no soundtrack.
    fs::remove_all(root);
    fs::create_directories(work / fraglume::kSoundtrackFile);
    fs::create_directories(installed.parent_path());
    std::ofstream(installed) << "mp3";
    fs::current_path(work);
    EXPECT_EQ(fraglume::findSoundtrack(bin), installed);
    fs::current_path(before);
    fs::remove_all(root);
}
