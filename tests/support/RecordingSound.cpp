/*
 * Stands in for the sound backend: Startup opens a fixed set of channels, Load hands out sound ids
 * from 1 upward, and PlayPaused binds a sound to the lowest free channel. A handle stays live only
 * while its channel is busy and keeps the same generation. Finish, called directly or by Release,
 * frees the channel and bumps that generation, so old handles stop resolving. Every backend call
 * is journaled first, even when it fails.
 */
#include "tests/support/RecordingSound.h"

#include <algorithm>
#include <cstdio>

namespace TarnEngine::Platform {

namespace {
// "%g" keeps the journal short, e.g. 0.4 gives "0.4" and 1.0 gives "1".
std::string Number(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}
}  // namespace

bool RecordingSound::Startup(const SoundStartup& startup) {
  journal.push_back("Startup " + std::to_string(startup.channels));
  // The arguments are kept even when the startup is made to fail.
  startupArgs = startup;
  if (failStartup) return false;
  // At least one channel, so a startup asking for 0 still gets one. Reassigning clears every
  // channel and resets generations to 0.
  channels.assign(static_cast<size_t>(std::max(startup.channels, 1)), Channel{});
  open = true;
  return true;
}

void RecordingSound::Close() {
  journal.push_back("Close");
  open = false;
}

SoundId RecordingSound::Load(const std::string& path) {
  journal.push_back("Load " + path);
  // Nothing loads before Startup or after Close. A failed load takes no id.
  if (!open || std::find(unreadable.begin(), unreadable.end(), path) != unreadable.end()) return kNoSound;
  loadedPaths.push_back(path);
  soundLooping.push_back(false);
  released.push_back(false);
  // Ids are the 1-based position in loadedPaths: the first load gives 1. Loading one path twice
  // gives two ids.
  return static_cast<SoundId>(loadedPaths.size());
}

void RecordingSound::Release(SoundId sound) {
  journal.push_back("Release " + Describe(sound));
  if (sound == kNoSound || sound > released.size()) return;
  released[sound - 1] = true;
  for (Channel& channel : channels) {
    // Builds the channel's current handle so that Finish's Live check passes.
    if (channel.busy && channel.sound == sound) Finish({static_cast<int32_t>(&channel - channels.data()), channel.generation});
  }
}

// A released sound still reports its bytes.
size_t RecordingSound::SampleBytes(SoundId sound) { return sound == kNoSound || sound > loadedPaths.size() ? 0 : 4; }

void RecordingSound::Update() {
  journal.push_back("Update");
  ++updates;
}

void RecordingSound::SetLooping(SoundId sound, bool looping) {
  journal.push_back("SetLooping " + Describe(sound) + (looping ? " on" : " off"));
  if (sound != kNoSound && sound <= soundLooping.size()) soundLooping[sound - 1] = looping;
}

ChannelHandle RecordingSound::PlayPaused(SoundId sound) {
  journal.push_back("PlayPaused " + Describe(sound));
  // A released sound no longer plays. Its id stays taken.
  if (sound == kNoSound || sound > loadedPaths.size() || released[sound - 1]) return {};
  auto freeChannel = std::find_if(channels.begin(), channels.end(), [](const Channel& c) { return !c.busy; });
  if (freeChannel == channels.end()) return {};
  freeChannel->sound = sound;
  freeChannel->busy = true;
  freeChannel->paused = true;
  // Looping is copied at play time, so a later SetLooping leaves channels already playing
  // unchanged.
  freeChannel->looping = soundLooping[sound - 1];
  freeChannel->volume = 1.0f;
  freeChannel->rewinds = 0;
  // The generation is left as it is. Finish has already moved it past any handle to the channel's
  // earlier sound.
  return {static_cast<int32_t>(freeChannel - channels.begin()), freeChannel->generation};
}

void RecordingSound::SetPaused(ChannelHandle channel, bool paused) {
  journal.push_back("SetPaused " + std::to_string(channel.channel) + (paused ? " on" : " off"));
  if (Channel* live = Live(channel)) live->paused = paused;
}

bool RecordingSound::GetPaused(ChannelHandle channel, bool& paused) {
  journal.push_back("GetPaused " + std::to_string(channel.channel));
  const Channel* live = Live(channel);
  if (live == nullptr) return false;
  paused = live->paused;
  return true;
}

void RecordingSound::SetVolume(ChannelHandle channel, float volume) {
  journal.push_back("SetVolume " + std::to_string(channel.channel) + " " + Number(volume));
  if (Channel* live = Live(channel)) live->volume = volume;
}

void RecordingSound::Rewind(ChannelHandle channel) {
  journal.push_back("Rewind " + std::to_string(channel.channel));
  if (Channel* live = Live(channel)) ++live->rewinds;
}

// Not journaled, so the journal lists only backend calls.
void RecordingSound::Finish(ChannelHandle channel) {
  Channel* live = Live(channel);
  if (live == nullptr) return;
  live->busy = false;
  live->paused = false;
  ++live->generation;
}

const RecordingSound::Channel* RecordingSound::Find(ChannelHandle channel) const {
  return const_cast<RecordingSound*>(this)->Live(channel);
}

std::vector<ChannelHandle> RecordingSound::ChannelsOf(const std::string& path) const {
  std::vector<ChannelHandle> found;
  for (size_t i = 0; i < channels.size(); ++i) {
    const Channel& c = channels[i];
    // The kNoSound check guards the index into loadedPaths.
    if (c.busy && c.sound != kNoSound && loadedPaths[c.sound - 1] == path) {
      found.push_back({static_cast<int32_t>(i), c.generation});
    }
  }
  return found;
}

size_t RecordingSound::Count(const std::string& prefix) const {
  return static_cast<size_t>(std::count_if(journal.begin(), journal.end(), [&](const std::string& entry) {
    // A bare prefix also matches longer names: "Set" counts SetLooping, SetPaused and SetVolume.
    return entry.compare(0, prefix.size(), prefix) == 0;
  }));
}

RecordingSound::Channel* RecordingSound::Live(ChannelHandle channel) {
  if (channel.channel < 0 || static_cast<size_t>(channel.channel) >= channels.size()) return nullptr;
  Channel& c = channels[static_cast<size_t>(channel.channel)];
  // Example: a sound plays on channel 0 at generation 0 and Finish moves it to 1, so the old
  // handle {0, 0} now gives null.
  return c.busy && c.generation == channel.generation ? &c : nullptr;
}

std::string RecordingSound::Describe(SoundId sound) const {
  if (sound == kNoSound || sound > loadedPaths.size()) return "none";
  const std::string& path = loadedPaths[sound - 1];
  const size_t slash = path.find_last_of('/');
  // "sounds/Music.ogg" gives "Music.ogg".
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace TarnEngine::Platform
