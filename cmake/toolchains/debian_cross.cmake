# What Debian's cross compilers share, for a toolchain file that has set
# qs_triplet (the compiler's prefix), qs_processor and qs_multiarch (where
# Debian puts the target's libraries). Programs are linked statically, so
# that qemu-user runs them with no target libraries installed.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${qs_processor})
set(CMAKE_C_COMPILER ${qs_triplet}-gcc)
set(CMAKE_CXX_COMPILER ${qs_triplet}-g++)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(ZLIB_USE_STATIC_LIBS ON)
set(CMAKE_FIND_ROOT_PATH /usr/${qs_triplet})
set(CMAKE_LIBRARY_ARCHITECTURE ${qs_multiarch})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
