/*
 * Builds framebuffer objects through the EXT framebuffer entry points, with colour textures, a
 * depth attachment and optional multisampled render buffers. Fbo::init makes the framebuffer and
 * its textures. It then either sets up multisample render buffers, resolved through a second
 * framebuffer, or attaches the textures directly, and it throws when the result is incomplete.
 * bindFramebuffer marks the textures stale; getTexture resolves the samples into them and
 * regenerates mipmaps before handing one out. The driver's sample limit is asked once and cached.
 */
#include "framework/gl/Fbo.h"

#include "framework/gl/EsShader.h"
#include "framework/gl/Extensions.h"
#include "framework/gl/TextureBinding.h"

#include <atomic>
#include <cstring>

namespace lume::gl {

namespace {

// -1 means the limit has not been asked yet.
std::atomic<GLint> sMaxSamples{-1};

bool coverageSupported()
{
    return isExtensionAvailable("GL_NV_framebuffer_multisample_coverage");
}

// Puts back the framebuffer binding found at construction, on every way out.
class FramebufferBindingGuard {
  public:
    FramebufferBindingGuard() { glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &mPrevious); }
    // Rebinding to GL_FRAMEBUFFER sets both the draw and read bindings back to the saved one.
    ~FramebufferBindingGuard() { glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, GLuint(mPrevious)); }
    FramebufferBindingGuard(const FramebufferBindingGuard &) = delete;
    FramebufferBindingGuard &operator=(const FramebufferBindingGuard &) = delete;

  private:
    GLint mPrevious = 0;
};

// Empty message when complete, otherwise the reason.
const char *incompleteReason()
{
    // Checks the framebuffer currently bound; null stands for complete.
    switch (glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT)) {
    case GL_FRAMEBUFFER_COMPLETE_EXT: return nullptr;
    case GL_FRAMEBUFFER_UNSUPPORTED_EXT: return "Unsupported framebuffer format";
    case GL_FRAMEBUFFER_INCOMPLETE_MISSING_ATTACHMENT_EXT: return "Framebuffer incomplete: missing attachment";
    case GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT_EXT: return "Framebuffer incomplete: duplicate attachment";
    case GL_FRAMEBUFFER_INCOMPLETE_DIMENSIONS_EXT:
        return "Framebuffer incomplete: attached images must have same dimensions";
    case GL_FRAMEBUFFER_INCOMPLETE_FORMATS_EXT: return "Framebuffer incomplete: attached images must have same format";
    case GL_FRAMEBUFFER_INCOMPLETE_DRAW_BUFFER_EXT: return "Framebuffer incomplete: missing draw buffer";
    case GL_FRAMEBUFFER_INCOMPLETE_READ_BUFFER_EXT: return "Framebuffer incomplete: missing read buffer";
    default: return "Framebuffer invalid: unknown reason";
    }
}

std::vector<GLenum> attachColorTextures(const std::vector<Texture> &textures, GLenum target)
{
    std::vector<GLenum> drawBuffers;
    for (size_t c = 0; c < textures.size(); ++c) {
        // Texture c goes to colour attachment c at mip level 0; e.g. three textures give
        // attachments 0, 1 and 2 and that same draw-buffer list.
        glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GLenum(GL_COLOR_ATTACHMENT0_EXT + c), target, textures[c].getId(),
                                  0);
        drawBuffers.push_back(GLenum(GL_COLOR_ATTACHMENT0_EXT + c));
    }
    if (!drawBuffers.empty())
        glDrawBuffers(GLsizei(drawBuffers.size()), drawBuffers.data());
    return drawBuffers;
}

} // namespace

Renderbuffer::Obj::~Obj()
{
    if (mId)
        glDeleteRenderbuffersEXT(1, &mId);
}

