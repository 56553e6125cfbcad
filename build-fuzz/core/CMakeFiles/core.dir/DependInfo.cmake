
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/core/src/model/document.cpp" "core/CMakeFiles/core.dir/src/model/document.cpp.o" "gcc" "core/CMakeFiles/core.dir/src/model/document.cpp.o.d"
  "/work/main/core/src/model/model_json.cpp" "core/CMakeFiles/core.dir/src/model/model_json.cpp.o" "gcc" "core/CMakeFiles/core.dir/src/model/model_json.cpp.o.d"
  "/work/main/core/src/model/random.cpp" "core/CMakeFiles/core.dir/src/model/random.cpp.o" "gcc" "core/CMakeFiles/core.dir/src/model/random.cpp.o.d"
  "/work/main/core/src/text/html_entities.cpp" "core/CMakeFiles/core.dir/src/text/html_entities.cpp.o" "gcc" "core/CMakeFiles/core.dir/src/text/html_entities.cpp.o.d"
  "/work/main/core/src/text/html_plain_text.cpp" "core/CMakeFiles/core.dir/src/text/html_plain_text.cpp.o" "gcc" "core/CMakeFiles/core.dir/src/text/html_plain_text.cpp.o.d"
  "/work/main/core/src/text/js_white_space.cpp" "core/CMakeFiles/core.dir/src/text/js_white_space.cpp.o" "gcc" "core/CMakeFiles/core.dir/src/text/js_white_space.cpp.o.d"
  "/work/main/core/src/text/utf8.cpp" "core/CMakeFiles/core.dir/src/text/utf8.cpp.o" "gcc" "core/CMakeFiles/core.dir/src/text/utf8.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
