#pragma once
#include <string>
#include <string_view>

namespace Platform {

// A linked GLSL ES 3.00 program. Compile errors are logged with the program's name; a failed program is
// not valid() and drawing with it is skipped.
class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    bool Build(std::string name, std::string_view vertexSource, std::string_view fragmentSource);
    bool valid() const { return program_ != 0; }
    void Use() const;
    // -1 for a uniform the compiler removed; setting it is then a no-op, as GL defines.
    int Uniform(const char* name) const;
    unsigned id() const { return program_; }
    // Programs built in this process so far: a frame that builds one stalls on the driver's compiler.
    static int buildCount();

private:
    unsigned program_ = 0;
    std::string name_;
};

}  // namespace Platform
