/*
 * Keeps a per-thread matrix that combines projection and model-view for ES, and on desktop GL also
 * loads the same camera into the fixed-function matrix stacks. setMatricesWindowPersp builds both.
 * ScopedMatrices saves the recorded matrix and pushes the stacks when constructed, then restores
 * both when destroyed, so set-ups can nest. currentModelViewProjection hands out the calling
 * thread's recorded matrix.
 */
#include "framework/gl/Matrices.h"

#include "framework/gl/EsShader.h"

#include <glad/gl.h>

#include <cmath>
#include <cstring>
#include <numbers>

namespace lume::gl {

namespace {

// Column-major, as GL reads it. Identity until the first set-up.
thread_local float tModelViewProjection[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// Computes out = a times b, all three column-major (row r, column c at index c*4 + r); out must be
// a separate array, because it is written while a and b are still being read.
void multiply(const GLfloat (&a)[16], const GLfloat (&b)[16], float (&out)[16])
{
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += a[k * 4 + row] * b[column * 4 + k];
            out[column * 4 + row] = sum;
        }
}

} // namespace

const float *currentModelViewProjection()
{
    return tModelViewProjection;
}

ScopedMatrices::ScopedMatrices() : mFixedFunction(!contextIsEs())
{
    // The recorded matrix is saved on both kinds of context; only desktop GL also has stacks to
    // push.
    std::memcpy(mSaved, tModelViewProjection, sizeof mSaved);
    if (mFixedFunction) {
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
    }
}

ScopedMatrices::~ScopedMatrices()
{
    std::memcpy(tModelViewProjection, mSaved, sizeof mSaved);
    if (mFixedFunction) {
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPopMatrix();
    }
}

void setMatricesWindowPersp(int width, int height, float fovDegrees, float nearPlane, float farPlane,
                            bool originUpperLeft)
{
    if (width <= 0 || height <= 0)
        return;

    // Example: 60 degrees and a height of 600 give a half-angle of pi/6 (tan about 0.577) and an
    // eye distance of about 519.6, so the default planes sit near 52 and 5196 and the window's
    // edges at z = 0 land on clip ±1.
    const double halfAngle = fovDegrees * std::numbers::pi / 360.0;
    const double eyeDistance = (height / 2.0) / std::tan(halfAngle);
    const double nearZ = nearPlane > 0 ? nearPlane : eyeDistance / 10.0;
    const double farZ = farPlane > 0 ? farPlane : eyeDistance * 10.0;
    const double aspect = double(width) / double(height);
    const double f = 1.0 / std::tan(halfAngle);

    // Column-major, as glLoadMatrix reads it.
    // clang-format off
    const GLfloat projection[16] = {
        GLfloat(f / aspect), 0, 0, 0,
        0, GLfloat(f), 0, 0,
        0, 0, GLfloat((farZ + nearZ) / (nearZ - farZ)), -1,
        0, 0, GLfloat(2.0 * farZ * nearZ / (nearZ - farZ)), 0,
    };
    // clang-format on
    // Eye at (w/2, h/2, d) looking down -z at the window's centre, y up.
    // clang-format off
    const GLfloat view[16] = {
        1, 0, 0, 0,
        0, 1, 0, 0,
        0, 0, 1, 0,
        GLfloat(-width / 2.0), GLfloat(-height / 2.0), GLfloat(-eyeDistance), 1,
    };
    // clang-format on
    // The flip: scale y by -1, then move down by the height (view * scale * translate).
    // clang-format off
    const GLfloat flip[16] = {
        1, 0, 0, 0,
        0, -1, 0, 0,
        0, 0, 1, 0,
        0, GLfloat(height), 0, 1,
    };
    // clang-format on
    GLfloat modelView[16];
    if (originUpperLeft) {
        float product[16];
        multiply(view, flip, product);
        std::memcpy(modelView, product, sizeof modelView);
    } else {
        std::memcpy(modelView, view, sizeof modelView);
    }
    // Recorded on desktop GL as well, so ScopedMatrices and currentModelViewProjection see it on
    // either context.
    multiply(projection, modelView, tModelViewProjection);

    if (contextIsEs())
        return;
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(projection);
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(view);
    if (originUpperLeft) {
        // Scaling and then translating by -height on the model-view stack matches the flip matrix
        // above: y becomes height - y.
        glScalef(1.0f, -1.0f, 1.0f);
        glTranslatef(0.0f, GLfloat(-height), 0.0f);
    }
}

void setViewport(const Area &area)
{
    glViewport(area.x1, area.y1, area.getWidth(), area.getHeight());
}

} // namespace lume::gl