Renderbuffer::Renderbuffer(int32_t width, int32_t height, GLenum internalFormat, int32_t samples,
                           int32_t coverageSamples)
    : mObj(std::make_shared<Obj>())
{
    const bool coverage = coverageSupported();
    mObj->mWidth = width;
    mObj->mHeight = height;
    mObj->mInternalFormat = internalFormat;
    glGenRenderbuffersEXT(1, &mObj->mId);

    // Samples are clamped to the driver's limit, which is 0 without multisample support, so the
    // storage call then falls back to single-sampled.
    if (samples > Fbo::getMaxSamples())
        samples = Fbo::getMaxSamples();
    // Coverage samples are dropped when the NV coverage extension is missing.
    if (!coverage)
        coverageSamples = 0;
    mObj->mSamples = samples;
    mObj->mCoverageSamples = coverageSamples;

    glBindRenderbufferEXT(GL_RENDERBUFFER_EXT, mObj->mId);
    // The storage call is chosen by what remains: coverage first, then plain multisample, then
    // single sample.
    if (coverageSamples)
        glRenderbufferStorageMultisampleCoverageNV(GL_RENDERBUFFER_EXT, coverageSamples, samples, internalFormat, width,
                                                   height);
    else if (samples)
        glRenderbufferStorageMultisampleEXT(GL_RENDERBUFFER_EXT, samples, internalFormat, width, height);
    else
        glRenderbufferStorageEXT(GL_RENDERBUFFER_EXT, internalFormat, width, height);
}

Fbo::Obj::~Obj()
{
    if (mId)
        glDeleteFramebuffersEXT(1, &mId);
    if (mResolveFramebufferId)
        glDeleteFramebuffersEXT(1, &mResolveFramebufferId);
}

Fbo::Fbo(int32_t width, int32_t height, Format format) : mObj(std::make_shared<Obj>(width, height))
{
    mObj->mFormat = format;
    init();
}

void Fbo::init()
{
    // The framebuffer bound before init is bound again on every exit, including the throw below.
    FramebufferBindingGuard restoreBinding;
    Format &format = mObj->mFormat;

    // E.g. with the NV extension, 4 samples and 8 coverage samples use coverage; 4 samples and 0
    // coverage samples use plain multisample; 0 and 0 use neither. useMultisample is false
    // whenever useCoverage is true.
    const bool useCoverage = coverageSupported() && format.mCoverageSamples > format.mSamples;
    const bool useMultisample = !useCoverage && (format.mSamples > 0 || format.mCoverageSamples > 0);

    glGenFramebuffersEXT(1, &mObj->mId);
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, mObj->mId);

    Texture::Format textureFormat;
    textureFormat.setTarget(format.mTarget);
    textureFormat.setInternalFormat(GLint(format.mColorInternalFormat));
    textureFormat.setWrap(format.mWrapS, format.mWrapT);
    textureFormat.setMinFilter(format.mMinFilter);
    textureFormat.setMagFilter(format.mMagFilter);
    textureFormat.enableMipmapping(format.mMipmapping);
    // Every colour buffer gets its own texture of the framebuffer's size with the same texture
    // format.
    for (int32_t c = 0; c < format.mNumColorBuffers; ++c)
        mObj->mColorTextures.emplace_back(mObj->mWidth, mObj->mHeight, textureFormat);

    // With no colour buffer, the draw and read buffers are set to none so a depth-only framebuffer
    // can be complete.
    if (format.mNumColorBuffers == 0) {
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
    }

    // Direct attachment runs when no multisampling is asked for, or when initMultisample reports
    // failure.
    if (!(useCoverage || useMultisample) || !initMultisample(useCoverage)) {
        attachColorTextures(mObj->mColorTextures, format.mTarget);

        if (format.mDepthBuffer && format.mDepthBufferAsTexture) {
            GLuint depthId = 0;
            glGenTextures(1, &depthId);
            // Owned by the framebuffer: deleted with it (a resize makes a new one each time).
            mObj->mDepthTexture = Texture(format.mTarget, depthId, mObj->mWidth, mObj->mHeight, false);
            glBindTexture(format.mTarget, depthId);
            glTexImage2D(format.mTarget, 0, GLint(format.mDepthInternalFormat), mObj->mWidth, mObj->mHeight, 0,
                         GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
            glTexParameteri(format.mTarget, GL_TEXTURE_MIN_FILTER, GLint(format.mMinFilter));
            glTexParameteri(format.mTarget, GL_TEXTURE_MAG_FILTER, GLint(format.mMagFilter));
            glTexParameteri(format.mTarget, GL_TEXTURE_WRAP_S, GLint(format.mWrapS));
            glTexParameteri(format.mTarget, GL_TEXTURE_WRAP_T, GLint(format.mWrapT));
            // GL_DEPTH_TEXTURE_MODE exists only in desktop GL, so it is skipped on ES.
            if (!contextIsEs())
                glTexParameteri(format.mTarget, GL_DEPTH_TEXTURE_MODE, GL_LUMINANCE);
            glFramebufferTexture2DEXT(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT, format.mTarget, depthId, 0);
        } else if (format.mDepthBuffer) {
            // A depth buffer not needed as a texture becomes a single-sampled render buffer
            // instead.
            mObj->mDepthRenderbuffer = Renderbuffer(mObj->mWidth, mObj->mHeight, format.mDepthInternalFormat);
            glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT, GL_RENDERBUFFER_EXT,
                                         mObj->mDepthRenderbuffer.getId());
        }

        if (const char *reason = incompleteReason())
            throw FboExceptionInvalidSpecification(reason);
    }

    // A new framebuffer has nothing to resolve or mipmap until it is bound.
    mObj->mNeedsResolve = false;
    mObj->mNeedsMipmapUpdate = false;
}

