# Copies the data folders that exist (routes, normatives, images) from ZDROJ into CIL.
foreach(slozka routes normatives images)
  if(IS_DIRECTORY "${ZDROJ}/${slozka}")
    file(COPY "${ZDROJ}/${slozka}" DESTINATION "${CIL}")
  endif()
endforeach()
