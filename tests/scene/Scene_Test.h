// A small world for the scene and ground tests: a track catalogue written on the spot
// (a straight, a curve, a straight with a catenary mast), wagon and decor types with
// empty meshes of their own, empty fixed objects and a silent sound wrapper with the
// rolling noise as sound 1. Every mesh is a distinct object, so a test can tell which
// one hangs on a frame.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "base/Etat.h"
#include "config/Catalogues.h"
#include "engine/ClassDirectX.h"
#include "layout/Reseau.h"
#include "scene/Objets_Fixes.h"
#include "scene/Scene.h"
#include "scene/Sol.h"
#include "sound/Fixtures_Son.h"
#include "sound/Son.h"
#include "support/Catalogue_Test.h"
#include "support/Dossier_Temp.h"
#include "support/Etat_Neuf.h"
#include "support/Interface_Test.h"
#include "track/Catalogue_Voies.h"
#include "train/Train.h"

// Track types, wagon types and decor types of the fixture.
enum { S1000 = 1, C360 = 2, MAT = 3 };
enum { DEUX_ESSIEUX = 1, BOGIES = 2, BOGIES_SANS_FICHIER = 3 };
enum { MAISON = 1, ARBRE = 2 };

inline std::shared_ptr<MeshBuilder> Mesh_Vide() { return std::make_shared<MeshBuilder>(); }

struct Monde_Scene : Etat_Neuf, ::testing::Test {
  Dossier_Temp dossier;
  Interface_Test ui;

  void SetUp() override {
    Ecrit_Sinus(dossier.chemin() / "Roule.wav", 0.2);
    Son.DSound = std::make_unique<ClassDirectSound>(ClassDirectSound::En_Memoire{});
    ASSERT_EQ(DSound().Add((dossier.chemin() / "Roule.wav").string()), Son_Roule);

    auto& o = Objets_Fixes;
    for (auto* m : {&o.Mesh_Roue, &o.Mesh_Attele, &o.Mesh_Aiguille, &o.Mesh_Catenaire}) *m = Mesh_Vide();

    // The mast stands halfway along route 1 of a straight of 1000.
    Type_Test mat = Droite_Test("M1000", 1000);
    mat.mat_it[0] = 1;
    mat.mat_d[0] = 500;
    Installe_Catalogue({Droite_Test("S1000", 1000), Courbe_Test("C360", 360, 30), mat});
    for (auto& t : Rails.Catalogue_Voies)
      for (auto& m : t.Mesh_Voie) m = Mesh_Vide();

    auto wagon = [](const char* nom, float a, float b, float entraxe, float longueur, const char* bogie) {
      ModeleWagon w;
      w.Nom = nom;
      w.Empattement_A = a, w.Empattement_B = b, w.Entraxe = entraxe, w.Longueur_Wagon = longueur;
      w.Fichier_Bogie = bogie;
      w.Mesh_Caisse = Mesh_Vide();
      w.Mesh_Bogie = Mesh_Vide();
      return w;
    };
    auto& w = Catalogues.Catalogue_Wagons;
    w.push_back(wagon("Deux essieux", 0, 0, 1000, 1600, ""));
    w.push_back(wagon("Bogies", 200, 200, 1500, 2400, ".\\Vorbel\\Textures\\Bogie.wall"));
    w.push_back(wagon("Bogies sans fichier", 200, 200, 1500, 2400, ""));
    auto decor = [](const char* nom, Vecteur min, Vecteur max) {
      ModeleDecor d;
      d.Nom = nom;
      d.Mesh_Objet = Mesh_Vide();
      d.Boite_Min = min, d.Boite_Max = max;
      return d;
    };
    Catalogues.Catalogue_Decors.push_back(decor("Maison", {-50, 0, -40}, {50, 80, 40}));
    Catalogues.Catalogue_Decors.push_back(decor("Arbre", {-10, 0, -10}, {10, 120, 10}));
  }

  // A placed piece at a given place, unlinked.
  static int16_t Pose(int16_t type, float x, float z, float rotation = 0, float y = 0) {
    ElementVoie v;
    v.Modele = type;
    v.X = x, v.Y = y, v.Z = z, v.Rotation = rotation;
    v.Aiguillage_Choisi = v.Aiguillage = 1;
    Reseau.Reseau_Voies.push_back(v);
    return int16_t(Reseau.Reseau_Voies.size() - 1);
  }
  static int16_t Pose_Decor(int16_t type, float x, float z, int16_t rotation = 0) {
    ElementDecor d;
    d.Modele = type;
    d.X = x, d.Z = z, d.Rotation = rotation;
    Reseau.Reseau_Decors.push_back(d);
    return int16_t(Reseau.Reseau_Decors.size() - 1);
  }
  static void Compose(std::initializer_list<int16_t> types) {
    for (int16_t t : types) Reseau.Composition_Train.push_back({t, {}});
  }

  static Frame& Racine() { return *DirectX_Partage().dxScene; }
  static bool Dans_La_Scene(const std::shared_ptr<Frame>& f) { return f->GetParent().get() == &Racine(); }
  template <typename M>
  static bool Porte(const std::shared_ptr<Frame>& f, const std::shared_ptr<M>& m) {
    for (const auto& v : f->GetVisuals())
      if (v.get() == m.get()) return true;
    return false;
  }
};
