/*
 * Wraps an OpenAL mixer, either a real output device or a loopback device rendered into memory,
 * behind numbered sounds and channels. libsndfile decodes each sound file once into a mono 16-bit
 * buffer, which a shared Tampon owns. A channel playing that sound holds its own reference, so the
 * samples outlive a reload of the sound slot. Mixer calls first make this wrapper's context
 * current through active(). Without a device the bookkeeping still runs and the mixer calls are
 * skipped.
 */
#include "sound/ClassDirectSound.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>

#include "base/Fichiers.h"
#include "base/Messages.h"
#include "base/Regles.h"
#include "base/Texte_Fichier.h"
#include "base/Unites.h"

namespace {

// The engine's frame is left-handed (z forward), the mixer's right-handed (z towards
// the listener): every position, velocity and direction crosses over here and only
// here.
struct Vecteur_Melangeur {
  ALfloat v[3];
};
// Only z changes sign: engine (1, 2, 3) becomes mixer (1, 2, -3). The listener's front and top go
// through the same change, so both frames agree.
Vecteur_Melangeur Vers_Melangeur(Vecteur p) { return {{p.x, p.y, -p.z}}; }

// Enough sources for one copy of the rolling sound on every point of a long train.
constexpr ALCint Sources_Voulues = 1024;

// Hundredths of a decibel to linear gain, as dB / 20 for a power of ten: -600 gives 10^-0.3, about
// 0.5, and -2000 gives 0.1. Values of -10000 and below are silence, and 0 and above are full gain.
float Gain_Volume(int32_t centiemes_db) {
  if (centiemes_db <= -10000) return 0.0f;
  if (centiemes_db >= 0) return 1.0f;
  return static_cast<float>(std::pow(10.0, centiemes_db / 2000.0));
}

}  // namespace

// Owns one mixer buffer and deletes it when the last reference, from a sound slot or a channel,
// goes. Copying is forbidden so the buffer is deleted only once.
struct ClassDirectSound::Tampon {
  ALuint id = 0;
  explicit Tampon(ALuint i) : id(i) {}
  ~Tampon() { alDeleteBuffers(1, &id); }
  Tampon(const Tampon&) = delete;
  Tampon& operator=(const Tampon&) = delete;
};

// The loopback flag and the two extension entry points stay false or null when the device lacks
// them.
struct ClassDirectSound::Moteur {
  ALCdevice* peripherique = nullptr;
  ALCcontext* contexte = nullptr;
  bool memoire = false;
  LPALCRENDERSAMPLESSOFT rend = nullptr;
  LPALCRESETDEVICESOFT reinitialise = nullptr;
};

// ---- Listener -------------------------------------------------------------------

// A deferred setting waits in en_attente_; an immediate one is applied alone and
// leaves the other deferred settings waiting.
template <typename Valeur>
void Ecouteur_3D::change(Valeur Reglages::*champ, Valeur valeur, Application_3D mode) {
  // The pending copy is always written, so a later CommitDeferredSettings keeps an immediate
  // change instead of reverting it.
  en_attente_.*champ = valeur;
  if (mode == Application_3D::Immediate) {
    actif_.*champ = valeur;
    // applique sends every setting in force, not only the changed one.
    applique();
  }
}

void Ecouteur_3D::SetPosition(Vecteur p, Application_3D mode) { change(&Reglages::position, p, mode); }

void Ecouteur_3D::SetVelocity(Vecteur v, Application_3D mode) { change(&Reglages::vitesse, v, mode); }

void Ecouteur_3D::SetOrientation(Vecteur front, Vecteur top, Application_3D mode) {
  en_attente_.front = front;
  en_attente_.top = top;
  if (mode == Application_3D::Immediate) {
    actif_.front = front;
    actif_.top = top;
    applique();
  }
}

void Ecouteur_3D::SetDopplerFactor(float f, Application_3D mode) { change(&Reglages::doppler, f, mode); }

