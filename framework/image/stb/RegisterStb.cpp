// The web build's one decoder, registered as the one generic source (priority 2), as the
// Linux decoder registers itself. A file of its own so the decoder can be tested on the host
// beside the Linux one.
#include "framework/image/ImageSourceRegistry.h"
#include "framework/image/stb/ImageSourceFileStb.h"

namespace lume {

void registerBuiltInImageSources(ImageSourceRegistry &registry)
{
    registry.registerGeneric(&ImageSourceFileStb::createRef, 2);
}

} // namespace lume
