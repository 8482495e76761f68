# A screenshot from a headless run: the program is given its key script and
# the frame it ends on (the keys ran out while it waited for the next) is
# rescaled to the size of the screenshots.
#   cmake -DPROGRAM=... -DARGS=... -DKEYS=FILE -DRESCALE=... -DSIZE=WxH -DOUT=FILE.png -P Screenshot.cmake
set(frames ${OUT}.frames)
file(REMOVE_RECURSE ${frames})
file(MAKE_DIRECTORY ${frames})
separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(
  COMMAND ${PROGRAM} --headless --seed 7 ${args} --keys-file ${KEYS} --frames ${frames}
  RESULT_VARIABLE status ERROR_VARIABLE errors)
# 3: the keys ran out while the program waited, on the screen wanted.
if(NOT status EQUAL 3)
  message(FATAL_ERROR "${PROGRAM} ended with ${status}, not waiting on its screen: ${errors}")
endif()
file(GLOB shown ${frames}/*.png)
list(SORT shown)
list(POP_BACK shown last)
execute_process(COMMAND ${RESCALE} ${SIZE} ${last} ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cannot rescale ${last}")
endif()
file(REMOVE_RECURSE ${frames})
