# vorbel_library(NAME [QT] [LIBS ...])
# Builds the static library vorbel_NAME from every .cpp file of the current folder.
# Without QT the library must not use Qt at all; with QT it may link the Qt
# modules named in LIBS.
function(vorbel_library name)
  cmake_parse_arguments(V "" "DIR" "LIBS" ${ARGN})
  if(NOT V_DIR)
    set(V_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${V_DIR}/*.cpp)
  add_library(vorbel_${name} STATIC ${srcs})
  target_include_directories(vorbel_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(vorbel_${name} PUBLIC ${V_LIBS})
endfunction()

# vorbel_reglages_sanitiseurs(TARGET [SANS_FUITES] [PILES_COMPLETES])
# In a sanitized build, builds the sanitizers' settings into the program: the leaks
# of system libraries to ignore (scripts/lsan.supp) and, with SANS_FUITES, no leak
# check at all. PILES_COMPLETES marks a program that reaches a system library known to
# leak (the windowing system's fonts and bus, the model importer): the leak checker
# then records whole call stacks, through the library's own frames, so that
# scripts/lsan.supp can name the library function that leaks (slower, hence only
# there).
function(vorbel_reglages_sanitiseurs target)
  cmake_parse_arguments(V "SANS_FUITES;PILES_COMPLETES" "" "" ${ARGN})
  if(VORBEL_SANITIZE)
    target_sources(${target} PRIVATE ${CMAKE_BINARY_DIR}/generated/Sanitiseurs.cpp)
    if(V_SANS_FUITES)
      target_compile_definitions(${target} PRIVATE VORBEL_SANS_FUITES)
    elseif(V_PILES_COMPLETES)
      target_compile_definitions(${target} PRIVATE VORBEL_PILES_COMPLETES)
    endif()
  endif()
endfunction()

# vorbel_test(NAME [DESSIN] [PILES_COMPLETES] LIBS ...)
# One test program per folder of tests/, from every .cpp file of the folder. DESSIN
# marks a program that draws through the system's OpenGL driver: the leak checker
# cannot stop the driver's threads reliably, so it is left out for that program; and
# PILES_COMPLETES' whole-stack unwinding on every allocation deadlocks in the software
# driver's shader compiler (an allocation made while it registers its code unwinds,
# and the unwinder takes the lock the registering holds), so DESSIN wins over it.
# PILES_COMPLETES: see vorbel_reglages_sanitiseurs.
# FENETRES: the tests show windows and make them active on the one virtual display the
# run shares; two such tests at once would take the keyboard's focus from each other,
# so they take turns (the others still run beside them).
function(vorbel_test name)
  cmake_parse_arguments(V "DESSIN;PILES_COMPLETES;FENETRES" "" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(test_${name} ${srcs})
  target_link_libraries(test_${name} PRIVATE ${V_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(test_${name} PRIVATE
    VORBEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}" VORBEL_RUN_DIR="${VORBEL_RUN_DIR}")
  if(V_DESSIN)
    vorbel_reglages_sanitiseurs(test_${name} SANS_FUITES)
  elseif(V_PILES_COMPLETES)
    vorbel_reglages_sanitiseurs(test_${name} PILES_COMPLETES)
  else()
    vorbel_reglages_sanitiseurs(test_${name})
  endif()
  set(proprietes TIMEOUT 300)
  if(V_FENETRES)
    list(APPEND proprietes RESOURCE_LOCK affichage_actif)
  endif()
  gtest_discover_tests(test_${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    DISCOVERY_TIMEOUT 60 DISCOVERY_MODE PRE_TEST PROPERTIES ${proprietes})
endfunction()
