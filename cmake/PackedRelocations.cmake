# Release builds linked by lld pack the executable's relative relocations (`.relr.dyn`: about 9 KB
# where `.rela.dyn` held 0.45 MB of 24-byte entries for them), which the loader reads at start and
# which then stay resident. The loader needs the binary to depend on the version GLIBC_ABI_DT_RELR
# (glibc 2.36 and later); cmake/RelrVersionDependency.cpp makes lld record that dependency.
include(CheckCXXSourceCompiles)

option(ORVELLA_PACK_RELOCATIONS
  "Pack the executable's relative relocations (non-Debug builds linked by lld)" ON)
set(ORVELLA_PACKS_RELOCATIONS OFF)
if(ORVELLA_PACK_RELOCATIONS AND ORVELLA_HAVE_LLD AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(CMAKE_REQUIRED_LINK_OPTIONS -fuse-ld=lld -Wl,--pack-dyn-relocs=relr)
  check_cxx_source_compiles([[
    extern "C" char GLIBC_ABI_DT_RELR;
    const void *volatile dependency = &GLIBC_ABI_DT_RELR;
    int main() { return dependency != nullptr; }
  ]] ORVELLA_HAVE_RELR_VERSION)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  if(ORVELLA_HAVE_RELR_VERSION)
    set(ORVELLA_PACKS_RELOCATIONS ON)
  endif()
endif()

function(orvella_pack_relocations target)
  if(ORVELLA_PACKS_RELOCATIONS)
    target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/RelrVersionDependency.cpp)
    target_link_options(${target} PRIVATE LINKER:--pack-dyn-relocs=relr)
  endif()
endfunction()
