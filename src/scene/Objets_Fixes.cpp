#include "scene/Objets_Fixes.h"

Etat_Objets_Fixes Objets_Fixes;
