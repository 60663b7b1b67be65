// The positional sound of the program: each distinct sound file is loaded once and
// played on numbered channels, any number of copies at a time, each placed in 3D
// around a listener that turns with the camera.
//
// Numbers: a sound's number is its index in Sons, a channel's its index in Canaux.
// Both start with index 0 alone (channel 0 is never handed out, sound 0 is the
// scratch slot of PlayFile) and only grow. Numbers that were never handed out are
// ignored.
//
// Coordinates are those of the 3D engine: x to the right, y up, z forward (a
// left-handed frame). Volumes are in hundredths of a decibel, 0 full, -10000 silent.
//
// Without a sound device the wrapper works silently: numbering and channel states
// behave as with a device, only nothing is heard. The log says so once.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Interface.h"
#include "base/Vecteur.h"

class ClassDirectSound;

// How a listener setting is applied: at once, or kept until CommitDeferredSettings.
enum class Application_3D { Immediate, Differee };

// The listener of the mix. It stays where it is put (the program keeps it at the
// origin) and is turned with the camera through its front and top vectors.
class Ecouteur_3D {
 public:
  void SetPosition(Vecteur Position, Application_3D Mode);
  void SetVelocity(Vecteur Vitesse, Application_3D Mode);
  void SetOrientation(Vecteur Front, Vecteur Top, Application_3D Mode);
  void SetDopplerFactor(float Facteur, Application_3D Mode);
  void CommitDeferredSettings();

  // The settings in force (deferred ones not included).
  Vecteur GetPosition() const { return actif_.position; }
  Vecteur GetVelocity() const { return actif_.vitesse; }
  Vecteur GetFront() const { return actif_.front; }
  Vecteur GetTop() const { return actif_.top; }
  float GetDopplerFactor() const { return actif_.doppler; }

 private:
  friend class ClassDirectSound;
  struct Reglages {
    Vecteur position{0, 0, 0};
    Vecteur vitesse{0, 0, 0};
    Vecteur front{0, 0, 1};
    Vecteur top{0, 1, 0};
    float doppler = 1;
  };
  explicit Ecouteur_3D(ClassDirectSound& son) : son_(son) {}
  template <typename Valeur>
  void change(Valeur Reglages::*champ, Valeur valeur, Application_3D mode);
  void applique() const;  // hands the settings in force to the mixer

  ClassDirectSound& son_;
  Reglages actif_, en_attente_;
};

class ClassDirectSound {
 public:
  // Opens the named output device, the default one for an empty name. When it
  // cannot be opened the wrapper works silently and says so in the log.
  explicit ClassDirectSound(const std::string& Peripherique = "");
  // Mixes into memory instead of a device; Rend() hands the mix out.
  struct En_Memoire {};
  explicit ClassDirectSound(En_Memoire);
  ~ClassDirectSound();
  ClassDirectSound(const ClassDirectSound&) = delete;
  ClassDirectSound& operator=(const ClassDirectSound&) = delete;

  // Output format of the mix: Channel 1 or 2, Bits 8 or 16, 22050 samples per
  // second. The window handle is kept for the record; the mixer needs no window.
  void MainForm(std::intptr_t Form_hWnd, int16_t Channel, int16_t Bits);

  // The number of the sound read from the file: 0 for an empty name, the existing
  // number when the same name (exact comparison) was added before, otherwise a new
  // number. A missing or unreadable file gives `avis` (when asked for) the message
  // naming it; its number is handed out all the same and its channels play nothing.
  int16_t Add(const std::string& Fichier, Avis* avis = nullptr);

  // Starts a copy of sound n on a free channel and returns the channel's number, 0
  // when sound n has no file. The copy starts at (X, Y, z) / 100 (layout units to
  // scene units) with velocity (Vx, Vy, Vz); Looping 1 plays it in a loop, 0 once.
  int16_t Play3D(int16_t n, float X, float Y, float z, int32_t Looping, float Vx, float Vy, float Vz);

  // Moves a channel's source at once, in scene units.
  void SetPosition(int16_t Canal, float X, float Y, float z);
  // A channel's volume in hundredths of a decibel, rounded to a whole number and
  // kept within -10000 (silent) .. 0 (full).
  void SetVolume(int16_t Canal, float v);
  void StopPlaying(int16_t Canal);
  // Loads the file into sound 0, whatever it held, and plays it once at the origin.
  void PlayFile(const std::string& Fichier, Avis* avis = nullptr);

  Ecouteur_3D dsListener{*this};

  // False when no device could be opened: nothing is heard.
  bool Sonore() const;
  // The sample rate, channel count and bits of the mix as set by MainForm.
  int Frequence() const { return frequence_; }
  int Voies_Sortie() const { return voies_; }
  int Bits_Sortie() const { return bits_; }
  // Highest channel number handed out so far.
  int16_t Dernier_Canal() const { return static_cast<int16_t>(canaux_.size() - 1); }
  int16_t Dernier_Son() const { return static_cast<int16_t>(sons_.size() - 1); }
  // The file a sound was read from ("" for none or out of range).
  std::string Fichier_Son(int16_t n) const;
  // True while a channel's copy is playing (a looping copy until it is stopped).
  bool Occupe(int16_t Canal) const;
  // The mixer's sample buffer behind a sound and behind a channel's copy (0 for
  // none): copies share their sound's samples.
  uint32_t Tampon_Son(int16_t n) const;
  uint32_t Tampon_Canal(int16_t Canal) const;

  // In-memory mixing only: mixes the next `images` sample frames and returns them
  // interleaved, one value per output channel, as 16-bit samples. Without a mixer
  // the frames are silent.
  std::vector<int16_t> Rend(int images);

 private:
  friend class Ecouteur_3D;
  struct Moteur;
  struct Tampon;
  struct Son_Charge {
    std::string Fichier;
    std::shared_ptr<Tampon> Buffer;
    Vecteur Position, Vitesse;  // where the next copy starts, scene units
  };
  struct Canal_Son {
    uint32_t source = 0;  // 0: no mixer source (no device, or none left)
    std::shared_ptr<Tampon> tampon;
    bool muet_en_boucle = false;  // a looping copy without source stays busy
  };

  void ouvre(const std::string* peripherique);
  void active() const;
  std::shared_ptr<Tampon> charge(const std::string& fichier, Avis* avis);
  bool canal_valide(int16_t c) const { return c >= 1 && c < static_cast<int>(canaux_.size()); }

  std::unique_ptr<Moteur> moteur_;
  std::vector<Son_Charge> sons_;
  std::vector<Canal_Son> canaux_;
  std::intptr_t fenetre_ = 0;
  int frequence_ = 22050, voies_ = 2, bits_ = 16;
};
