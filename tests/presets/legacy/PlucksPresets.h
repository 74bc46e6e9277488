// Plucks presets, rows 198 to 223 of the factory bank.
// Spelled out from scripts/bank/sheet_plucks.py by scripts/bank/bank.py; edit the sheet.

#pragma once

#include "LegacyFactoryTables.h"

namespace glimmra::legacy
{
// 198 Aurora Pluck
inline constexpr PresetValue p198[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 5.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.08f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.14f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1200.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.55f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.45f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.18f },
    { ids::fsus, 0.0f }, { ids::fr, 0.25f }, { ids::aa, 0.001f }, { ids::ad, 1.1f }, { ids::asus, 0.0f },
    { ids::ar, 0.8f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.55f }, { ids::age, 0.3f },
    { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.3f }, { ids::echomix, 0.15f },
    { ids::rvbsize, 0.6f }, { ids::rvbmix, 0.22f }, { ids::out, 0.0f }
};
// 199 Frostbite
inline constexpr PresetValue p199[] = {
    { ids::o1shape, 0.875f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.97f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 5.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.08f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 900.0f }, { ids::reso, 0.35f }, { ids::fenv, 0.55f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.45f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.08f },
    { ids::fsus, 0.0f }, { ids::fr, 0.25f }, { ids::aa, 0.001f }, { ids::ad, 0.15f }, { ids::asus, 0.0f },
    { ids::ar, 0.2f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.85f }, { ids::age, 0.05f },
    { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.3f }, { ids::echomix, 0.1f },
    { ids::rvbsize, 0.6f }, { ids::rvbmix, 0.16f }, { ids::out, 0.0f }
};
// 200 Glimmra Bells
inline constexpr PresetValue p200[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.3f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.25f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.04f }, { ids::width, 0.6f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.4f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 4000.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.4f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.12f },
    { ids::fsus, 0.0f }, { ids::fr, 0.25f }, { ids::aa, 0.001f }, { ids::ad, 2.0f }, { ids::asus, 0.0f },
    { ids::ar, 1.5f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.4f }, { ids::settle, 0.5f }, { ids::breath, 0.0f }, { ids::bridge, 0.85f },
    { ids::age, 0.1f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.3f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.24f }, { ids::out, 0.0f }
};
// 201 Nordic Nylon
inline constexpr PresetValue p201[] = {
    { ids::o1shape, 0.52f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.3f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 2.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.08f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 700.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.5f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.45f }, { ids::fmode, 1.0f }, { ids::fa, 0.001f }, { ids::fd, 0.15f },
    { ids::fsus, 0.0f }, { ids::fr, 0.25f }, { ids::aa, 0.001f }, { ids::ad, 0.662f }, { ids::asus, 0.0f },
    { ids::ar, 0.211f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.55f }, { ids::age, 0.4f },
    { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.3f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.6f }, { ids::rvbmix, 0.14f }, { ids::out, 0.0f }
};
// 202 Runecaster
inline constexpr PresetValue p202[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 5.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.08f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.2f },
    { ids::cutoff, 1500.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.55f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.45f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.22f },
    { ids::fsus, 0.0f }, { ids::fr, 0.25f }, { ids::aa, 0.001f }, { ids::ad, 0.275f }, { ids::asus, 0.0f },
    { ids::ar, 0.2f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.55f }, { ids::age, 0.3f },
    { ids::chorus, 0.0f }, { ids::echodiv, 4.0f }, { ids::echofb, 0.4f }, { ids::echomix, 0.18f },
    { ids::rvbsize, 0.6f }, { ids::rvbmix, 0.16f }, { ids::out, 0.0f }
};
// 203 Thunderhoof Bass
inline constexpr PresetValue p203[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 1.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 1.0f },
    { ids::o2fine, 5.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.45f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 300.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.6f }, { ids::fdrive, 3.0f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.45f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.2f },
    { ids::fsus, 0.0f }, { ids::fr, 0.25f }, { ids::aa, 0.001f }, { ids::ad, 0.41f }, { ids::asus, 0.0f },
    { ids::ar, 0.214f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.55f }, { ids::age, 0.3f },
    { ids::chorus, 0.0f }, { ids::mojo, 0.25f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.3f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.6f }, { ids::rvbmix, 0.05f }, { ids::out, 0.0f }
};
// 204 Neon Skald 2
inline constexpr PresetValue p204[] = {
    { ids::o1shape, 0.875f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 12.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.08f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.18f }, { ids::width, 0.6f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1400.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.55f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.45f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.18f },
    { ids::fsus, 0.0f }, { ids::fr, 0.25f }, { ids::aa, 0.001f }, { ids::ad, 0.55f }, { ids::asus, 0.0f },
    { ids::ar, 0.23f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.85f }, { ids::age, 0.3f },
    { ids::chorus, 0.0f }, { ids::echodiv, 1.0f }, { ids::echofb, 0.45f }, { ids::echomix, 0.2f },
    { ids::rvbsize, 0.6f }, { ids::rvbmix, 0.16f }, { ids::out, 0.0f }
};
// 205 Valholl Overtone
inline constexpr PresetValue p205[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 2.0f }, { ids::oscmix, 0.4f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.02f }, { ids::width, 0.5f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 2000.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.4f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.12f },
    { ids::fsus, 0.0f }, { ids::fr, 0.25f }, { ids::aa, 0.001f }, { ids::ad, 1.0f }, { ids::asus, 0.0f },
    { ids::ar, 0.9f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.8f }, { ids::settle, 0.3f }, { ids::breath, 0.0f }, { ids::bridge, 0.55f },
    { ids::age, 0.3f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.3f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.6f }, { ids::rvbmix, 0.26f }, { ids::out, 0.0f }
};
// 206 Glacier Glass
inline constexpr PresetValue p206[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 3.0f }, { ids::o2shape, 0.3f }, { ids::o2oct, 4.0f },
    { ids::o2fine, -17.0f }, { ids::oscmix, 0.25f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.04f }, { ids::width, 0.8f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.25f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 5000.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.4f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.12f },
    { ids::fsus, 0.0f }, { ids::fr, 0.25f }, { ids::aa, 0.001f }, { ids::ad, 1.4f }, { ids::asus, 0.0f },
    { ids::ar, 1.0f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.4f }, { ids::settle, 0.5f }, { ids::breath, 0.0f }, { ids::bridge, 0.85f },
    { ids::age, 0.1f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.3f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.9f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
// 207 Midnight Ensemble
inline constexpr PresetValue p207[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 5.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.25f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.2f }, { ids::width, 0.9f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 2600.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.55f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.45f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.18f },
    { ids::fsus, 0.0f }, { ids::fr, 0.25f }, { ids::aa, 0.001f }, { ids::ad, 1.6f }, { ids::asus, 0.0f },
    { ids::ar, 0.8f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.4f }, { ids::age, 0.3f },
    { ids::chorus, 2.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.3f }, { ids::echomix, 0.1f },
    { ids::rvbsize, 0.6f }, { ids::rvbmix, 0.28f }, { ids::out, 0.0f }
};
// 208 Ashfall
inline constexpr PresetValue p208[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 5.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.08f }, { ids::noise, 0.08f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 650.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.4f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.45f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.18f },
    { ids::fsus, 0.0f }, { ids::fr, 0.25f }, { ids::aa, 0.001f }, { ids::ad, 0.473f }, { ids::asus, 0.0f },
    { ids::ar, 0.27f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.15f }, { ids::age, 0.75f },
    { ids::chorus, 0.0f }, { ids::mojo, 0.15f }, { ids::echodiv, 5.0f }, { ids::echofb, 0.5f },
    { ids::echomix, 0.16f }, { ids::rvbsize, 0.6f }, { ids::rvbmix, 0.16f }, { ids::out, 0.0f }
};
// 209 Duskfall
inline constexpr PresetValue p209[] = {
    { ids::o1shape, 0.52f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 5.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.08f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 417.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.55f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.45f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.3f },
    { ids::fsus, 0.0f }, { ids::fr, 0.25f }, { ids::aa, 0.001f }, { ids::ad, 0.45f }, { ids::asus, 0.0f },
    { ids::ar, 0.35f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.55f }, { ids::age, 0.3f },
    { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.3f }, { ids::echomix, 0.12f },
    { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.28f }, { ids::out, 0.0f }
};
// 210 Fjord Pulse
inline constexpr PresetValue p210[] = {
    { ids::o1shape, 0.875f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 4.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.08f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, -0.35f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 450.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.55f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.45f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.12f },
    { ids::fsus, 0.0f }, { ids::fr, 0.25f }, { ids::aa, 0.001f }, { ids::ad, 0.25f }, { ids::asus, 0.0f },
    { ids::ar, 0.2f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.55f }, { ids::age, 0.3f },
    { ids::chorus, 0.0f }, { ids::echodiv, 2.0f }, { ids::echofb, 0.35f }, { ids::echomix, 0.16f },
    { ids::rvbsize, 0.6f }, { ids::rvbmix, 0.16f }, { ids::out, 0.0f }
};
// 211 Kalimba Well
inline constexpr PresetValue p211[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, -30.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1500.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.3f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.12f },
    { ids::fsus, 0.0f }, { ids::fr, 0.25f }, { ids::aa, 0.001f }, { ids::ad, 0.35f }, { ids::asus, 0.0f },
    { ids::ar, 0.25f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.55f }, { ids::age, 0.4f },
    { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.3f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.6f }, { ids::rvbmix, 0.2f }, { ids::out, 0.0f }
};
// 212 Marimba Grove
inline constexpr PresetValue p212[] = {
    { ids::o1shape, 0.3f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, -40.0f }, { ids::oscmix, 0.25f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1800.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.4f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.12f },
    { ids::fsus, 0.0f }, { ids::fr, 0.25f }, { ids::aa, 0.001f }, { ids::ad, 0.471f }, { ids::asus, 0.0f },
    { ids::ar, 0.211f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.4f }, { ids::age, 0.45f },
    { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.3f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.6f }, { ids::rvbmix, 0.18f }, { ids::out, 0.0f }
};
// 213 Glass Bell Rime
inline constexpr PresetValue p213[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 3.0f }, { ids::o2shape, 0.3f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 41.0f }, { ids::oscmix, 0.25f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.04f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.45f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 4500.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.4f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.12f },
    { ids::fsus, 0.0f }, { ids::fr, 0.25f }, { ids::aa, 0.001f }, { ids::ad, 2.2f }, { ids::asus, 0.0f },
    { ids::ar, 1.8f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.4f }, { ids::settle, 0.5f }, { ids::breath, 0.0f }, { ids::bridge, 0.85f },
    { ids::age, 0.1f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.3f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.32f }, { ids::out, 0.0f }
};
// 214 Frostpetal
inline constexpr PresetValue p214[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.3f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 7.0f }, { ids::oscmix, 0.25f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.05f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.1f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 3500.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.4f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.12f },
    { ids::fsus, 0.0f }, { ids::fr, 0.25f }, { ids::aa, 0.001f }, { ids::ad, 1.106f }, { ids::asus, 0.0f },
    { ids::ar, 1.106f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.4f }, { ids::settle, 0.5f }, { ids::breath, 0.0f }, { ids::bridge, 0.85f },
    { ids::age, 0.1f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.3f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.24f }, { ids::out, 0.0f }
};
// 215 Runewood Mallet
inline constexpr PresetValue p215[] = {
    { ids::o1shape, 0.3f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, -14.0f }, { ids::oscmix, 0.25f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.08f },
    { ids::cutoff, 1400.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.4f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.08f },
    { ids::fsus, 0.0f }, { ids::fr, 0.25f }, { ids::aa, 0.001f }, { ids::ad, 0.405f }, { ids::asus, 0.0f },
    { ids::ar, 0.405f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.25f }, { ids::age, 0.6f },
    { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.3f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.6f }, { ids::rvbmix, 0.18f }, { ids::out, 0.0f }
};
// 216 Dewdrop Toy
inline constexpr PresetValue p216[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 4.0f }, { ids::o2shape, 0.3f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 12.0f }, { ids::oscmix, 0.25f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.2f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 7000.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.4f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.12f },
    { ids::fsus, 0.0f }, { ids::fr, 0.25f }, { ids::aa, 0.001f }, { ids::ad, 0.183f }, { ids::asus, 0.0f },
    { ids::ar, 0.209f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.4f }, { ids::settle, 0.5f }, { ids::breath, 0.0f }, { ids::bridge, 0.85f },
    { ids::age, 0.1f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.3f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.24f }, { ids::out, 0.0f }
};
// 217 Amber Music Box
inline constexpr PresetValue p217[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 3.0f }, { ids::o2shape, 0.3f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 3.0f }, { ids::oscmix, 0.25f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.15f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 5000.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.4f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.12f },
    { ids::fsus, 0.0f }, { ids::fr, 0.25f }, { ids::aa, 0.001f }, { ids::ad, 0.705f }, { ids::asus, 0.0f },
    { ids::ar, 1.2f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.4f }, { ids::settle, 0.5f }, { ids::breath, 0.0f }, { ids::bridge, 0.2f },
    { ids::age, 0.65f }, { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.3f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.24f }, { ids::out, 0.0f }
};
// 218 Vibra Halo
inline constexpr PresetValue p218[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.03f }, { ids::width, 0.9f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1800.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.4f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.12f },
    { ids::fsus, 0.0f }, { ids::fr, 0.25f }, { ids::aa, 0.001f }, { ids::ad, 1.1f }, { ids::asus, 0.0f },
    { ids::ar, 0.7f }, { ids::lforate, 5.5f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.15f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.55f }, { ids::age, 0.3f },
    { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.3f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.6f }, { ids::rvbmix, 0.22f }, { ids::out, 0.0f }
};
// 219 Glimmra Chime
inline constexpr PresetValue p219[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 3.0f }, { ids::o2shape, 0.3f }, { ids::o2oct, 4.0f },
    { ids::o2fine, -3.0f }, { ids::oscmix, 0.25f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.3f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 5000.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.4f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.12f },
    { ids::fsus, 0.0f }, { ids::fr, 0.25f }, { ids::aa, 0.001f }, { ids::ad, 0.8f }, { ids::asus, 0.0f },
    { ids::ar, 0.6f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.6f }, { ids::settle, 0.5f }, { ids::breath, 0.0f }, { ids::bridge, 0.85f },
    { ids::age, 0.1f }, { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.3f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.24f }, { ids::out, 0.0f }
};
// 220 Thumb Piano Mist
inline constexpr PresetValue p220[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, -24.0f }, { ids::oscmix, 0.25f }, { ids::sub, 0.0f }, { ids::noise, 0.02f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 2600.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.4f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.12f },
    { ids::fsus, 0.0f }, { ids::fr, 0.25f }, { ids::aa, 0.001f }, { ids::ad, 0.3f }, { ids::asus, 0.0f },
    { ids::ar, 0.4f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.2f }, { ids::bridge, 0.55f }, { ids::age, 0.5f },
    { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.3f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
// 221 Celeste Frost
inline constexpr PresetValue p221[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 3.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.25f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 2.0f }, { ids::udetune, 0.025f }, { ids::width, 0.5f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.05f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 3500.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.4f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.12f },
    { ids::fsus, 0.0f }, { ids::fr, 0.25f }, { ids::aa, 0.001f }, { ids::ad, 0.8f }, { ids::asus, 0.0f },
    { ids::ar, 0.7f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.4f }, { ids::settle, 0.5f }, { ids::breath, 0.0f }, { ids::bridge, 0.85f },
    { ids::age, 0.1f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.3f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.24f }, { ids::out, 0.0f }
};
// 222 Overtone Rain
inline constexpr PresetValue p222[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 3.0f }, { ids::o2shape, 0.3f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 19.0f }, { ids::oscmix, 0.25f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.25f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 5000.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.4f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.12f },
    { ids::fsus, 0.0f }, { ids::fr, 0.25f }, { ids::aa, 0.001f }, { ids::ad, 0.3f }, { ids::asus, 0.0f },
    { ids::ar, 0.6f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.9f }, { ids::settle, 0.2f }, { ids::breath, 0.0f }, { ids::bridge, 0.85f },
    { ids::age, 0.1f }, { ids::chorus, 0.0f }, { ids::echodiv, 1.0f }, { ids::echofb, 0.5f },
    { ids::echomix, 0.2f }, { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.24f }, { ids::out, 0.0f }
};
// 223 Heidrun Droplets
inline constexpr PresetValue p223[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 4.0f }, { ids::o2shape, 0.3f }, { ids::o2oct, 4.0f },
    { ids::o2fine, -9.0f }, { ids::oscmix, 0.25f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.25f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 6000.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.4f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.12f },
    { ids::fsus, 0.0f }, { ids::fr, 0.25f }, { ids::aa, 0.001f }, { ids::ad, 0.177f }, { ids::asus, 0.0f },
    { ids::ar, 0.15f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.4f }, { ids::settle, 0.5f }, { ids::breath, 0.0f }, { ids::bridge, 0.85f },
    { ids::age, 0.1f }, { ids::chorus, 0.0f }, { ids::echodiv, 0.0f }, { ids::echofb, 0.4f },
    { ids::echomix, 0.18f }, { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.24f }, { ids::out, 0.0f }
};
} // namespace glimmra::legacy
