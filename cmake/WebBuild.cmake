# The browser build (emcmake cmake ... -DRINGHOLD_WASM_DEPS=<prefix of scripts/web-deps>).
# Debian's emscripten 3.1 brings clang 14, whose libc++ lacks <coroutine> (a compatibility
# header in web/compat names the experimental one in std). nlohmann-json and stb are
# header-only: their Debian headers are linked into the build folder, so the host's
# /usr/include never reaches the compiler.
set(RINGHOLD_WASM_DEPS "" CACHE PATH "Prefix of the wasm libraries (scripts/web-deps prints it)")
if(NOT EXISTS "${RINGHOLD_WASM_DEPS}/lib/libSDL2.a")
  message(FATAL_ERROR "RINGHOLD_WASM_DEPS=${RINGHOLD_WASM_DEPS} holds no wasm SDL2: run scripts/web-deps")
endif()
set(WEB_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${WEB_HEADERS})
foreach(dir nlohmann stb)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "no /usr/include/${dir}: install nlohmann-json3-dev and libstb-dev (scripts/setup)")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${WEB_HEADERS}/${dir} SYMBOLIC)
endforeach()

add_library(ringhold_web_deps INTERFACE)
target_include_directories(ringhold_web_deps SYSTEM INTERFACE ${CMAKE_SOURCE_DIR}/web/compat
                           ${RINGHOLD_WASM_DEPS}/include ${WEB_HEADERS})
target_link_libraries(ringhold_web_deps INTERFACE ${RINGHOLD_WASM_DEPS}/lib/libzstd.a)
# The compatibility header is the point: clang 14's note that it goes away in 15 is expected.
target_compile_options(ringhold_web_deps INTERFACE -Wno-deprecated-experimental-coroutine)

add_library(ringhold_web_sdl INTERFACE)
target_link_libraries(ringhold_web_sdl INTERFACE ${RINGHOLD_WASM_DEPS}/lib/libSDL2_ttf.a
                      ${RINGHOLD_WASM_DEPS}/lib/libfreetype.a ${RINGHOLD_WASM_DEPS}/lib/libSDL2_mixer.a
                      ${RINGHOLD_WASM_DEPS}/lib/libSDL2.a)

# The program as ringhold.js + ringhold.wasm; the page (web/) is our own, because this
# toolchain's HTML step fails.
function(ringhold_web_program target)
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=268435456 -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=1
    -sFORCE_FILESYSTEM=1 -lidbfs.js -sEXIT_RUNTIME=0 -sINVOKE_RUN=1
    "-sEXPORTED_RUNTIME_METHODS=['ccall','FS','IDBFS','addRunDependency','removeRunDependency','UTF8ToString']"
    -sEXPORTED_FUNCTIONS=@${CMAKE_SOURCE_DIR}/web/exported-functions.json
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library-funcs.json
    -sENVIRONMENT=web)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
endfunction()
