/*
 * Draws a DrawList with OpenGL ES 3, either straight into the window or through an off-screen
 * picture that Present scales up and Capture reads back. Quads and meshes are both drawn as
 * instances, whose data goes through one shared buffer that is refilled for each draw call. The
 * constructor sets the blending, depth and winding rules that the drawing relies on, so it needs a
 * current context, and other code must not change those rules.
 */
#include "engine/render/gl/renderer.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <stb/stb_image.h>

namespace {

// Colour and depth off screen must use the same count, or the framebuffer is incomplete. ES 3
// guarantees at least four.
constexpr int SAMPLES = 4;

GLuint BuildProgram(const AssetPack& pack, std::string_view name) {
    const GLuint program = glCreateProgram();
    std::array<char, 512> message{};
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        // Copied because a blob is a view with no zero at its end, while glShaderSource, given no
        // lengths, reads up to one.
        const std::string source(
            pack.Blob(fmt::format("shaders/{}.{}", name, stage == GL_VERTEX_SHADER ? "vert" : "frag")));
        const char* text = source.c_str();
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        // Keeps the first log that says something. A stage that failed to compile shows up as a
        // failed link below.
        if (!message[0]) glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        glAttachShader(program, shader);
        // Only marks the shader; it lives on while it is attached to the program.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
        throw std::runtime_error(fmt::format("the {} shader does not build: {}", name, message.data()));
    return program;
}

/// Hands a record of floats to the attributes from `first` on, four floats to each.
void BindAttributes(GLuint first, GLsizei recordSize, GLuint divisor) {
    // A record of 24 bytes becomes one attribute of four floats at offset 0 and one of two floats
    // at 16. The buffer bound at the time is the one the attributes will read.
    for (GLsizei offset = 0; offset < recordSize; offset += sizeof(Vec4), ++first) {
        const GLint floats = std::min<GLint>((recordSize - offset) / sizeof(float), 4);
        glEnableVertexAttribArray(first);
        glVertexAttribPointer(first, floats, GL_FLOAT, GL_FALSE, recordSize,
                              reinterpret_cast<const void*>(static_cast<intptr_t>(offset)));
        // 0 moves on with each vertex, 1 with each instance.
        glVertexAttribDivisor(first, divisor);
    }
}

void SetSampling(GLint minify) {
    // Applies to the bound texture. The default filter expects mipmaps, and without them the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void ClearAll() {
    // glClear obeys the depth mask, so with writing off the old depths would remain.
    glDepthMask(GL_TRUE);
    // The alpha of 1 survives blending, as a + 1 * (1 - a) is 1, so the finished picture is
    // opaque.
    glClearColor(0.06f, 0.08f, 0.16f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

Renderer::Renderer(const AssetPack& pack)
    : _quadProgram(BuildProgram(pack, "quad")), _meshProgram(BuildProgram(pack, "mesh")) {
    // Until the later part is there, its pixels are transparent, as WebGL makes a texture.
    const Vec2Int atlasSize = pack.AtlasSize();
    glGenTextures(1, &_atlas);
    glBindTexture(GL_TEXTURE_2D, _atlas);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlasSize.x, atlasSize.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    SetSampling(GL_LINEAR);
    UploadAtlas(pack.Blob("atlas.png"), 0);
    TakeLaterAtlas(pack);
    glGenBuffers(1, &_instances);
    glGenVertexArrays(1, &_quadArray);
    glBindVertexArray(_quadArray);
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    // A quad is one instance and no attribute changes from vertex to vertex, so the shader has to
    // tell the corners by their number.
    BindAttributes(0, sizeof(Quad), 1);
    glGenFramebuffers(2, _framebuffers.data());
    glGenRenderbuffers(2, _renderbuffers.data());
    glGenTextures(1, &_resolved);
    // Colours must leave the shaders already multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
}

// Must run while the context that made these objects is current.
Renderer::~Renderer() {
    for (const GpuMesh& mesh : _meshes) {
        glDeleteVertexArrays(1, &mesh.vertexArray);
        glDeleteBuffers(2, mesh.buffers.data());
    }
    glDeleteTextures(1, &_resolved);
    glDeleteRenderbuffers(2, _renderbuffers.data());
    glDeleteFramebuffers(2, _framebuffers.data());
    glDeleteVertexArrays(1, &_quadArray);
    glDeleteBuffers(1, &_instances);
    glDeleteTextures(1, &_atlas);
    glDeleteProgram(_meshProgram);
    glDeleteProgram(_quadProgram);
}

// True only in the call that uploads the pixels. If decoding throws, the flag stays off and a
// later call tries again.
bool Renderer::TakeLaterAtlas(const AssetPack& pack) {
    const std::string_view later = pack.Blob("atlas-later.png");
    if (_hasLaterAtlas || later.empty()) return false;
    UploadAtlas(later, pack.LaterAtlasTop());
    _hasLaterAtlas = true;
    return true;
}

// Writes the image over the atlas from row `top`, at the left edge. It has to fit: 512 rows from
// row 1024 need an atlas of at least 1536.
void Renderer::UploadAtlas(std::string_view png, int top) {
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()),
                              &width, &height, nullptr, 4),
        &stbi_image_free);
    if (!pixels) throw std::runtime_error("the atlas cannot be decoded");
    glBindTexture(GL_TEXTURE_2D, _atlas);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.get());
}

