# The library's sources compiled for another processor, as the static archive libdiptych.a. Linking it
# takes the phone's own GL and audio libraries, so it stops there.

include(cmake/settings.cmake)

# The GL ES and Khronos headers are the same for every processor, so the build machine's serve. They
# are linked into a folder of their own, so that no other header of the build machine is seen.
set(gl_headers ${PROJECT_BINARY_DIR}/gl-headers)
foreach(folder GLES2 KHR)
    find_path(${folder}_FOLDER ${folder} PATHS /usr/include NO_DEFAULT_PATH REQUIRED)
    file(MAKE_DIRECTORY ${gl_headers})
    file(CREATE_LINK ${${folder}_FOLDER}/${folder} ${gl_headers}/${folder} SYMBOLIC)
endforeach()

diptych_sources(engine_sources platform src)
add_library(diptych STATIC ${engine_sources})
target_compile_options(diptych PRIVATE -fno-exceptions -fvisibility=hidden)
target_include_directories(diptych PRIVATE ${PROJECT_BINARY_DIR}/generated)
target_include_directories(diptych SYSTEM PRIVATE ${gl_headers})
target_link_libraries(diptych PRIVATE jni)
