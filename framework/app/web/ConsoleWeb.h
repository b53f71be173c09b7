#pragma once

#include <memory>
#include <ostream>

namespace lume::app {

// A stream whose text reaches the browser's console, one console entry per line, handed over
// at each flush (the Console class flushes at the end of every line).
std::shared_ptr<std::ostream> makeBrowserConsoleStream();

} // namespace lume::app
