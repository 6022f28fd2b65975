/*
 * Turns a fragment shader file into OpenGL programs and makes them current with a material's
 * values. Find registers a shader by name without compiling anything. Use builds the ordinary or
 * the mask program the first time it is asked for, then sets its uniforms. Build joins the shared
 * sources with the shader's own and records where the float uniforms are.
 */
#include "engine/render/gl/shader.h"

#include <map>
#include <stdexcept>

#include <GLES3/gl3.h>

#include "engine/assets/assets.h"

namespace engine {
namespace {

constexpr std::size_t LONGEST_MESSAGE = 2048;

void Attach(GLuint program, GLenum stage, const std::string& source, const std::string& path) {
  const GLuint shader = glCreateShader(stage);
  // GLSL wants the version directive before everything else, so it is added here and not in the
  // files.
  const std::string versioned = "#version 300 es\n" + source;
  const char* text = versioned.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint isCompiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
  std::array<char, LONGEST_MESSAGE> message{};
  if (!isCompiled) glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
  glAttachShader(program, shader);
  // Only marks the shader for deletion: it lives on while it is attached to the program.
  glDeleteShader(shader);
  if (!isCompiled) throw std::runtime_error(path + ": " + message.data());
}

}  // namespace

const Shader* Shader::Find(std::string_view name) {
  static std::map<std::string, Shader, std::less<>> shaders;
  if (const auto known = shaders.find(name); known != shaders.end()) return &known->second;
  std::string path = "shaders/" + std::string(name) + ".frag";
  if (!Assets::Exists(path)) return nullptr;
  // A map's entries never move, so the pointers handed out stay valid as more shaders are added.
  Shader& shader = shaders[std::string(name)];
  shader.m_path = std::move(path);
  return &shader;
}

const Shader& Shader::Named(std::string_view name) {
  const Shader* shader = Find(name);
  if (!shader) throw std::runtime_error("unknown shader '" + std::string(name) + "'");
  return *shader;
}

void Shader::Use(const Material::Floats& floats, int firstMipLevel, bool isForMask) const {
  Program& program = m_programs[isForMask];
  if (!program.handle) program = Build(isForMask);
  glUseProgram(program.handle);
  glUniform1i(program.firstMipLevel, firstMipLevel);
  for (const auto& [name, location] : program.floats) {
    const auto given = floats.find(name);
    // A program keeps its uniform values between uses, so a float that this material lacks is set
    // to 0 and not left at the last material's value.
    glUniform1f(location, given == floats.end() ? 0 : given->second);
  }
}

Shader::Program Shader::Build(bool isForMask) const {
  Program program{glCreateProgram()};
  Attach(program.handle, GL_VERTEX_SHADER, Assets::Read("shaders/common.vert"), "shaders/common.vert");
  // MASK is defined ahead of the shared code so that both it and the shader can test for it. The
  // line directive below makes compile errors count from the first line of the shader's own file.
  const std::string prelude = (isForMask ? "#define MASK\n" : "") + Assets::Read("shaders/common.glsl");
  Attach(program.handle, GL_FRAGMENT_SHADER, prelude + "#line 1\n" + Assets::Read(m_path), m_path);
  glLinkProgram(program.handle);

  std::array<char, LONGEST_MESSAGE> text{};
  GLint isLinked = 0;
  glGetProgramiv(program.handle, GL_LINK_STATUS, &isLinked);
  if (!isLinked) {
    glGetProgramInfoLog(program.handle, text.size(), nullptr, text.data());
    throw std::runtime_error(m_path + ": " + text.data());
  }

  program.firstMipLevel = glGetUniformLocation(program.handle, "u_firstMipLevel");
  GLint uniformCount = 0;
  glGetProgramiv(program.handle, GL_ACTIVE_UNIFORMS, &uniformCount);
  for (GLint index = 0; index < uniformCount; ++index) {
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program.handle, index, text.size(), nullptr, &size, &type, text.data());
    if (type == GL_FLOAT) program.floats.emplace_back(text.data(), glGetUniformLocation(program.handle, text.data()));
  }
  return program;
}

}  // namespace engine
