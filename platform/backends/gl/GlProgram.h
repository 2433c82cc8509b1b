#pragma once

#include <memory>
#include <string_view>

#include "platform/backends/BackendGuard.h"
#include "platform/backends/gl/Gl.h"
#include "platform/core/Log.h"

namespace engine {

// A linked vertex + fragment shader pair. Sources are GLSL ES 3.00 bodies without a version line;
// the line (desktop core 3.30 or ES 3.00 with precision) is chosen from the running context, so
// one source serves both.
class GlProgram {
 public:
  // A program handed to the GPU's compiler and linker, not yet asked how that went: a driver that
  // compiles on its own threads (a browser's, all of them) works on it while the caller goes on.
  class Pending {
   public:
    Pending(Pending&& other) noexcept;
    Pending& operator=(Pending&&) = delete;
    Pending(const Pending&) = delete;
    ~Pending();

   private:
    friend class GlProgram;
    Pending(std::string_view name, GLuint program, GLuint vertex, GLuint fragment)
        : name_(name), program_(program), vertex_(vertex), fragment_(fragment) {}

    std::string_view name_;
    GLuint program_ = 0;
    GLuint vertex_ = 0;
    GLuint fragment_ = 0;
  };

  // Compiles both stages and links them, without waiting. `name` and the sources must outlive it.
  static Pending start(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody);
  // Waits for `pending`: null, with one log line naming the shader and carrying the GL info log,
  // when a stage failed to compile or the program failed to link.
  static std::unique_ptr<GlProgram> finish(Pending pending, Log& log);
  static std::unique_ptr<GlProgram> create(std::string_view name, std::string_view vertexBody,
                                           std::string_view fragmentBody, Log& log) {
    return finish(start(name, vertexBody, fragmentBody), log);
  }
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  GLuint id() const { return program_; }
  void use() const { glUseProgram(program_); }
  GLint uniform(const char* name) const { return glGetUniformLocation(program_, name); }

 private:
  explicit GlProgram(GLuint program) : program_(program) {}

  GLuint program_;
};

}  // namespace engine
