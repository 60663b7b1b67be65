// The names of the program's windows and of their controls, declared once. The windows
// register their controls under these names and the program addresses them through UI()
// (base/Interface.h) with the constants of the namespace Controles:
// Controles::MENU_Coller, Controles::Principale, and for a row of controls of one kind,
// told apart by their index, Controles::ModeSaisie(1) ("ModeSaisie(1)"). A control's
// tool tip is addressed as Controles::RegleVitesse.Bulle() ("RegleVitesse.ToolTip").
// A name outside this list is a fault of the program: the windows refuse it loudly
// (a debug build stops on it) and the tests' scripted interface fails the test.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

// One window or control: its name, its index in its row (-1 for a control alone) and
// whether its tool tip is meant.
class Nom_Controle {
 public:
  constexpr explicit Nom_Controle(const char* nom, int index = -1, bool bulle = false)
      : nom_(nom), index_(index), bulle_(bulle) {}
  // The name as the windows know it: "MENU_Coller", "ModeSaisie(1)", "RegleVitesse.ToolTip".
  std::string Texte() const;
  operator std::string() const { return Texte(); }
  // The control's tool tip.
  constexpr Nom_Controle Bulle() const { return Nom_Controle(nom_, index_, true); }
  friend bool operator==(const Nom_Controle& a, const std::string& b) { return a.Texte() == b; }
  friend std::ostream& operator<<(std::ostream& o, const Nom_Controle& n);

 private:
  const char* nom_;
  int index_;
  bool bulle_;
};

// A row of Nombre controls of one kind: ModeSaisie(0) and ModeSaisie(1).
class Rangee_Controles {
 public:
  constexpr Rangee_Controles(const char* nom, int nombre) : nom_(nom), nombre_(nombre) {}
  constexpr Nom_Controle operator()(int index) const { return Nom_Controle(nom_, index); }
  constexpr int Nombre() const { return nombre_; }

 private:
  const char* nom_;
  int nombre_;
};

