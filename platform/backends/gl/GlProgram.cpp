#include "platform/backends/gl/GlProgram.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace engine {

namespace {

bool runningOnEs() {
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  return version != nullptr && std::strstr(version, "OpenGL ES") != nullptr;
}

// The info log on one line, so a failure stays one log line.
template <typename GetLength, typename GetLog>
std::string infoLog(GLuint object, GetLength getLength, GetLog getLog) {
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

GLuint compileStage(GLenum stage, std::string_view body, std::string_view name, Log& log) {
  const std::string_view header =
      runningOnEs() ? "#version 300 es\nprecision highp float;\nprecision highp int;\n" : "#version 330 core\n";
  const char* parts[] = {header.data(), body.data()};
  const GLint lengths[] = {static_cast<GLint>(header.size()), static_cast<GLint>(body.size())};
  GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 2, parts, lengths);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  log.error(fmt::format("GlRenderer: the {} shader '{}' failed to compile: {}",
                        stage == GL_VERTEX_SHADER ? "vertex" : "fragment", name,
                        infoLog(shader, glGetShaderiv, glGetShaderInfoLog)));
  glDeleteShader(shader);
  return 0;
}

}  // namespace

std::unique_ptr<GlProgram> GlProgram::create(std::string_view name, std::string_view vertexBody,
                                             std::string_view fragmentBody, Log& log) {
  GLuint vertex = compileStage(GL_VERTEX_SHADER, vertexBody, name, log);
  if (vertex == 0) return nullptr;
  GLuint fragment = compileStage(GL_FRAGMENT_SHADER, fragmentBody, name, log);
  if (fragment == 0) {
    glDeleteShader(vertex);
    return nullptr;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    log.error(fmt::format("GlRenderer: the shader '{}' failed to link: {}", name,
                          infoLog(program, glGetProgramiv, glGetProgramInfoLog)));
    glDeleteProgram(program);
    return nullptr;
  }
  return std::unique_ptr<GlProgram>(new GlProgram(program));
}

GlProgram::~GlProgram() { glDeleteProgram(program_); }

}  // namespace engine