void Ecouteur_3D::CommitDeferredSettings() {
  actif_ = en_attente_;
  applique();
}

void Ecouteur_3D::applique() const {
  // Without a mixer the settings are still kept, so the getters answer as they would with a
  // device.
  if (!son_.Sonore()) return;
  son_.active();
  Vecteur_Melangeur p = Vers_Melangeur(actif_.position), v = Vers_Melangeur(actif_.vitesse);
  Vecteur_Melangeur f = Vers_Melangeur(actif_.front), t = Vers_Melangeur(actif_.top);
  ALfloat orientation[6] = {f.v[0], f.v[1], f.v[2], t.v[0], t.v[1], t.v[2]};
  alListenerfv(AL_POSITION, p.v);
  alListenerfv(AL_VELOCITY, v.v);
  alListenerfv(AL_ORIENTATION, orientation);
  alDopplerFactor(actif_.doppler);
}

// ---- Device ---------------------------------------------------------------------

ClassDirectSound::ClassDirectSound(const std::string& peripherique) { ouvre(&peripherique); }

ClassDirectSound::ClassDirectSound(En_Memoire) { ouvre(nullptr); }

void ClassDirectSound::ouvre(const std::string* nom) {
  // Index 0 of both tables is reserved first, so handed-out numbers start at 1 even without a
  // device.
  sons_.resize(1);
  canaux_.resize(1);

  auto m = std::make_unique<Moteur>();
  m->memoire = nom == nullptr;
  if (m->memoire) {
    // Loopback needs both the opening and the rendering entry points; without either, peripherique
    // stays null and the wrapper goes silent.
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
      auto ouvre_boucle = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
          alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
      m->rend = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
      if (ouvre_boucle && m->rend) m->peripherique = ouvre_boucle(nullptr);
    }
  } else {
    m->peripherique = alcOpenDevice(nom->empty() ? nullptr : nom->c_str());
  }

  if (m->peripherique) {
    // The reset entry point is looked up only where the HRTF extension is present; MainForm can
    // change the format only through it.
    if (alcIsExtensionPresent(m->peripherique, "ALC_SOFT_HRTF"))
      m->reinitialise =
          reinterpret_cast<LPALCRESETDEVICESOFT>(alcGetProcAddress(m->peripherique, "alcResetDeviceSOFT"));
    moteur_ = std::move(m);
    std::vector<ALCint> attributs;
    if (moteur_->memoire) {
      // A loopback device has no format of its own, so one is given: stereo 16-bit at frequence_
      // (22050 until MainForm), with HRTF off.
      attributs = {ALC_FORMAT_CHANNELS_SOFT,
                   ALC_STEREO_SOFT,
                   ALC_FORMAT_TYPE_SOFT,
                   ALC_SHORT_SOFT,
                   ALC_FREQUENCY,
                   frequence_,
                   ALC_HRTF_SOFT,
                   ALC_FALSE};
    }
    attributs.insert(attributs.end(), {ALC_MONO_SOURCES, Sources_Voulues, 0});
    moteur_->contexte = alcCreateContext(moteur_->peripherique, attributs.data());
    // A device whose context cannot be created is closed and dropped, so Sonore() reports false.
    if (!moteur_->contexte) {
      alcCloseDevice(moteur_->peripherique);
      moteur_.reset();
    }
  }

  if (!moteur_) {
    Ecrit_Journal(0, "Pas de son : aucun périphérique de sortie ne peut être ouvert");
  } else {
    alcMakeContextCurrent(moteur_->contexte);
  }

  // The listener at the origin, Doppler factor 1, velocity (1, 1, 1).
  dsListener.SetPosition({0, 0, 0}, Application_3D::Differee);
  dsListener.SetDopplerFactor(1, Application_3D::Differee);
  dsListener.SetVelocity({1, 1, 1}, Application_3D::Differee);
  // This runs even without a mixer: applique then returns at once, but actif_ holds these values.
  dsListener.CommitDeferredSettings();
}

