# cmake -DFILE=EXE -DLIMIT=BYTES -P check-size.cmake: fails when the file is
# missing or weighs more than LIMIT bytes; prints its size either way.
file(SIZE ${FILE} size)
if(size GREATER LIMIT)
  message(FATAL_ERROR "${FILE}: ${size} bytes, more than the ${LIMIT} allowed")
endif()
message(STATUS "${FILE}: ${size} bytes, within the ${LIMIT} allowed")
