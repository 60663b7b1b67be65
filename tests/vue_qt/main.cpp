// main() of the view's window tests: one QApplication with the OpenGL renderer
// installed, as the program runs; the shared rendering context and the renderer go
// before the application does.
#include <gtest/gtest.h>

#include <QApplication>

#include "engine/ClassDirectX.h"
#include "engine/gl/Rendu_GL.h"

extern "C" void __lsan_do_leak_check(void) __attribute__((weak));

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  int r;
  {
    QApplication app(argc, argv);
    Installe_Rendu_GL();
    r = RUN_ALL_TESTS();
    Libere_DirectX_Partage();
    Libere_Rendu_GL();
    if (__lsan_do_leak_check) __lsan_do_leak_check();
  }
  return r;
}