// Colour goes into multisampled render buffers, resolved into the textures through a second
// framebuffer. False when the driver cannot complete either one; the caller then attaches
// the textures directly.
bool Fbo::initMultisample(bool /*useCoverage*/)
{
    Format &format = mObj->mFormat;

    glGenFramebuffersEXT(1, &mObj->mResolveFramebufferId);
    // The resolve framebuffer is checked first, with the textures attached, before any render
    // buffer is made.
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, mObj->mResolveFramebufferId);
    attachColorTextures(mObj->mColorTextures, format.mTarget);
    if (incompleteReason())
        return false;

    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, mObj->mId);
    // The clamp is written back into the stored format, so later reads of mSamples see the limit.
    if (format.mSamples > getMaxSamples())
        format.mSamples = getMaxSamples();

    std::vector<GLenum> drawBuffers;
    for (int32_t c = 0; c < format.mNumColorBuffers; ++c) {
        // Each colour render buffer pairs with the texture at the same attachment index, which the
        // resolve blit relies on.
        mObj->mMultisampleColorRenderbuffers.emplace_back(mObj->mWidth, mObj->mHeight, format.mColorInternalFormat,
                                                          format.mSamples, format.mCoverageSamples);
        glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GLenum(GL_COLOR_ATTACHMENT0_EXT + c), GL_RENDERBUFFER_EXT,
                                     mObj->mMultisampleColorRenderbuffers.back().getId());
        drawBuffers.push_back(GLenum(GL_COLOR_ATTACHMENT0_EXT + c));
    }
    if (!drawBuffers.empty())
        glDrawBuffers(GLsizei(drawBuffers.size()), drawBuffers.data());

    if (format.mDepthBuffer) {
        mObj->mMultisampleDepthRenderbuffer = Renderbuffer(mObj->mWidth, mObj->mHeight, format.mDepthInternalFormat,
                                                           format.mSamples, format.mCoverageSamples);
        glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT, GL_RENDERBUFFER_EXT,
                                     mObj->mMultisampleDepthRenderbuffer.getId());
    }
    // The multisample framebuffer's own completeness decides the result.
    return incompleteReason() == nullptr;
}

void Fbo::bindFramebuffer()
{
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, mObj->mId);
    // Binding marks the textures stale: a resolve is needed only when a resolve framebuffer
    // exists, and a mipmap update only when mipmapping is on.
    if (mObj->mResolveFramebufferId)
        mObj->mNeedsResolve = true;
    if (mObj->mFormat.mMipmapping)
        mObj->mNeedsMipmapUpdate = true;
}