void Renderer::Present(const DrawList& list, Rect viewport, float scale) {
    const Vec2Int size = viewport.Size();
    // At scale 0.5 a viewport of 1280 by 720 is drawn at 640 by 360. The lower bound of 1 keeps
    // tiny viewports from giving an empty texture.
    if (scale < 1) DrawOffScreen(list, glm::max(Vec2Int(viewport.Size() * scale), 1));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(static_cast<GLint>(viewport.min.x), static_cast<GLint>(viewport.min.y), size.x, size.y);
    // Clearing ignores the viewport, so the margins around it get the clear colour too.
    ClearAll();
    if (scale >= 1) return Draw(list);
    // Drawn as a quad, since nothing can be copied into a multisampled framebuffer.
    const Quad whole{Vec2(-1),      Vec2(2), {2, 0}, {0, 2}, {Vec2(0), Vec2(1)}, {Vec2(-1), Vec2(1)}, {}, {},
                     Quad::PICTURE, 0,       0,      0};
    // Takes the place of the atlas for this one quad; Draw binds the atlas again. The Draw just
    // done off screen left the depth test disabled.
    glBindTexture(GL_TEXTURE_2D, _resolved);
    DrawQuads({&whole, 1});
}

std::vector<uint8_t> Renderer::Capture(const DrawList& list, Vec2Int size) {
    DrawOffScreen(list, size);
    const size_t row = static_cast<size_t>(size.x) * 4;
    std::vector<uint8_t> pixels(row * size.y);
    // The resolved copy is read because glReadPixels cannot read a multisampled framebuffer.
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffers[1]);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL gives the bottom row first, so the rows are mirrored. Of five rows, 0 and 4 change
    // places, then 1 and 3, and row 2 stays.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(&pixels[y * row], &pixels[y * row] + row, &pixels[(size.y - 1 - y) * row]);
    return pixels;
}

