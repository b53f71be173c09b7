/*
 * Draws cleared screens and textured rectangles on either kind of context. On desktop GL the
 * rectangle goes through client arrays and fixed-function texturing. On ES, each helper builds the
 * same four-corner strip with corners and hands it to drawStripEs. That function streams the strip
 * through a buffer it keeps and, when no program is bound, through a plain texturing program it
 * compiles from GLSL 1.20 text. Both objects live until releaseDrawObjects runs or the context no
 * longer knows their names.
 */
#include "framework/gl/Draw.h"

#include "framework/gl/EsShader.h"
#include "framework/gl/GlslProg.h"
#include "framework/gl/Matrices.h"
#include "framework/gl/TextureBinding.h"

#include <memory>

namespace lume::gl {

namespace {

// ---- ES (WebGL 2): no fixed function, so the rectangle goes through a buffer into the two
// attribute locations every translated shader reads, with the window matrix as a uniform.

// What plain texturing does on desktop GL: the texture's colour at coordinate 0.
constexpr const char *kBlitVertex = "#version 120\n"
                                    "void main() { gl_TexCoord[0] = gl_MultiTexCoord0; gl_Position = ftransform(); }\n";
constexpr const char *kBlitFragment = "#version 120\n"
                                      "uniform sampler2D tex;\n"
                                      "void main() { gl_FragColor = texture2D(tex, gl_TexCoord[0].st); }\n";

// Objects of the current context. A lost context takes them with it; a name the context no
// longer knows is made again at the next draw.
struct EsObjects {
    GLuint buffer = 0;
    std::unique_ptr<GlslProg> blit;
};

EsObjects &esObjects()
{
    static EsObjects sObjects;
    return sObjects;
}

// Draws the strip with the bound program, or the plain texturing one when none is bound.
void drawStripEs(const GLfloat (&verts)[8], const GLfloat (&texCoords)[8])
{
    EsObjects &objects = esObjects();
    GLint program = 0;
    // A program the caller bound is used as it is and only gets the matrix; if it lacks that
    // uniform, the location is -1 and GL silently ignores the upload.
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    const bool ownProgram = program == 0;
    if (ownProgram) {
        // Rebuilt when missing, or when its handle is no longer a program, as after a lost
        // context.
        if (!objects.blit || !glIsProgram(objects.blit->getHandle()))
            objects.blit = std::make_unique<GlslProg>(kBlitVertex, kBlitFragment);
        objects.blit->bind();
        // The sampler reads texture unit 0.
        objects.blit->uniform("tex", 0);
        program = GLint(objects.blit->getHandle());
    }
    glUniformMatrix4fv(glGetUniformLocation(GLuint(program), kEsMatrixUniform), 1, GL_FALSE,
                       currentModelViewProjection());

    if (!objects.buffer || !glIsBuffer(objects.buffer))
        glGenBuffers(1, &objects.buffer);
    // Positions fill the first eight floats and texture coordinates the next eight, so the second
    // attribute starts at byte offset 8 * sizeof(GLfloat) = 32.
    GLfloat data[16];
    for (int i = 0; i < 8; ++i) {
        data[i] = verts[i];
        data[8 + i] = texCoords[i];
    }
    glBindBuffer(GL_ARRAY_BUFFER, objects.buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof data, data, GL_STREAM_DRAW);
    glEnableVertexAttribArray(kEsVertexLocation);
    glVertexAttribPointer(kEsVertexLocation, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(kEsTexCoordLocation);
    glVertexAttribPointer(kEsTexCoordLocation, 2, GL_FLOAT, GL_FALSE, 0,
                          reinterpret_cast<const void *>(8 * sizeof(GLfloat)));
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    // The arrays are disabled and the buffer unbound afterwards, leaving no attribute state behind
    // for the next draw.
    glDisableVertexAttribArray(kEsVertexLocation);
    glDisableVertexAttribArray(kEsTexCoordLocation);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    if (ownProgram)
        GlslProg::unbind();
}

// Corner order shared by both rectangle helpers: (x2, y1), (x1, y1), (x2, y2), (x1, y2).
void corners(const Rectf &r, GLfloat (&out)[8])
{
    // E.g. the rectangle (10, 20)-(110, 70) gives 110,20 then 10,20 then 110,70 then 10,70, which
    // a triangle strip draws as two triangles covering the rectangle.
    const GLfloat values[8] = {r.x2, r.y1, r.x1, r.y1, r.x2, r.y2, r.x1, r.y2};
    for (int i = 0; i < 8; ++i)
        out[i] = values[i];
}

} // namespace

void releaseDrawObjects()
{
    EsObjects &objects = esObjects();
    // The program is dropped by resetting its owner; the buffer name is zeroed so the next draw
    // generates a new one.
    objects.blit.reset();
    if (objects.buffer)
        glDeleteBuffers(1, &objects.buffer);
    objects.buffer = 0;
}

void clear(const ColorA &color, bool clearDepthBuffer)
{
    glClearColor(color.r, color.g, color.b, color.a);
    if (clearDepthBuffer) {
        // glClear leaves depth alone while the depth mask is closed, so the mask is opened first;
        // it stays open afterwards.
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        glClear(GL_COLOR_BUFFER_BIT);
    }
}

void drawSolidRect(const Rectf &rect, bool textureRectangle)
{
    GLfloat verts[8];
    corners(rect, verts);
    // Paired with the corner order, (1, 0) lands on (x2, y1) and (0, 0) on (x1, y1), so
    // coordinates run 0..1 from x1 to x2 and from y1 to y2.
    GLfloat texCoords[8] = {1, 0, 0, 0, 1, 1, 0, 1};
    if (textureRectangle)
        corners(rect, texCoords);
    if (contextIsEs()) {
        drawStripEs(verts, texCoords);
        return;
    }

    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, verts);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, 0, texCoords);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
}

