# Every entry point the GL loader declares, one LUME_GL_ENTRY_POINT(glXxx) line each, for
# bindEntryPoints(): written as GlEntryPoints.inc into the current binary folder and put on
# `target`'s include path; regenerated whenever the loader is.
function(lume_gl_entry_points target)
  cmake_path(SET header NORMALIZE ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../framework/gl/glad/include/glad/gl.h)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
  file(STRINGS ${header} slots REGEX "^GLAD_API_CALL PFN[A-Z0-9_]+PROC glad_gl[A-Za-z0-9_]+;$")
  list(TRANSFORM slots REPLACE "^GLAD_API_CALL PFN[A-Z0-9_]+PROC glad_(gl[A-Za-z0-9_]+);$" "LUME_GL_ENTRY_POINT(\\1)")
  list(JOIN slots "\n" entries)
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/GlEntryPoints.inc CONTENT "${entries}\n")
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
