#include "cli/Scene_Cli.h"

#include "base/Interface.h"
#include "engine/ClassDirectX.h"
#include "engine/gl/Rendu_GL.h"
#include "scene/Catalogues_3D.h"
#include "scene/Objets_Fixes.h"
#include "scene/Scene.h"
#include "scene/Sol.h"
#include "scene/Voies_3D.h"
#include "sound/Son.h"

Fin_Scene_Cli::~Fin_Scene_Cli() {
  Libere_Scene();
  Sol = Etat_Sol{};
  Libere_Voies();
  Libere_Catalogues();
  Objets_Fixes = Etat_Objets_Fixes{};
  Libere_DirectX_Partage();
  Libere_Rendu_GL();
  Libere_Son();
  Installe_Interface(nullptr);
}
