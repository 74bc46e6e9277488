// Strings presets, rows 146 to 172 of the factory bank.
// Spelled out from scripts/bank/sheet_strings.py by scripts/bank/bank.py; edit the sheet.

#pragma once

#include "LegacyFactoryTables.h"

namespace glimmra::legacy
{
// 146 Solina Dawn
inline constexpr PresetValue p146[] = {
    { ids::o1shape, 0.875f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 2.0f }, { ids::oscmix, 0.5f }, { ids::sub, 0.05f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.0f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1500.0f }, { ids::reso, 0.08f }, { ids::fenv, 0.0f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.35f }, { ids::fd, 1.2f },
    { ids::fsus, 0.7f }, { ids::fr, 1.2f }, { ids::aa, 0.18f }, { ids::ad, 1.0f }, { ids::asus, 0.315f },
    { ids::ar, 1.0f }, { ids::lforate, 5.2f }, { ids::lfopitch, 0.006f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.15f }, { ids::age, 0.55f },
    { ids::chorus, 3.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.24f }, { ids::out, 0.0f }
};
// 147 Glimmra Ensemble
inline constexpr PresetValue p147[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 7.0f }, { ids::oscmix, 0.5f }, { ids::sub, 0.05f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 5.0f }, { ids::udetune, 0.2f }, { ids::width, 0.9f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 2600.0f }, { ids::reso, 0.08f }, { ids::fenv, 0.18f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.35f }, { ids::fd, 1.2f },
    { ids::fsus, 0.7f }, { ids::fr, 1.2f }, { ids::aa, 0.28f }, { ids::ad, 1.0f }, { ids::asus, 1.0f },
    { ids::ar, 0.9f }, { ids::lforate, 5.2f }, { ids::lfopitch, 0.006f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.35f }, { ids::breath, 0.0f }, { ids::bridge, 0.55f }, { ids::age, 0.35f },
    { ids::chorus, 2.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.24f }, { ids::out, 0.0f }
};
// 148 Velvet Fjord 2
inline constexpr PresetValue p148[] = {
    { ids::o1shape, 0.52f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 7.0f }, { ids::oscmix, 0.5f }, { ids::sub, 0.05f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.14f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1500.0f }, { ids::reso, 0.08f }, { ids::fenv, 0.18f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.35f }, { ids::fd, 1.2f },
    { ids::fsus, 0.7f }, { ids::fr, 1.2f }, { ids::aa, 0.6f }, { ids::ad, 1.0f }, { ids::asus, 0.9f },
    { ids::ar, 1.8f }, { ids::lforate, 5.2f }, { ids::lfopitch, 0.006f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.35f }, { ids::breath, 0.0f }, { ids::bridge, 0.45f }, { ids::age, 0.45f },
    { ids::chorus, 1.0f }, { ids::mojo, 0.12f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.24f }, { ids::out, 0.0f }
};
// 149 Frost Cathedral
inline constexpr PresetValue p149[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 7.0f }, { ids::oscmix, 0.5f }, { ids::sub, 0.05f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.14f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 3400.0f }, { ids::reso, 0.08f }, { ids::fenv, 0.18f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.35f }, { ids::fd, 1.2f },
    { ids::fsus, 0.7f }, { ids::fr, 1.2f }, { ids::aa, 0.7f }, { ids::ad, 1.0f }, { ids::asus, 0.9f },
    { ids::ar, 0.9f }, { ids::lforate, 5.2f }, { ids::lfopitch, 0.006f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.7f }, { ids::settle, 3.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.8f },
    { ids::age, 0.1f }, { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 1.0f }, { ids::rvbmix, 0.38f }, { ids::out, 0.0f }
};
// 150 Midnight Violas
inline constexpr PresetValue p150[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 1.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 5.0f }, { ids::oscmix, 0.5f }, { ids::sub, 0.05f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.14f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1400.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.18f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 1.0f }, { ids::fa, 0.35f }, { ids::fd, 1.2f },
    { ids::fsus, 0.7f }, { ids::fr, 1.2f }, { ids::aa, 0.4f }, { ids::ad, 1.0f }, { ids::asus, 0.9f },
    { ids::ar, 0.9f }, { ids::lforate, 5.2f }, { ids::lfopitch, 0.006f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.35f }, { ids::breath, 0.0f }, { ids::bridge, 0.45f }, { ids::age, 0.35f },
    { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.28f }, { ids::out, 0.0f }
};
// 151 Solina Warmth
inline constexpr PresetValue p151[] = {
    { ids::o1shape, 0.8f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 2.0f }, { ids::oscmix, 0.5f }, { ids::sub, 0.05f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.0f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1900.0f }, { ids::reso, 0.08f }, { ids::fenv, 0.0f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.35f }, { ids::fd, 1.2f },
    { ids::fsus, 0.7f }, { ids::fr, 1.2f }, { ids::aa, 0.18f }, { ids::ad, 1.0f }, { ids::asus, 0.371f },
    { ids::ar, 1.0f }, { ids::lforate, 5.2f }, { ids::lfopitch, 0.006f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.05f }, { ids::age, 0.7f },
    { ids::chorus, 3.0f }, { ids::mojo, 0.15f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.24f }, { ids::out, 0.0f }
};
// 152 Elder Choir
inline constexpr PresetValue p152[] = {
    { ids::o1shape, 0.52f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.3f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 7.0f }, { ids::oscmix, 0.5f }, { ids::sub, 0.05f }, { ids::noise, 0.03f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.14f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 2100.0f }, { ids::reso, 0.35f }, { ids::fenv, 0.18f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 1.0f }, { ids::fa, 0.35f }, { ids::fd, 1.2f },
    { ids::fsus, 0.7f }, { ids::fr, 1.2f }, { ids::aa, 0.54f }, { ids::ad, 1.0f }, { ids::asus, 1.0f },
    { ids::ar, 0.9f }, { ids::lforate, 5.2f }, { ids::lfopitch, 0.006f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.6f }, { ids::breath, 0.35f }, { ids::bridge, 0.2f }, { ids::age, 0.7f },
    { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.24f }, { ids::out, 0.0f }
};
// 153 Silver Bowing
inline constexpr PresetValue p153[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 7.0f }, { ids::oscmix, 0.5f }, { ids::sub, 0.05f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.14f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.1f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 3800.0f }, { ids::reso, 0.08f }, { ids::fenv, 0.25f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.25f }, { ids::fd, 1.2f },
    { ids::fsus, 0.7f }, { ids::fr, 1.2f }, { ids::aa, 0.28f }, { ids::ad, 1.0f }, { ids::asus, 0.451f },
    { ids::ar, 0.9f }, { ids::lforate, 5.2f }, { ids::lfopitch, 0.01f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.35f }, { ids::breath, 0.0f }, { ids::bridge, 0.75f }, { ids::age, 0.35f },
    { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.24f }, { ids::out, 0.0f }
};
// 154 Analog Orchestra
inline constexpr PresetValue p154[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 1.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.05f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 5.0f }, { ids::udetune, 0.16f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 3300.0f }, { ids::reso, 0.08f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.3f }, { ids::fd, 1.2f },
    { ids::fsus, 0.7f }, { ids::fr, 1.2f }, { ids::aa, 0.28f }, { ids::ad, 1.0f }, { ids::asus, 1.0f },
    { ids::ar, 0.9f }, { ids::lforate, 5.2f }, { ids::lfopitch, 0.006f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.35f }, { ids::breath, 0.0f }, { ids::bridge, 0.3f }, { ids::age, 0.5f },
    { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.24f }, { ids::out, 0.0f }
};
// 155 Runic Pad Strings
inline constexpr PresetValue p155[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 7.0f }, { ids::oscmix, 0.5f }, { ids::sub, 0.05f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.14f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1800.0f }, { ids::reso, 0.08f }, { ids::fenv, 0.18f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 1.0f }, { ids::fd, 1.2f },
    { ids::fsus, 0.7f }, { ids::fr, 1.2f }, { ids::aa, 1.2f }, { ids::ad, 1.0f }, { ids::asus, 0.9f },
    { ids::ar, 2.5f }, { ids::lforate, 5.2f }, { ids::lfopitch, 0.006f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.6f }, { ids::settle, 3.5f }, { ids::breath, 0.15f }, { ids::bridge, 0.45f },
    { ids::age, 0.35f }, { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.24f }, { ids::out, 0.0f }
};
// 156 Winter Legato
inline constexpr PresetValue p156[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 4.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.08f }, { ids::width, 0.6f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 3000.0f }, { ids::reso, 0.3f }, { ids::fenv, 0.18f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 1.0f }, { ids::fa, 0.15f }, { ids::fd, 1.2f },
    { ids::fsus, 0.7f }, { ids::fr, 1.2f }, { ids::aa, 0.35f }, { ids::ad, 1.0f }, { ids::asus, 0.456f },
    { ids::ar, 0.9f }, { ids::lforate, 5.6f }, { ids::lfopitch, 0.012f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.2f }, { ids::bridge, 0.45f }, { ids::age, 0.35f },
    { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.9f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
// 157 Gossamer Sweep
inline constexpr PresetValue p157[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 7.0f }, { ids::oscmix, 0.5f }, { ids::sub, 0.05f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.14f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 900.0f }, { ids::reso, 0.08f }, { ids::fenv, 0.4f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 2.5f }, { ids::fd, 3.0f },
    { ids::fsus, 0.5f }, { ids::fr, 1.2f }, { ids::aa, 1.2f }, { ids::ad, 1.0f }, { ids::asus, 0.9f },
    { ids::ar, 0.9f }, { ids::lforate, 0.15f }, { ids::lfopitch, 0.006f }, { ids::lfocut, 0.12f },
    { ids::bloom, 0.35f }, { ids::breath, 0.0f }, { ids::bridge, 0.45f }, { ids::age, 0.35f },
    { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
// 158 Solo Violin at Dusk
inline constexpr PresetValue p158[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 4.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.05f }, { ids::noise, 0.0f },
    { ids::glide, 0.04f }, { ids::voicemode, 2.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.0f },
    { ids::width, 0.0f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 2300.0f }, { ids::reso, 0.3f }, { ids::fenv, 0.18f },
    { ids::fdrive, 1.2f }, { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 1.0f }, { ids::fa, 0.15f },
    { ids::fd, 1.2f }, { ids::fsus, 0.7f }, { ids::fr, 1.2f }, { ids::aa, 0.12f }, { ids::ad, 1.0f },
    { ids::asus, 0.623f }, { ids::ar, 0.9f }, { ids::lforate, 5.8f }, { ids::lfopitch, 0.024f },
    { ids::lfocut, 0.0f }, { ids::bloom, 0.0f }, { ids::breath, 0.2f }, { ids::bridge, 0.45f },
    { ids::age, 0.5f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.25f }, { ids::out, 0.0f }
};
// 159 Bloomhall Ensemble
inline constexpr PresetValue p159[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 7.0f }, { ids::oscmix, 0.5f }, { ids::sub, 0.05f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 5.0f }, { ids::udetune, 0.14f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 2600.0f }, { ids::reso, 0.08f }, { ids::fenv, 0.18f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.35f }, { ids::fd, 1.2f },
    { ids::fsus, 0.7f }, { ids::fr, 1.2f }, { ids::aa, 0.28f }, { ids::ad, 1.0f }, { ids::asus, 1.0f },
    { ids::ar, 0.9f }, { ids::lforate, 5.2f }, { ids::lfopitch, 0.006f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.85f }, { ids::settle, 2.5f }, { ids::breath, 0.15f }, { ids::bridge, 0.45f },
    { ids::age, 0.35f }, { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.32f }, { ids::out, 0.0f }
};
// 160 The Weeping Cello
inline constexpr PresetValue p160[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 1.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 1.0f },
    { ids::o2fine, 4.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.05f }, { ids::noise, 0.0f },
    { ids::glide, 0.04f }, { ids::voicemode, 2.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.0f },
    { ids::width, 0.0f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 1950.0f }, { ids::reso, 0.35f }, { ids::fenv, 0.18f },
    { ids::fdrive, 1.2f }, { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 1.0f }, { ids::fa, 0.15f },
    { ids::fd, 1.2f }, { ids::fsus, 0.7f }, { ids::fr, 1.2f }, { ids::aa, 0.2f }, { ids::ad, 1.0f },
    { ids::asus, 0.832f }, { ids::ar, 1.1f }, { ids::lforate, 5.1f }, { ids::lfopitch, 0.022f },
    { ids::lfocut, 0.0f }, { ids::bloom, 0.0f }, { ids::breath, 0.25f }, { ids::bridge, 0.45f },
    { ids::age, 0.35f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.2f }, { ids::out, 0.0f }
};
// 161 Asgard String Choir
inline constexpr PresetValue p161[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 7.0f }, { ids::oscmix, 0.5f }, { ids::sub, 0.05f }, { ids::noise, 0.02f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 5.0f }, { ids::udetune, 0.22f }, { ids::width, 1.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 2850.0f }, { ids::reso, 0.3f }, { ids::fenv, 0.18f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 1.0f }, { ids::fa, 0.35f }, { ids::fd, 1.2f },
    { ids::fsus, 0.7f }, { ids::fr, 1.2f }, { ids::aa, 0.28f }, { ids::ad, 1.0f }, { ids::asus, 1.0f },
    { ids::ar, 0.9f }, { ids::lforate, 5.2f }, { ids::lfopitch, 0.006f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.6f }, { ids::breath, 0.3f }, { ids::bridge, 0.45f }, { ids::age, 0.35f },
    { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.95f }, { ids::rvbmix, 0.36f }, { ids::out, 0.0f }
};
// 162 Marcato Section
inline constexpr PresetValue p162[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 7.0f }, { ids::oscmix, 0.5f }, { ids::sub, 0.05f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.14f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 2600.0f }, { ids::reso, 0.08f }, { ids::fenv, 0.4f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.5f }, { ids::fmode, 0.0f }, { ids::fa, 0.01f }, { ids::fd, 0.3f },
    { ids::fsus, 0.4f }, { ids::fr, 1.2f }, { ids::aa, 0.02f }, { ids::ad, 0.4f }, { ids::asus, 0.804f },
    { ids::ar, 0.35f }, { ids::lforate, 5.2f }, { ids::lfopitch, 0.006f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.1f }, { ids::breath, 0.0f }, { ids::bridge, 0.45f }, { ids::age, 0.35f },
    { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.2f }, { ids::out, 0.0f }
};
// 163 Frost Viola
inline constexpr PresetValue p163[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 4.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.05f }, { ids::noise, 0.0f },
    { ids::glide, 0.04f }, { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.05f },
    { ids::width, 0.4f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 2800.0f }, { ids::reso, 0.3f }, { ids::fenv, 0.18f },
    { ids::fdrive, 1.2f }, { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 1.0f }, { ids::fa, 0.15f },
    { ids::fd, 1.2f }, { ids::fsus, 0.7f }, { ids::fr, 1.2f }, { ids::aa, 0.12f }, { ids::ad, 1.0f },
    { ids::asus, 0.324f }, { ids::ar, 0.9f }, { ids::lforate, 5.6f }, { ids::lfopitch, 0.02f },
    { ids::lfocut, 0.0f }, { ids::bloom, 0.0f }, { ids::breath, 0.2f }, { ids::bridge, 0.8f },
    { ids::age, 0.15f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.2f }, { ids::out, 0.0f }
};
// 164 Valhalla Strings
inline constexpr PresetValue p164[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 1.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.5f }, { ids::sub, 0.05f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 7.0f }, { ids::udetune, 0.28f }, { ids::width, 1.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 4800.0f }, { ids::reso, 0.08f }, { ids::fenv, 0.18f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.35f }, { ids::fd, 1.2f },
    { ids::fsus, 0.7f }, { ids::fr, 1.2f }, { ids::aa, 0.28f }, { ids::ad, 1.0f }, { ids::asus, 1.0f },
    { ids::ar, 0.9f }, { ids::lforate, 5.2f }, { ids::lfopitch, 0.006f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.35f }, { ids::breath, 0.0f }, { ids::bridge, 0.6f }, { ids::age, 0.35f },
    { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.95f }, { ids::rvbmix, 0.36f }, { ids::out, 0.0f }
};
// 165 Solo Vibrato Lead
inline constexpr PresetValue p165[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 4.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.05f }, { ids::noise, 0.0f },
    { ids::glide, 0.04f }, { ids::voicemode, 2.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.0f },
    { ids::width, 0.0f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 2800.0f }, { ids::reso, 0.3f }, { ids::fenv, 0.18f },
    { ids::fdrive, 1.2f }, { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 1.0f }, { ids::fa, 0.15f },
    { ids::fd, 1.2f }, { ids::fsus, 0.7f }, { ids::fr, 1.2f }, { ids::aa, 0.12f }, { ids::ad, 1.0f },
    { ids::asus, 0.767f }, { ids::ar, 0.9f }, { ids::lforate, 6.2f }, { ids::lfopitch, 0.035f },
    { ids::lfocut, 0.0f }, { ids::bloom, 0.0f }, { ids::breath, 0.2f }, { ids::bridge, 0.45f },
    { ids::age, 0.35f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.25f },
    { ids::echomix, 0.1f }, { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.2f }, { ids::out, 0.0f }
};
// 166 Tempered Tremolo
inline constexpr PresetValue p166[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 7.0f }, { ids::oscmix, 0.5f }, { ids::sub, 0.05f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.14f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 2400.0f }, { ids::reso, 0.08f }, { ids::fenv, 0.18f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.35f }, { ids::fd, 1.2f },
    { ids::fsus, 0.7f }, { ids::fr, 1.2f }, { ids::aa, 0.1f }, { ids::ad, 1.0f }, { ids::asus, 0.9f },
    { ids::ar, 0.9f }, { ids::lforate, 7.0f }, { ids::lfopitch, 0.006f }, { ids::lfocut, 0.2f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.45f }, { ids::age, 0.35f },
    { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.24f }, { ids::out, 0.0f }
};
// 167 Pure Ratio Adagio
inline constexpr PresetValue p167[] = {
    { ids::o1shape, 0.52f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 7.0f }, { ids::oscmix, 0.5f }, { ids::sub, 0.05f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.14f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 2200.0f }, { ids::reso, 0.08f }, { ids::fenv, 0.18f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.35f }, { ids::fd, 1.2f },
    { ids::fsus, 0.7f }, { ids::fr, 1.2f }, { ids::aa, 0.8f }, { ids::ad, 1.0f }, { ids::asus, 0.9f },
    { ids::ar, 2.0f }, { ids::lforate, 5.2f }, { ids::lfopitch, 0.006f }, { ids::lfocut, 0.0f },
    { ids::bloom, 1.0f }, { ids::settle, 4.0f }, { ids::breath, 0.05f }, { ids::bridge, 0.45f },
    { ids::age, 0.35f }, { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.32f }, { ids::out, 0.0f }
};
// 168 Nightingale Solo
inline constexpr PresetValue p168[] = {
    { ids::o1shape, 0.52f }, { ids::o1oct, 3.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 4.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.05f }, { ids::noise, 0.0f },
    { ids::glide, 0.06f }, { ids::voicemode, 2.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.0f },
    { ids::width, 0.0f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 5250.0f }, { ids::reso, 0.3f }, { ids::fenv, 0.18f },
    { ids::fdrive, 1.2f }, { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 1.0f }, { ids::fa, 0.15f },
    { ids::fd, 1.2f }, { ids::fsus, 0.7f }, { ids::fr, 1.2f }, { ids::aa, 0.12f }, { ids::ad, 1.0f },
    { ids::asus, 0.891f }, { ids::ar, 0.9f }, { ids::lforate, 6.5f }, { ids::lfopitch, 0.03f },
    { ids::lfocut, 0.0f }, { ids::bloom, 0.0f }, { ids::breath, 0.2f }, { ids::bridge, 0.45f },
    { ids::age, 0.35f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.28f }, { ids::out, 0.0f }
};
// 169 Yggdrasil Largo
inline constexpr PresetValue p169[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 1.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 7.0f }, { ids::oscmix, 0.5f }, { ids::sub, 0.05f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 5.0f }, { ids::udetune, 0.14f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1600.0f }, { ids::reso, 0.08f }, { ids::fenv, 0.18f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 1.5f }, { ids::fd, 1.2f },
    { ids::fsus, 0.7f }, { ids::fr, 1.2f }, { ids::aa, 0.75f }, { ids::ad, 1.0f }, { ids::asus, 1.0f },
    { ids::ar, 3.0f }, { ids::lforate, 5.2f }, { ids::lfopitch, 0.006f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.7f }, { ids::settle, 5.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.45f },
    { ids::age, 0.45f }, { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.95f }, { ids::rvbmix, 0.34f }, { ids::out, 0.0f }
};
// 170 Chamber Pizzicato Glow
inline constexpr PresetValue p170[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 7.0f }, { ids::oscmix, 0.5f }, { ids::sub, 0.25f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.14f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 2600.0f }, { ids::reso, 0.08f }, { ids::fenv, 0.45f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.45f }, { ids::fmode, 0.0f }, { ids::fa, 0.001f }, { ids::fd, 0.2f },
    { ids::fsus, 0.0f }, { ids::fr, 1.2f }, { ids::aa, 0.002f }, { ids::ad, 0.7f }, { ids::asus, 0.0f },
    { ids::ar, 0.6f }, { ids::lforate, 5.2f }, { ids::lfopitch, 0.006f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.2f }, { ids::breath, 0.0f }, { ids::bridge, 0.45f }, { ids::age, 0.35f },
    { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.25f }, { ids::out, 0.0f }
};
// 171 Aurora Section Swell
inline constexpr PresetValue p171[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 7.0f }, { ids::oscmix, 0.5f }, { ids::sub, 0.05f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 5.0f }, { ids::udetune, 0.14f }, { ids::width, 0.9f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 900.0f }, { ids::reso, 0.08f }, { ids::fenv, 0.4f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 2.5f }, { ids::fd, 1.2f },
    { ids::fsus, 0.8f }, { ids::fr, 1.2f }, { ids::aa, 1.25f }, { ids::ad, 2.0f }, { ids::asus, 1.0f },
    { ids::ar, 0.9f }, { ids::lforate, 5.2f }, { ids::lfopitch, 0.006f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.35f }, { ids::breath, 0.0f }, { ids::bridge, 0.45f }, { ids::age, 0.35f },
    { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
// 172 Con Sordino Whisper
inline constexpr PresetValue p172[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 7.0f }, { ids::oscmix, 0.5f }, { ids::sub, 0.05f }, { ids::noise, 0.03f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.14f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 900.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.18f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 0.35f }, { ids::fd, 1.2f },
    { ids::fsus, 0.7f }, { ids::fr, 1.2f }, { ids::aa, 0.5f }, { ids::ad, 1.0f }, { ids::asus, 0.9f },
    { ids::ar, 0.9f }, { ids::lforate, 5.2f }, { ids::lfopitch, 0.006f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.35f }, { ids::breath, 0.2f }, { ids::bridge, 0.45f }, { ids::age, 0.5f },
    { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
} // namespace glimmra::legacy
