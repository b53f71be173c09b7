#pragma once

#include "framework/Rect.h"

namespace lume::gl {

// Window matrices: a perspective camera (vertical field of view `fovDegrees`) whose z = 0
// plane maps one-to-one onto a width x height viewport, so drawing happens in window pixels.
// With originUpperLeft the origin is the top-left corner and y grows downwards. Near and
// far planes that are not positive default to a tenth and ten times the eye distance.
// Loads GL_PROJECTION and GL_MODELVIEW and leaves GL_MODELVIEW the current matrix mode. A
// width or height of 0 or less has no such camera: the matrices are left as they are.
void setMatricesWindowPersp(int width, int height, float fovDegrees = 60.0f, float nearPlane = 0.0f,
                            float farPlane = 0.0f, bool originUpperLeft = true);

// The projection times model-view matrix last set by setMatricesWindowPersp (column-major),
// for contexts without fixed function (ES), where the drawing helpers hand it to the shader.
const float *currentModelViewProjection();

// Keeps the window matrices of its construction and puts them back when it ends (the
// fixed-function matrix stacks on desktop GL, the recorded matrix on ES), so a pass drawing
// at another size leaves the caller's set-up as it was.
class ScopedMatrices {
  public:
    ScopedMatrices();
    ~ScopedMatrices();
    ScopedMatrices(const ScopedMatrices &) = delete;
    ScopedMatrices &operator=(const ScopedMatrices &) = delete;

  private:
    float mSaved[16];
    bool mFixedFunction;
};

// glViewport over the area (origin at the bottom left, as GL counts).
void setViewport(const Area &area);

} // namespace lume::gl
