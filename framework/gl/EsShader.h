#pragma once

#include <glad/gl.h>

#include <string>

namespace lume::gl {

// The show's shaders are written in GLSL 1.20 with the compatibility built-ins
// (gl_MultiTexCoord0, ftransform(), gl_TexCoord[0], gl_FragColor, texture2D). An OpenGL ES 3.0
// context (WebGL 2) has none of those, so every shader is handed to it through this one
// mechanical translation: the version line becomes "#version 300 es" with high precision, the
// built-ins become the names below, texture2D* become texture*, attribute/varying become
// in/out. Nothing else is touched, so a shader that compiles as 1.20 and keeps to the ES 3.00
// subset compiles the same way on both.

// The vertex attributes the translated shaders read: position (location 0) and texture
// coordinate 0 (location 1); bound to those locations before every link on ES.
inline constexpr const char *kEsVertexAttribute = "lume_Vertex";
inline constexpr const char *kEsTexCoordAttribute = "lume_MultiTexCoord0";
inline constexpr GLuint kEsVertexLocation = 0;
inline constexpr GLuint kEsTexCoordLocation = 1;
// Stands for the fixed-function projection times model-view matrix; the drawing helpers set it
// from the window matrices (Matrices.h) before each draw.
inline constexpr const char *kEsMatrixUniform = "lume_ModelViewProjectionMatrix";

// `source` (a GL_VERTEX_SHADER or GL_FRAGMENT_SHADER text) in its ES 3.00 form.
std::string translateToEs300(const std::string &source, GLenum stage);

// Whether the context current on the calling thread is OpenGL ES (WebGL), where there is no
// fixed function and shaders need the translation above. Asked once and remembered: a process
// runs either desktop contexts or ES ones. False while no context is current.
bool contextIsEs();

} // namespace lume::gl
