# Playing needs no Java: the JNI host is built only where there is a JDK. To insist on one, as the
# test preset does, configure with -DCMAKE_REQUIRE_FIND_PACKAGE_JNI=ON.

find_package(Java QUIET COMPONENTS Development)
# CMake knows the folders of few JDKs, so the compiler shows the way to its own.
if(Java_FOUND AND NOT JAVA_HOME)
  file(REAL_PATH ${Java_JAVAC_EXECUTABLE} javac)
  cmake_path(SET JAVA_HOME NORMALIZE ${javac}/../..)
endif()
find_package(JNI QUIET COMPONENTS JVM)
