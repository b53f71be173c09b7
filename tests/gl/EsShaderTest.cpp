// The ES 3.00 translation as text: what it renames, what it must leave alone (names that only
// contain a built-in's name), and that the shader's own lines keep their numbers. Whether the
// result compiles is seen in the browser (tests/web builds every show shader through it).
#include "framework/gl/EsShader.h"

#include <gtest/gtest.h>

#include <string>

using lume::gl::translateToEs300;

namespace {

// The translated body: what follows the prelude's "#line 1".
std::string body(const std::string &translated)
{
    const std::string mark = "#line 1\n";
    const size_t at = translated.find(mark);
    return at == std::string::npos ? "<no #line>" : translated.substr(at + mark.size());
}

TEST(EsShader, RenamesTheCompatibilityBuiltInsAndNothingElse)
{
    const struct {
        GLenum stage;
        const char *in, *out;
    } cases[] = {
        {GL_VERTEX_SHADER, "gl_Position = ftransform();",
         "gl_Position = (lume_ModelViewProjectionMatrix * lume_Vertex);"},
        {GL_VERTEX_SHADER, "gl_TexCoord[0] = gl_MultiTexCoord0;", "lume_TexCoord0 = lume_MultiTexCoord0;"},
        {GL_VERTEX_SHADER, "attribute vec2 a; varying vec2 v;", "in vec2 a; out vec2 v;"},
        {GL_FRAGMENT_SHADER, "gl_FragColor = texture2D(s, gl_TexCoord[ 0 ].st);",
         "lume_FragColor = texture(s, lume_TexCoord0.st);"},
        {GL_FRAGMENT_SHADER, "texture2DLod(s, p, 0.0) + texture2DProj(s, q)",
         "textureLod(s, p, 0.0) + textureProj(s, q)"},
        {GL_FRAGMENT_SHADER, "varying vec2 v;", "in vec2 v;"},
        // Names that merely contain a built-in's name are the shader's own.
        {GL_FRAGMENT_SHADER, "float mytexture2D; vec4 gl_FragColorX; int varyings;",
         "float mytexture2D; vec4 gl_FragColorX; int varyings;"},
        {GL_FRAGMENT_SHADER, "gl_FragCoord.xy / iResolution.xy", "gl_FragCoord.xy / iResolution.xy"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(body(translateToEs300(c.in, c.stage)), c.out);
    }
}

TEST(EsShader, ReplacesTheVersionLineAndKeepsTheLineNumbers)
{
    const std::string translated =
        translateToEs300("#version 120\nuniform float a;\nvoid main() {}\n", GL_FRAGMENT_SHADER);
    EXPECT_EQ(translated.rfind("#version 300 es\n", 0), 0u) << translated;
    EXPECT_EQ(translated.find("#version 120"), std::string::npos);
    EXPECT_NE(translated.find("precision highp float;"), std::string::npos);
    EXPECT_NE(translated.find("out vec4 lume_FragColor;"), std::string::npos);
    // The version line leaves an empty line 1, so "uniform" stays on line 2.
    EXPECT_EQ(body(translated), "\nuniform float a;\nvoid main() {}\n");
    // A shader without a version line still gets the ES one.
    EXPECT_EQ(translateToEs300("void main() {}", GL_VERTEX_SHADER).rfind("#version 300 es\n", 0), 0u);
}

} // namespace
