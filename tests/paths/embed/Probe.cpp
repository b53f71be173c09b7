// Writes every embedded resource's bytes to standard output, in table order, then the build
// folder as its compile definition spells it.
#include "framework/app/incbin/ResourceTable.h"

#include <cstdio>

int main()
{
    for (const lume::app::ResourceEntry &entry : lume::app::resourceTable())
        std::fwrite(entry.begin, 1, size_t(entry.end - entry.begin), stdout);
    std::puts(LUME_PROBE_BUILD_DIR);
    return 0;
}