void draw(const Texture &texture, const Rectf &destRect)
{
    draw(texture, Area(0, 0, texture.getCleanWidth(), texture.getCleanHeight()), destRect);
}

void draw(const Texture &texture, const Area &srcArea, const Rectf &destRect)
{
    const GLenum target = texture.getTarget();
    if (contextIsEs()) {
        GLint previous = 0;
        // ES keeps no enable per texture target, so only the binding is saved and put back.
        glGetIntegerv(textureBindingQuery(target), &previous);
        texture.enableAndBind();
        GLfloat verts[8];
        corners(destRect, verts);
        GLfloat texCoords[8];
        corners(texture.getAreaTexCoords(srcArea), texCoords);
        drawStripEs(verts, texCoords);
        glBindTexture(target, GLuint(previous));
        return;
    }
    GLint previousBinding = 0;
    glGetIntegerv(textureBindingQuery(target), &previousBinding);
    GLboolean targetWasEnabled = GL_FALSE;
    // Each piece of state the draw changes is read first and restored below.
    glGetBooleanv(target, &targetWasEnabled);
    GLboolean vertexArrayWasEnabled = GL_FALSE;
    glGetBooleanv(GL_VERTEX_ARRAY, &vertexArrayWasEnabled);
    GLboolean texCoordArrayWasEnabled = GL_FALSE;
    glGetBooleanv(GL_TEXTURE_COORD_ARRAY, &texCoordArrayWasEnabled);

    texture.enableAndBind();

    GLfloat verts[8];
    corners(destRect, verts);
    GLfloat texCoords[8];
    corners(texture.getAreaTexCoords(srcArea), texCoords);

    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, verts);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, 0, texCoords);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);

    if (!texCoordArrayWasEnabled)
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    if (!vertexArrayWasEnabled)
        glDisableClientState(GL_VERTEX_ARRAY);
    if (targetWasEnabled)
        glEnable(target);
    else
        glDisable(target);
    glBindTexture(target, GLuint(previousBinding));
}

} // namespace lume::gl