ClassDirectSound::~ClassDirectSound() {
  // Sources go before the samples they play, the samples before the device.
  if (moteur_) {
    // Makes this context current so that alDeleteSources here and the later alDeleteBuffers of the
    // Tampon destructors act on this mixer.
    active();
    for (Canal_Son& c : canaux_)
      if (c.source) alDeleteSources(1, &c.source);
  }
  canaux_.clear();
  sons_.clear();
  if (!moteur_) return;
  if (alcGetCurrentContext() == moteur_->contexte) alcMakeContextCurrent(nullptr);
  alcDestroyContext(moteur_->contexte);
  alcCloseDevice(moteur_->peripherique);
}

bool ClassDirectSound::Sonore() const { return moteur_ != nullptr; }

void ClassDirectSound::active() const {
  if (moteur_ && alcGetCurrentContext() != moteur_->contexte) alcMakeContextCurrent(moteur_->contexte);
}

// Any Channel other than 1 means stereo and any Bits other than 8 means 16, so (6, 24) gives 2
// channels and 16 bits.
void ClassDirectSound::MainForm(std::intptr_t Form_hWnd, int16_t Channel, int16_t Bits) {
  fenetre_ = Form_hWnd;
  voies_ = Channel == 1 ? 1 : 2;
  bits_ = Bits == 8 ? 8 : 16;
  frequence_ = 22050;
  // Without the reset entry point the new format is only recorded.
  if (!moteur_ || !moteur_->reinitialise) return;
  std::vector<ALCint> attributs;
  if (moteur_->memoire) {
    attributs = {ALC_FORMAT_CHANNELS_SOFT,
                 voies_ == 1 ? ALC_MONO_SOFT : ALC_STEREO_SOFT,
                 ALC_FORMAT_TYPE_SOFT,
                 bits_ == 8 ? ALC_UNSIGNED_BYTE_SOFT : ALC_SHORT_SOFT,
                 ALC_HRTF_SOFT,
                 ALC_FALSE};
  }
  attributs.insert(attributs.end(), {ALC_FREQUENCY, frequence_, ALC_MONO_SOURCES, Sources_Voulues, 0});
  moteur_->reinitialise(moteur_->peripherique, attributs.data());
}

// ---- Sounds ---------------------------------------------------------------------

std::shared_ptr<ClassDirectSound::Tampon> ClassDirectSound::charge(const std::string& fichier, Avis* avis) {
  // An empty reason means the file is missing; any other reason gives the refusal message. Either
  // way no buffer is returned.
  auto refuse = [&](const std::string& raison) {
    if (avis)
      *avis = {raison.empty() ? Message_Texte(Texte_Message::Fichier_Absent, {fichier})
                              : Message_Texte(Texte_Message::Fichier_Refuse, {fichier, raison}),
               Icone::Avertissement};
    return nullptr;
  };
  if (!Est_Vrai(Fichier_Existe(fichier))) return refuse("");

  SF_INFO info{};
  SNDFILE* f = sf_open(Chemin_Natif(fichier).c_str(), SFM_READ, &info);
  if (!f) return refuse("is not a sound that can be played...");
  // Read piece by piece up to the end of the samples actually there, whatever the
  // header claims; several channels are mixed down to one, since only a single
  // channel can be placed in space.
  std::vector<short> mono;
  if (info.channels > 0 && info.samplerate > 0) {
    const size_t voies = static_cast<size_t>(info.channels);
    std::vector<short> morceau(4096 * voies);
    for (;;) {
      // The counts are in frames: each read gives at most 4096 frames of voies samples each.
      sf_count_t lus = sf_readf_short(f, morceau.data(), 4096);
      if (lus <= 0) break;
      for (size_t i = 0; i < static_cast<size_t>(lus); ++i) {
        // The sum is kept in an int so several full-scale shorts cannot overflow; stereo (1000,
        // -200) gives 400.
        int somme = 0;
        for (size_t k = 0; k < voies; ++k) somme += morceau[i * voies + k];
        mono.push_back(static_cast<short>(somme / static_cast<int>(voies)));
      }
    }
  }
  sf_close(f);
  if (mono.empty()) return refuse("is not a sound that can be played...");

  // A readable file without a mixer gives no buffer and no message, since silence here is not a
  // file problem.
  if (!moteur_) return nullptr;
  active();
  alGetError();
  ALuint id = 0;
  alGenBuffers(1, &id);
  if (alGetError() != AL_NO_ERROR) return nullptr;
  // The buffer is wrapped before it is filled, so a failed alBufferData still deletes it when
  // tampon goes out of scope.
  auto tampon = std::make_shared<Tampon>(id);
  alBufferData(id, AL_FORMAT_MONO16, mono.data(), static_cast<ALsizei>(mono.size() * sizeof(short)),
               info.samplerate);
  if (alGetError() != AL_NO_ERROR) return refuse("is not a sound that can be played...");
  return tampon;
}

