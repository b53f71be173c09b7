/*
 * Rewrites GLSL 1.20 compatibility shaders into GLSL ES 3.00 with regex substitutions, and
 * remembers for the process whether the current context is ES. translateToEs300 strips the first
 * version line and prepends a prelude declaring the lume_ names the rewritten body refers to. It
 * then applies the stage's replacement list, one pattern after another.
 */
#include "framework/gl/EsShader.h"

#include <atomic>
#include <cstring>
#include <regex>

namespace lume::gl {

namespace {

struct Replacement {
    std::regex pattern;
    const char *with;
};

std::string applyAll(std::string text, const std::vector<Replacement> &replacements)
{
    for (const Replacement &r : replacements)
        text = std::regex_replace(text, r.pattern, r.with);
    return text;
}

const std::vector<Replacement> &vertexReplacements()
{
    // E.g. "gl_Position = ftransform();" becomes "gl_Position = (lume_ModelViewProjectionMatrix *
    // lume_Vertex);" and "varying" becomes "out".
    static const std::vector<Replacement> sList = {
        {std::regex(R"(\bftransform\s*\(\s*\))"), "(lume_ModelViewProjectionMatrix * lume_Vertex)"},
        {std::regex(R"(\bgl_ModelViewProjectionMatrix\b)"), "lume_ModelViewProjectionMatrix"},
        {std::regex(R"(\bgl_MultiTexCoord0\b)"), "lume_MultiTexCoord0"},
        {std::regex(R"(\bgl_Vertex\b)"), "lume_Vertex"},
        {std::regex(R"(\bgl_TexCoord\s*\[\s*0\s*\])"), "lume_TexCoord0"},
        {std::regex(R"(\battribute\b)"), "in"},
        {std::regex(R"(\bvarying\b)"), "out"},
    };
    return sList;
}

const std::vector<Replacement> &fragmentReplacements()
{
    // E.g. "gl_FragColor = texture2D(tex, gl_TexCoord[0].st);" becomes "lume_FragColor =
    // texture(tex, lume_TexCoord0.st);"; the word boundary keeps texture2D from matching inside
    // texture2DLod or texture2DProj.
    static const std::vector<Replacement> sList = {
        {std::regex(R"(\bgl_TexCoord\s*\[\s*0\s*\])"), "lume_TexCoord0"},
        {std::regex(R"(\bgl_FragColor\b)"), "lume_FragColor"},
        {std::regex(R"(\btexture2DLod\b)"), "textureLod"},
        {std::regex(R"(\btexture2DProj\b)"), "textureProj"},
        {std::regex(R"(\btexture2D\b)"), "texture"},
        {std::regex(R"(\bvarying\b)"), "in"},
    };
    return sList;
}

} // namespace

std::string translateToEs300(const std::string &source, GLenum stage)
{
    // The version line goes (it must be the first line, which the prelude now is); its line
    // break stays, so the shader's own lines keep their numbers after the prelude's.
    static const std::regex sVersion(R"(^[ \t]*#[ \t]*version[^\n]*)");
    std::string body = std::regex_replace(source, sVersion, "", std::regex_constants::format_first_only);

    std::string prelude = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    if (stage == GL_VERTEX_SHADER) {
        prelude += "in vec4 lume_Vertex;\nin vec4 lume_MultiTexCoord0;\n"
                   "uniform mat4 lume_ModelViewProjectionMatrix;\nout vec4 lume_TexCoord0;\n";
        body = applyAll(body, vertexReplacements());
    } else {
        prelude += "in vec4 lume_TexCoord0;\nout vec4 lume_FragColor;\n";
        body = applyAll(body, fragmentReplacements());
    }
    return prelude + "#line 1\n" + body;
}

bool contextIsEs()
{
    // 0 unknown, 1 desktop, 2 ES.
    static std::atomic<int> sKind{0};
    int kind = sKind.load(std::memory_order_acquire);
    if (kind == 0) {
        const auto *version = reinterpret_cast<const char *>(glGetString(GL_VERSION));
        // With no context current the answer is false and nothing is cached, so the next call asks
        // again.
        if (!version)
            return false;
        kind = std::strncmp(version, "OpenGL ES", 9) == 0 ? 2 : 1;
        sKind.store(kind, std::memory_order_release);
    }
    return kind == 2;
}

} // namespace lume::gl
