#include "base/Etat.h"

Etat_Application App;
