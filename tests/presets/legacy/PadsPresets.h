// Pads presets, rows 111 to 145 of the factory bank.
// Spelled out from scripts/bank/sheet_pads.py by scripts/bank/bank.py; edit the sheet.

#pragma once

#include "LegacyFactoryTables.h"

namespace glimmra::legacy
{
// 111 Solina Vinter
inline constexpr PresetValue p111[] = {
    { ids::o1shape, 0.875f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 3.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.1f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 2600.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.0f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.25f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 0.9f }, { ids::fd, 1.8f },
    { ids::fsus, 0.55f }, { ids::fr, 2.5f }, { ids::aa, 0.35f }, { ids::ad, 1.5f }, { ids::asus, 0.495f },
    { ids::ar, 1.2f }, { ids::lforate, 0.2f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.08f },
    { ids::bloom, 0.0f }, { ids::settle, 3.0f }, { ids::breath, 0.08f }, { ids::bridge, 0.15f },
    { ids::age, 0.55f }, { ids::chorus, 3.0f }, { ids::echodiv, 4.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.25f }, { ids::out, 0.0f }
};
// 112 Oberheim Aurora
inline constexpr PresetValue p112[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 9.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.18f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1500.0f }, { ids::reso, 0.12f }, { ids::fenv, 0.35f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.25f }, { ids::fvel, 0.2f }, { ids::fmode, 1.0f }, { ids::fa, 1.5f }, { ids::fd, 2.5f },
    { ids::fsus, 0.55f }, { ids::fr, 2.5f }, { ids::aa, 0.9f }, { ids::ad, 1.5f }, { ids::asus, 0.506f },
    { ids::ar, 2.5f }, { ids::lforate, 0.2f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.08f },
    { ids::bloom, 0.3f }, { ids::settle, 3.0f }, { ids::breath, 0.08f }, { ids::bridge, 0.25f },
    { ids::age, 0.5f }, { ids::chorus, 0.0f }, { ids::echodiv, 4.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.25f }, { ids::out, 0.0f }
};
// 113 Jupiter Mist
inline constexpr PresetValue p113[] = {
    { ids::o1shape, 0.875f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 6.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 5.0f }, { ids::udetune, 0.25f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1300.0f }, { ids::reso, 0.12f }, { ids::fenv, 0.25f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.25f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 0.9f }, { ids::fd, 1.8f },
    { ids::fsus, 0.55f }, { ids::fr, 2.5f }, { ids::aa, 0.9f }, { ids::ad, 1.5f }, { ids::asus, 0.85f },
    { ids::ar, 2.5f }, { ids::lforate, 0.2f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.08f },
    { ids::bloom, 0.3f }, { ids::settle, 3.0f }, { ids::breath, 0.08f }, { ids::bridge, 0.3f },
    { ids::age, 0.4f }, { ids::chorus, 2.0f }, { ids::echodiv, 4.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
// 114 Frostfall Choir
inline constexpr PresetValue p114[] = {
    { ids::o1shape, 0.52f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.3f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 9.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.04f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.25f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1300.0f }, { ids::reso, 0.35f }, { ids::fenv, 0.2f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.25f }, { ids::fvel, 0.2f }, { ids::fmode, 1.0f }, { ids::fa, 0.9f }, { ids::fd, 1.8f },
    { ids::fsus, 0.55f }, { ids::fr, 2.5f }, { ids::aa, 0.7f }, { ids::ad, 1.5f }, { ids::asus, 1.0f },
    { ids::ar, 2.5f }, { ids::lforate, 0.3f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.1f },
    { ids::bloom, 0.6f }, { ids::settle, 3.0f }, { ids::breath, 0.3f }, { ids::bridge, 0.45f },
    { ids::age, 0.4f }, { ids::chorus, 1.0f }, { ids::echodiv, 4.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.35f }, { ids::out, 0.0f }
};
// 115 Aurora Borealis
inline constexpr PresetValue p115[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 9.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 7.0f }, { ids::udetune, 0.35f }, { ids::width, 1.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 3300.0f }, { ids::reso, 0.12f }, { ids::fenv, 0.2f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.25f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 0.9f }, { ids::fd, 1.8f },
    { ids::fsus, 0.55f }, { ids::fr, 2.5f }, { ids::aa, 0.54f }, { ids::ad, 1.5f }, { ids::asus, 1.0f },
    { ids::ar, 2.5f }, { ids::lforate, 0.08f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.25f },
    { ids::bloom, 0.5f }, { ids::settle, 5.0f }, { ids::breath, 0.08f }, { ids::bridge, 0.55f },
    { ids::age, 0.4f }, { ids::chorus, 1.0f }, { ids::echodiv, 4.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.95f }, { ids::rvbmix, 0.35f }, { ids::out, 0.0f }
};
// 116 Velvet Fjord
inline constexpr PresetValue p116[] = {
    { ids::o1shape, 0.52f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.3f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 9.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.12f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 5.0f }, { ids::udetune, 0.25f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1600.0f }, { ids::reso, 0.12f }, { ids::fenv, 0.1f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.25f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 0.9f }, { ids::fd, 1.8f },
    { ids::fsus, 0.55f }, { ids::fr, 2.5f }, { ids::aa, 0.8f }, { ids::ad, 1.5f }, { ids::asus, 1.0f },
    { ids::ar, 3.5f }, { ids::lforate, 0.2f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.08f },
    { ids::bloom, 0.3f }, { ids::settle, 3.0f }, { ids::breath, 0.08f }, { ids::bridge, 0.45f },
    { ids::age, 0.45f }, { ids::chorus, 1.0f }, { ids::mojo, 0.1f }, { ids::echodiv, 4.0f },
    { ids::echofb, 0.0f }, { ids::echomix, 0.0f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.25f },
    { ids::out, 0.0f }
};
// 117 Analog Sunrise
inline constexpr PresetValue p117[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 9.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 5.0f }, { ids::udetune, 0.25f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 500.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.45f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.25f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 3.5f }, { ids::fd, 3.0f },
    { ids::fsus, 0.7f }, { ids::fr, 2.5f }, { ids::aa, 1.0f }, { ids::ad, 1.5f }, { ids::asus, 1.0f },
    { ids::ar, 2.5f }, { ids::lforate, 0.2f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.08f },
    { ids::bloom, 0.3f }, { ids::settle, 3.0f }, { ids::breath, 0.08f }, { ids::bridge, 0.3f },
    { ids::age, 0.4f }, { ids::chorus, 1.0f }, { ids::echodiv, 4.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.25f }, { ids::out, 0.0f }
};
// 118 Twilight Ensemble
inline constexpr PresetValue p118[] = {
    { ids::o1shape, 0.875f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 9.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.25f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, -0.2f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1600.0f }, { ids::reso, 0.12f }, { ids::fenv, 0.2f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.25f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 0.9f }, { ids::fd, 1.8f },
    { ids::fsus, 0.55f }, { ids::fr, 2.5f }, { ids::aa, 0.9f }, { ids::ad, 1.5f }, { ids::asus, 0.55f },
    { ids::ar, 2.5f }, { ids::lforate, 0.2f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.08f },
    { ids::bloom, 0.3f }, { ids::settle, 3.0f }, { ids::breath, 0.08f }, { ids::bridge, 0.2f },
    { ids::age, 0.6f }, { ids::chorus, 3.0f }, { ids::echodiv, 4.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.28f }, { ids::out, 0.0f }
};
// 119 Glacier Drift
inline constexpr PresetValue p119[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 1.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 9.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 5.0f }, { ids::udetune, 0.25f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 900.0f }, { ids::reso, 0.12f }, { ids::fenv, 0.2f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.25f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 0.9f }, { ids::fd, 1.8f },
    { ids::fsus, 0.55f }, { ids::fr, 2.5f }, { ids::aa, 1.5f }, { ids::ad, 1.5f }, { ids::asus, 1.0f },
    { ids::ar, 5.0f }, { ids::lforate, 0.06f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.3f },
    { ids::bloom, 0.3f }, { ids::settle, 3.0f }, { ids::breath, 0.2f }, { ids::bridge, 0.45f },
    { ids::age, 0.4f }, { ids::chorus, 1.0f }, { ids::echodiv, 4.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.95f }, { ids::rvbmix, 0.35f }, { ids::out, 0.0f }
};
// 120 Warm Mead Hall
inline constexpr PresetValue p120[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 9.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.2f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 5.0f }, { ids::udetune, 0.25f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1200.0f }, { ids::reso, 0.12f }, { ids::fenv, 0.2f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.25f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 0.9f }, { ids::fd, 1.8f },
    { ids::fsus, 0.55f }, { ids::fr, 2.5f }, { ids::aa, 0.54f }, { ids::ad, 1.5f }, { ids::asus, 1.0f },
    { ids::ar, 2.5f }, { ids::lforate, 0.2f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.08f },
    { ids::bloom, 0.4f }, { ids::settle, 3.0f }, { ids::breath, 0.08f }, { ids::bridge, 0.2f },
    { ids::age, 0.55f }, { ids::chorus, 1.0f }, { ids::mojo, 0.2f }, { ids::echodiv, 4.0f },
    { ids::echofb, 0.0f }, { ids::echomix, 0.0f }, { ids::rvbsize, 0.7f }, { ids::rvbmix, 0.3f },
    { ids::out, 0.0f }
};
// 121 Yggdrasil Bloom
inline constexpr PresetValue p121[] = {
    { ids::o1shape, 0.62f }, { ids::o2shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 10.0f }, { ids::oscmix, 0.5f }, { ids::sub, 0.18f }, { ids::cutoff, 1700.0f },
    { ids::reso, 0.14f }, { ids::fenv, 0.24f }, { ids::fa, 0.9f }, { ids::fd, 2.0f }, { ids::fsus, 0.6f },
    { ids::fr, 3.2f }, { ids::aa, 1.5f }, { ids::ad, 1.3f }, { ids::asus, 0.88f }, { ids::ar, 4.4f },
    { ids::lfoon, 1.0f }, { ids::lforate, 0.19f }, { ids::lfocut, 0.1f }, { ids::age, 0.5f },
    { ids::chorus, 1.0f }, { ids::bloom, 0.7f }, { ids::settle, 5.0f }, { ids::breath, 0.18f },
    { ids::out, 0.0f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::uvoices, 7.0f }, { ids::udetune, 0.311f }, { ids::width, 0.792f },
    { ids::voicemode, 0.0f }, { ids::fkey, 0.169f }, { ids::fvel, 0.284f }, { ids::bridge, 0.482f },
    { ids::rvbmix, 0.282f }, { ids::rvbsize, 0.898f }, { ids::echodiv, 4.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::o1on, 1.0f }, { ids::o2on, 1.0f }, { ids::noise, 0.0f },
    { ids::glide, 0.0f }, { ids::fdrive, 1.2f }, { ids::fmode, 0.0f }, { ids::fsync, 0.0f },
    { ids::async, 0.0f }, { ids::fadiv, 0.0f }, { ids::fddiv, 2.0f }, { ids::frdiv, 2.0f },
    { ids::aadiv, 0.0f }, { ids::addiv, 2.0f }, { ids::ardiv, 2.0f }, { ids::fenvon, 1.0f },
    { ids::lfosync, 0.0f }, { ids::lfodiv, 2.0f }, { ids::lfopitch, 0.0f }, { ids::arpon, 0.0f },
    { ids::arpmode, 0.0f }, { ids::arpdiv, 2.0f }, { ids::arpoct, 0.0f }, { ids::arpgate, 0.6f },
    { ids::arpswing, 0.0f }, { ids::arpsaga, 0.25f }
};
// 122 Midnight Prophecy
inline constexpr PresetValue p122[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 9.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 5.0f }, { ids::udetune, 0.25f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.08f },
    { ids::cutoff, 900.0f }, { ids::reso, 0.25f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.25f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 1.2f }, { ids::fd, 1.8f },
    { ids::fsus, 0.55f }, { ids::fr, 2.5f }, { ids::aa, 0.9f }, { ids::ad, 1.5f }, { ids::asus, 0.85f },
    { ids::ar, 2.5f }, { ids::lforate, 0.2f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.08f },
    { ids::bloom, 0.3f }, { ids::settle, 3.0f }, { ids::breath, 0.08f }, { ids::bridge, 0.28f },
    { ids::age, 0.5f }, { ids::chorus, 1.0f }, { ids::echodiv, 4.0f }, { ids::echofb, 0.3f },
    { ids::echomix, 0.1f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
// 123 Pure Aurora
inline constexpr PresetValue p123[] = {
    { ids::o1shape, 0.3f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.08f }, { ids::width, 0.6f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 3200.0f }, { ids::reso, 0.12f }, { ids::fenv, 0.1f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.25f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 0.9f }, { ids::fd, 1.8f },
    { ids::fsus, 0.55f }, { ids::fr, 2.5f }, { ids::aa, 0.9f }, { ids::ad, 1.5f }, { ids::asus, 0.466f },
    { ids::ar, 2.5f }, { ids::lforate, 0.2f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.08f },
    { ids::bloom, 0.85f }, { ids::settle, 2.5f }, { ids::breath, 0.2f }, { ids::bridge, 0.45f },
    { ids::age, 0.4f }, { ids::chorus, 0.0f }, { ids::echodiv, 4.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
// 124 Yggdrasil Bloom 2
inline constexpr PresetValue p124[] = {
    { ids::o1shape, 0.55f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 9.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 5.0f }, { ids::udetune, 0.28f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 2600.0f }, { ids::reso, 0.12f }, { ids::fenv, 0.2f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.25f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 0.9f }, { ids::fd, 1.8f },
    { ids::fsus, 0.55f }, { ids::fr, 2.5f }, { ids::aa, 0.6f }, { ids::ad, 1.5f }, { ids::asus, 1.0f },
    { ids::ar, 2.5f }, { ids::lforate, 0.14f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.08f },
    { ids::bloom, 0.8f }, { ids::settle, 6.0f }, { ids::breath, 0.25f }, { ids::bridge, 0.45f },
    { ids::age, 0.4f }, { ids::chorus, 2.0f }, { ids::echodiv, 4.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.92f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
// 125 Settling Light
inline constexpr PresetValue p125[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.3f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.08f }, { ids::width, 0.6f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 4000.0f }, { ids::reso, 0.12f }, { ids::fenv, 0.1f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.25f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 0.9f }, { ids::fd, 1.8f },
    { ids::fsus, 0.55f }, { ids::fr, 2.5f }, { ids::aa, 0.9f }, { ids::ad, 1.5f }, { ids::asus, 0.308f },
    { ids::ar, 2.5f }, { ids::lforate, 0.2f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.08f },
    { ids::bloom, 1.0f }, { ids::settle, 6.0f }, { ids::breath, 0.1f }, { ids::bridge, 0.45f },
    { ids::age, 0.4f }, { ids::chorus, 0.0f }, { ids::echodiv, 4.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
// 126 Frostveil
inline constexpr PresetValue p126[] = {
    { ids::o1shape, 0.52f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.1f }, { ids::noise, 0.05f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.08f }, { ids::width, 0.6f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 2200.0f }, { ids::reso, 0.12f }, { ids::fenv, 0.1f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.25f }, { ids::fvel, 0.2f }, { ids::fmode, 1.0f }, { ids::fa, 0.9f }, { ids::fd, 1.8f },
    { ids::fsus, 0.55f }, { ids::fr, 2.5f }, { ids::aa, 0.9f }, { ids::ad, 1.5f }, { ids::asus, 0.575f },
    { ids::ar, 2.5f }, { ids::lforate, 0.2f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.15f },
    { ids::bloom, 0.85f }, { ids::settle, 2.5f }, { ids::breath, 0.3f }, { ids::bridge, 0.8f },
    { ids::age, 0.1f }, { ids::chorus, 0.0f }, { ids::echodiv, 4.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
// 127 Nine Realms
inline constexpr PresetValue p127[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 1.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.4f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 5.0f }, { ids::udetune, 0.4f }, { ids::width, 1.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 2400.0f }, { ids::reso, 0.12f }, { ids::fenv, 0.2f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.25f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 0.9f }, { ids::fd, 1.8f },
    { ids::fsus, 0.55f }, { ids::fr, 2.5f }, { ids::aa, 0.54f }, { ids::ad, 1.5f }, { ids::asus, 1.0f },
    { ids::ar, 2.5f }, { ids::lforate, 0.2f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.08f },
    { ids::bloom, 0.6f }, { ids::settle, 4.0f }, { ids::breath, 0.08f }, { ids::bridge, 0.45f },
    { ids::age, 0.4f }, { ids::chorus, 1.0f }, { ids::echodiv, 4.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.32f }, { ids::out, 0.0f }
};
// 128 Vespers
inline constexpr PresetValue p128[] = {
    { ids::o1shape, 0.3f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.3f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.08f }, { ids::width, 0.6f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 2000.0f }, { ids::reso, 0.12f }, { ids::fenv, 0.1f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.25f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 0.9f }, { ids::fd, 1.8f },
    { ids::fsus, 0.55f }, { ids::fr, 2.5f }, { ids::aa, 1.8f }, { ids::ad, 1.5f }, { ids::asus, 1.0f },
    { ids::ar, 2.5f }, { ids::lforate, 0.2f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.08f },
    { ids::bloom, 0.9f }, { ids::settle, 4.0f }, { ids::breath, 0.2f }, { ids::bridge, 0.45f },
    { ids::age, 0.4f }, { ids::chorus, 1.0f }, { ids::echodiv, 4.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.95f }, { ids::rvbmix, 0.35f }, { ids::out, 0.0f }
};
// 129 Breath of Idun
inline constexpr PresetValue p129[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.1f }, { ids::noise, 0.08f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 5.0f }, { ids::udetune, 0.08f }, { ids::width, 0.6f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1400.0f }, { ids::reso, 0.12f }, { ids::fenv, 0.1f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.25f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 0.9f }, { ids::fd, 1.8f },
    { ids::fsus, 0.55f }, { ids::fr, 2.5f }, { ids::aa, 2.2f }, { ids::ad, 1.5f }, { ids::asus, 0.3f },
    { ids::ar, 2.5f }, { ids::lforate, 0.12f }, { ids::lfopitch, 0.01f }, { ids::lfocut, 0.08f },
    { ids::bloom, 0.85f }, { ids::settle, 2.5f }, { ids::breath, 0.45f }, { ids::bridge, 0.45f },
    { ids::age, 0.4f }, { ids::chorus, 0.0f }, { ids::echodiv, 4.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
// 130 Golden Bridge
inline constexpr PresetValue p130[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 9.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 5.0f }, { ids::udetune, 0.25f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 2000.0f }, { ids::reso, 0.12f }, { ids::fenv, 0.2f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.25f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 0.9f }, { ids::fd, 1.8f },
    { ids::fsus, 0.55f }, { ids::fr, 2.5f }, { ids::aa, 0.9f }, { ids::ad, 1.5f }, { ids::asus, 0.707f },
    { ids::ar, 2.5f }, { ids::lforate, 0.2f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.08f },
    { ids::bloom, 0.5f }, { ids::settle, 3.0f }, { ids::breath, 0.08f }, { ids::bridge, 0.5f },
    { ids::age, 0.4f }, { ids::chorus, 2.0f }, { ids::mojo, 0.25f }, { ids::echodiv, 4.0f },
    { ids::echofb, 0.0f }, { ids::echomix, 0.0f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.25f },
    { ids::out, 0.0f }
};
// 131 Cathedral of Ice
inline constexpr PresetValue p131[] = {
    { ids::o1shape, 0.3f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 5.0f }, { ids::udetune, 0.08f }, { ids::width, 0.9f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 5000.0f }, { ids::reso, 0.12f }, { ids::fenv, 0.1f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.25f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 0.9f }, { ids::fd, 1.8f },
    { ids::fsus, 0.55f }, { ids::fr, 2.5f }, { ids::aa, 0.9f }, { ids::ad, 1.5f }, { ids::asus, 0.725f },
    { ids::ar, 4.5f }, { ids::lforate, 0.2f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.08f },
    { ids::bloom, 0.85f }, { ids::settle, 2.5f }, { ids::breath, 0.2f }, { ids::bridge, 0.9f },
    { ids::age, 0.05f }, { ids::chorus, 0.0f }, { ids::echodiv, 4.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 1.0f }, { ids::rvbmix, 0.42f }, { ids::out, 0.0f }
};
// 132 Wanderer's Hymn
inline constexpr PresetValue p132[] = {
    { ids::o1shape, 0.3f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 9.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.25f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1400.0f }, { ids::reso, 0.12f }, { ids::fenv, 0.2f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.25f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 0.9f }, { ids::fd, 1.8f },
    { ids::fsus, 0.55f }, { ids::fr, 2.5f }, { ids::aa, 0.9f }, { ids::ad, 1.5f }, { ids::asus, 0.85f },
    { ids::ar, 2.5f }, { ids::lforate, 0.2f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.08f },
    { ids::bloom, 0.7f }, { ids::settle, 3.5f }, { ids::breath, 0.08f }, { ids::bridge, 0.45f },
    { ids::age, 0.45f }, { ids::chorus, 1.0f }, { ids::echodiv, 4.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
// 133 Rainbow Bridge
inline constexpr PresetValue p133[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 9.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 7.0f }, { ids::udetune, 0.3f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 4500.0f }, { ids::reso, 0.12f }, { ids::fenv, 0.2f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.25f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 0.9f }, { ids::fd, 1.8f },
    { ids::fsus, 0.55f }, { ids::fr, 2.5f }, { ids::aa, 0.54f }, { ids::ad, 1.5f }, { ids::asus, 1.0f },
    { ids::ar, 2.5f }, { ids::lforate, 0.5f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.12f },
    { ids::bloom, 0.3f }, { ids::settle, 3.0f }, { ids::breath, 0.08f }, { ids::bridge, 0.65f },
    { ids::age, 0.4f }, { ids::chorus, 3.0f }, { ids::echodiv, 4.0f }, { ids::echofb, 0.35f },
    { ids::echomix, 0.12f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.25f }, { ids::out, 0.0f }
};
// 134 Glass Aurora
inline constexpr PresetValue p134[] = {
    { ids::o1shape, 0.3f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 7.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.08f }, { ids::width, 0.6f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.15f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 4500.0f }, { ids::reso, 0.12f }, { ids::fenv, 0.1f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.25f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 0.9f }, { ids::fd, 1.8f },
    { ids::fsus, 0.55f }, { ids::fr, 2.5f }, { ids::aa, 0.9f }, { ids::ad, 1.5f }, { ids::asus, 0.542f },
    { ids::ar, 2.5f }, { ids::lforate, 0.2f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.08f },
    { ids::bloom, 0.85f }, { ids::settle, 2.5f }, { ids::breath, 0.2f }, { ids::bridge, 0.85f },
    { ids::age, 0.4f }, { ids::chorus, 0.0f }, { ids::echodiv, 4.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
// 135 PPG Frostwave
inline constexpr PresetValue p135[] = {
    { ids::o1shape, 0.93f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.78f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 4.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.12f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.45f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1800.0f }, { ids::reso, 0.35f }, { ids::fenv, 0.45f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.25f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 0.05f }, { ids::fd, 1.2f },
    { ids::fsus, 0.3f }, { ids::fr, 2.5f }, { ids::aa, 0.9f }, { ids::ad, 1.5f }, { ids::asus, 0.542f },
    { ids::ar, 2.5f }, { ids::lforate, 0.35f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.15f },
    { ids::bloom, 0.1f }, { ids::settle, 3.0f }, { ids::breath, 0.08f }, { ids::bridge, 0.85f },
    { ids::age, 0.2f }, { ids::chorus, 1.0f }, { ids::echodiv, 4.0f }, { ids::echofb, 0.4f },
    { ids::echomix, 0.14f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.25f }, { ids::out, 0.0f }
};
// 136 Tidal Motion
inline constexpr PresetValue p136[] = {
    { ids::o1shape, 0.97f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 4.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.12f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.3f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 2600.0f }, { ids::reso, 0.3f }, { ids::fenv, 0.3f }, { ids::fdrive, 2.0f },
    { ids::fkey, 0.25f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 0.9f }, { ids::fd, 1.8f },
    { ids::fsus, 0.55f }, { ids::fr, 2.5f }, { ids::aa, 0.9f }, { ids::ad, 1.5f }, { ids::asus, 0.42f },
    { ids::ar, 2.5f }, { ids::lforate, 0.12f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.4f },
    { ids::bloom, 0.1f }, { ids::settle, 3.0f }, { ids::breath, 0.08f }, { ids::bridge, 0.8f },
    { ids::age, 0.15f }, { ids::chorus, 2.0f }, { ids::echodiv, 5.0f }, { ids::echofb, 0.5f },
    { ids::echomix, 0.18f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.25f }, { ids::out, 0.0f }
};
// 137 Yggdrasil Bloom 3
inline constexpr PresetValue p137[] = {
    { ids::o1shape, 0.7f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.6f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 14.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.15f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.2f }, { ids::width, 0.9f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 5400.0f }, { ids::reso, 0.12f }, { ids::fenv, 0.2f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.25f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 0.9f }, { ids::fd, 1.8f },
    { ids::fsus, 0.55f }, { ids::fr, 2.5f }, { ids::aa, 0.54f }, { ids::ad, 1.5f }, { ids::asus, 1.0f },
    { ids::ar, 2.5f }, { ids::lforate, 0.2f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.08f },
    { ids::bloom, 0.6f }, { ids::breath, 0.3f }, { ids::bridge, 0.45f }, { ids::age, 0.6f },
    { ids::chorus, 1.0f }, { ids::echodiv, 4.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.9f }, { ids::rvbmix, 0.28f }, { ids::out, 0.0f }
};
// 138 Digital Fjord
inline constexpr PresetValue p138[] = {
    { ids::o1shape, 0.875f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.97f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 4.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.12f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.3f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 2437.0f }, { ids::reso, 0.3f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.25f }, { ids::fvel, 0.2f }, { ids::fmode, 1.0f }, { ids::fa, 0.9f }, { ids::fd, 1.8f },
    { ids::fsus, 0.55f }, { ids::fr, 2.5f }, { ids::aa, 0.9f }, { ids::ad, 1.5f }, { ids::asus, 0.299f },
    { ids::ar, 2.5f }, { ids::lforate, 0.2f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.25f },
    { ids::bloom, 0.1f }, { ids::settle, 3.0f }, { ids::breath, 0.08f }, { ids::bridge, 0.95f },
    { ids::age, 0.02f }, { ids::chorus, 2.0f }, { ids::echodiv, 4.0f }, { ids::echofb, 0.4f },
    { ids::echomix, 0.14f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.25f }, { ids::out, 0.0f }
};
// 139 Spectral Loom
inline constexpr PresetValue p139[] = {
    { ids::o1shape, 0.97f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.12f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.3f }, { ids::ringmod, 0.2f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1500.0f }, { ids::reso, 0.4f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.25f }, { ids::fvel, 0.2f }, { ids::fmode, 1.0f }, { ids::fa, 0.9f }, { ids::fd, 1.8f },
    { ids::fsus, 0.55f }, { ids::fr, 2.5f }, { ids::aa, 0.9f }, { ids::ad, 1.5f }, { ids::asus, 0.298f },
    { ids::ar, 2.5f }, { ids::lforate, 0.9f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.3f },
    { ids::bloom, 0.1f }, { ids::settle, 3.0f }, { ids::breath, 0.08f }, { ids::bridge, 0.8f },
    { ids::age, 0.15f }, { ids::chorus, 2.0f }, { ids::echodiv, 4.0f }, { ids::echofb, 0.4f },
    { ids::echomix, 0.14f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.25f }, { ids::out, 0.0f }
};
// 140 Neon Glimmra
inline constexpr PresetValue p140[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 4.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 5.0f }, { ids::udetune, 0.28f }, { ids::width, 0.9f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.3f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 3500.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.25f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 0.9f }, { ids::fd, 1.8f },
    { ids::fsus, 0.55f }, { ids::fr, 2.5f }, { ids::aa, 0.9f }, { ids::ad, 1.5f }, { ids::asus, 0.85f },
    { ids::ar, 2.5f }, { ids::lforate, 0.35f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.1f },
    { ids::bloom, 0.1f }, { ids::settle, 3.0f }, { ids::breath, 0.08f }, { ids::bridge, 0.8f },
    { ids::age, 0.15f }, { ids::chorus, 3.0f }, { ids::echodiv, 4.0f }, { ids::echofb, 0.4f },
    { ids::echomix, 0.14f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.25f }, { ids::out, 0.0f }
};
// 141 Runeglass Drift
inline constexpr PresetValue p141[] = {
    { ids::o1shape, 0.3f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 5.0f }, { ids::oscmix, 0.25f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.08f }, { ids::width, 0.6f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 3200.0f }, { ids::reso, 0.12f }, { ids::fenv, 0.1f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.25f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 0.9f }, { ids::fd, 1.8f },
    { ids::fsus, 0.55f }, { ids::fr, 2.5f }, { ids::aa, 0.9f }, { ids::ad, 1.5f }, { ids::asus, 0.371f },
    { ids::ar, 2.5f }, { ids::lforate, 0.1f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.2f },
    { ids::bloom, 0.85f }, { ids::settle, 2.5f }, { ids::breath, 0.3f }, { ids::bridge, 0.45f },
    { ids::age, 0.4f }, { ids::chorus, 0.0f }, { ids::echodiv, 5.0f }, { ids::echofb, 0.4f },
    { ids::echomix, 0.12f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
// 142 Wavetable Cathedral
inline constexpr PresetValue p142[] = {
    { ids::o1shape, 0.82f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.4f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 4.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.12f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.3f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.15f },
    { ids::cutoff, 2200.0f }, { ids::reso, 0.3f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.25f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 0.9f }, { ids::fd, 1.8f },
    { ids::fsus, 0.55f }, { ids::fr, 2.5f }, { ids::aa, 0.9f }, { ids::ad, 1.5f }, { ids::asus, 0.85f },
    { ids::ar, 2.5f }, { ids::lforate, 0.35f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.25f },
    { ids::bloom, 0.5f }, { ids::settle, 3.0f }, { ids::breath, 0.08f }, { ids::bridge, 0.8f },
    { ids::age, 0.15f }, { ids::chorus, 2.0f }, { ids::echodiv, 4.0f }, { ids::echofb, 0.4f },
    { ids::echomix, 0.14f }, { ids::rvbsize, 1.0f }, { ids::rvbmix, 0.38f }, { ids::out, 0.0f }
};
// 143 Pulse Nebula
inline constexpr PresetValue p143[] = {
    { ids::o1shape, 0.875f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 4.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 5.0f }, { ids::udetune, 0.12f }, { ids::width, 1.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 800.0f }, { ids::reso, 0.3f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.25f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 0.9f }, { ids::fd, 1.8f },
    { ids::fsus, 0.55f }, { ids::fr, 2.5f }, { ids::aa, 0.9f }, { ids::ad, 1.5f }, { ids::asus, 0.595f },
    { ids::ar, 2.5f }, { ids::lforate, 0.07f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.35f },
    { ids::bloom, 0.1f }, { ids::settle, 3.0f }, { ids::breath, 0.08f }, { ids::bridge, 0.8f },
    { ids::age, 0.15f }, { ids::chorus, 2.0f }, { ids::echodiv, 4.0f }, { ids::echofb, 0.4f },
    { ids::echomix, 0.14f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.35f }, { ids::out, 0.0f }
};
// 144 Astral Sweep
inline constexpr PresetValue p144[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 9.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 7.0f }, { ids::udetune, 0.25f }, { ids::width, 1.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 600.0f }, { ids::reso, 0.4f }, { ids::fenv, 0.6f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.25f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 4.0f }, { ids::fd, 4.0f },
    { ids::fsus, 0.2f }, { ids::fr, 2.5f }, { ids::aa, 0.54f }, { ids::ad, 1.5f }, { ids::asus, 1.0f },
    { ids::ar, 2.5f }, { ids::lforate, 0.05f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.2f },
    { ids::bloom, 0.3f }, { ids::settle, 3.0f }, { ids::breath, 0.08f }, { ids::bridge, 0.7f },
    { ids::age, 0.4f }, { ids::chorus, 1.0f }, { ids::echodiv, 4.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.32f }, { ids::out, 0.0f }
};
// 145 Crystalline Tide
inline constexpr PresetValue p145[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.3f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.2f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 5.0f }, { ids::udetune, 0.08f }, { ids::width, 0.6f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1600.0f }, { ids::reso, 0.12f }, { ids::fenv, 0.1f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.25f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 0.9f }, { ids::fd, 1.8f },
    { ids::fsus, 0.55f }, { ids::fr, 2.5f }, { ids::aa, 0.9f }, { ids::ad, 1.5f }, { ids::asus, 0.3f },
    { ids::ar, 2.5f }, { ids::lforate, 0.16f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.3f },
    { ids::bloom, 0.85f }, { ids::settle, 2.5f }, { ids::breath, 0.2f }, { ids::bridge, 0.9f },
    { ids::age, 0.4f }, { ids::chorus, 0.0f }, { ids::echodiv, 4.0f }, { ids::echofb, 0.45f },
    { ids::echomix, 0.16f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
} // namespace glimmra::legacy
