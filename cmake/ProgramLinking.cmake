# How the programs are linked: the C++ runtime and libgcc into the program, each function and
# object in a section of its own and the unused ones left out, and only the shared libraries
# a program uses named. A program's memory then holds only what it uses of the C++ runtime,
# and the loader has fewer libraries to map at each start. Only for programs, never for the
# libraries other projects link (they keep the runtime their program chooses); not under the
# sanitizers, whose runtime expects to find the shared C++ runtime.
if(NOT ORLAN_SANITIZE AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options(-ffunction-sections -fdata-sections)
endif()

function(orlan_program target)
  if(NOT ORLAN_SANITIZE AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc -Wl,--gc-sections
                        -Wl,--as-needed)
  endif()
endfunction()
