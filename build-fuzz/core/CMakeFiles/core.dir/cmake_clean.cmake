file(REMOVE_RECURSE
  "CMakeFiles/core.dir/src/model/document.cpp.o"
  "CMakeFiles/core.dir/src/model/document.cpp.o.d"
  "CMakeFiles/core.dir/src/model/model_json.cpp.o"
  "CMakeFiles/core.dir/src/model/model_json.cpp.o.d"
  "CMakeFiles/core.dir/src/model/random.cpp.o"
  "CMakeFiles/core.dir/src/model/random.cpp.o.d"
  "CMakeFiles/core.dir/src/text/html_entities.cpp.o"
  "CMakeFiles/core.dir/src/text/html_entities.cpp.o.d"
  "CMakeFiles/core.dir/src/text/html_plain_text.cpp.o"
  "CMakeFiles/core.dir/src/text/html_plain_text.cpp.o.d"
  "CMakeFiles/core.dir/src/text/js_white_space.cpp.o"
  "CMakeFiles/core.dir/src/text/js_white_space.cpp.o.d"
  "CMakeFiles/core.dir/src/text/utf8.cpp.o"
  "CMakeFiles/core.dir/src/text/utf8.cpp.o.d"
  "libcore.a"
  "libcore.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/core.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
