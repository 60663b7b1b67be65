# Gathers the seed files of one harness: cmake -DDESTINATION=folder -DSOURCE=tree
# -DRUN=run folder -DMOTIFS="pattern|pattern" -P Graines.cmake. A pattern starting
# with run/ is looked for in the run folder, an absolute one where it says (files
# installed on the machine), any other in the source tree. The folder
# is made anew, so that a seed removed from the data disappears from it too.
string(REPLACE "|" ";" motifs "${MOTIFS}")
file(REMOVE_RECURSE "${DESTINATION}")
file(MAKE_DIRECTORY "${DESTINATION}")
set(n 0)
foreach(m ${motifs})
  if(m MATCHES "^run/(.*)$")
    set(motif "${RUN}/${CMAKE_MATCH_1}")
  elseif(IS_ABSOLUTE "${m}")
    set(motif "${m}")
  else()
    set(motif "${SOURCE}/${m}")
  endif()
  file(GLOB fichiers "${motif}")
  foreach(f ${fichiers})
    file(COPY "${f}" DESTINATION "${DESTINATION}")
    math(EXPR n "${n} + 1")
  endforeach()
endforeach()
if(n EQUAL 0)
  message(FATAL_ERROR "no seed file for ${DESTINATION} (${MOTIFS})")
endif()
