# The JDK's jni.h as the target `jni`. Nothing links against a virtual machine.

find_package(Java REQUIRED COMPONENTS Development)
file(REAL_PATH ${Java_JAVAC_EXECUTABLE} javac)
cmake_path(GET javac PARENT_PATH jdk_bin)
cmake_path(GET jdk_bin PARENT_PATH DIPTYCH_JDK)

add_library(jni INTERFACE)
target_include_directories(jni SYSTEM INTERFACE ${DIPTYCH_JDK}/include ${DIPTYCH_JDK}/include/linux)
