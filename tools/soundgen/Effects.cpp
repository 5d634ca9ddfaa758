// SPDX-License-Identifier: GPL-3.0-or-later
// Sound effects: a soft click, a low buzz, hammering, a boom, a coin chime, two footsteps,
// a siren and crumbling rubble.
#include "Effects.h"

#include <cmath>

#include "Wav.h"

namespace sound {

namespace {

const float kTau = 6.2831853f;

// A short soft click for toolbar buttons.
Buffer Beep() {
    Buffer b = Silence(0.1f);
    Noise n(1);
    LowPass lp(3000);
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Time(i);
        float tone = std::sin(kTau * 1500 * t) * 0.6f + std::sin(kTau * 2250 * t) * 0.2f;
        b[i] = tone * Decay(t, 0.002f, 0.018f) + lp(n.Next()) * Decay(t, 0.0005f, 0.004f) * 0.5f;
    }
    Finish(b, 0.5f);
    return b;
}

// Two low buzzes: the action was refused.
Buffer Error() {
    Buffer b = Silence(0.42f);
    LowPass lp(900);
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Time(i);
        float gate = (t < 0.16f) ? 1.0f : (t > 0.22f && t < 0.4f ? 1.0f : 0.0f);
        float env = gate * std::min(1.0f, std::min(std::fmod(t, 0.22f) / 0.01f, 1.0f));
        float saw = std::fmod(t * 110, 1.0f) * 2 - 1 + std::fmod(t * 116.5f, 1.0f) - 0.5f;
        b[i] = lp(saw * env);
    }
    Finish(b, 0.55f);
    return b;
}

// One knock of a hammer on wood.
Buffer Knock(std::uint32_t seed, float pitch) {
    Buffer b = Silence(0.16f);
    Noise n(seed);
    LowPass lp(2400);
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Time(i);
        float body = std::sin(kTau * pitch * t) * Decay(t, 0.001f, 0.03f) +
                     std::sin(kTau * pitch * 2.7f * t) * Decay(t, 0.001f, 0.012f) * 0.5f;
        b[i] = body + lp(n.Next()) * Decay(t, 0.0005f, 0.008f) * 0.8f;
    }
    return b;
}

// Three hammer blows.
Buffer Construct() {
    Buffer b = Silence(0.62f);
    MixIn(b, Knock(3, 420), 0.0f, 1.0f);
    MixIn(b, Knock(4, 440), 0.2f, 0.9f);
    MixIn(b, Knock(5, 400), 0.4f, 1.0f);
    Finish(b, 0.7f);
    return b;
}

// A deep boom with rumbling noise and crackle.
Buffer Blast() {
    Buffer b = Silence(1.4f);
    Noise n(7), crackle(8);
    LowPass rumble(220), body(900);
    float phase = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Time(i);
        float f = 35 + 55 * std::exp(-t / 0.15f);
        phase += kTau * f / kRate;
        float boom = std::sin(phase) * Decay(t, 0.004f, 0.35f);
        float roar = rumble(n.Next()) * Decay(t, 0.01f, 0.45f) * 2.5f;
        float hit = body(n.Next()) * Decay(t, 0.001f, 0.06f) * 1.2f;
        float c = crackle.Next();
        float pop = (c > 0.995f ? 1.0f : 0.0f) * Decay(t, 0.05f, 0.3f) * 0.6f;
        b[i] = boom + roar + hit + pop;
    }
    Finish(b, 0.85f);
    return b;
}

// A bell-like partial set for the coin chime.
Buffer Bell(float f, float length) {
    Buffer b = Silence(length);
    const float partials[4] = {1.0f, 2.0f, 3.01f, 4.2f};
    const float weights[4] = {1.0f, 0.45f, 0.2f, 0.1f};
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Time(i);
        float s = 0;
        for (int k = 0; k < 4; ++k)
            s += std::sin(kTau * f * partials[k] * t) * weights[k] *
                 Decay(t, 0.002f, 0.25f / (1 + k));
        b[i] = s;
    }
    return b;
}

// Two bright notes: money came in.
Buffer Income() {
    Buffer b = Silence(0.75f);
    MixIn(b, Bell(1318.5f, 0.6f), 0.0f, 0.8f);
    MixIn(b, Bell(1760.0f, 0.65f), 0.09f, 1.0f);
    Finish(b, 0.6f);
    return b;
}

// A footstep on a path: a soft thud with a little grit.
Buffer Foot(std::uint32_t seed, float pitch) {
    Buffer b = Silence(0.16f);
    Noise n(seed);
    LowPass lp(450), grit(3500);
    HighPass hp(1500);
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Time(i);
        float thud = std::sin(kTau * pitch * t) * Decay(t, 0.003f, 0.025f);
        float scuff = lp(n.Next()) * Decay(t, 0.002f, 0.03f) * 2.4f;
        float g = hp(grit(n.Next())) * Decay(t - 0.015f, 0.005f, 0.02f) * 0.2f;
        b[i] = thud + scuff + g;
    }
    Finish(b, 0.5f);
    return b;
}

// A rising and falling siren wail.
Buffer Siren() {
    Buffer b = Silence(1.5f);
    float phase = 0;
    LowPass lp(2500);
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Time(i);
        float f = 700 + 220 * std::sin(kTau * 1.3f * t - 1.57f);
        phase += kTau * f / kRate;
        float env = std::min(1.0f, t / 0.08f) * std::min(1.0f, (1.5f - t) / 0.2f);
        float s = std::sin(phase) + 0.3f * std::sin(2 * phase) + 0.15f * std::sin(3 * phase);
        b[i] = lp(s) * env;
    }
    Finish(b, 0.55f);
    return b;
}

// Rubble falling: a low rumble with many small impacts thinning out.
Buffer Destroy() {
    Buffer b = Silence(1.2f);
    Noise n(11), pick(12);
    LowPass rumble(160);
    for (size_t i = 0; i < b.size(); ++i) {
        float t = Time(i);
        b[i] = rumble(n.Next()) * Decay(t, 0.02f, 0.4f) * 3.0f;
    }
    for (int k = 0; k < 26; ++k) {
        float at = 0.02f + 1.0f * std::pow((pick.Next() + 1) / 2, 1.8f);
        float pitch = 300 + 900 * (pick.Next() + 1) / 2;
        MixIn(b, Knock(100 + k, pitch), at, 0.5f * std::exp(-at / 0.5f));
    }
    Finish(b, 0.75f);
    return b;
}

}  // namespace

std::vector<std::pair<std::string, Buffer>> MakeEffects() {
    return {{"Beep.wav", Beep()},        {"Error.wav", Error()},   {"Construct.wav", Construct()},
            {"Blast.wav", Blast()},      {"Income.wav", Income()}, {"Foot1.wav", Foot(21, 95)},
            {"Foot2.wav", Foot(22, 82)}, {"Siren.wav", Siren()},   {"Destroy.wav", Destroy()}};
}

}  // namespace sound
