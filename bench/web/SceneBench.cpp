// The web counterpart of player_frame_bench's player frame: one show scene drawn by the scene
// pass into its buffer and blitted to the canvas, at one size, for N frames, each ended by a
// one-pixel read-back (WebGL's finish: glFinish does not wait in every browser). Reports the
// median milliseconds per frame on the console and as window.benchResult.
// Address: bench.html?scene=78&width=640&height=480&frames=300
#include "app/ImageSlots.h"
#include "app/Playlist.h"
#include "app/SceneAssembly.h"
#include "app/ScenePass.h"
#include "framework/app/web/WebPage.h"
#include "framework/gl/Draw.h"
#include "framework/gl/Fbo.h"
#include "framework/gl/GlslProg.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <vector>

using namespace lume;

namespace {

int parameter(const char *name, int fallback)
{
    const int value = EM_ASM_INT(
        {
            const v = Number(new URLSearchParams(location.search).get(UTF8ToString($0)));
            return Number.isFinite(v) && v > 0 ? v : 0;
        },
        name);
    return value > 0 ? value : fallback;
}

} // namespace

int main()
{
    const int sceneId = parameter("scene", 78);
    const int width = parameter("width", 640);
    const int height = parameter("height", 480);
    const int frames = parameter("frames", 300);
    EM_ASM(
        {
            document.getElementById('canvas').style.width = $0 + 'px';
            document.getElementById('canvas').style.height = $1 + 'px';
        },
        width, height);
    try {
        app::WebPage page;
        const int layout = fraglume::showLayoutOf(sceneId);
        fraglume::ImageSlots images;
        for (int slot = 0; slot < fraglume::kImageSlotCount; ++slot)
            images[size_t(slot)] = fraglume::loadImageSlot(slot);
        auto program = fraglume::buildSceneProgramFromResources(sceneId);
        gl::Fbo sceneFbo(width, height, fraglume::sceneBufferFormat());
        sceneFbo.getTexture(0).setFlipped();
        const Rectf window{0, 0, float(width), float(height)};
        fraglume::SceneInputs inputs;
        inputs.resolution = {width, height};
        inputs.images = &images;
        unsigned char pixel[4];
        auto frame = [&](int n) {
            const double start = emscripten_get_now();
            fraglume::setWindowMatrices(width, height);
            fraglume::bindChannels(images, layout);
            inputs.now = n / 60.0;
            fraglume::renderScene(sceneFbo, program, inputs);
            gl::draw(sceneFbo.getTexture(0), window);
            glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
            return emscripten_get_now() - start;
        };
        for (int i = 0; i < 10; ++i)
            frame(i);
        std::vector<double> times;
        for (int i = 0; i < frames; ++i)
            times.push_back(frame(i));
        std::sort(times.begin(), times.end());
        const double median = times[times.size() / 2];
        std::printf("web frame, scene %d at %dx%d: %.3f ms (median of %d)\n", sceneId, width, height, median, frames);
        // The literal is in parentheses so the macro does not split it at its commas.
        EM_ASM({ window.benchResult = ({scene : $0, width : $1, height : $2, ms : $3}); }, sceneId, width, height,
               median);
    } catch (const std::exception &exc) {
        app::WebPage::showError("Fatal Error", exc.what());
        EM_ASM({ window.benchResult = ({error : UTF8ToString($0)}); }, exc.what());
    }
    return 0;
}
