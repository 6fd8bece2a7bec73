// The baseline: the game's window and sound device, and one shaded triangle.
#include <cstdio>
#include <exception>
#include <stdexcept>

#include <GLES3/gl3.h>

#include "hosts/common/open_al_output.h"
#include "hosts/desktop/window.h"
#include "window/readings.h"

namespace {

// The corners come from the vertex number, so no buffer is needed: vertices 0, 1 and 2 land at (1,
// -1), (-1, 1) and (-1, -1). The text starts right after the parenthesis because `#version` must
// come first.
constexpr const char* VERTEX_SHADER = R"(#version 300 es
out vec3 color;
void main() {
    color = vec3(equal(ivec3(gl_VertexID), ivec3(0, 1, 2)));
    gl_Position = vec4(color.xy * 2.0 - 1.0, 0, 1);
})";

constexpr const char* FRAGMENT_SHADER = R"(#version 300 es
precision mediump float;
in vec3 color;
out vec4 pixel;
void main() { pixel = vec4(color, 1); })";

void Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

void DrawTriangle() {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, VERTEX_SHADER);
    Attach(program, GL_FRAGMENT_SHADER, FRAGMENT_SHADER);
    glLinkProgram(program);
    glUseProgram(program);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // Compiling and linking are not checked on their own. A program that did not link makes
    // glUseProgram raise an error, which is still pending here.
    if (glGetError() != GL_NO_ERROR) throw std::runtime_error("the triangle cannot be drawn");
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 2) throw std::invalid_argument("usage: cellvane-bench-bare FOLDER");
    // The window comes before the drawing, as GL calls need its context.
    const Window window;
    // The output is held in a variable so that it lives until the readings are saved.
    const auto sound = OpenAlOutput::Open();
    DrawTriangle();
    window.Swap();
    // This waits for the GL work to complete, so the time taken next includes it.
    glFinish();
    Readings::Save(argv[1], Readings::Now());
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
