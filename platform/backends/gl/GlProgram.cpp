/*
 * Builds shader programs in two steps, so that several can be started before any result is waited
 * for. The first step issues the compiles and the link without asking how they went; the second
 * queries the status, which may block until the driver is done, and logs a failure. Between the
 * two, a move-only holder owns the GL objects and deletes whatever has not been taken from it.
 */
#include "platform/backends/gl/GlProgram.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

namespace engine {

namespace {

bool runningOnEs() {
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  return version != nullptr && std::strstr(version, "OpenGL ES") != nullptr;
}

// The info log on one line, so a failure stays one log line.
template <typename GetLength, typename GetLog>
std::string infoLog(GLuint object, GetLength getLength, GetLog getLog) {
  // GL's length counts the terminating zero, but the written count does not. At least one
  // character is allocated so there is a buffer even when the log is empty.
  GLint length = 0;
  getLength(object, GL_INFO_LOG_LENGTH, &length);
  std::string text(static_cast<std::size_t>(std::max(length, 1)), '\0');
  GLsizei written = 0;
  getLog(object, length, &written, text.data());
  text.resize(static_cast<std::size_t>(std::max(written, 0)));
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text.empty() ? std::string("no info log") : text;
}

GLuint compileStage(GLenum stage, std::string_view body) {
  const std::string_view header =
      runningOnEs() ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
  // The version directive must come first in the source, so bodies must not carry their own.
  // Explicit lengths are passed because a string_view need not end in a zero.
  const char* parts[] = {header.data(), body.data()};
  const GLint lengths[] = {static_cast<GLint>(header.size()), static_cast<GLint>(body.size())};
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 2, parts, lengths);
  glCompileShader(shader);
  return shader;
}

bool compiled(GLuint shader, GLenum stage, std::string_view name, Log& log) {
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return true;
  log.error(fmt::format("GlRenderer: the {} shader '{}' failed to compile: {}",
                        stage == GL_VERTEX_SHADER ? "vertex" : "fragment", name,
                        infoLog(shader, glGetShaderiv, glGetShaderInfoLog)));
  return false;
}

}  // namespace

// The source is left with zero names, so its destructor deletes nothing that now belongs to this
// object.
GlProgram::Pending::Pending(Pending&& other) noexcept
    : name_(other.name_),
      program_(std::exchange(other.program_, 0)),
      vertex_(std::exchange(other.vertex_, 0)),
      fragment_(std::exchange(other.fragment_, 0)) {}

GlProgram::Pending::~Pending() {
  // Zero names nothing, which GL ignores.
  glDeleteShader(vertex_);
  glDeleteShader(fragment_);
  glDeleteProgram(program_);
}

GlProgram::Pending GlProgram::start(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody) {
  const GLuint vertex = compileStage(GL_VERTEX_SHADER, vertexBody);
  const GLuint fragment = compileStage(GL_FRAGMENT_SHADER, fragmentBody);
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  // Linking is requested even if a stage failed to compile; finish() finds that out, as querying
  // here could stall.
  glLinkProgram(program);
  return Pending(name, program, vertex, fragment);
}

// Takes the holder by value, so every early return frees the shaders and the program. A failed
// vertex stage ends the check before the fragment stage is looked at.
std::unique_ptr<GlProgram> GlProgram::finish(Pending pending, Log& log) {
  // A stage that failed says why; the link then fails too, and says nothing new.
  if (!compiled(pending.vertex_, GL_VERTEX_SHADER, pending.name_, log) ||
      !compiled(pending.fragment_, GL_FRAGMENT_SHADER, pending.name_, log)) {
    return nullptr;
  }
  GLint ok = GL_FALSE;
  glGetProgramiv(pending.program_, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    log.error(fmt::format("GlRenderer: the shader '{}' failed to link: {}", pending.name_,
                          infoLog(pending.program_, glGetProgramiv, glGetProgramInfoLog)));
    return nullptr;
  }
  // Taking the program out of the holder leaves only the two shaders for it to delete; GL keeps
  // those alive while they are attached to the program.
  return std::unique_ptr<GlProgram>(new GlProgram(std::exchange(pending.program_, 0)));
}

GlProgram::~GlProgram() { glDeleteProgram(program_); }

}  // namespace engine
