// Resource lookup in the page: the build packs the manifest and the files it names into the
// data file beside the program (emcc --preload-file), mounted at /resources before main runs.
// The manifest is read once; each resource's bytes are read at their first lookup and kept
// for the rest of the run, as the contract wants them.
#include "framework/app/ResourceLookup.h"

#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <sstream>
#include <utility>
#include <vector>

namespace lume::app {

namespace {

constexpr const char *kRoot = "/resources/";

std::string upper(std::string text)
{
    for (char &c : text)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return text;
}

struct Entry {
    std::string path;
    std::vector<unsigned char> bytes;
    bool read = false;
};

std::mutex sMutex;
std::map<std::pair<std::string, uint16_t>, Entry> *sEntries = nullptr;

std::map<std::pair<std::string, uint16_t>, Entry> &entries()
{
    if (!sEntries) {
        sEntries = new std::map<std::pair<std::string, uint16_t>, Entry>();
        std::ifstream manifest(std::string(kRoot) + "manifest.txt");
        std::string line;
        while (std::getline(manifest, line)) {
            std::istringstream fields(line);
            std::string type, path;
            unsigned id = 0;
            if (line.empty() || line[0] == '#' || !(fields >> type >> id >> path) || id > 0xffff)
                continue;
            (*sEntries)[{upper(type), uint16_t(id)}].path = kRoot + path;
        }
    }
    return *sEntries;
}

} // namespace

std::optional<std::span<const unsigned char>> findResource(uint16_t id, const std::string &type)
{
    std::lock_guard<std::mutex> lock(sMutex);
    auto it = entries().find({upper(type), id});
    if (it == entries().end())
        return std::nullopt;
    Entry &entry = it->second;
    if (!entry.read) {
        std::ifstream file(entry.path, std::ios::binary);
        if (!file)
            return std::nullopt;
        entry.bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        entry.read = true;
    }
    return std::span<const unsigned char>(entry.bytes.data(), entry.bytes.size());
}

} // namespace lume::app
