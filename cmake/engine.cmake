# The engine: platform/ and src/ as the objects `engine`, which the tests link, and as libdiptych.so.

include(cmake/settings.cmake)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)

diptych_sources(engine_sources platform src)
set(allocator ${PROJECT_SOURCE_DIR}/platform/allocator.cpp)
list(REMOVE_ITEM engine_sources ${allocator})

add_library(engine OBJECT ${engine_sources})
target_compile_options(engine PRIVATE -fno-exceptions -fvisibility=hidden)
target_include_directories(engine PUBLIC ${PROJECT_BINARY_DIR}/generated)
target_link_libraries(engine PUBLIC device jni PkgConfig::GLES Threads::Threads)

# The C++ runtime is linked in, so that all of the library's allocations and none of its host's go
# through the zero-filling allocator.
set(exports ${PROJECT_SOURCE_DIR}/platform/exports.map)
add_library(diptych SHARED ${allocator})
target_compile_options(diptych PRIVATE -fno-exceptions)
target_link_libraries(diptych PRIVATE engine)
target_link_options(diptych PRIVATE -static-libstdc++ LINKER:--version-script=${exports} LINKER:--no-undefined)
set_property(TARGET diptych PROPERTY LINK_DEPENDS ${exports})

# The runtime brings zeroed thread-local data, around which mold 1.10 now and then lays out a file that
# cannot be loaded.
if(MOLD)
    target_link_options(diptych PRIVATE -fuse-ld=bfd)
endif()
