#include "cli/Scene_Cli.h"

#include "base/Interface.h"
#include "engine/gl/Rendu_GL.h"
#include "scene/Scene.h"
#include "sound/Son.h"

Fin_Scene_Cli::~Fin_Scene_Cli() {
  Libere_Scene_Et_Ressources();
  Libere_Rendu_GL();
  Libere_Son();
  Installe_Interface(nullptr);
}