void Fbo::unbindFramebuffer()
{
    // Binds the default framebuffer, not whichever one was bound before bindFramebuffer.
    glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, 0);
}

Texture &Fbo::getTexture(int32_t attachment)
{
    // The resolve comes first so mipmaps are generated from the resolved texels.
    resolveTextures();
    updateMipmaps(attachment);
    return mObj->mColorTextures[size_t(attachment)];
}

void Fbo::resolveTextures() const
{
    if (!mObj->mNeedsResolve)
        return;
    if (mObj->mResolveFramebufferId) {
        GLint previous = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING_EXT, &previous);
        // Blits read from the multisample framebuffer and draw into the resolve framebuffer, one
        // attachment at a time, since a blit copies only the read buffer.
        glBindFramebufferEXT(GL_READ_FRAMEBUFFER_EXT, mObj->mId);
        glBindFramebufferEXT(GL_DRAW_FRAMEBUFFER_EXT, mObj->mResolveFramebufferId);

        GLbitfield mask = GL_COLOR_BUFFER_BIT;
        // Depth is copied too when a depth texture exists.
        if (mObj->mDepthTexture)
            mask |= GL_DEPTH_BUFFER_BIT;
        std::vector<GLenum> drawBuffers;
        for (size_t c = 0; c < mObj->mColorTextures.size(); ++c) {
            const GLenum attachment = GLenum(GL_COLOR_ATTACHMENT0_EXT + c);
            glDrawBuffer(attachment);
            glReadBuffer(attachment);
            // GL_NEAREST is the only filter a blit that includes depth allows.
            glBlitFramebufferEXT(0, 0, mObj->mWidth, mObj->mHeight, 0, 0, mObj->mWidth, mObj->mHeight, mask,
                                 GL_NEAREST);
            drawBuffers.push_back(attachment);
        }

        // The blits left a single draw and read buffer; the full list is set again on the
        // multisample framebuffer before the earlier binding returns.
        glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, mObj->mId);
        if (!drawBuffers.empty())
            glDrawBuffers(GLsizei(drawBuffers.size()), drawBuffers.data());
        glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, GLuint(previous));
    }
    // Cleared even without a resolve framebuffer, so the next call returns at the check above.
    mObj->mNeedsResolve = false;
}

void Fbo::updateMipmaps(int32_t attachment) const
{
    if (!mObj->mNeedsMipmapUpdate)
        return;
    const GLenum target = mObj->mFormat.mTarget;
    // Works on unit 0 and puts back that unit's previous binding afterwards.
    glActiveTexture(GL_TEXTURE0);
    GLint previous = 0;
    glGetIntegerv(textureBindingQuery(target), &previous);
    mObj->mColorTextures[size_t(attachment)].bind(0);
    glGenerateMipmapEXT(target);
    glBindTexture(target, GLuint(previous));
    mObj->mNeedsMipmapUpdate = false;
}

GLint Fbo::getMaxSamples()
{
    GLint value = sMaxSamples;
    if (value < 0) {
        // Both the multisample and the blit extension are needed, since the resolve uses a blit;
        // otherwise the limit is 0.
        if (!isExtensionAvailable("GL_EXT_framebuffer_multisample") ||
            !isExtensionAvailable("GL_EXT_framebuffer_blit")) {
            value = 0;
        } else {
            // Preset to 0 in case the query writes nothing.
            value = 0;
            glGetIntegerv(GL_MAX_SAMPLES_EXT, &value);
        }
        sMaxSamples = value;
    }
    return value;
}

FboExceptionInvalidSpecification::FboExceptionInvalidSpecification()
{
    mMessage[0] = '\0';
}

FboExceptionInvalidSpecification::FboExceptionInvalidSpecification(const char *message)
{
    // Messages are cut to 255 characters and always terminated.
    std::strncpy(mMessage, message, 255);
    mMessage[255] = '\0';
}

} // namespace lume::gl
