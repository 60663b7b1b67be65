// The parts bar: a dockable panel beside the view with the track catalogue's pieces as
// pictures (the plan pictures of their editing meshes, drawn from their routes where
// the catalogue has none), the reference and the name under each, in the groups of
// editor/Pose_Pieces.h; the decors in a second tab; a filter box over both; and a line
// that names the chosen end. A click on a piece runs Clic_Piece_Barre (or
// Clic_Decor_Barre); a piece dragged onto the view is dropped there (the drag carries
// Type_Mime_Piece: "V" or "D", a blank and the catalogue index).
#pragma once

#include <QDockWidget>
#include <QListWidget>
#include <array>

class Interface_Qt;
class QLabel;
class QLineEdit;
class QTabWidget;
class QScrollArea;

inline constexpr const char* Type_Mime_Piece = "application/x-vorbel-piece";

// One group's pictures: as tall as its pictures need, in rows that follow the bar's
// width.
class Liste_Pieces : public QListWidget {
 public:
  // genre 'V' for track pieces, 'D' for decors.
  Liste_Pieces(char genre, bool defile, QWidget* parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  char Genre() const { return genre_; }

 protected:
  QStringList mimeTypes() const override;
  QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override;
  void updateGeometries() override;

 private:
  char genre_;
  bool defile_;  // scrolls by itself; otherwise as tall as its contents
};

class Barre_Pieces : public QDockWidget {
 public:
  Barre_Pieces(Interface_Qt& ui, QWidget* parent = nullptr);
  // Fills the lists from the catalogues as start-up left them (again when their size
  // changed).
  void Remplit();
  // The list of a group (0 straights ... 5 others), and the decors' list.
  Liste_Pieces* Groupe(int k) const { return groupes_[size_t(k)]; }
  Liste_Pieces* Decors() const { return decors_; }
  QLineEdit* Filtre() const { return filtre_; }
  QTabWidget* Onglets() const { return onglets_; }

 private:
  void Filtre_Change(const QString& texte);

  QLineEdit* filtre_ = nullptr;
  QTabWidget* onglets_ = nullptr;
  std::array<QLabel*, 6> titres_{};
  std::array<Liste_Pieces*, 6> groupes_{};
  Liste_Pieces* decors_ = nullptr;
  QLabel* ligne_ = nullptr;
  size_t voies_ = 0, nombre_decors_ = 0;  // the catalogues' sizes when filled
};

// A piece type's picture in the bar, within largeur x hauteur pixels.
QPixmap Image_Piece(int type, int largeur, int hauteur);
