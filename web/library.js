// JavaScript the web build links (--js-library): SDL's sound driver calls
// Emscripten's autoResumeAudioContext and dynCall from its own JavaScript,
// which the linker does not see; this names them as needed.
mergeInto(LibraryManager.library, {
  murkhold_sdl_audio_needs__deps: ['$autoResumeAudioContext', '$dynCall'],
  murkhold_sdl_audio_needs: function() {},
});
