#pragma once

// The OpenGL entry points: GLES 3 on the web, the 3.3 core profile through glvnd on the desktop.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES
#endif
#include <GL/glcorearb.h>
#endif

#include "platform/backends/BackendGuard.h"
