/*
 * Plays clips through SDL_mixer, either as a stream read while it plays or as a chunk decoded
 * whole and cached by name. `Play` picks the way and returns a voice, whose lifetime is the hold
 * on the channel or the streaming track. Without a sound device the output still exists, and
 * `Play` returns null.
 */
#include "engine/platform/sdl_audio_output.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/base/log.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;

/// A clip longer than this is decoded as it plays rather than all at once.
constexpr Seconds kLongestDecoded{10};

using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
using Stream = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 becomes 64; values outside the range are clamped.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
}

// The mixer counts repeats after the first play: -1 repeats without end and 0 plays once.
int MixerLoops(bool loop) {
    return loop ? -1 : 0;
}

// The reader points into the clip's bytes without copying them, so the clip must outlive it.
SDL_RWops* ReaderOf(const AudioClip& clip) {
    return SDL_RWFromConstMem(clip.bytes.data(), static_cast<int>(clip.bytes.size()));
}

/// The sound systems that SDL tries each print their own complaints, which tell a player nothing.
class MutedTerminal {
public:
    // `_terminal` already holds a copy of standard error here, as members are initialised before
    // the body. The redirection affects the whole process, so other threads are muted too while
    // this object lives.
    MutedTerminal() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }

    MutedTerminal(const MutedTerminal&) = delete;
    MutedTerminal& operator=(const MutedTerminal&) = delete;

    ~MutedTerminal() {
        dup2(_terminal, STDERR_FILENO);
        close(_terminal);
    }

private:
    int _terminal = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

/// Holds one of the mixer's channels, and marks it as taken by the channel's group tag.
class ChannelVoice : public Voice {
public:
    ChannelVoice(Mix_Chunk& chunk, bool loop, float volume) {
        // The channel stays taken after its sound has ended, until the voice is destroyed.
        // Otherwise a later `SetVolume` on this voice could change someone else's sound.
        Mix_GroupChannel(_channel, kTaken);
        Mix_Volume(_channel, MixerVolume(volume));
        Mix_PlayChannel(_channel, &chunk, MixerLoops(loop));
    }

    ~ChannelVoice() override {
        Mix_HaltChannel(_channel);
        Mix_GroupChannel(_channel, kFree);
    }

    void SetVolume(float volume) override { Mix_Volume(_channel, MixerVolume(volume)); }

    void SetPan(float pan) override {
        const auto level = [](float share) {
            return static_cast<Uint8>(std::clamp(share, 0.0F, 1.0F) * SDL_MAX_UINT8);
        };
        // The centre leaves both sides full, and panning only lowers the far side: 0.5 gives 127
        // on the left and 255 on the right.
        Mix_SetPanning(_channel, level(1 - pan), level(1 + pan));
    }

    void SetPaused(bool paused) override { paused ? Mix_Pause(_channel) : Mix_Resume(_channel); }

private:
    static constexpr int kFree = 1;
    static constexpr int kTaken = 2;

    static int FreeChannel() {
        const int available = Mix_GroupAvailable(kFree);
        // With no free channel the mixer grows by one: from 8 channels it goes to 9, and the new
        // one is number 8. Passing -1 only asks for the count.
        return available >= 0 ? available : Mix_AllocateChannels(Mix_AllocateChannels(-1) + 1) - 1;
    }

    int _channel = FreeChannel();
};

/// Holds the mixer's one streaming track.
class StreamVoice : public Voice {
public:
    StreamVoice(std::shared_ptr<const AudioClip> clip, Stream stream, bool loop, float volume)
        : _clip(std::move(clip)), _stream(std::move(stream)) {
        Mix_VolumeMusic(MixerVolume(volume));
        Mix_PlayMusic(_stream.get(), MixerLoops(loop));
    }

    void SetVolume(float volume) override { Mix_VolumeMusic(MixerVolume(volume)); }
    void SetPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }

private:
    std::shared_ptr<const AudioClip> _clip; ///< The stream reads its bytes.
    // Declared after `_clip` so that it is destroyed first, while the bytes it reads still exist.
    Stream _stream;
};

class SdlAudioOutput : public AudioOutput {
public:
    SdlAudioOutput() {
        // `_open` was set by its initialiser, which runs `Open` before this body.
        if (!_open) {
            LogWarning("No sound device, so the game is silent ({})", SDL_GetError());
        }
    }

    ~SdlAudioOutput() override {
        // The chunks are freed while the mixer is still open, ahead of the members' own
        // destruction.
        _decoded.clear();
        if (_open) {
            Mix_CloseAudio();
        }
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::unique_ptr<Voice> Play(const std::shared_ptr<const AudioClip>& clip, bool loop,
                                float volume) override {
        if (!_open) {
            return nullptr;
        }
        // There is one streaming track, and a paused one still counts as playing. A long clip that
        // finds it busy, or that cannot be streamed, is decoded whole below.
        if (clip->length > kLongestDecoded && Mix_PlayingMusic() == 0) {
            if (Stream stream{Mix_LoadMUS_RW(ReaderOf(*clip), SDL_TRUE), &Mix_FreeMusic}) {
                return std::make_unique<StreamVoice>(clip, std::move(stream), loop, volume);
            }
        }
        Mix_Chunk* chunk = Decode(*clip);
        return chunk ? std::make_unique<ChannelVoice>(*chunk, loop, volume) : nullptr;
    }

private:
    static bool Open() {
        // Lives until the return value is known, so both the subsystem start and the device
        // opening are muted.
        const MutedTerminal muted;
        return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
               Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples) == 0;
    }

    /// Null for a clip that cannot be decoded, which is logged the first time.
    Mix_Chunk* Decode(const AudioClip& clip) {
        // A failed clip keeps its null entry, so later plays neither decode nor log again. The
        // name alone is the key: clips sharing a name share the first one's sound.
        const auto [entry, isNew] = _decoded.try_emplace(clip.name, nullptr, &Mix_FreeChunk);
        if (isNew) {
            // The mixer does not close a reader that it was given to close when the clip fails to decode.
            const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> reader{ReaderOf(clip), &SDL_RWclose};
            entry->second.reset(Mix_LoadWAV_RW(reader.get(), SDL_FALSE));
            if (!entry->second) {
                LogError("Cannot decode the sound '{}': {}", clip.name, Mix_GetError());
            }
        }
        // The map owns the chunk until the output is destroyed, so voices may refer to it without
        // owning it.
        return entry->second.get();
    }

    bool _open = Open();
    std::map<std::string, Chunk> _decoded;
};

} // namespace

// Returns an object even when no device opens, so callers need not check for null here, only on
// the voices from `Play`.
std::unique_ptr<AudioOutput> OpenAudioOutput() {
    return std::make_unique<SdlAudioOutput>();
}

} // namespace engine
