# cmake -DZDROJ=<source root> -DCIL=<folder of the executable> -P KopirovatData.cmake
foreach(dir routes normatives images)
  if(EXISTS "${ZDROJ}/${dir}")
    file(COPY "${ZDROJ}/${dir}" DESTINATION "${CIL}")
  endif()
endforeach()
