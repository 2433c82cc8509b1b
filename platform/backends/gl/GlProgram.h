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
  // Null, with one log line naming the shader and carrying the GL info log, when a stage fails to
  // compile or the program fails to link.
  static std::unique_ptr<GlProgram> create(std::string_view name, std::string_view vertexBody,
                                           std::string_view fragmentBody, Log& log);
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
