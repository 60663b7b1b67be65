// The reader of XTrackCAD's layout files (*.xtc) on small layouts written for these
// tests (tests/import/fixtures/*.xtc).
#include "import/Reseau_XTC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>

#include "base/Texte_Fichier.h"
#include "import/Conversion_XTP.h"

namespace {

std::string Chemin(const std::string& nom) {
  return std::string(VORBEL_SOURCE_DIR) + "/tests/import/fixtures/" + nom;
}

Reseau_XTC Lit(const std::string& nom) { return Lit_Fichier_XTC(Chemin(nom)); }

double Ecart_Angle(double a, double b) {
  const double d = std::fmod(std::fabs(a - b), 360.0);
  return std::min(d, 360 - d);
}

const Objet_XTC* Objet(const Reseau_XTC& r, int index) {
  for (const auto& o : r.Objets)
    if (o.Index == index) return &o;
  return nullptr;
}

// Every linked end meets an end of the object it names, at the same place, facing it
// and linked back.
void Verifie_Liens(const Reseau_XTC& r) {
  for (const auto& o : r.Objets)
    for (const auto& b : o.Bouts) {
      if (!b.Relie) continue;
      SCOPED_TRACE(std::string(Mot_Sorte_XTC(o.Sorte)) + " " + std::to_string(o.Index) + " to " +
                   std::to_string(b.Voisin));
      const Objet_XTC* v = Objet(r, b.Voisin);
      ASSERT_NE(v, nullptr);
      bool trouve = false;
      for (const auto& c : v->Bouts)
        trouve |= c.Relie && c.Voisin == o.Index && std::hypot(c.X - b.X, c.Y - b.Y) < 1e-5 &&
                  Ecart_Angle(c.Angle, b.Angle + 180) < 1e-4;
      EXPECT_TRUE(trouve);
    }
}

// A point of a track at an end: the same place, the direction of travel along or
// against the end's outward direction.
void Sur_Bout(const Point_XTC& p, const Bout_XTC& b, bool sortant) {
  EXPECT_NEAR(p.X, b.X, 1e-5);
  EXPECT_NEAR(p.Y, b.Y, 1e-5);
  EXPECT_LT(Ecart_Angle(p.Angle, sortant ? b.Angle : b.Angle + 180), 1e-4);
}

}  // namespace

// What every file written for the tests holds: its objects by kind, its ends, its
// tunnels and heights, and links that meet.
TEST(Reseau_XTC, FichiersDeTest) {
  struct Cas {
    const char* fichier;
    const char* titre;
    int aiguillages, droites, courbes, raccords, plaques;
    int bouts_libres, caches, hauteurs;
  } cas[] = {
      {"Ovale_Sectionnel.xtc", "Sectional oval", 10, 0, 0, 0, 0, 0, 0, 0},
      {"Ovale_Flexible.xtc", "Flex oval", 0, 2, 2, 0, 0, 0, 0, 0},
      {"Aiguillage_Flexible.xtc", "Switch and flex", 1, 2, 1, 0, 0, 3, 0, 0},
      {"Raccord.xtc", "Easement", 0, 1, 1, 1, 0, 2, 0, 0},
      {"Helice.xtc", "Helix", 0, 2, 1, 0, 0, 2, 0, 5},
      {"Tunnel.xtc", "Tunnel sous la colline \u00e0 Z\u00fcrich", 0, 4, 0, 0, 0, 2, 2, 0},
      {"Rampe.xtc", "Ramp", 0, 4, 0, 0, 0, 2, 0, 4},
      {"Plaque.xtc", "Turntable", 0, 2, 0, 0, 1, 4, 0, 0},
      {"Ancien.xtc", "Older form", 1, 0, 1, 0, 0, 2, 0, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.fichier);
    const Reseau_XTC r = Lit(c.fichier);
    EXPECT_TRUE(r.Problemes.empty()) << r.Problemes.front().Ligne << ": " << r.Problemes.front().Message;
    EXPECT_EQ(r.Entete.Titre1, c.titre);
    EXPECT_EQ(r.Compte(Sorte_XTC::Aiguillage), c.aiguillages);
    EXPECT_EQ(r.Compte(Sorte_XTC::Droite), c.droites);
    EXPECT_EQ(r.Compte(Sorte_XTC::Courbe), c.courbes);
    EXPECT_EQ(r.Compte(Sorte_XTC::Raccord), c.raccords);
    EXPECT_EQ(r.Compte(Sorte_XTC::Plaque), c.plaques);
    EXPECT_TRUE(r.Autres.empty());
    int libres = 0, caches = 0, hauteurs = 0;
    for (const auto& o : r.Objets) {
      caches += !o.Visible();
      for (const auto& b : o.Bouts) {
        libres += !b.Relie;
        hauteurs += b.Mode_Hauteur() == Hauteur_Definie_XTC;
      }
    }
    EXPECT_EQ(libres, c.bouts_libres);
    EXPECT_EQ(caches, c.caches);
    EXPECT_EQ(hauteurs, c.hauteurs);
    Verifie_Liens(r);
  }
}

