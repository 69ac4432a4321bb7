/*
 * Plays music and effects on the device's audio player, with the sound setting deciding whether
 * anything starts or resumes. The latest music request is kept in the shared NuvrelCommon object
 * even while sound is off. Its bMusicGiven flag tells whether the player has received that
 * request, and so whether resuming means starting the track or continuing it.
 */
#include <array>

#include "common/NuvrelCommon.h"
#include "data/Records.h"
#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/Engine.h"

namespace grim {
namespace {

// These lists only drive preloading; the play methods accept other names too.
constexpr std::array kTracks{"main_go.mp3", "battle.mp3"};
constexpr std::array kEffects{
    "area_pass.mp3", "merge.wav", "gotchar.wav",     "lock_btn.wav", "btn.wav",
    "hit.wav",       "popup.wav", "new_monster.wav", "success.wav",  "change_direct.wav",
    "coincoin.wav",  "hit1.mp3",  "detroy.mp3"};

Audio& Speaker() { return Device().audio; }
std::filesystem::path SoundFile(std::string_view name) { return Device().assets.Find(name); }

void GiveMusic(NuvrelCommon& common) {
  Speaker().StopMusic();
  Speaker().PlayMusic(SoundFile(common.strMusic), common.bMusicLoops);
  // Set so that the next resume continues this track instead of restarting it.
  common.bMusicGiven = true;
}

// What was asked for while sound was off starts from its beginning; what was paused goes on.
void ResumeMusic() {
  NuvrelCommon& common = NuvrelCommon::getInstance();
  if (!common.bMusicGiven && !common.strMusic.empty()) return GiveMusic(common);
  Speaker().ResumeMusic();
}

}  // namespace

void NuvrelCommon::InitSound() {
  for (const char* track : kTracks) Speaker().PreloadMusic(SoundFile(track));
  for (const char* effect : kEffects) Speaker().PreloadEffect(SoundFile(effect));
}

void NuvrelCommon::PlayBackGround(std::string_view track, bool loop) {
  NuvrelCommon& common = getInstance();
  common.strMusic = track;
  common.bMusicLoops = loop;
  // Cleared before the setting is checked, so a track requested with sound off stays pending until
  // ResumeMusic hands it over.
  common.bMusicGiven = false;
  if (Settings().bSound) GiveMusic(common);
}

void NuvrelCommon::PauseBackGround() { Speaker().PauseMusic(); }

void NuvrelCommon::ResumeBackGround() {
  if (Settings().bSound) ResumeMusic();
}

int NuvrelCommon::PlayEffect(std::string_view effect) {
  return Settings().bSound ? Speaker().PlayEffect(SoundFile(effect)) : Audio::kNoEffect;
}

void NuvrelCommon::StopEffect(int id) { Speaker().StopEffect(id); }

void NuvrelCommon::SoundPause() {
  // SoundResume has to undo both the zero volume and the pause.
  Speaker().SetEffectsVolume(0);
  Speaker().PauseEffects();
  Speaker().PauseMusic();
}

void NuvrelCommon::SoundResume() {
  // With sound off this leaves the effects at volume 0 until a later call made with sound on.
  if (!Settings().bSound) return;
  Speaker().SetEffectsVolume(1);
  Speaker().ResumeEffects();
  ResumeMusic();
}

}  // namespace grim