int16_t ClassDirectSound::Add(const std::string& Fichier, Avis* avis) {
  if (Fichier.empty()) return 0;
  // The search starts at 1, so PlayFile's scratch slot never answers for an added file.
  for (size_t i = 1; i < sons_.size(); ++i)
    if (sons_[i].Fichier == Fichier) return static_cast<int16_t>(i);
  // Adding is refused once the table holds 32768 entries, so every number handed out fits int16_t.
  if (sons_.size() > 32767) return 0;
  Son_Charge s;
  s.Fichier = Fichier;
  s.Buffer = charge(Fichier, avis);
  sons_.push_back(std::move(s));
  return static_cast<int16_t>(sons_.size() - 1);
}

void ClassDirectSound::PlayFile(const std::string& Fichier, Avis* avis) {
  active();
  // The slot is reset first so a failed load keeps no earlier buffer; a channel still playing that
  // buffer keeps its own reference.
  sons_[0] = Son_Charge{};
  sons_[0].Fichier = Fichier;
  if (!Fichier.empty()) sons_[0].Buffer = charge(Fichier, avis);
  Play3D(0, 0, 0, 0, 0, 0, 0, 0);
}

// ---- Channels -------------------------------------------------------------------

bool ClassDirectSound::Occupe(int16_t c) const {
  if (!canal_valide(c)) return false;
  const Canal_Son& k = canaux_[c];
  // With no source or no samples, only a looping copy recorded as silent counts as busy, so it
  // holds its channel until StopPlaying.
  if (k.source == 0 || !k.tampon) return k.muet_en_boucle;
  active();
  ALint etat = AL_STOPPED;
  alGetSourcei(k.source, AL_SOURCE_STATE, &etat);
  return etat == AL_PLAYING;
}

