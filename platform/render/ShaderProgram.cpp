/*
 * Compiles and links a vertex and fragment shader pair and keeps the resulting GL program. Build
 * has to succeed before Use or Uniform is of any use, and GL calls need a current context.
 */
#include "platform/render/ShaderProgram.h"

#include <epoxy/gl.h>

#include <string>

#include "platform/render/GpuContext.h"
#include "platform/util/Log.h"

namespace Platform {
namespace {

// Raised at the start of Build, so failed attempts count too.
int g_builds = 0;  // programs built, for buildCount()

GLuint Compile(GLenum type, std::string_view source, const std::string& name) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.data();
    // The length is passed explicitly because a string_view need not end in a null character.
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Error("Shader '" + name + "' does not compile: " + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (program_ && GpuContext::Available()) glDeleteProgram(program_);
}

int ShaderProgram::buildCount() { return g_builds; }

bool ShaderProgram::Build(std::string name, std::string_view vertexSource, std::string_view fragmentSource) {
    ++g_builds;
    name_ = std::move(name);
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, name_);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, name_);
    // Both stages are compiled before this check, so errors in each are logged in one go.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here; GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        Log::Error("Shader '" + name_ + "' does not link: " + log);
        glDeleteProgram(program);
        return false;
    }
    // Stored only after a successful link, so a failed first Build leaves 0 and valid() stays
    // false.
    program_ = program;
    return true;
}

void ShaderProgram::Use() const { glUseProgram(program_); }

int ShaderProgram::Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

}  // namespace Platform
