# Toolchain for vellit-core.wasm: clang 19 targeting wasm32-wasi against Debian's wasi-libc
# and wasm32 libc++ (installed under /usr).
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(VELLIT_WASM ON)

set(CMAKE_C_COMPILER clang-19)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_SYSROOT /usr)

# Optimised as the native Release build (-O3) and across the whole program
# (link-time optimisation lets the engine's hot calls inline across files);
# bulk memory turns memcpy and memset into single WebAssembly instructions.
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions -flto -mbulk-memory")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-flto -Wl,--lto-O3 -mexec-model=reactor -Wl,--no-entry -Wl,--strip-all")
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
