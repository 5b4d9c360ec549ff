#include "engine/sdl/SdlAudio.h"

#include "engine/Runtime.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <dlfcn.h>

#include <algorithm>
#include <cmath>

#include "engine/AssetPacks.h"
#include "engine/AudioSource.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Names.h"

namespace engine {
namespace {

// ALSA's own error printer writes several "ALSA lib ..." lines to the terminal when the
// machine has no sound card; SDL reports the failure itself, in one line, and falls back.
// The library is looked up at run time: SDL loads it the same way, and a system without it
// has nothing to quiet.
extern "C" void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsa() {
#ifdef __EMSCRIPTEN__
  return;  // a browser plays through Web Audio: there is no ALSA to quiet
#endif
  static bool done = false;
  if (done) return;
  done = true;
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!alsa) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(IgnoreAlsaError);
}

bool OpenDevice() {
  QuietAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

bool SameObject(const std::weak_ptr<void>& a, const std::weak_ptr<void>& b) {
  return !a.owner_before(b) && !b.owner_before(a);
}

int BytesPerSample(Uint16 format) { return SDL_AUDIO_BITSIZE(format) / 8; }

}  // namespace

bool SdlAudio::Open() {
  if (open) return true;
  if (!OpenDevice()) {
    Debug::LogWarning(std::string("SdlAudio: no sound device (") + SDL_GetError() + "); playing to the dummy driver");
    // Overrides a driver named in the environment too: that one just failed.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (!OpenDevice()) {
      Debug::LogError(std::string("SdlAudio: cannot open any audio driver: ") + SDL_GetError());
      return false;
    }
  }
  // SDL_mixer marks a paused channel with the tick count: at tick 0 a pause would not hold.
  while (SDL_GetTicks() == 0) SDL_Delay(1);
  Mix_AllocateChannels(kChannels);
  channelOwner.assign(kChannels, 0);
  channelVolume.assign(kChannels, 1.0f);
  channelMusic.assign(kChannels, false);
  const char* name = SDL_GetCurrentAudioDriver();
  driver = name ? name : "";
  open = true;
  paused = false;
  return true;
}

void SdlAudio::Close() {
  if (open) Mix_HaltChannel(-1);
  for (auto& [key, clip] : clips)
    if (clip.chunk) Mix_FreeChunk(clip.chunk);
  clips.clear();
  voices.clear();
  if (open) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  open = false;
}

float SdlAudio::Gain(float volume, int same) {
  // Equal sounds started together add up in step: a few get louder, many stay under full scale.
  float n = static_cast<float>(std::max(same, 1));
  return std::clamp(volume, 0.0f, 1.0f) * std::min(kHeadroom / std::sqrt(n), 0.98f / n);
}

float SdlAudio::Seconds(const Mix_Chunk& chunk) {
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&freq, &format, &channels) || freq <= 0 || channels <= 0) return 0;
  return static_cast<float>(chunk.alen) / static_cast<float>(freq * channels * BytesPerSample(format));
}

const SdlAudio::Clip* SdlAudio::LoadClip(const std::string& pack, const std::string& name) {
  if (name.empty()) return nullptr;
  std::string key = ToLowerAscii(pack) + "\n" + ToLowerAscii(name);
  if (auto it = clips.find(key); it != clips.end()) return it->second.seconds > 0 || it->second.chunk ? &it->second : nullptr;
  Clip clip;
  const std::vector<std::uint8_t>* bytes = AssetPacks::LoadBytes(pack, name);
  if (!bytes || bytes->empty()) {
    Debug::LogError("SdlAudio: no sound \"" + name + "\" in pack \"" + pack + "\"");
  } else if (open) {
    clip.chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
    if (clip.chunk) clip.seconds = Seconds(*clip.chunk);
    else Debug::LogError("SdlAudio: cannot read sound \"" + name + "\": " + Mix_GetError());
  } else {
    // No device: the clip is only measured, so sources still end when their sound would.
    SDL_AudioSpec spec;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, &spec, &buf, &len)) {
      int frame = spec.channels * BytesPerSample(spec.format);
      if (spec.freq > 0 && frame > 0) clip.seconds = static_cast<float>(len) / static_cast<float>(spec.freq * frame);
      SDL_FreeWAV(buf);
    } else {
      Debug::LogError("SdlAudio: cannot read sound \"" + name + "\": " + SDL_GetError());
    }
  }
  auto& stored = clips[key] = clip;
  return stored.seconds > 0 || stored.chunk ? &stored : nullptr;
}

