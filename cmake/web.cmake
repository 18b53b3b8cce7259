# The browser build (emcmake, from scripts/web.sh). The libraries are those scripts/web.sh built from
# Debian's sources into RS_WEB_PREFIX; OpenAL is emscripten's own. The assets are the desktop build's
# (RS_WEB_ASSETS: its tools run on this machine, not in the browser), packed into rescue-squad.data.

set(RS_WEB_PREFIX "" CACHE PATH "Where scripts/web.sh installed the libraries built for the browser")
set(RS_WEB_ASSETS "" CACHE PATH "The desktop build's assets folder (build/assets)")
if(NOT RS_WEB_PREFIX OR NOT EXISTS ${RS_WEB_PREFIX}/lib/cmake/SDL2)
  message(FATAL_ERROR "RS_WEB_PREFIX does not hold the browser build's libraries: build with scripts/web.sh")
endif()
if(NOT RS_WEB_ASSETS OR NOT EXISTS ${RS_WEB_ASSETS}/manifest.txt)
  message(FATAL_ERROR "RS_WEB_ASSETS has no manifest.txt: build the desktop assets first (scripts/web.sh does)")
endif()

# Emscripten searches only its own sysroot; the prefix is added as a second root, and each package's
# folder is named so that nothing finds emscripten's SDL2 port configuration instead.
list(APPEND CMAKE_FIND_ROOT_PATH ${RS_WEB_PREFIX})
foreach(pkg SDL2 SDL2_image SDL2_ttf box2d)
  set(${pkg}_DIR ${RS_WEB_PREFIX}/lib/cmake/${pkg} CACHE PATH "" FORCE)
endforeach()
set(TWEENY_INCLUDE_DIR ${RS_WEB_PREFIX}/include CACHE PATH "" FORCE)
# libpng and zlib (FindPNG) and libvorbisfile (pkg-config) are found in the prefix, not on the desktop.
set(ENV{PKG_CONFIG_LIBDIR} ${RS_WEB_PREFIX}/lib/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
# The libraries are static: pkg-config names what they need in turn (vorbisfile: vorbis, ogg).
set(PKG_CONFIG_ARGN --static)
add_library(OpenAL::OpenAL INTERFACE IMPORTED)
set_target_properties(OpenAL::OpenAL PROPERTIES INTERFACE_LINK_LIBRARIES "-lopenal")

# Static builds name their targets <name>-static: the game links the usual names.
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
foreach(lib SDL2 SDL2_image SDL2_ttf)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    set_target_properties(${lib}::${lib} PROPERTIES INTERFACE_LINK_LIBRARIES ${lib}::${lib}-static)
  endif()
endforeach()

# The coroutine names emscripten's libc++ lacks (engine/platform/web/include/coroutine).
include_directories(SYSTEM BEFORE ${PROJECT_SOURCE_DIR}/engine/platform/web/include)

set(RS_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(RS_BUILD_BENCH OFF CACHE BOOL "" FORCE)

# The desktop assets are given to the page as they are; the target exists so that the game depends on it
# as on the desktop.
add_custom_target(assets)

# rs_web_page(TARGET): the game as rescue-squad.{js,wasm,data} beside index.html in the build folder.
function(rs_web_page target)
  set(page ${PROJECT_SOURCE_DIR}/web)
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
  target_link_options(${target} PRIVATE
    # Pictures come and go with their scenes: memory grows as a scene needs it.
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sMAXIMUM_MEMORY=2GB
    -sENVIRONMENT=web -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2
    # A scripted run waits for the page's display frames in the middle of its commands (Asyncify). Only
    # the functions that can be on the stack then are rewritten (web/asyncify-only.txt, one a line):
    # from main through the runner (its commands are called through a table, its lambdas through
    # std::function) down to that wait; the rest of the game runs as compiled (all of it rewritten would
    # make the code half as big again). A script that reaches the wait another way fails at once in the
    # browser test with "unreachable". The link warns of the names the optimiser inlined into main.
    -sASYNCIFY=1 -sASYNCIFY_STACK_SIZE=65536
    -sASYNCIFY_ONLY=@${page}/asyncify-only.txt
    -lidbfs.js -sEXPORTED_RUNTIME_METHODS=FS
    --pre-js ${page}/pre.js --js-library ${page}/library.js
    --preload-file ${RS_WEB_ASSETS}@/assets)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS
    ${page}/pre.js ${page}/library.js ${page}/asyncify-only.txt ${RS_WEB_ASSETS}/manifest.txt)
  set(copies "")
  foreach(file index.html page.js)
    add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${file}
      COMMAND ${CMAKE_COMMAND} -E copy ${page}/${file} ${PROJECT_BINARY_DIR}/${file}
      DEPENDS ${page}/${file} VERBATIM)
    list(APPEND copies ${PROJECT_BINARY_DIR}/${file})
  endforeach()
  add_custom_target(web_page ALL DEPENDS ${copies})
endfunction()