TEST(Reseau_XTC, Entete) {
  const Reseau_XTC r = Lit("Ovale_Sectionnel.xtc");
  EXPECT_EQ(r.Entete.Version, 10);
  EXPECT_EQ(r.Entete.Version_Programme, "3.0.0");
  EXPECT_EQ(r.Entete.Titre2, "");
  EXPECT_EQ(r.Entete.Echelle_Carte, 12);
  EXPECT_EQ(r.Entete.Largeur, 60);
  EXPECT_EQ(r.Entete.Profondeur, 48);
  EXPECT_EQ(r.Entete.Echelle, "HO");
  ASSERT_EQ(r.Entete.Couches.size(), 1u);
  EXPECT_EQ(r.Entete.Couches[0].Nom, "Main");
  EXPECT_EQ(r.Entete.Couches[0].Couleur, 255);
  EXPECT_TRUE(r.Entete.Couches[0].Visible);
  const Reseau_XTC ancien = Lit("Ancien.xtc");
  EXPECT_EQ(ancien.Entete.Version, 7);
  EXPECT_EQ(ancien.Entete.Titre2, "Title line 2");
  EXPECT_EQ(ancien.Entete.Echelle, "N");
}

// A piece's definition inside the layout is a parameter file's piece: the import's own
// conversion takes it, and its ends placed by the object's origin and turn are the
// object's ends.
TEST(Reseau_XTC, LesPiecesSontCellesDesFichiersDeParametres) {
  for (const char* fichier : {"Ovale_Sectionnel.xtc", "Aiguillage_Flexible.xtc", "Ancien.xtc"}) {
    SCOPED_TRACE(fichier);
    const Reseau_XTC r = Lit(fichier);
    for (const auto& o : r.Objets) {
      if (o.Sorte != Sorte_XTC::Aiguillage) continue;
      const Piece_XTP& d = o.Definition;
      EXPECT_EQ(d.Fabricant, "Vorbel Essai");
      EXPECT_EQ(d.Echelle, o.Echelle);
      ASSERT_EQ(d.Bouts.size(), o.Bouts.size());
      const double a = o.Angle * M_PI / 180;
      for (size_t k = 0; k < d.Bouts.size(); ++k) {
        const Bout_XTP& l = d.Bouts[k];
        EXPECT_NEAR(o.X + l.X * std::cos(a) + l.Y * std::sin(a), o.Bouts[k].X, 1e-6);
        EXPECT_NEAR(o.Y - l.X * std::sin(a) + l.Y * std::cos(a), o.Bouts[k].Y, 1e-6);
        EXPECT_LT(Ecart_Angle(l.Angle + o.Angle, o.Bouts[k].Angle), 1e-6);
      }
      const Conversion_XTP c = Convertit_Piece_XTP(d);
      EXPECT_TRUE(c.Convertie) << c.Raison;
      EXPECT_LT(c.Ecart_mm, Ecart_Max_Bout_mm);
    }
  }
  const Reseau_XTC r = Lit("Aiguillage_Flexible.xtc");
  const Objet_XTC* aiguillage = Objet(r, 1);
  ASSERT_NE(aiguillage, nullptr);
  const Piece_XTP& d = aiguillage->Definition;
  EXPECT_EQ(d.Description, "Switch left 18in");
  EXPECT_EQ(d.Reference, "W18L");
  ASSERT_EQ(d.Segments.size(), 2u);
  EXPECT_TRUE(d.Segments[1].Arc);
  ASSERT_EQ(d.Positions.size(), 2u);
  EXPECT_EQ(d.Positions[1].Nom, "Reverse");
  EXPECT_EQ(d.Positions[1].Parcours, std::vector<std::vector<int>>{{2}});
}

