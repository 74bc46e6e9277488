// Keys presets, rows 39 to 68 of the factory bank.
// Spelled out from scripts/bank/sheet_keys.py by scripts/bank/bank.py; edit the sheet.

#pragma once

#include "LegacyFactoryTables.h"

namespace glimmra::legacy
{
// 39 Mkl Tine Rhodes
inline constexpr PresetValue p39[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.3f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.22f }, { ids::sub, 0.08f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 2.0f }, { ids::udetune, 0.08f }, { ids::width, 0.3f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1000.0f }, { ids::reso, 0.1f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.55f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f }, { ids::fd, 0.6f },
    { ids::fsus, 0.2f }, { ids::fr, 0.4f }, { ids::aa, 0.002f }, { ids::ad, 1.2f }, { ids::asus, 0.15f },
    { ids::ar, 0.3f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.4f }, { ids::age, 0.4f },
    { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.45f }, { ids::rvbmix, 0.08f }, { ids::out, 0.0f }
};
// 40 Suitcase Bloom
inline constexpr PresetValue p40[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.3f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.22f }, { ids::sub, 0.08f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.2f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1100.0f }, { ids::reso, 0.1f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.55f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f }, { ids::fd, 0.6f },
    { ids::fsus, 0.2f }, { ids::fr, 0.4f }, { ids::aa, 0.002f }, { ids::ad, 1.8f }, { ids::asus, 0.2f },
    { ids::ar, 0.45f }, { ids::lforate, 4.5f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.12f },
    { ids::bloom, 0.45f }, { ids::settle, 1.5f }, { ids::breath, 0.0f }, { ids::bridge, 0.3f },
    { ids::age, 0.5f }, { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.45f }, { ids::rvbmix, 0.08f }, { ids::out, 0.0f }
};
// 41 Wurli Bark
inline constexpr PresetValue p41[] = {
    { ids::o1shape, 0.52f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.15f }, { ids::sub, 0.08f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 500.0f }, { ids::reso, 0.25f }, { ids::fenv, 0.3f }, { ids::fdrive, 3.0f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.65f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f }, { ids::fd, 0.6f },
    { ids::fsus, 0.2f }, { ids::fr, 0.4f }, { ids::aa, 0.002f }, { ids::ad, 1.1f }, { ids::asus, 0.12f },
    { ids::ar, 0.45f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.4f }, { ids::age, 0.4f },
    { ids::chorus, 0.0f }, { ids::mojo, 0.2f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.45f }, { ids::rvbmix, 0.08f }, { ids::out, 0.0f }
};
// 42 Dyno Stage
inline constexpr PresetValue p42[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.3f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.32f }, { ids::sub, 0.08f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 2.0f }, { ids::udetune, 0.08f }, { ids::width, 0.3f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.12f },
    { ids::cutoff, 1500.0f }, { ids::reso, 0.1f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.6f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f }, { ids::fd, 0.6f },
    { ids::fsus, 0.2f }, { ids::fr, 0.4f }, { ids::aa, 0.002f }, { ids::ad, 0.9f }, { ids::asus, 0.12f },
    { ids::ar, 0.25f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.6f }, { ids::age, 0.4f },
    { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.45f }, { ids::rvbmix, 0.08f }, { ids::out, 0.0f }
};
// 43 Clavinet Bite
inline constexpr PresetValue p43[] = {
    { ids::o1shape, 0.875f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 2.0f }, { ids::oscmix, 0.2f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 900.0f }, { ids::reso, 0.15f }, { ids::fenv, 0.22f }, { ids::fdrive, 4.0f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.3f }, { ids::fmode, 1.0f }, { ids::fa, 0.005f }, { ids::fd, 0.15f },
    { ids::fsus, 0.1f }, { ids::fr, 0.08f }, { ids::aa, 0.001f }, { ids::ad, 0.3f }, { ids::asus, 0.15f },
    { ids::ar, 0.05f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.35f }, { ids::age, 0.35f },
    { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.5f }, { ids::rvbmix, 0.0f }, { ids::out, 0.0f }
};
// 44 Funk Comb Clav
inline constexpr PresetValue p44[] = {
    { ids::o1shape, 0.875f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 2.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 500.0f }, { ids::reso, 0.15f }, { ids::fenv, 0.22f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.3f }, { ids::fmode, 1.0f }, { ids::fa, 0.005f }, { ids::fd, 0.15f },
    { ids::fsus, 0.1f }, { ids::fr, 0.08f }, { ids::aa, 0.001f }, { ids::ad, 0.45f }, { ids::asus, 0.15f },
    { ids::ar, 0.06f }, { ids::lforate, 0.8f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.06f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.35f }, { ids::age, 0.35f },
    { ids::chorus, 2.0f }, { ids::mojo, 0.15f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.5f }, { ids::rvbmix, 0.0f }, { ids::out, 0.0f }
};
// 45 Harpsichord Court
inline constexpr PresetValue p45[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.97f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 3.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 2.0f }, { ids::udetune, 0.04f }, { ids::width, 0.4f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 2200.0f }, { ids::reso, 0.15f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.6f }, { ids::fvel, 0.2f }, { ids::fmode, 1.0f }, { ids::fa, 0.005f }, { ids::fd, 0.35f },
    { ids::fsus, 0.0f }, { ids::fr, 0.3f }, { ids::aa, 0.001f }, { ids::ad, 0.8f }, { ids::asus, 0.0f },
    { ids::ar, 0.25f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.45f }, { ids::age, 0.3f },
    { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.5f }, { ids::rvbmix, 0.12f }, { ids::out, 0.0f }
};
// 46 Baroque Bridge
inline constexpr PresetValue p46[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.97f }, { ids::o2oct, 2.0f },
    { ids::o2fine, -4.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1418.0f }, { ids::reso, 0.15f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.6f }, { ids::fvel, 0.2f }, { ids::fmode, 1.0f }, { ids::fa, 0.005f }, { ids::fd, 0.35f },
    { ids::fsus, 0.0f }, { ids::fr, 0.3f }, { ids::aa, 0.001f }, { ids::ad, 0.6f }, { ids::asus, 0.0f },
    { ids::ar, 0.175f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.3f }, { ids::settle, 0.8f }, { ids::breath, 0.0f }, { ids::bridge, 0.1f },
    { ids::age, 0.55f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.7f }, { ids::rvbmix, 0.2f }, { ids::out, 0.0f }
};
// 47 Bell Tine Keys
inline constexpr PresetValue p47[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 14.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.08f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 2.0f }, { ids::udetune, 0.03f }, { ids::width, 0.4f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.25f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1000.0f }, { ids::reso, 0.1f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.55f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f }, { ids::fd, 0.6f },
    { ids::fsus, 0.2f }, { ids::fr, 0.4f }, { ids::aa, 0.002f }, { ids::ad, 1.158f }, { ids::asus, 0.15f },
    { ids::ar, 0.434f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.4f }, { ids::age, 0.4f },
    { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.45f }, { ids::rvbmix, 0.15f }, { ids::out, 0.0f }
};
// 48 Amber Rhodes
inline constexpr PresetValue p48[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.3f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.22f }, { ids::sub, 0.08f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 2.0f }, { ids::udetune, 0.08f }, { ids::width, 0.3f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 900.0f }, { ids::reso, 0.1f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.45f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f }, { ids::fd, 0.6f },
    { ids::fsus, 0.2f }, { ids::fr, 0.4f }, { ids::aa, 0.002f }, { ids::ad, 1.2f }, { ids::asus, 0.2f },
    { ids::ar, 0.25f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.2f }, { ids::age, 0.6f },
    { ids::chorus, 1.0f }, { ids::mojo, 0.2f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.45f }, { ids::rvbmix, 0.08f }, { ids::out, 0.0f }
};
// 49 1976 Electric
inline constexpr PresetValue p49[] = {
    { ids::o1shape, 0.3f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.3f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.25f }, { ids::sub, 0.08f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 2.0f }, { ids::udetune, 0.08f }, { ids::width, 0.2f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1000.0f }, { ids::reso, 0.1f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.8f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.55f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f }, { ids::fd, 0.6f },
    { ids::fsus, 0.2f }, { ids::fr, 0.4f }, { ids::aa, 0.002f }, { ids::ad, 1.2f }, { ids::asus, 0.3f },
    { ids::ar, 0.3f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.0f }, { ids::age, 0.75f },
    { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.45f }, { ids::rvbmix, 0.08f }, { ids::out, 0.0f }
};
// 50 Tremolo Suitcase
inline constexpr PresetValue p50[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.3f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.22f }, { ids::sub, 0.08f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.3f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1300.0f }, { ids::reso, 0.1f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.55f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f }, { ids::fd, 0.6f },
    { ids::fsus, 0.2f }, { ids::fr, 0.4f }, { ids::aa, 0.002f }, { ids::ad, 1.8f }, { ids::asus, 0.2f },
    { ids::ar, 0.45f }, { ids::lforate, 5.5f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.22f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.4f }, { ids::age, 0.4f },
    { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.45f }, { ids::rvbmix, 0.08f }, { ids::out, 0.0f }
};
// 51 Glassy Mark V
inline constexpr PresetValue p51[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.08f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.04f }, { ids::width, 0.5f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 2000.0f }, { ids::reso, 0.1f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.4f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f }, { ids::fd, 0.6f },
    { ids::fsus, 0.2f }, { ids::fr, 0.4f }, { ids::aa, 0.002f }, { ids::ad, 1.259f }, { ids::asus, 0.15f },
    { ids::ar, 0.326f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.8f }, { ids::age, 0.1f },
    { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.6f }, { ids::rvbmix, 0.14f }, { ids::out, 0.0f }
};
// 52 Pulse Piano Yggdra
inline constexpr PresetValue p52[] = {
    { ids::o1shape, 0.875f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.97f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 7.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.08f }, { ids::width, 0.6f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.2f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 900.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.4f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f }, { ids::fd, 0.5f },
    { ids::fsus, 0.25f }, { ids::fr, 0.3f }, { ids::aa, 0.002f }, { ids::ad, 1.0f }, { ids::asus, 0.1f },
    { ids::ar, 0.35f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.35f }, { ids::settle, 1.2f }, { ids::breath, 0.0f }, { ids::bridge, 0.5f },
    { ids::age, 0.35f }, { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.5f }, { ids::rvbmix, 0.1f }, { ids::out, 0.0f }
};
// 53 Overtone Harp Skald
inline constexpr PresetValue p53[] = {
    { ids::o1shape, 0.52f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 3.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.03f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 2400.0f }, { ids::reso, 0.15f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.6f }, { ids::fvel, 0.2f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f }, { ids::fd, 0.35f },
    { ids::fsus, 0.0f }, { ids::fr, 0.3f }, { ids::aa, 0.001f }, { ids::ad, 2.2f }, { ids::asus, 0.0f },
    { ids::ar, 1.2f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.6f }, { ids::settle, 0.6f }, { ids::breath, 0.0f }, { ids::bridge, 0.45f },
    { ids::age, 0.3f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.75f }, { ids::rvbmix, 0.2f }, { ids::out, 0.0f }
};
// 54 Valhalla House Stab
inline constexpr PresetValue p54[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 7.0f }, { ids::oscmix, 0.4f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.12f }, { ids::width, 0.5f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1800.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.5f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f }, { ids::fd, 0.2f },
    { ids::fsus, 0.05f }, { ids::fr, 0.3f }, { ids::aa, 0.002f }, { ids::ad, 0.5f }, { ids::asus, 0.808f },
    { ids::ar, 0.2f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.7f }, { ids::age, 0.35f },
    { ids::chorus, 1.0f }, { ids::echodiv, 2.0f }, { ids::echofb, 0.3f }, { ids::echomix, 0.12f },
    { ids::rvbsize, 0.5f }, { ids::rvbmix, 0.15f }, { ids::out, 0.0f }
};
// 55 Glimmra DX Bell Keys
inline constexpr PresetValue p55[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.08f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 2.0f }, { ids::udetune, 0.03f }, { ids::width, 0.5f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.5f },
    { ids::cutoff, 3500.0f }, { ids::reso, 0.1f }, { ids::fenv, 0.1f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.3f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f }, { ids::fd, 0.6f },
    { ids::fsus, 0.2f }, { ids::fr, 0.4f }, { ids::aa, 0.002f }, { ids::ad, 1.086f }, { ids::asus, 0.1f },
    { ids::ar, 0.388f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.85f }, { ids::age, 0.4f },
    { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.45f }, { ids::rvbmix, 0.08f }, { ids::out, 0.0f }
};
// 56 Rhodes of Asgard
inline constexpr PresetValue p56[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.3f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.22f }, { ids::sub, 0.08f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.06f }, { ids::width, 0.6f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1200.0f }, { ids::reso, 0.1f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.55f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f }, { ids::fd, 0.6f },
    { ids::fsus, 0.2f }, { ids::fr, 0.4f }, { ids::aa, 0.002f }, { ids::ad, 1.8f }, { ids::asus, 0.2f },
    { ids::ar, 0.45f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.4f }, { ids::settle, 2.5f }, { ids::breath, 0.0f }, { ids::bridge, 0.4f },
    { ids::age, 0.4f }, { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.22f }, { ids::out, 0.0f }
};
// 57 Skyline Pluck
inline constexpr PresetValue p57[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 7.0f }, { ids::oscmix, 0.4f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1200.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.55f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f }, { ids::fd, 0.18f },
    { ids::fsus, 0.0f }, { ids::fr, 0.3f }, { ids::aa, 0.002f }, { ids::ad, 0.345f }, { ids::asus, 0.0f },
    { ids::ar, 0.3f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.75f }, { ids::age, 0.35f },
    { ids::chorus, 1.0f }, { ids::echodiv, 4.0f }, { ids::echofb, 0.35f }, { ids::echomix, 0.15f },
    { ids::rvbsize, 0.5f }, { ids::rvbmix, 0.1f }, { ids::out, 0.0f }
};
// 58 Nordic Neon Keys
inline constexpr PresetValue p58[] = {
    { ids::o1shape, 0.875f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 7.0f }, { ids::oscmix, 0.4f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.1f }, { ids::width, 0.5f },
    { ids::osync, 0.0f }, { ids::pwidth, -0.2f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 2000.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.4f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f }, { ids::fd, 0.35f },
    { ids::fsus, 0.25f }, { ids::fr, 0.3f }, { ids::aa, 0.002f }, { ids::ad, 0.6f }, { ids::asus, 0.45f },
    { ids::ar, 0.3f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.85f }, { ids::age, 0.1f },
    { ids::chorus, 2.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.5f }, { ids::rvbmix, 0.1f }, { ids::out, 0.0f }
};
// 59 Midnight Piano Stab
inline constexpr PresetValue p59[] = {
    { ids::o1shape, 0.52f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 7.0f }, { ids::oscmix, 0.4f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1400.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.4f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f }, { ids::fd, 0.25f },
    { ids::fsus, 0.0f }, { ids::fr, 0.3f }, { ids::aa, 0.002f }, { ids::ad, 0.681f }, { ids::asus, 0.05f },
    { ids::ar, 0.35f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.45f }, { ids::age, 0.35f },
    { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.7f }, { ids::rvbmix, 0.25f }, { ids::out, 0.0f }
};
// 60 Glass Cathedral
inline constexpr PresetValue p60[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 3.0f }, { ids::oscmix, 0.4f }, { ids::sub, 0.08f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.04f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.1f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 2000.0f }, { ids::reso, 0.1f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.55f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f }, { ids::fd, 0.6f },
    { ids::fsus, 0.2f }, { ids::fr, 0.4f }, { ids::aa, 0.002f }, { ids::ad, 1.2f }, { ids::asus, 0.15f },
    { ids::ar, 1.0f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.5f }, { ids::breath, 0.0f }, { ids::bridge, 0.7f }, { ids::age, 0.4f },
    { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.9f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
// 61 Detuned Disco
inline constexpr PresetValue p61[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 16.0f }, { ids::oscmix, 0.5f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 2200.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f }, { ids::fd, 0.35f },
    { ids::fsus, 0.25f }, { ids::fr, 0.3f }, { ids::aa, 0.002f }, { ids::ad, 0.4f }, { ids::asus, 0.35f },
    { ids::ar, 0.3f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.55f }, { ids::age, 0.5f },
    { ids::chorus, 3.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.5f }, { ids::rvbmix, 0.1f }, { ids::out, 0.0f }
};
// 62 Ivory Frost
inline constexpr PresetValue p62[] = {
    { ids::o1shape, 0.3f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.3f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.08f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 2.0f }, { ids::udetune, 0.03f }, { ids::width, 0.4f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1300.0f }, { ids::reso, 0.1f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.5f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f }, { ids::fd, 0.6f },
    { ids::fsus, 0.2f }, { ids::fr, 0.4f }, { ids::aa, 0.002f }, { ids::ad, 1.4f }, { ids::asus, 0.15f },
    { ids::ar, 0.3f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.7f }, { ids::age, 0.15f },
    { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.7f }, { ids::rvbmix, 0.16f }, { ids::out, 0.0f }
};
// 63 Runic Organ Stab
inline constexpr PresetValue p63[] = {
    { ids::o1shape, 0.875f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 7.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 2600.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.2f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f }, { ids::fd, 0.15f },
    { ids::fsus, 0.25f }, { ids::fr, 0.3f }, { ids::aa, 0.002f }, { ids::ad, 0.169f }, { ids::asus, 0.0f },
    { ids::ar, 0.15f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.5f }, { ids::age, 0.35f },
    { ids::chorus, 2.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.5f }, { ids::rvbmix, 0.1f }, { ids::out, 0.0f }
};
// 64 Aurora Keys
inline constexpr PresetValue p64[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 7.0f }, { ids::oscmix, 0.4f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.14f }, { ids::width, 0.7f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1500.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f }, { ids::fd, 0.8f },
    { ids::fsus, 0.3f }, { ids::fr, 0.3f }, { ids::aa, 0.002f }, { ids::ad, 1.2f }, { ids::asus, 0.481f },
    { ids::ar, 0.8f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.4f }, { ids::breath, 0.0f }, { ids::bridge, 0.5f }, { ids::age, 0.35f },
    { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.22f }, { ids::out, 0.0f }
};
// 65 Chrome Mallet
inline constexpr PresetValue p65[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, -20.0f }, { ids::oscmix, 0.4f }, { ids::sub, 0.08f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 2.0f }, { ids::udetune, 0.1f }, { ids::width, 0.6f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.35f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 3500.0f }, { ids::reso, 0.1f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.55f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f }, { ids::fd, 0.6f },
    { ids::fsus, 0.2f }, { ids::fr, 0.4f }, { ids::aa, 0.002f }, { ids::ad, 0.7f }, { ids::asus, 0.0f },
    { ids::ar, 0.4f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.9f }, { ids::age, 0.05f },
    { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.45f }, { ids::rvbmix, 0.08f }, { ids::out, 0.0f }
};
// 66 Fjord Funk Clav
inline constexpr PresetValue p66[] = {
    { ids::o1shape, 0.8f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 2.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.0f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1400.0f }, { ids::reso, 0.4f }, { ids::fenv, 0.45f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.3f }, { ids::fmode, 1.0f }, { ids::fa, 0.005f }, { ids::fd, 0.1f },
    { ids::fsus, 0.1f }, { ids::fr, 0.08f }, { ids::aa, 0.001f }, { ids::ad, 0.357f }, { ids::asus, 0.15f },
    { ids::ar, 0.05f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.35f }, { ids::age, 0.5f },
    { ids::chorus, 0.0f }, { ids::echodiv, 2.0f }, { ids::echofb, 0.2f }, { ids::echomix, 0.1f },
    { ids::rvbsize, 0.5f }, { ids::rvbmix, 0.0f }, { ids::out, 0.0f }
};
// 67 Saga Synth Keys
inline constexpr PresetValue p67[] = {
    { ids::o1shape, 0.52f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 7.0f }, { ids::oscmix, 0.4f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 1700.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.4f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.35f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f }, { ids::fd, 0.35f },
    { ids::fsus, 0.25f }, { ids::fr, 0.3f }, { ids::aa, 0.002f }, { ids::ad, 0.6f }, { ids::asus, 0.374f },
    { ids::ar, 0.3f }, { ids::lforate, 0.3f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.08f },
    { ids::bloom, 0.3f }, { ids::settle, 1.0f }, { ids::breath, 0.15f }, { ids::bridge, 0.5f },
    { ids::age, 0.35f }, { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f },
    { ids::echomix, 0.0f }, { ids::rvbsize, 0.5f }, { ids::rvbmix, 0.1f }, { ids::out, 0.0f }
};
// 68 Twilight Toy Piano
inline constexpr PresetValue p68[] = {
    { ids::o1shape, 0.3f }, { ids::o1oct, 3.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 38.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.08f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f }, { ids::width, 0.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 3000.0f }, { ids::reso, 0.1f }, { ids::fenv, 0.3f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.4f }, { ids::fvel, 0.55f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f }, { ids::fd, 0.6f },
    { ids::fsus, 0.2f }, { ids::fr, 0.4f }, { ids::aa, 0.002f }, { ids::ad, 0.405f }, { ids::asus, 0.0f },
    { ids::ar, 0.236f }, { ids::lforate, 5.0f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.3f }, { ids::age, 0.7f },
    { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.0f }, { ids::echomix, 0.0f },
    { ids::rvbsize, 0.45f }, { ids::rvbmix, 0.15f }, { ids::out, 0.0f }
};
} // namespace glimmra::legacy
