file(REMOVE_RECURSE
  "CMakeFiles/plain_text_fuzz.dir/fuzz/plain_text_fuzz.cpp.o"
  "CMakeFiles/plain_text_fuzz.dir/fuzz/plain_text_fuzz.cpp.o.d"
  "plain_text_fuzz"
  "plain_text_fuzz.pdb"
)

# Per-language clean rules from dependency scanning.
foreach(lang CXX)
  include(CMakeFiles/plain_text_fuzz.dir/cmake_clean_${lang}.cmake OPTIONAL)
endforeach()
