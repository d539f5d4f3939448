# Warnings are errors; floating point is plain IEEE double on every target, so the
# polynomials give the same bits natively and in both Windows builds: no contraction
# into fused multiply-adds, and SSE2 rather than the x87 stack on i686.
add_compile_options(-Wall -Wextra -Werror -ffp-contract=off)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "i[3-6]86")
  add_compile_options(-msse2 -mfpmath=sse)
endif()

# Reproducible objects: no build paths in the output.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)

if(KELVARAN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# The fuzz tree instruments everything it builds for coverage and checks memory and
# undefined behaviour along the way.
if(KELVARAN_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()