// A curve runs clockwise from end 0 over its sweep (a helix's turns included), and an
// easement's spiral passes through its ends.
TEST(Reseau_XTC, CourbesHeliceEtRaccord) {
  struct Cas {
    const char* fichier;
    int index, tours;
    double rayon, angle_debut, balayage;
  } cas[] = {
      {"Ovale_Flexible.xtc", 2, 0, 15, 0, 180},         {"Ovale_Flexible.xtc", 4, 0, 15, 180, 180},
      {"Aiguillage_Flexible.xtc", 4, 0, 18, 135, 22.5}, {"Helice.xtc", 2, 2, 12, 180, 720},
      {"Raccord.xtc", 3, 0, 32, 5.355825, 30},          {"Ancien.xtc", 2, 0, 6, 180, 90},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.fichier) + " " + std::to_string(c.index));
    const Reseau_XTC r = Lit(c.fichier);
    const Objet_XTC* o = Objet(r, c.index);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->Tours, c.tours);
    EXPECT_NEAR(o->Rayon, c.rayon, 1e-6);
    EXPECT_NEAR(o->Angle_Debut, c.angle_debut, 1e-5);
    EXPECT_NEAR(o->Balayage, c.balayage, 1e-5);
    Sur_Bout(Point_Courbe_XTC(*o, 0), o->Bouts[0], false);
    Sur_Bout(Point_Courbe_XTC(*o, 1), o->Bouts[1], true);
  }
  const Reseau_XTC r = Lit("Raccord.xtc");
  const Objet_XTC* raccord = Objet(r, 2);
  ASSERT_NE(raccord, nullptr);
  const Spirale_XTC& s = raccord->Spirale;
  EXPECT_EQ(s.L0, 0);
  EXPECT_EQ(s.L1, 6);
  EXPECT_EQ(s.R, 24);
  EXPECT_EQ(s.L, 8);
  EXPECT_FALSE(s.Retournee || s.Gauche || s.En_S);
  Sur_Bout(Point_Spirale_XTC(*raccord, s.L0), raccord->Bouts[0], false);
  Sur_Bout(Point_Spirale_XTC(*raccord, s.L1), raccord->Bouts[1], true);
  // The spiral's radius where it meets the curve is the curve's.
  EXPECT_NEAR(s.R * s.L / s.L1, Objet(r, 3)->Rayon, 1e-6);
}

// The options of an end: its height's mode, a defined height, a station's name and
// where the label goes; the visibility of the objects of a tunnel.
TEST(Reseau_XTC, HauteursEtTunnels) {
  const Reseau_XTC r = Lit("Rampe.xtc");
  struct Cas {
    int objet, bout, mode;
    bool etiquette;
    double hauteur;
    const char* gare;
  } cas[] = {
      {1, 0, Hauteur_Definie_XTC, false, 0, ""},   {1, 1, Hauteur_Definie_XTC, true, 1, ""},
      {2, 1, Hauteur_Calculee_XTC, false, 0, ""},  {3, 0, Hauteur_Pente_XTC, true, 0, ""},
      {3, 1, Hauteur_Definie_XTC, true, 2, ""},    {4, 0, Hauteur_Ignoree_XTC, false, 0, ""},
      {4, 1, Hauteur_Gare_XTC, true, 0, "Summit"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::to_string(c.objet) + "." + std::to_string(c.bout));
    const Bout_XTC& b = Objet(r, c.objet)->Bouts[static_cast<size_t>(c.bout)];
    EXPECT_EQ(b.Mode_Hauteur(), c.mode);
    EXPECT_EQ((b.Options & Option_Etiquette_XTC) != 0, c.etiquette);
    EXPECT_EQ(b.Hauteur, c.hauteur);
    EXPECT_EQ(b.Gare, c.gare);
  }
  const Bout_XTC& b = Objet(r, 3)->Bouts[0];
  EXPECT_EQ(b.Etiquette_X, -0.2);
  EXPECT_EQ(b.Etiquette_Y, 0.6);
  const Reseau_XTC helice = Lit("Helice.xtc");
  EXPECT_EQ(Objet(helice, 2)->Bouts[0].Hauteur, 6);
  const Reseau_XTC tunnel = Lit("Tunnel.xtc");
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(Objet(tunnel, i)->Visible(), i == 1 || i == 4) << i;
  // The older files write the flags as -1.
  const Reseau_XTC ancien = Lit("Ancien.xtc");
  for (const auto& o : ancien.Objets) EXPECT_TRUE(o.Visible());
}

