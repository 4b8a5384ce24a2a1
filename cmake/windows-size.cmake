# The Windows program ships as one file, so its release build is made small
# where that costs no speed its start-up shows: optimised for size rather
# than -O3, every function and datum in a section of its own, and the linker
# dropping the sections nothing uses.
add_compile_options($<$<CONFIG:Release>:-Os> -ffunction-sections -fdata-sections)
add_link_options(-Wl,--gc-sections)
