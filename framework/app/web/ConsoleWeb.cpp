/*
 * Sends std::ostream text to the browser console: the buffer collects text until sync, then logs
 * each newline-separated piece as its own console entry.
 */
#include "framework/app/web/ConsoleWeb.h"

#include <emscripten/console.h>

#include <sstream>
#include <streambuf>
#include <string>

namespace lume::app {

namespace {

class BrowserConsoleBuf : public std::stringbuf {
  protected:
    int sync() override
    {
        std::string text = str();
        str(std::string());
        size_t start = 0;
        // E.g. "a\nb\n" logs "a" and "b"; a trailing newline adds no empty entry, but two newlines
        // in a row log an empty one.
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos)
                end = text.size();
            emscripten_console_log(text.substr(start, end - start).c_str());
            start = end + 1;
        }
        return 0;
    }
};

class BrowserConsoleStream : public std::ostream {
  public:
    BrowserConsoleStream() : std::ostream(&mBuf) {}

  private:
    BrowserConsoleBuf mBuf;
};

} // namespace

std::shared_ptr<std::ostream> makeBrowserConsoleStream()
{
    return std::make_shared<BrowserConsoleStream>();
}

} // namespace lume::app
