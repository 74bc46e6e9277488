// Bells presets, rows 260 to 281 of the factory bank.
// Spelled out from scripts/bank/sheet_bells.py by scripts/bank/bank.py; edit the sheet.

#pragma once

#include "LegacyFactoryTables.h"

namespace glimmra::legacy
{
// 260 Glimmra Bell
inline constexpr PresetValue p260[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, -14.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.04f }, { ids::width, 0.6f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.35f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 4500.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.15f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.3f },
    { ids::fsus, 0.3f }, { ids::fr, 1.0f }, { ids::aa, 0.001f }, { ids::ad, 2.5f }, { ids::asus, 0.0f },
    { ids::ar, 2.0f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.4f }, { ids::settle, 0.8f }, { ids::breath, 0.0f }, { ids::bridge, 0.7f },
    { ids::age, 0.2f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.26f }, { ids::out, 0.0f }
};
// 261 Glass Cathedral 2
inline constexpr PresetValue p261[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 7.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.04f }, { ids::width, 0.6f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.25f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 4500.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.15f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.3f },
    { ids::fsus, 0.3f }, { ids::fr, 1.0f }, { ids::aa, 0.001f }, { ids::ad, 1.5f }, { ids::asus, 0.0f },
    { ids::ar, 1.5f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.7f }, { ids::settle, 0.8f }, { ids::breath, 0.0f }, { ids::bridge, 0.7f },
    { ids::age, 0.2f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 1.0f }, { ids::rvbmix, 0.32f }, { ids::out, 0.0f }
};
// 262 Frost Celesta
inline constexpr PresetValue p262[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 3.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.25f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 2.0f }, { ids::udetune, 0.025f }, { ids::width, 0.5f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.15f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 3500.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.15f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.3f },
    { ids::fsus, 0.3f }, { ids::fr, 1.0f }, { ids::aa, 0.001f }, { ids::ad, 0.6f }, { ids::asus, 0.0f },
    { ids::ar, 0.5f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.4f }, { ids::settle, 0.8f }, { ids::breath, 0.0f }, { ids::bridge, 0.85f },
    { ids::age, 0.2f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.2f }, { ids::out, 0.0f }
};
// 263 Yggdrasil Chimes
inline constexpr PresetValue p263[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 27.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.05f }, { ids::width, 0.9f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.35f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 4500.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.15f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.3f },
    { ids::fsus, 0.3f }, { ids::fr, 1.0f }, { ids::aa, 0.001f }, { ids::ad, 3.693f }, { ids::asus, 0.0f },
    { ids::ar, 1.823f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.8f }, { ids::settle, 1.5f }, { ids::breath, 0.0f }, { ids::bridge, 0.7f },
    { ids::age, 0.2f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.32f }, { ids::out, 0.0f }
};
// 264 FM Dream Mallet
inline constexpr PresetValue p264[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.45f },
    { ids::cutoff, 6000.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.15f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.4f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.3f },
    { ids::fsus, 0.3f }, { ids::fr, 1.0f }, { ids::aa, 0.001f }, { ids::ad, 0.6f }, { ids::asus, 0.0f },
    { ids::ar, 0.5f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.4f }, { ids::settle, 0.8f }, { ids::breath, 0.0f }, { ids::bridge, 0.7f },
    { ids::age, 0.2f }, { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.22f }, { ids::out, 0.0f }
};
// 265 Aurora Glockenspiel
inline constexpr PresetValue p265[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 4.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 12.0f }, { ids::oscmix, 0.25f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.03f }, { ids::width, 0.8f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.2f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 3500.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.15f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.3f },
    { ids::fsus, 0.3f }, { ids::fr, 1.0f }, { ids::aa, 0.001f }, { ids::ad, 0.75f }, { ids::asus, 0.0f },
    { ids::ar, 0.55f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.4f }, { ids::settle, 0.8f }, { ids::breath, 0.0f }, { ids::bridge, 0.7f },
    { ids::age, 0.2f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.24f }, { ids::out, 0.0f }
};
// 266 Old Temple Bell
inline constexpr PresetValue p266[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 1.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 3.0f },
    { ids::o2fine, -33.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.04f }, { ids::width, 0.6f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.5f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 4500.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.15f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.3f },
    { ids::fsus, 0.3f }, { ids::fr, 1.0f }, { ids::aa, 0.001f }, { ids::ad, 4.0f }, { ids::asus, 0.0f },
    { ids::ar, 3.5f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.4f }, { ids::settle, 0.8f }, { ids::breath, 0.0f }, { ids::bridge, 0.2f },
    { ids::age, 0.7f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.95f }, { ids::rvbmix, 0.32f }, { ids::out, 0.0f }
};
// 267 Crystal Music Box
inline constexpr PresetValue p267[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 4.0f }, { ids::o2shape, 0.3f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 5.0f }, { ids::oscmix, 0.25f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 2.0f }, { ids::udetune, 0.03f }, { ids::width, 0.4f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.15f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 5000.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.15f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.3f },
    { ids::fsus, 0.3f }, { ids::fr, 1.0f }, { ids::aa, 0.001f }, { ids::ad, 0.45f }, { ids::asus, 0.0f },
    { ids::ar, 0.45f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.4f }, { ids::settle, 0.8f }, { ids::breath, 0.0f }, { ids::bridge, 0.7f },
    { ids::age, 0.2f }, { ids::chorus, 0.0f }, { ids::echodiv, 1.0f }, { ids::echofb, 0.3f },
    { ids::echomix, 0.1f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.2f }, { ids::out, 0.0f }
};
// 268 Bridgekeeper's Carillon
inline constexpr PresetValue p268[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 3.0f },
    { ids::o2fine, -40.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.04f }, { ids::width, 0.6f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.45f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 4500.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.15f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.3f },
    { ids::fsus, 0.3f }, { ids::fr, 1.0f }, { ids::aa, 0.001f }, { ids::ad, 3.5f }, { ids::asus, 0.0f },
    { ids::ar, 2.0f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.4f }, { ids::settle, 0.8f }, { ids::breath, 0.0f }, { ids::bridge, 0.35f },
    { ids::age, 0.5f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 1.0f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
// 269 Shimmer Vibraphone
inline constexpr PresetValue p269[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.25f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.03f }, { ids::width, 0.8f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.05f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1800.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.15f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.3f },
    { ids::fsus, 0.3f }, { ids::fr, 1.0f }, { ids::aa, 0.001f }, { ids::ad, 1.2f }, { ids::asus, 0.0f },
    { ids::ar, 0.9f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.2f },
    { ids::bloom, 0.4f }, { ids::settle, 0.8f }, { ids::breath, 0.0f }, { ids::bridge, 0.7f },
    { ids::age, 0.2f }, { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.2f }, { ids::out, 0.0f }
};
// 270 Nidavellir Anvil Bell
inline constexpr PresetValue p270[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, -21.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.07f }, { ids::width, 0.5f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.7f },
    { ids::cutoff, 6000.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.15f }, { ids::fdrive, 2.5f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.4f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.3f },
    { ids::fsus, 0.3f }, { ids::fr, 1.0f }, { ids::aa, 0.001f }, { ids::ad, 0.7f }, { ids::asus, 0.0f },
    { ids::ar, 0.8f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.4f }, { ids::settle, 0.8f }, { ids::breath, 0.0f }, { ids::bridge, 0.7f },
    { ids::age, 0.6f }, { ids::chorus, 0.0f }, { ids::mojo, 0.25f }, { ids::echodiv, 3.0f },
    { ids::echofb, 0.0f }, { ids::echomix, 0.0f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.26f },
    { ids::out, 0.0f }
};
// 271 Music Box Lullaby
inline constexpr PresetValue p271[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 4.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 2.0f }, { ids::oscmix, 0.25f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.15f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 3500.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.15f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.3f },
    { ids::fsus, 0.3f }, { ids::fr, 1.0f }, { ids::aa, 0.001f }, { ids::ad, 0.358f }, { ids::asus, 0.0f },
    { ids::ar, 0.8f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.4f }, { ids::settle, 0.8f }, { ids::breath, 0.0f }, { ids::bridge, 0.25f },
    { ids::age, 0.65f }, { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.25f }, { ids::out, 0.0f }
};
// 272 Kalimba Grove
inline constexpr PresetValue p272[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 3.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, -29.0f }, { ids::oscmix, 0.25f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.1f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 2500.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.15f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.3f },
    { ids::fsus, 0.3f }, { ids::fr, 1.0f }, { ids::aa, 0.001f }, { ids::ad, 0.25f }, { ids::asus, 0.0f },
    { ids::ar, 0.3f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.4f }, { ids::settle, 0.8f }, { ids::breath, 0.0f }, { ids::bridge, 0.7f },
    { ids::age, 0.4f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.2f }, { ids::out, 0.0f }
};
// 273 Glass Celeste
inline constexpr PresetValue p273[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 3.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 19.0f }, { ids::oscmix, 0.25f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.03f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.3f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 6000.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.15f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.3f },
    { ids::fsus, 0.3f }, { ids::fr, 1.0f }, { ids::aa, 0.001f }, { ids::ad, 1.3f }, { ids::asus, 0.0f },
    { ids::ar, 0.8f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.4f }, { ids::settle, 0.8f }, { ids::breath, 0.0f }, { ids::bridge, 0.7f },
    { ids::age, 0.2f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.28f }, { ids::out, 0.0f }
};
// 274 Frost Bells
inline constexpr PresetValue p274[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 3.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, -8.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.04f }, { ids::width, 0.6f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.4f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 6500.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.15f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.3f },
    { ids::fsus, 0.3f }, { ids::fr, 1.0f }, { ids::aa, 0.001f }, { ids::ad, 1.8f }, { ids::asus, 0.0f },
    { ids::ar, 2.0f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.4f }, { ids::settle, 0.8f }, { ids::breath, 0.0f }, { ids::bridge, 0.9f },
    { ids::age, 0.05f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.26f }, { ids::out, 0.0f }
};
// 275 Glimmra Chime 2
inline constexpr PresetValue p275[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 3.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.04f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.2f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 4500.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.15f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.3f },
    { ids::fsus, 0.3f }, { ids::fr, 1.0f }, { ids::aa, 0.001f }, { ids::ad, 1.1f }, { ids::asus, 0.0f },
    { ids::ar, 1.0f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.9f }, { ids::settle, 0.5f }, { ids::breath, 0.0f }, { ids::bridge, 0.7f },
    { ids::age, 0.2f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.26f }, { ids::out, 0.0f }
};
// 276 Toybox Waltz
inline constexpr PresetValue p276[] = {
    { ids::o1shape, 0.3f }, { ids::o1oct, 4.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, -45.0f }, { ids::oscmix, 0.25f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.15f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 3500.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.15f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.3f },
    { ids::fsus, 0.3f }, { ids::fr, 1.0f }, { ids::aa, 0.001f }, { ids::ad, 0.304f }, { ids::asus, 0.0f },
    { ids::ar, 0.338f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.4f }, { ids::settle, 0.8f }, { ids::breath, 0.0f }, { ids::bridge, 0.1f },
    { ids::age, 0.8f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.2f }, { ids::out, 0.0f }
};
// 277 Dvergar Mallets
inline constexpr PresetValue p277[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.3f },
    { ids::cutoff, 2500.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.15f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.4f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.3f },
    { ids::fsus, 0.3f }, { ids::fr, 1.0f }, { ids::aa, 0.001f }, { ids::ad, 0.345f }, { ids::asus, 0.0f },
    { ids::ar, 0.287f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.4f }, { ids::settle, 0.8f }, { ids::breath, 0.0f }, { ids::bridge, 0.3f },
    { ids::age, 0.55f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.26f }, { ids::out, 0.0f }
};
// 278 Starlight Glockenspiel
inline constexpr PresetValue p278[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 4.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 24.0f }, { ids::oscmix, 0.25f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.03f }, { ids::width, 0.8f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.25f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 3500.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.15f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.3f },
    { ids::fsus, 0.3f }, { ids::fr, 1.0f }, { ids::aa, 0.001f }, { ids::ad, 1.0f }, { ids::asus, 0.0f },
    { ids::ar, 0.55f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.4f }, { ids::settle, 0.8f }, { ids::breath, 0.0f }, { ids::bridge, 0.7f },
    { ids::age, 0.2f }, { ids::chorus, 0.0f }, { ids::echodiv, 4.0f }, { ids::echofb, 0.45f },
    { ids::echomix, 0.15f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
// 279 Heimdall's Harp
inline constexpr PresetValue p279[] = {
    { ids::o1shape, 0.52f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.25f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.05f }, { ids::width, 0.9f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1800.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.35f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.25f },
    { ids::fsus, 0.3f }, { ids::fr, 1.0f }, { ids::aa, 0.001f }, { ids::ad, 2.5f }, { ids::asus, 0.0f },
    { ids::ar, 1.5f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.7f }, { ids::settle, 0.8f }, { ids::breath, 0.0f }, { ids::bridge, 0.7f },
    { ids::age, 0.2f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
// 280 Dewdrop Keys
inline constexpr PresetValue p280[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 3.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 2.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.25f },
    { ids::cutoff, 2500.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.15f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.4f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.3f },
    { ids::fsus, 0.3f }, { ids::fr, 1.0f }, { ids::aa, 0.001f }, { ids::ad, 0.2f }, { ids::asus, 0.0f },
    { ids::ar, 0.25f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.4f }, { ids::settle, 0.8f }, { ids::breath, 0.0f }, { ids::bridge, 0.7f },
    { ids::age, 0.2f }, { ids::chorus, 0.0f }, { ids::echodiv, 2.0f }, { ids::echofb, 0.3f },
    { ids::echomix, 0.12f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.26f }, { ids::out, 0.0f }
};
// 281 Aurora Carillon
inline constexpr PresetValue p281[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, -22.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.05f }, { ids::width, 0.9f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.4f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 4500.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.15f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.3f },
    { ids::fsus, 0.3f }, { ids::fr, 1.0f }, { ids::aa, 0.001f }, { ids::ad, 4.0f }, { ids::asus, 0.0f },
    { ids::ar, 4.0f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.4f }, { ids::settle, 0.8f }, { ids::breath, 0.0f }, { ids::bridge, 0.7f },
    { ids::age, 0.2f }, { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 1.0f }, { ids::rvbmix, 0.34f }, { ids::out, 0.0f }
};
} // namespace glimmra::legacy
