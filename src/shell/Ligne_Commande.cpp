/*
 * Holds the start-up request and empties it on each reset.
 */
#include "shell/Ligne_Commande.h"

#include "base/Remise_A_Zero.h"

Demande_Lancement Lancement_Demande;

namespace {
[[maybe_unused]] const bool remise = Enregistre_Remise_A_Zero([] { Lancement_Demande = {}; });
}  // namespace
