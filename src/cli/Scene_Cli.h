// The end of the commands that build the program's scene (image, export-gltf): what
// they made is released in order, whether the command ends well or by an error.
#pragma once

// Made once the windowing interface is installed, before anything of the scene: its
// end releases the scene, the ground, the catalogues' meshes, the fixed objects, the
// shared rendering context, the OpenGL renderer (when installed; the
// QGuiApplication must outlive it), the sound, and uninstalls the interface.
struct Fin_Scene_Cli {
  Fin_Scene_Cli() = default;
  Fin_Scene_Cli(const Fin_Scene_Cli&) = delete;
  Fin_Scene_Cli& operator=(const Fin_Scene_Cli&) = delete;
  ~Fin_Scene_Cli();
};