// The list, window by window. FENETRE(N): a window, opened and closed by its name with
// Montre_Fenetre and Ferme_Fenetre, and addressed as a control for its caption;
// CONTROLE(N): a control; RANGEE(N, K): the K controls N(0) to N(K-1); AUTRE_NOM(C, "N"):
// a control named N whose constant is C, where N serves another constant already.
#define VORBEL_NOMS_FENETRES(FENETRE, CONTROLE, RANGEE, AUTRE_NOM)                   \
  /* The main window: the menus, the view's context menu, the tool bar, the view. */ \
  FENETRE(Principale)                                                                \
  CONTROLE(MENU_Fichier)                                                             \
  CONTROLE(MENU_Nouveau)                                                             \
  CONTROLE(MENU_Charger)                                                             \
  CONTROLE(MENU_Enregistrer)                                                         \
  CONTROLE(MENU_Exporter)                                                            \
  CONTROLE(MENU_Importer)                                                            \
  CONTROLE(MENU_Imprimer_Plan)                                                       \
  CONTROLE(MENU_Exporter_Vers)                                                       \
  CONTROLE(MENU_Export_XTrackCAD)                                                    \
  CONTROLE(MENU_Export_GLTF)                                                         \
  CONTROLE(MENU_Visualisation)                                                       \
  CONTROLE(MENU_Parametre)                                                           \
  CONTROLE(MENU_Imprimantes)                                                         \
  RANGEE(MENU_NomFichier, 4)                                                         \
  CONTROLE(MENU_Fichier_Moins1)                                                      \
  CONTROLE(MENU_Quitter)                                                             \
  CONTROLE(MENU_Edition)                                                             \
  CONTROLE(MENU_Annuler)                                                             \
  CONTROLE(MENU_Retablir)                                                            \
  CONTROLE(MENU_Train)                                                               \
  CONTROLE(MENU_Couper)                                                              \
  CONTROLE(MENU_Copier)                                                              \
  CONTROLE(MENU_Coller)                                                              \
  CONTROLE(MENU_Inventaire)                                                          \
  CONTROLE(MENU_Fil_De_Fer)                                                          \
  CONTROLE(MENU_Cadrer)                                                              \
  CONTROLE(MENU_Tourner)                                                             \
  CONTROLE(MENU_Barre_Pieces)                                                        \
  FENETRE(MENU_Vue)                                                                  \
  CONTROLE(VUE_Ajoute)                                                               \
  CONTROLE(VUE_Supprime)                                                             \
  CONTROLE(VUE_Origine)                                                              \
  CONTROLE(VUE_Rotation)                                                             \
  CONTROLE(MENU_Interrogation)                                                       \
  CONTROLE(MENU_A_Propos)                                                            \
  CONTROLE(FMode)                                                                    \
  RANGEE(ModeSaisie, 2)                                                              \
  CONTROLE(RegleVitesse)                                                             \
  CONTROLE(VitesseRotatif)                                                           \
  RANGEE(ModeVue, 4)                                                                 \
  CONTROLE(RegleRecul)                                                               \
  RANGEE(ChoixElement, 2)                                                            \
  CONTROLE(Cadrer)                                                                   \
  /* The parts bar: its tabs, the filter, the groups of track pieces, the lists. */  \
  CONTROLE(BarrePieces)                                                              \
  RANGEE(OngletPieces, 2)                                                            \
  CONTROLE(FiltrePieces)                                                             \
  RANGEE(GroupePieces, 6)                                                            \
  CONTROLE(ListePieces)                                                              \
  CONTROLE(ListeDecors)                                                              \
  CONTROLE(LigneBarre)                                                               \
  FENETRE(Vue)                                                                       \
  CONTROLE(Affiche)                                                                  \
  /* The start-up dialog: language, 3D device, track catalogue. */                   \
  FENETRE(Driver)                                                                    \
  CONTROLE(Explication)                                                              \
  CONTROLE(ListeLangue)                                                              \
  CONTROLE(ListeDriver)                                                              \
  CONTROLE(ListeRail)                                                                \
  CONTROLE(ModeTexture)                                                              \
  CONTROLE(Precedent)                                                                \
  CONTROLE(Suivant)                                                                  \
  CONTROLE(OK)                                                                       \
  CONTROLE(Quitter)                                                                  \
  /* The splash window. */                                                           \
  FENETRE(Lancement)                                                                 \
  CONTROLE(lblTitreProduit)                                                          \
  CONTROLE(lblPlateforme)                                                            \
  CONTROLE(lblVersionProduit)                                                        \
  RANGEE(lblEditeur, 2)                                                              \
  CONTROLE(lblAvertissement)                                                         \
  /* The settings. */                                                                \
  FENETRE(Parametres)                                                                \
  CONTROLE(CElevation)                                                               \
  CONTROLE(SElevation)                                                               \
  CONTROLE(LElevation)                                                               \
  CONTROLE(CCatenaire)                                                               \
  CONTROLE(CSens)                                                                    \
  /* About. */                                                                       \
  FENETRE(frmAbout)                                                                  \
  CONTROLE(picIcon)                                                                  \
  CONTROLE(lblTitle)                                                                 \
  CONTROLE(lblVersion)                                                               \
  CONTROLE(lblDescription)                                                           \
  CONTROLE(lblDisclaimer)                                                            \
  CONTROLE(cmdOK)                                                                    \
  /* The train composition: the wagons offered, the train's wagons, the preview. */  \
  FENETRE(SaisieTrain)                                                               \
  CONTROLE(Disponible)                                                               \
  CONTROLE(Ajoute)                                                                   \
  CONTROLE(Retire)                                                                   \
  AUTRE_NOM(Selection_Train, "Selection")                                            \
  CONTROLE(VueWagon)                                                                 \
  /* The element editor: track or decor, their lists, the preview. */                \
  FENETRE(Edition)                                                                   \
  RANGEE(Selection, 2)                                                               \
  CONTROLE(ChoixVoie)                                                                \
  CONTROLE(ChoixDecor)                                                               \
  CONTROLE(VueVoie)                                                                  \
  CONTROLE(Valide)                                                                   \
  /* The inventory. */                                                               \
  FENETRE(Inventaire)                                                                \
  CONTROLE(ListeInventaire)                                                          \
  CONTROLE(Imprime)                                                                  \
  CONTROLE(Exporte)                                                                  \
  /* The track import's report. */                                                   \
  FENETRE(Import)                                                                    \
  CONTROLE(TexteImport)                                                              \
  CONTROLE(EcritImport)                                                              \
  /* The plan's print dialog and the printer setup. */                               \
  FENETRE(ImpressionPlan)                                                            \
  FENETRE(Imprimantes)

namespace Controles {
#define VORBEL_NOM_SEUL(N) inline constexpr Nom_Controle N{#N};
#define VORBEL_NOM_RANGEE(N, K) inline constexpr Rangee_Controles N{#N, K};
#define VORBEL_AUTRE_NOM(C, N) inline constexpr Nom_Controle C{N};
VORBEL_NOMS_FENETRES(VORBEL_NOM_SEUL, VORBEL_NOM_SEUL, VORBEL_NOM_RANGEE, VORBEL_AUTRE_NOM)
#undef VORBEL_NOM_SEUL
#undef VORBEL_NOM_RANGEE
#undef VORBEL_AUTRE_NOM
}  // namespace Controles

// Whether the name is one of the list: a control's or a window's ("ModeSaisie(1)" with
// its index in its row, "RegleVitesse.ToolTip"), or with fenetre a window's alone.
bool Nom_Declare(std::string_view nom, bool fenetre = false);

// Every name of the list as the windows know it, each of a row's; with fenetre the
// windows' alone.
std::vector<std::string> Noms_Declares(bool fenetre = false);