// The same layout in Latin-1 with CR LF and in UTF-8 with LF reads the same.
TEST(Reseau_XTC, CodagesEtFinsDeLigne) {
  std::ifstream in(Chemin("Tunnel.xtc"), std::ios::binary);
  const std::string octets((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_NE(octets.find("\r\n"), std::string::npos);
  std::string lf = Cp1252_Vers_Utf8(octets);
  std::erase(lf, '\r');
  const Reseau_XTC a = Lit_Reseau_XTC(octets), b = Lit_Reseau_XTC(lf);
  EXPECT_FALSE(a.Utf8);
  EXPECT_TRUE(b.Utf8);
  EXPECT_EQ(a.Entete.Titre1, b.Entete.Titre1);
  ASSERT_EQ(a.Objets.size(), b.Objets.size());
  for (size_t i = 0; i < a.Objets.size(); ++i) {
    EXPECT_EQ(a.Objets[i].Ligne, b.Objets[i].Ligne);
    ASSERT_EQ(a.Objets[i].Bouts.size(), b.Objets[i].Bouts.size());
    for (size_t k = 0; k < a.Objets[i].Bouts.size(); ++k)
      EXPECT_EQ(a.Objets[i].Bouts[k].X, b.Objets[i].Bouts[k].X);
  }
}

TEST(Reseau_XTC, PlaqueTournante) {
  const Reseau_XTC r = Lit("Plaque.xtc");
  const Objet_XTC* p = Objet(r, 1);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Sorte, Sorte_XTC::Plaque);
  EXPECT_EQ(p->X, 30);
  EXPECT_EQ(p->Y, 20);
  EXPECT_EQ(p->Rayon, 5);
  EXPECT_EQ(p->Position, 1);
  ASSERT_EQ(p->Bouts.size(), 4u);
  for (const auto& b : p->Bouts) EXPECT_NEAR(std::hypot(b.X - p->X, b.Y - p->Y), p->Rayon, 1e-9);
}

// A damaged object is named with its line and left out; the others are read.
TEST(Reseau_XTC, ObjetsAbimes) {
  const Reseau_XTC r = Lit("Abime.xtc");
  std::vector<int> lus;
  for (const auto& o : r.Objets) lus.push_back(o.Index);
  EXPECT_EQ(lus, (std::vector<int>{1, 8}));
  const std::vector<std::pair<int, std::string>> attendus = {
      {12, "STRAIGHT 2: \"zero\" is not a number"},
      {14, "CURVE 3: the object needs two ends, it has 1"},
      {21, "TURNOUT 4: position \"Normal\" names segment 2, which the piece does not have"},
      {26, "STRAIGHT 5: a defined height needs a number"},
      {28, "JOINT 6: an easement needs R and L of a thousandth of an inch or more"},
      {32, "STRAIGHT 7: the object that starts here has no END"},
  };
  ASSERT_EQ(r.Problemes.size(), attendus.size());
  for (size_t i = 0; i < attendus.size(); ++i) {
    EXPECT_EQ(r.Problemes[i].Ligne, attendus[i].first);
    EXPECT_EQ(r.Problemes[i].Message, attendus[i].second);
  }
  EXPECT_EQ(Lit("Absent.xtc").Problemes.size(), 1u);
}

// Objects that are not track are counted by kind and skipped whole: a note's text,
// whatever it says, a structure's drawing, a car kept off the layout (no lines) and
// one on it.
TEST(Reseau_XTC, AutresObjets) {
  const Reseau_XTC r = Lit("Autres_Objets.xtc");
  EXPECT_TRUE(r.Problemes.empty());
  ASSERT_EQ(r.Objets.size(), 1u);
  EXPECT_EQ(r.Objets[0].Index, 7);
  const std::map<std::string, int> autres = {{"CAR", 3},       {"DRAW", 1}, {"NOTE", 1},
                                             {"STRUCTURE", 1}, {"TEXT", 1}, {"TABLEEDGE", 1}};
  EXPECT_EQ(r.Autres, autres);
}

// The file's compass angles as the program's headings, as the export writes them the
// other way: east (+x) is heading 0, south (-y, the layout's -Z) heading 90.
TEST(Reseau_XTC, UnitesDuProgramme) {
  EXPECT_EQ(Cap_Depuis_Compas(90), 0);
  EXPECT_EQ(Cap_Depuis_Compas(180), 90);
  EXPECT_EQ(Cap_Depuis_Compas(0), 270);
  EXPECT_EQ(Cap_Depuis_Compas(-450), 180);
  EXPECT_DOUBLE_EQ(Millimetres_XTC(2), 50.8);
}