int SdlAudio::SameClipPlaying(const Mix_Chunk* chunk) const {
  int n = 0;
  for (int ch = 0; ch < kChannels; ++ch)
    if (Mix_Playing(ch) && Mix_GetChunk(ch) == chunk) ++n;
  return n;
}

int SdlAudio::PlayingChannels() const { return open ? Mix_Playing(-1) : 0; }

void SdlAudio::Silence(Voice& v) {
  if (open && v.channel >= 0 && channelOwner[static_cast<size_t>(v.channel)] == v.serial) {
    Mix_HaltChannel(v.channel);
    channelOwner[static_cast<size_t>(v.channel)] = 0;
  }
  v.channel = -1;
}

void SdlAudio::Start(AudioSource& source, Voice& v) {
  Silence(v);
  const Clip* clip = LoadClip(source.clipPack, source.clip);
  if (!clip) return;
  if (source.clipLength <= 0) source.clipLength = clip->seconds;  // so the source knows when it ends
  if (!open || !clip->chunk) return;
  int ch = Mix_PlayChannel(-1, clip->chunk, source.loop ? -1 : 0);
  if (ch < 0) return;  // every channel busy: this sound is not heard
  channelVolume[static_cast<size_t>(ch)] = source.volume;
  channelMusic[static_cast<size_t>(ch)] = source.loop;
  // Every copy of this clip now playing is turned down together.
  int same = SameClipPlaying(clip->chunk);
  for (int other = 0; other < kChannels; ++other)
    if (Mix_Playing(other) && Mix_GetChunk(other) == clip->chunk)
      SetChannelVolume(other, same);
  if (paused) Mix_Pause(ch);
  v.channel = ch;
  v.serial = nextSerial++;
  v.chunk = clip->chunk;
  channelOwner[static_cast<size_t>(ch)] = v.serial;
}

void SdlAudio::SetChannelVolume(int ch, int same) {
  auto i = static_cast<size_t>(ch);
  float group = channelMusic[i] ? AudioSource::MusicVolume() : AudioSource::EffectsVolume();
  Mix_Volume(ch, static_cast<int>(std::lround(MIX_MAX_VOLUME * Gain(channelVolume[i] * group, same))));
}

void SdlAudio::Update(const std::vector<AudioSource*>& sources) {
  // The player moved a volume slider: what plays now follows at once.
  if (open && (AudioSource::MusicVolume() != appliedMusic || AudioSource::EffectsVolume() != appliedEffects)) {
    for (int ch = 0; ch < kChannels; ++ch)
      if (Mix_Playing(ch)) SetChannelVolume(ch, SameClipPlaying(Mix_GetChunk(ch)));
  }
  appliedMusic = AudioSource::MusicVolume();
  appliedEffects = AudioSource::EffectsVolume();
  // The sound switch, or a paused game.
  bool wantPause = AudioSource::Paused() || Runtime::Get().Paused();
  if (open && wantPause != paused) wantPause ? Mix_Pause(-1) : Mix_Resume(-1);
  paused = wantPause;
  for (auto& [source, voice] : voices) voice.seen = false;
  for (AudioSource* s : sources) {
    std::weak_ptr<void> life = s->gameObject()->LifeToken();
    auto [it, added] = voices.try_emplace(s);
    Voice& v = it->second;
    if (!added && !SameObject(v.life, life)) {  // another source now lives at this address
      Silence(v);
      v = Voice{};
    }
    v.life = life;
    v.seen = true;
    bool now = s->isPlaying();
    float t = s->time();
    // A new start: it was not playing, or (not looping) its clock went back to the start.
    bool started = now && (!v.playing || (!s->loop && t + 1e-4f < v.lastTime));
    if (started) Start(*s, v);
    else if (!now && v.playing) Silence(v);
    v.playing = now;
    v.lastTime = t;
  }
  for (auto it = voices.begin(); it != voices.end();) {
    if (it->second.seen) {
      ++it;
    } else {
      Silence(it->second);
      it = voices.erase(it);
    }
  }
}

}  // namespace engine