int16_t ClassDirectSound::Play3D(int16_t n, float X, float Y, float z, int32_t Looping, float Vx, float Vy,
                                 float Vz) {
  if (n < 0 || n >= static_cast<int>(sons_.size()) || sons_[n].Fichier.empty()) return 0;

  // The first channel from 1 that is not busy is reused; when every one is busy, a new channel is
  // added.
  int16_t c = 1;
  while (c < static_cast<int>(canaux_.size()) && Occupe(c)) ++c;
  if (c == static_cast<int>(canaux_.size())) {
    if (canaux_.size() > 32767) return 0;
    canaux_.emplace_back();
  }

  Son_Charge& s = sons_[n];
  s.Vitesse = {Vx, Vy, Vz};
  s.Position = Vers_Scene(Vecteur{X, Y, z});
  dsListener.CommitDeferredSettings();

  Canal_Son& k = canaux_[c];
  bool boucle = (Looping & 1) != 0;
  k.muet_en_boucle = false;
  if (moteur_) {
    active();
    if (k.source == 0) {
      alGetError();
      alGenSources(1, &k.source);
      // If generation fails, for instance when no source is left, source stays 0 and the copy is
      // silent.
      if (alGetError() != AL_NO_ERROR) k.source = 0;
    }
    if (k.source) {
      // The source is stopped before its buffer is swapped, since a playing source cannot take a
      // new buffer.
      alSourceStop(k.source);
      alSourcei(k.source, AL_BUFFER, s.Buffer ? static_cast<ALint>(s.Buffer->id) : 0);
    }
  }
  k.tampon = k.source ? s.Buffer : nullptr;
  if (!k.tampon) {
    // Only bit 0 of Looping counts: 3 loops, 2 plays once.
    k.muet_en_boucle = boucle;
    return c;
  }
  Vecteur_Melangeur p = Vers_Melangeur(s.Position), v = Vers_Melangeur(s.Vitesse);
  alSourcei(k.source, AL_LOOPING, boucle ? AL_TRUE : AL_FALSE);
  // The gain is reset because a reused channel may still carry a lower volume from SetVolume.
  alSourcef(k.source, AL_GAIN, 1.0f);
  alSourcefv(k.source, AL_POSITION, p.v);
  alSourcefv(k.source, AL_VELOCITY, v.v);
  alSourcePlay(k.source);
  return c;
}

void ClassDirectSound::SetPosition(int16_t c, float X, float Y, float z) {
  if (!canal_valide(c) || !canaux_[c].source) return;
  active();
  Vecteur_Melangeur p = Vers_Melangeur({X, Y, z});
  alSourcefv(canaux_[c].source, AL_POSITION, p.v);
}

void ClassDirectSound::SetVolume(int16_t c, float v) {
  if (!canal_valide(c) || !canaux_[c].source) return;
  active();
  alSourcef(canaux_[c].source, AL_GAIN, Gain_Volume(Arrondi32(v)));
}

void ClassDirectSound::StopPlaying(int16_t c) {
  if (!canal_valide(c)) return;
  // The flag is cleared before the source test so a silent looping copy is freed as well.
  canaux_[c].muet_en_boucle = false;
  if (!canaux_[c].source) return;
  active();
  alSourceStop(canaux_[c].source);
}

std::string ClassDirectSound::Fichier_Son(int16_t n) const {
  if (n < 0 || n >= static_cast<int>(sons_.size())) return {};
  return sons_[n].Fichier;
}

uint32_t ClassDirectSound::Tampon_Son(int16_t n) const {
  if (n < 0 || n >= static_cast<int>(sons_.size()) || !sons_[n].Buffer) return 0;
  return sons_[n].Buffer->id;
}

uint32_t ClassDirectSound::Tampon_Canal(int16_t c) const {
  if (!canal_valide(c) || !canaux_[c].tampon) return 0;
  return canaux_[c].tampon->id;
}

// ---- In-memory mixing -----------------------------------------------------------

std::vector<int16_t> ClassDirectSound::Rend(int images) {
  std::vector<int16_t> sortie(static_cast<size_t>(std::max(images, 0)) * static_cast<size_t>(voies_));
  // With a real device or no mixer, the frames come back zero-filled at the requested size.
  if (!moteur_ || !moteur_->memoire || sortie.empty()) return sortie;
  active();
  if (bits_ == 16) {
    moteur_->rend(moteur_->peripherique, sortie.data(), images);
  } else {
    std::vector<uint8_t> octets(sortie.size());
    moteur_->rend(moteur_->peripherique, octets.data(), images);
    // Unsigned bytes centred on 128 are widened to signed 16 bits: 255 gives 32512, 128 gives 0
    // and 0 gives -32768.
    for (size_t i = 0; i < octets.size(); ++i) sortie[i] = static_cast<int16_t>((octets[i] - 128) * 256);
  }
  return sortie;
}