void Renderer::DrawOffScreen(const DrawList& list, Vec2Int size) {
    // Storage is made anew only when the size changes, so alternating between two sizes allocates
    // every time.
    if (std::exchange(_offScreenSize, size) != size) {
        glBindTexture(GL_TEXTURE_2D, _resolved);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        SetSampling(GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffers[1]);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _resolved, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffers[0]);
        // The flag is also the index: renderbuffer 0 holds colour, 1 holds depth.
        for (const bool depth : {false, true}) {
            glBindRenderbuffer(GL_RENDERBUFFER, _renderbuffers[depth]);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, SAMPLES,
                                             depth ? GL_DEPTH_COMPONENT16 : GL_RGBA8, size.x, size.y);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, depth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0,
                                      GL_RENDERBUFFER, _renderbuffers[depth]);
        }
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffers[0]);
    glViewport(0, 0, size.x, size.y);
    ClearAll();
    Draw(list);
    // Only the drawing side changes; reading stays on the multisampled framebuffer. The copy then
    // averages the samples, for which both rectangles must be the same.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _framebuffers[1]);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Renderer::Draw(const DrawList& list) {
    glBindTexture(GL_TEXTURE_2D, _atlas);
    glEnable(GL_BLEND);
    // The depth test is off here, so the backdrop leaves no depth and everything after it can
    // cover it.
    DrawQuads(list.backdrop);

    glEnable(GL_DEPTH_TEST);
    DrawMeshes(list, MeshPass::Opaque);
    // Translucent meshes and world quads are still hidden by opaque ones, but do not hide each
    // other through depth.
    glDepthMask(GL_FALSE);
    DrawMeshes(list, MeshPass::Translucent);
    DrawQuads(list.worldQuads);
    // Has to come before the clear, which would otherwise leave the depths alone. With them gone,
    // highlights show through the world and hide only one another.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawMeshes(list, MeshPass::Highlight);

    glDisable(GL_DEPTH_TEST);
    DrawQuads(list.canvas);
}

void Renderer::DrawQuads(std::span<const Quad> quads) const {
    if (quads.empty()) return;
    // Quads may be wound either way, depending on their `across` and `up`.
    glDisable(GL_CULL_FACE);
    glUseProgram(_quadProgram);
    glBindVertexArray(_quadArray);
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    // Replacing the whole store lets the driver keep the old data for draws still under way.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size_bytes()), quads.data(), GL_STREAM_DRAW);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(quads.size()));
}

void Renderer::DrawMeshes(const DrawList& list, MeshPass pass) {
    glEnable(GL_CULL_FACE);
    glUseProgram(_meshProgram);
    glUniformMatrix4fv(glGetUniformLocation(_meshProgram, "viewProjection"), 1, GL_FALSE,
                       &list.viewProjection[0][0]);
    for (const MeshBatch& batch : list.batches) {
        // Clear leaves batches without instances behind.
        if (batch.pass != pass || batch.instances.empty()) continue;
        const std::span instances(batch.instances.data(), batch.instances.size());
        glBindVertexArray(Upload(batch.mesh).vertexArray);
        // Must follow Upload, which may leave another buffer bound.
        glBindBuffer(GL_ARRAY_BUFFER, _instances);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size_bytes()), instances.data(),
                     GL_STREAM_DRAW);
        // The indices come from the element buffer that the vertex array remembers, and must be 16
        // bits wide as in Mesh.
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(batch.mesh->indices.size()),
                                GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(instances.size()));
    }
}

const Renderer::GpuMesh& Renderer::Upload(const std::shared_ptr<const Mesh>& mesh) {
    // Meshes are told apart by pointer and uploaded once, so a change to one already drawn would
    // not reach the GPU.
    for (const GpuMesh& uploaded : _meshes) {
        if (uploaded.mesh == mesh) return uploaded;
    }
    GpuMesh& gpu = _meshes.emplace_back(GpuMesh{mesh});
    glGenVertexArrays(1, &gpu.vertexArray);
    glBindVertexArray(gpu.vertexArray);
    glGenBuffers(2, gpu.buffers.data());
    // This binding belongs to the vertex array, which therefore has to be bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.buffers[0]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->indices.size() * sizeof(uint16_t)),
                 mesh->indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.buffers[1]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh->vertices.size() * sizeof(Mesh::Vertex)),
                 mesh->vertices.data(), GL_STATIC_DRAW);
    BindAttributes(0, sizeof(Mesh::Vertex), 0);
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    // Instances start at attribute 2, so a vertex may hold at most eight floats.
    BindAttributes(2, sizeof(MeshInstance), 1);
    return gpu;
}
