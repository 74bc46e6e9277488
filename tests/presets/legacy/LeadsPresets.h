// Leads presets, rows 69 to 110 of the factory bank.
// Spelled out from scripts/bank/sheet_leads.py by scripts/bank/bank.py; edit the sheet.

#pragma once

#include "LegacyFactoryTables.h"

namespace glimmra::legacy
{
// 69 Glimmra Rider
inline constexpr PresetValue p69[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 7.0f }, { ids::oscmix, 0.4f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::glide, 0.05f }, { ids::voicemode, 2.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f },
    { ids::width, 0.0f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 2200.0f }, { ids::reso, 0.25f }, { ids::fenv, 0.35f },
    { ids::fdrive, 1.2f }, { ids::fkey, 0.5f }, { ids::fvel, 0.3f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f },
    { ids::fd, 0.4f }, { ids::fsus, 0.45f }, { ids::fr, 0.3f }, { ids::aa, 0.004f }, { ids::ad, 0.25f },
    { ids::asus, 0.24f }, { ids::ar, 0.25f }, { ids::lforate, 5.5f }, { ids::lfopitch, 0.012f },
    { ids::lfocut, 0.0f }, { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.45f },
    { ids::age, 0.35f }, { ids::chorus, 0.0f }, { ids::mojo, 0.15f }, { ids::echodiv, 3.0f },
    { ids::echofb, 0.3f }, { ids::echomix, 0.14f }, { ids::rvbsize, 0.55f }, { ids::rvbmix, 0.1f },
    { ids::out, 0.0f }
};
// 70 Moog Chieftain
inline constexpr PresetValue p70[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 1.0f },
    { ids::o2fine, -3.0f }, { ids::oscmix, 0.45f }, { ids::sub, 0.2f }, { ids::noise, 0.0f },
    { ids::glide, 0.08f }, { ids::voicemode, 2.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f },
    { ids::width, 0.0f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 1500.0f }, { ids::reso, 0.35f }, { ids::fenv, 0.45f },
    { ids::fdrive, 3.0f }, { ids::fkey, 0.5f }, { ids::fvel, 0.3f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f },
    { ids::fd, 0.6f }, { ids::fsus, 0.45f }, { ids::fr, 0.3f }, { ids::aa, 0.004f }, { ids::ad, 0.25f },
    { ids::asus, 0.323f }, { ids::ar, 0.25f }, { ids::lforate, 5.5f }, { ids::lfopitch, 0.012f },
    { ids::lfocut, 0.0f }, { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.2f },
    { ids::age, 0.35f }, { ids::chorus, 0.0f }, { ids::mojo, 0.25f }, { ids::echodiv, 3.0f },
    { ids::echofb, 0.3f }, { ids::echomix, 0.14f }, { ids::rvbsize, 0.55f }, { ids::rvbmix, 0.1f },
    { ids::out, 0.0f }
};
// 71 Jupiter Ascending
inline constexpr PresetValue p71[] = {
    { ids::o1shape, 0.875f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 5.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::glide, 0.12f }, { ids::voicemode, 2.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f },
    { ids::width, 0.0f }, { ids::osync, 0.0f }, { ids::pwidth, 0.2f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 2600.0f }, { ids::reso, 0.25f }, { ids::fenv, 0.35f },
    { ids::fdrive, 1.2f }, { ids::fkey, 0.5f }, { ids::fvel, 0.3f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f },
    { ids::fd, 0.4f }, { ids::fsus, 0.45f }, { ids::fr, 0.3f }, { ids::aa, 0.004f }, { ids::ad, 0.25f },
    { ids::asus, 0.297f }, { ids::ar, 0.25f }, { ids::lforate, 5.5f }, { ids::lfopitch, 0.012f },
    { ids::lfocut, 0.0f }, { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.35f },
    { ids::age, 0.35f }, { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.3f },
    { ids::echomix, 0.18f }, { ids::rvbsize, 0.55f }, { ids::rvbmix, 0.1f }, { ids::out, 0.0f }
};
// 72 Singing Skald
inline constexpr PresetValue p72[] = {
    { ids::o1shape, 0.52f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 2.0f }, { ids::oscmix, 0.25f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::glide, 0.05f }, { ids::voicemode, 2.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f },
    { ids::width, 0.0f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 1800.0f }, { ids::reso, 0.35f }, { ids::fenv, 0.35f },
    { ids::fdrive, 1.2f }, { ids::fkey, 0.5f }, { ids::fvel, 0.3f }, { ids::fmode, 1.0f }, { ids::fa, 0.005f },
    { ids::fd, 0.4f }, { ids::fsus, 0.45f }, { ids::fr, 0.3f }, { ids::aa, 0.03f }, { ids::ad, 0.25f },
    { ids::asus, 0.562f }, { ids::ar, 0.25f }, { ids::lforate, 5.2f }, { ids::lfopitch, 0.02f },
    { ids::lfocut, 0.0f }, { ids::bloom, 0.0f }, { ids::breath, 0.3f }, { ids::bridge, 0.45f },
    { ids::age, 0.35f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.3f },
    { ids::echomix, 0.14f }, { ids::rvbsize, 0.55f }, { ids::rvbmix, 0.18f }, { ids::out, 0.0f }
};
// 73 Runed Brass
inline constexpr PresetValue p73[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 10.0f }, { ids::oscmix, 0.4f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::glide, 0.05f }, { ids::voicemode, 2.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f },
    { ids::width, 0.0f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 900.0f }, { ids::reso, 0.25f }, { ids::fenv, 0.55f },
    { ids::fdrive, 1.2f }, { ids::fkey, 0.5f }, { ids::fvel, 0.5f }, { ids::fmode, 0.0f }, { ids::fa, 0.05f },
    { ids::fd, 0.5f }, { ids::fsus, 0.5f }, { ids::fr, 0.3f }, { ids::aa, 0.03f }, { ids::ad, 0.25f },
    { ids::asus, 0.363f }, { ids::ar, 0.25f }, { ids::lforate, 5.5f }, { ids::lfopitch, 0.012f },
    { ids::lfocut, 0.0f }, { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.35f },
    { ids::age, 0.35f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.3f },
    { ids::echomix, 0.08f }, { ids::rvbsize, 0.55f }, { ids::rvbmix, 0.1f }, { ids::out, 0.0f }
};
// 74 Glacier Cry
inline constexpr PresetValue p74[] = {
    { ids::o1shape, 0.97f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 7.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::glide, 0.05f }, { ids::voicemode, 2.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.06f },
    { ids::width, 0.6f }, { ids::osync, 0.0f }, { ids::pwidth, -0.1f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 2400.0f }, { ids::reso, 0.55f }, { ids::fenv, 0.2f },
    { ids::fdrive, 1.2f }, { ids::fkey, 0.5f }, { ids::fvel, 0.3f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f },
    { ids::fd, 0.4f }, { ids::fsus, 0.45f }, { ids::fr, 0.3f }, { ids::aa, 0.004f }, { ids::ad, 0.25f },
    { ids::asus, 0.55f }, { ids::ar, 0.25f }, { ids::lforate, 6.0f }, { ids::lfopitch, 0.025f },
    { ids::lfocut, 0.0f }, { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.75f },
    { ids::age, 0.35f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.3f },
    { ids::echomix, 0.14f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.22f }, { ids::out, 0.0f }
};
// 75 Odin's Whisper
inline constexpr PresetValue p75[] = {
    { ids::o1shape, 0.3f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.3f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.12f }, { ids::sub, 0.0f }, { ids::noise, 0.14f },
    { ids::glide, 0.05f }, { ids::voicemode, 2.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f },
    { ids::width, 0.0f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 1800.0f }, { ids::reso, 0.3f }, { ids::fenv, 0.15f },
    { ids::fdrive, 1.2f }, { ids::fkey, 0.5f }, { ids::fvel, 0.25f }, { ids::fmode, 1.0f },
    { ids::fa, 0.005f }, { ids::fd, 0.3f }, { ids::fsus, 0.7f }, { ids::fr, 0.3f }, { ids::aa, 0.12f },
    { ids::ad, 0.12f }, { ids::asus, 0.441f }, { ids::ar, 0.3f }, { ids::lforate, 5.0f },
    { ids::lfopitch, 0.018f }, { ids::lfocut, 0.0f }, { ids::bloom, 0.0f }, { ids::breath, 0.35f },
    { ids::bridge, 0.45f }, { ids::age, 0.35f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f },
    { ids::echofb, 0.3f }, { ids::echomix, 0.1f }, { ids::rvbsize, 0.7f }, { ids::rvbmix, 0.25f },
    { ids::out, 0.0f }
};
// 76 Solar Filament
inline constexpr PresetValue p76[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 12.0f }, { ids::oscmix, 0.65f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::glide, 0.05f }, { ids::voicemode, 2.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f },
    { ids::width, 0.0f }, { ids::osync, 1.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 6000.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.3f },
    { ids::fdrive, 1.8f }, { ids::fkey, 0.5f }, { ids::fvel, 0.3f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f },
    { ids::fd, 0.3f }, { ids::fsus, 0.3f }, { ids::fr, 0.3f }, { ids::aa, 0.004f }, { ids::ad, 0.25f },
    { ids::asus, 0.495f }, { ids::ar, 0.25f }, { ids::lforate, 5.5f }, { ids::lfopitch, 0.012f },
    { ids::lfocut, 0.0f }, { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.9f },
    { ids::age, 0.05f }, { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.3f },
    { ids::echomix, 0.14f }, { ids::rvbsize, 0.55f }, { ids::rvbmix, 0.1f }, { ids::out, 0.0f }
};
// 77 Fjord Horn
inline constexpr PresetValue p77[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 4.0f }, { ids::oscmix, 0.4f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::glide, 0.05f }, { ids::voicemode, 2.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f },
    { ids::width, 0.0f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 1100.0f }, { ids::reso, 0.25f }, { ids::fenv, 0.4f },
    { ids::fdrive, 1.2f }, { ids::fkey, 0.5f }, { ids::fvel, 0.45f }, { ids::fmode, 0.0f }, { ids::fa, 0.08f },
    { ids::fd, 0.6f }, { ids::fsus, 0.45f }, { ids::fr, 0.3f }, { ids::aa, 0.05f }, { ids::ad, 0.25f },
    { ids::asus, 0.24f }, { ids::ar, 0.25f }, { ids::lforate, 4.8f }, { ids::lfopitch, 0.01f },
    { ids::lfocut, 0.0f }, { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.45f },
    { ids::age, 0.35f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.3f },
    { ids::echomix, 0.14f }, { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.18f }, { ids::out, 0.0f }
};
// 78 Neon Valkyrie
inline constexpr PresetValue p78[] = {
    { ids::o1shape, 0.875f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, -8.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.35f }, { ids::noise, 0.0f },
    { ids::glide, 0.04f }, { ids::voicemode, 2.0f }, { ids::uvoices, 5.0f }, { ids::udetune, 0.22f },
    { ids::width, 0.85f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 4000.0f }, { ids::reso, 0.25f }, { ids::fenv, 0.2f },
    { ids::fdrive, 1.2f }, { ids::fkey, 0.5f }, { ids::fvel, 0.3f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f },
    { ids::fd, 0.5f }, { ids::fsus, 0.6f }, { ids::fr, 0.3f }, { ids::aa, 0.004f }, { ids::ad, 0.25f },
    { ids::asus, 0.9f }, { ids::ar, 0.35f }, { ids::lforate, 5.5f }, { ids::lfopitch, 0.0f },
    { ids::lfocut, 0.0f }, { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.8f },
    { ids::age, 0.15f }, { ids::chorus, 2.0f }, { ids::echodiv, 2.0f }, { ids::echofb, 0.3f },
    { ids::echomix, 0.18f }, { ids::rvbsize, 0.75f }, { ids::rvbmix, 0.18f }, { ids::out, 0.0f }
};
// 79 Amber Portamento
inline constexpr PresetValue p79[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 5.0f }, { ids::oscmix, 0.4f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::glide, 0.22f }, { ids::voicemode, 2.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f },
    { ids::width, 0.0f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 1700.0f }, { ids::reso, 0.25f }, { ids::fenv, 0.35f },
    { ids::fdrive, 1.2f }, { ids::fkey, 0.5f }, { ids::fvel, 0.3f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f },
    { ids::fd, 0.4f }, { ids::fsus, 0.45f }, { ids::fr, 0.3f }, { ids::aa, 0.004f }, { ids::ad, 0.25f },
    { ids::asus, 0.707f }, { ids::ar, 0.25f }, { ids::lforate, 5.5f }, { ids::lfopitch, 0.012f },
    { ids::lfocut, 0.0f }, { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.2f },
    { ids::age, 0.55f }, { ids::chorus, 1.0f }, { ids::mojo, 0.2f }, { ids::echodiv, 3.0f },
    { ids::echofb, 0.3f }, { ids::echomix, 0.14f }, { ids::rvbsize, 0.55f }, { ids::rvbmix, 0.1f },
    { ids::out, 0.0f }
};
// 80 Aurora Solo
inline constexpr PresetValue p80[] = {
    { ids::o1shape, 0.52f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 7.0f }, { ids::oscmix, 0.4f }, { ids::sub, 0.3f }, { ids::noise, 0.0f },
    { ids::glide, 0.05f }, { ids::voicemode, 2.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.08f },
    { ids::width, 0.5f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 3600.0f }, { ids::reso, 0.25f }, { ids::fenv, 0.35f },
    { ids::fdrive, 1.2f }, { ids::fkey, 0.5f }, { ids::fvel, 0.3f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f },
    { ids::fd, 0.4f }, { ids::fsus, 0.45f }, { ids::fr, 0.3f }, { ids::aa, 0.004f }, { ids::ad, 0.25f },
    { ids::asus, 0.955f }, { ids::ar, 0.25f }, { ids::lforate, 5.5f }, { ids::lfopitch, 0.012f },
    { ids::lfocut, 0.0f }, { ids::bloom, 0.3f }, { ids::breath, 0.0f }, { ids::bridge, 0.45f },
    { ids::age, 0.35f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.3f },
    { ids::echomix, 0.2f }, { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.22f }, { ids::out, 0.0f }
};
// 81 Iron Age Lead
inline constexpr PresetValue p81[] = {
    { ids::o1shape, 0.875f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 1.0f },
    { ids::o2fine, 7.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::glide, 0.05f }, { ids::voicemode, 2.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f },
    { ids::width, 0.0f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 1200.0f }, { ids::reso, 0.3f }, { ids::fenv, 0.35f },
    { ids::fdrive, 3.0f }, { ids::fkey, 0.5f }, { ids::fvel, 0.3f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f },
    { ids::fd, 0.4f }, { ids::fsus, 0.45f }, { ids::fr, 0.3f }, { ids::aa, 0.004f }, { ids::ad, 0.15f },
    { ids::asus, 0.3f }, { ids::ar, 0.25f }, { ids::lforate, 5.5f }, { ids::lfopitch, 0.012f },
    { ids::lfocut, 0.0f }, { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.1f },
    { ids::age, 0.8f }, { ids::chorus, 0.0f }, { ids::mojo, 0.3f }, { ids::echodiv, 3.0f },
    { ids::echofb, 0.3f }, { ids::echomix, 0.14f }, { ids::rvbsize, 0.55f }, { ids::rvbmix, 0.1f },
    { ids::out, 0.0f }
};
// 82 Heimdall's Call
inline constexpr PresetValue p82[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::glide, 0.05f }, { ids::voicemode, 2.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f },
    { ids::width, 0.0f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 2000.0f }, { ids::reso, 0.25f }, { ids::fenv, 0.45f },
    { ids::fdrive, 1.2f }, { ids::fkey, 0.5f }, { ids::fvel, 0.3f }, { ids::fmode, 0.0f }, { ids::fa, 0.04f },
    { ids::fd, 0.4f }, { ids::fsus, 0.45f }, { ids::fr, 0.3f }, { ids::aa, 0.02f }, { ids::ad, 0.25f },
    { ids::asus, 0.24f }, { ids::ar, 0.25f }, { ids::lforate, 5.5f }, { ids::lfopitch, 0.015f },
    { ids::lfocut, 0.0f }, { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.45f },
    { ids::age, 0.35f }, { ids::chorus, 0.0f }, { ids::echodiv, 4.0f }, { ids::echofb, 0.45f },
    { ids::echomix, 0.22f }, { ids::rvbsize, 0.9f }, { ids::rvbmix, 0.2f }, { ids::out, 0.0f }
};
// 83 Glimmra Whistle
inline constexpr PresetValue p83[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 3.0f }, { ids::o2shape, 0.3f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.12f }, { ids::sub, 0.0f }, { ids::noise, 0.03f },
    { ids::glide, 0.05f }, { ids::voicemode, 2.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f },
    { ids::width, 0.0f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 2000.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.15f },
    { ids::fdrive, 1.2f }, { ids::fkey, 0.5f }, { ids::fvel, 0.25f }, { ids::fmode, 0.0f },
    { ids::fa, 0.005f }, { ids::fd, 0.3f }, { ids::fsus, 0.7f }, { ids::fr, 0.3f }, { ids::aa, 0.06f },
    { ids::ad, 0.12f }, { ids::asus, 0.24f }, { ids::ar, 0.3f }, { ids::lforate, 5.0f },
    { ids::lfopitch, 0.02f }, { ids::lfocut, 0.0f }, { ids::bloom, 0.0f }, { ids::breath, 0.2f },
    { ids::bridge, 0.45f }, { ids::age, 0.35f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f },
    { ids::echofb, 0.3f }, { ids::echomix, 0.1f }, { ids::rvbsize, 0.7f }, { ids::rvbmix, 0.2f },
    { ids::out, 0.0f }
};
// 84 Silver Flute
inline constexpr PresetValue p84[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.3f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.1f }, { ids::sub, 0.0f }, { ids::noise, 0.07f },
    { ids::glide, 0.05f }, { ids::voicemode, 2.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f },
    { ids::width, 0.0f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 2400.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.15f },
    { ids::fdrive, 1.2f }, { ids::fkey, 0.5f }, { ids::fvel, 0.25f }, { ids::fmode, 0.0f },
    { ids::fa, 0.005f }, { ids::fd, 0.3f }, { ids::fsus, 0.7f }, { ids::fr, 0.3f }, { ids::aa, 0.05f },
    { ids::ad, 0.12f }, { ids::asus, 0.24f }, { ids::ar, 0.3f }, { ids::lforate, 5.0f },
    { ids::lfopitch, 0.018f }, { ids::lfocut, 0.0f }, { ids::bloom, 0.0f }, { ids::breath, 0.25f },
    { ids::bridge, 0.45f }, { ids::age, 0.35f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f },
    { ids::echofb, 0.3f }, { ids::echomix, 0.1f }, { ids::rvbsize, 0.7f }, { ids::rvbmix, 0.2f },
    { ids::out, 0.0f }
};
// 85 Ocarina of Dusk
inline constexpr PresetValue p85[] = {
    { ids::o2on, 0.0f }, { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.3f },
    { ids::o2oct, 3.0f }, { ids::o2fine, 0.0f }, { ids::oscmix, 0.0f }, { ids::sub, 0.0f },
    { ids::noise, 0.025f }, { ids::glide, 0.05f }, { ids::voicemode, 2.0f }, { ids::uvoices, 1.0f },
    { ids::udetune, 0.3f }, { ids::width, 0.0f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f },
    { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 900.0f }, { ids::reso, 0.05f },
    { ids::fenv, 0.15f }, { ids::fdrive, 1.2f }, { ids::fkey, 0.5f }, { ids::fvel, 0.25f },
    { ids::fmode, 0.0f }, { ids::fa, 0.005f }, { ids::fd, 0.3f }, { ids::fsus, 0.7f }, { ids::fr, 0.3f },
    { ids::aa, 0.03f }, { ids::ad, 0.12f }, { ids::asus, 0.24f }, { ids::ar, 0.3f }, { ids::lforate, 4.6f },
    { ids::lfopitch, 0.014f }, { ids::lfocut, 0.0f }, { ids::bloom, 0.0f }, { ids::breath, 0.25f },
    { ids::bridge, 0.45f }, { ids::age, 0.5f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f },
    { ids::echofb, 0.3f }, { ids::echomix, 0.1f }, { ids::rvbsize, 0.8f }, { ids::rvbmix, 0.25f },
    { ids::out, 0.0f }
};
// 86 Heimdall's Horn
inline constexpr PresetValue p86[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 1.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 3.0f }, { ids::oscmix, 0.5f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::glide, 0.05f }, { ids::voicemode, 2.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f },
    { ids::width, 0.0f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 400.0f }, { ids::reso, 0.25f }, { ids::fenv, 0.5f },
    { ids::fdrive, 1.2f }, { ids::fkey, 0.5f }, { ids::fvel, 0.3f }, { ids::fmode, 0.0f }, { ids::fa, 0.1f },
    { ids::fd, 0.8f }, { ids::fsus, 0.45f }, { ids::fr, 0.3f }, { ids::aa, 0.08f }, { ids::ad, 0.25f },
    { ids::asus, 0.338f }, { ids::ar, 0.25f }, { ids::lforate, 5.5f }, { ids::lfopitch, 0.008f },
    { ids::lfocut, 0.0f }, { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.45f },
    { ids::age, 0.35f }, { ids::chorus, 0.0f }, { ids::echodiv, 5.0f }, { ids::echofb, 0.3f },
    { ids::echomix, 0.1f }, { ids::rvbsize, 0.95f }, { ids::rvbmix, 0.28f }, { ids::out, 0.0f }
};
// 87 Vocal Aurora
inline constexpr PresetValue p87[] = {
    { ids::o1shape, 0.52f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 7.0f }, { ids::oscmix, 0.4f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::glide, 0.05f }, { ids::voicemode, 2.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f },
    { ids::width, 0.0f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 900.0f }, { ids::reso, 0.6f }, { ids::fenv, 0.15f },
    { ids::fdrive, 1.2f }, { ids::fkey, 0.5f }, { ids::fvel, 0.3f }, { ids::fmode, 1.0f }, { ids::fa, 0.005f },
    { ids::fd, 0.4f }, { ids::fsus, 0.45f }, { ids::fr, 0.3f }, { ids::aa, 0.004f }, { ids::ad, 0.25f },
    { ids::asus, 0.489f }, { ids::ar, 0.25f }, { ids::lforate, 0.6f }, { ids::lfopitch, 0.012f },
    { ids::lfocut, 0.15f }, { ids::bloom, 0.3f }, { ids::breath, 0.3f }, { ids::bridge, 0.45f },
    { ids::age, 0.35f }, { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.3f },
    { ids::echomix, 0.14f }, { ids::rvbsize, 0.55f }, { ids::rvbmix, 0.2f }, { ids::out, 0.0f }
};
// 88 Panpipe Mist
inline constexpr PresetValue p88[] = {
    { ids::o2on, 0.0f }, { ids::o1shape, 0.3f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.3f },
    { ids::o2oct, 3.0f }, { ids::o2fine, 0.0f }, { ids::oscmix, 0.0f }, { ids::sub, 0.0f },
    { ids::noise, 0.12f }, { ids::glide, 0.05f }, { ids::voicemode, 2.0f }, { ids::uvoices, 1.0f },
    { ids::udetune, 0.3f }, { ids::width, 0.0f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f },
    { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 1100.0f }, { ids::reso, 0.05f },
    { ids::fenv, 0.15f }, { ids::fdrive, 1.2f }, { ids::fkey, 0.5f }, { ids::fvel, 0.25f },
    { ids::fmode, 0.0f }, { ids::fa, 0.005f }, { ids::fd, 0.3f }, { ids::fsus, 0.7f }, { ids::fr, 0.3f },
    { ids::aa, 0.02f }, { ids::ad, 0.3f }, { ids::asus, 0.19f }, { ids::ar, 0.3f }, { ids::lforate, 5.0f },
    { ids::lfopitch, 0.006f }, { ids::lfocut, 0.0f }, { ids::bloom, 0.0f }, { ids::breath, 0.25f },
    { ids::bridge, 0.45f }, { ids::age, 0.35f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f },
    { ids::echofb, 0.3f }, { ids::echomix, 0.1f }, { ids::rvbsize, 0.85f }, { ids::rvbmix, 0.3f },
    { ids::out, 0.0f }
};
// 89 Theremin Veil
inline constexpr PresetValue p89[] = {
    { ids::o2on, 0.0f }, { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.3f },
    { ids::o2oct, 3.0f }, { ids::o2fine, 0.0f }, { ids::oscmix, 0.0f }, { ids::sub, 0.0f },
    { ids::noise, 0.0f }, { ids::glide, 0.35f }, { ids::voicemode, 2.0f }, { ids::uvoices, 1.0f },
    { ids::udetune, 0.3f }, { ids::width, 0.0f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f },
    { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 110.0f }, { ids::reso, 0.05f },
    { ids::fenv, 0.15f }, { ids::fdrive, 1.2f }, { ids::fkey, 1.0f }, { ids::fvel, 0.25f },
    { ids::fmode, 0.0f }, { ids::fa, 0.005f }, { ids::fd, 0.3f }, { ids::fsus, 0.7f }, { ids::fr, 0.3f },
    { ids::aa, 0.15f }, { ids::ad, 0.12f }, { ids::asus, 0.5f }, { ids::ar, 0.6f }, { ids::lforate, 6.2f },
    { ids::lfopitch, 0.035f }, { ids::lfocut, 0.0f }, { ids::bloom, 0.0f }, { ids::breath, 0.25f },
    { ids::bridge, 0.45f }, { ids::age, 0.35f }, { ids::chorus, 0.0f }, { ids::echodiv, 4.0f },
    { ids::echofb, 0.3f }, { ids::echomix, 0.15f }, { ids::rvbsize, 0.7f }, { ids::rvbmix, 0.2f },
    { ids::out, 0.0f }
};
// 90 Nordling Lullaby
inline constexpr PresetValue p90[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 3.0f }, { ids::oscmix, 0.15f }, { ids::sub, 0.0f }, { ids::noise, 0.02f },
    { ids::glide, 0.05f }, { ids::voicemode, 2.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f },
    { ids::width, 0.0f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 2800.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.15f },
    { ids::fdrive, 1.2f }, { ids::fkey, 0.5f }, { ids::fvel, 0.25f }, { ids::fmode, 0.0f },
    { ids::fa, 0.005f }, { ids::fd, 0.3f }, { ids::fsus, 0.7f }, { ids::fr, 0.3f }, { ids::aa, 0.1f },
    { ids::ad, 0.12f }, { ids::asus, 0.383f }, { ids::ar, 0.3f }, { ids::lforate, 4.0f },
    { ids::lfopitch, 0.01f }, { ids::lfocut, 0.0f }, { ids::bloom, 0.0f }, { ids::breath, 0.25f },
    { ids::bridge, 0.45f }, { ids::age, 0.55f }, { ids::chorus, 1.0f }, { ids::echodiv, 3.0f },
    { ids::echofb, 0.3f }, { ids::echomix, 0.1f }, { ids::rvbsize, 0.7f }, { ids::rvbmix, 0.3f },
    { ids::out, 0.0f }
};
// 91 Glass Whistle
inline constexpr PresetValue p91[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 3.0f }, { ids::o2shape, 0.0f }, { ids::o2oct, 4.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.2f }, { ids::sub, 0.0f }, { ids::noise, 0.02f },
    { ids::glide, 0.05f }, { ids::voicemode, 2.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f },
    { ids::width, 0.0f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.15f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 3000.0f }, { ids::reso, 0.05f }, { ids::fenv, 0.15f },
    { ids::fdrive, 1.2f }, { ids::fkey, 0.5f }, { ids::fvel, 0.25f }, { ids::fmode, 0.0f },
    { ids::fa, 0.005f }, { ids::fd, 0.3f }, { ids::fsus, 0.7f }, { ids::fr, 0.3f }, { ids::aa, 0.06f },
    { ids::ad, 0.12f }, { ids::asus, 0.24f }, { ids::ar, 0.3f }, { ids::lforate, 5.0f },
    { ids::lfopitch, 0.018f }, { ids::lfocut, 0.0f }, { ids::bloom, 0.0f }, { ids::breath, 0.25f },
    { ids::bridge, 0.85f }, { ids::age, 0.35f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f },
    { ids::echofb, 0.3f }, { ids::echomix, 0.1f }, { ids::rvbsize, 0.7f }, { ids::rvbmix, 0.22f },
    { ids::out, 0.0f }
};
// 92 Sirens of the Fjord
inline constexpr PresetValue p92[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.3f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 9.0f }, { ids::oscmix, 0.5f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::glide, 0.3f }, { ids::voicemode, 2.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f },
    { ids::width, 0.0f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 2600.0f }, { ids::reso, 0.4f }, { ids::fenv, 0.35f },
    { ids::fdrive, 1.2f }, { ids::fkey, 0.5f }, { ids::fvel, 0.3f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f },
    { ids::fd, 0.4f }, { ids::fsus, 0.45f }, { ids::fr, 0.3f }, { ids::aa, 0.004f }, { ids::ad, 0.25f },
    { ids::asus, 0.462f }, { ids::ar, 0.25f }, { ids::lforate, 0.7f }, { ids::lfopitch, 0.04f },
    { ids::lfocut, 0.0f }, { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.45f },
    { ids::age, 0.35f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.3f },
    { ids::echomix, 0.2f }, { ids::rvbsize, 0.9f }, { ids::rvbmix, 0.3f }, { ids::out, 0.0f }
};
// 93 Dawncaller
inline constexpr PresetValue p93[] = {
    { ids::o1shape, 0.875f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 7.0f }, { ids::oscmix, 0.3f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::glide, 0.05f }, { ids::voicemode, 2.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.1f },
    { ids::width, 0.5f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 2000.0f }, { ids::reso, 0.25f }, { ids::fenv, 0.3f },
    { ids::fdrive, 1.2f }, { ids::fkey, 0.5f }, { ids::fvel, 0.3f }, { ids::fmode, 0.0f }, { ids::fa, 0.2f },
    { ids::fd, 0.4f }, { ids::fsus, 0.45f }, { ids::fr, 0.3f }, { ids::aa, 0.06f }, { ids::ad, 0.25f },
    { ids::asus, 0.47f }, { ids::ar, 0.25f }, { ids::lforate, 5.5f }, { ids::lfopitch, 0.012f },
    { ids::lfocut, 0.0f }, { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.6f },
    { ids::age, 0.35f }, { ids::chorus, 0.0f }, { ids::echodiv, 4.0f }, { ids::echofb, 0.3f },
    { ids::echomix, 0.2f }, { ids::rvbsize, 0.55f }, { ids::rvbmix, 0.18f }, { ids::out, 0.0f }
};
// 94 Willow Song
inline constexpr PresetValue p94[] = {
    { ids::o1shape, 0.52f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.3f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.12f }, { ids::sub, 0.0f }, { ids::noise, 0.04f },
    { ids::glide, 0.05f }, { ids::voicemode, 2.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f },
    { ids::width, 0.0f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 1500.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.15f },
    { ids::fdrive, 1.2f }, { ids::fkey, 0.5f }, { ids::fvel, 0.25f }, { ids::fmode, 0.0f },
    { ids::fa, 0.005f }, { ids::fd, 0.3f }, { ids::fsus, 0.7f }, { ids::fr, 0.3f }, { ids::aa, 0.06f },
    { ids::ad, 0.12f }, { ids::asus, 0.575f }, { ids::ar, 0.3f }, { ids::lforate, 5.2f },
    { ids::lfopitch, 0.016f }, { ids::lfocut, 0.0f }, { ids::bloom, 0.2f }, { ids::breath, 0.3f },
    { ids::bridge, 0.45f }, { ids::age, 0.35f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f },
    { ids::echofb, 0.3f }, { ids::echomix, 0.1f }, { ids::rvbsize, 0.7f }, { ids::rvbmix, 0.2f },
    { ids::out, 0.0f }
};
// 95 Frost Whistle
inline constexpr PresetValue p95[] = {
    { ids::o1shape, 0.0f }, { ids::o1oct, 3.0f }, { ids::o2shape, 0.3f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 0.0f }, { ids::oscmix, 0.12f }, { ids::sub, 0.0f }, { ids::noise, 0.09f },
    { ids::glide, 0.05f }, { ids::voicemode, 2.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f },
    { ids::width, 0.0f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 3000.0f }, { ids::reso, 0.4f }, { ids::fenv, 0.15f },
    { ids::fdrive, 1.2f }, { ids::fkey, 0.5f }, { ids::fvel, 0.25f }, { ids::fmode, 1.0f },
    { ids::fa, 0.005f }, { ids::fd, 0.3f }, { ids::fsus, 0.7f }, { ids::fr, 0.3f }, { ids::aa, 0.06f },
    { ids::ad, 0.12f }, { ids::asus, 0.24f }, { ids::ar, 0.3f }, { ids::lforate, 5.0f },
    { ids::lfopitch, 0.018f }, { ids::lfocut, 0.0f }, { ids::bloom, 0.0f }, { ids::breath, 0.25f },
    { ids::bridge, 0.8f }, { ids::age, 0.1f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f },
    { ids::echofb, 0.3f }, { ids::echomix, 0.1f }, { ids::rvbsize, 0.7f }, { ids::rvbmix, 0.2f },
    { ids::out, 0.0f }
};
// 96 Elder Ocarina
inline constexpr PresetValue p96[] = {
    { ids::o2on, 0.0f }, { ids::o1shape, 0.3f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.3f },
    { ids::o2oct, 3.0f }, { ids::o2fine, 0.0f }, { ids::oscmix, 0.0f }, { ids::sub, 0.0f },
    { ids::noise, 0.035f }, { ids::glide, 0.05f }, { ids::voicemode, 2.0f }, { ids::uvoices, 1.0f },
    { ids::udetune, 0.3f }, { ids::width, 0.0f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f },
    { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f }, { ids::cutoff, 1400.0f }, { ids::reso, 0.05f },
    { ids::fenv, 0.15f }, { ids::fdrive, 1.2f }, { ids::fkey, 0.5f }, { ids::fvel, 0.25f },
    { ids::fmode, 0.0f }, { ids::fa, 0.005f }, { ids::fd, 0.3f }, { ids::fsus, 0.7f }, { ids::fr, 0.3f },
    { ids::aa, 0.06f }, { ids::ad, 0.12f }, { ids::asus, 0.436f }, { ids::ar, 0.3f }, { ids::lforate, 4.2f },
    { ids::lfopitch, 0.02f }, { ids::lfocut, 0.0f }, { ids::bloom, 0.0f }, { ids::breath, 0.25f },
    { ids::bridge, 0.1f }, { ids::age, 0.8f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f },
    { ids::echofb, 0.3f }, { ids::echomix, 0.1f }, { ids::rvbsize, 0.7f }, { ids::rvbmix, 0.2f },
    { ids::out, 0.0f }
};
// 97 Festival Glimmra
inline constexpr PresetValue p97[] = {
    { ids::o1shape, 0.875f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, -8.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.35f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 5.0f }, { ids::udetune, 0.32f }, { ids::width, 0.85f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 3500.0f }, { ids::reso, 0.12f }, { ids::fenv, 0.35f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.3f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f }, { ids::fd, 0.25f },
    { ids::fsus, 0.6f }, { ids::fr, 0.3f }, { ids::aa, 0.004f }, { ids::ad, 0.25f }, { ids::asus, 0.9f },
    { ids::ar, 0.35f }, { ids::lforate, 5.5f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.65f }, { ids::age, 0.15f },
    { ids::chorus, 1.0f }, { ids::echodiv, 2.0f }, { ids::echofb, 0.35f }, { ids::echomix, 0.2f },
    { ids::rvbsize, 0.75f }, { ids::rvbmix, 0.18f }, { ids::out, 0.0f }
};
// 98 Rainbow Bridge Saw
inline constexpr PresetValue p98[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, -8.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.35f }, { ids::noise, 0.0f },
    { ids::glide, 0.03f }, { ids::voicemode, 2.0f }, { ids::uvoices, 7.0f }, { ids::udetune, 0.25f },
    { ids::width, 0.85f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 6300.0f }, { ids::reso, 0.12f }, { ids::fenv, 0.2f },
    { ids::fdrive, 1.2f }, { ids::fkey, 0.5f }, { ids::fvel, 0.3f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f },
    { ids::fd, 0.5f }, { ids::fsus, 0.6f }, { ids::fr, 0.3f }, { ids::aa, 0.004f }, { ids::ad, 0.25f },
    { ids::asus, 1.0f }, { ids::ar, 0.35f }, { ids::lforate, 5.5f }, { ids::lfopitch, 0.0f },
    { ids::lfocut, 0.0f }, { ids::bloom, 0.2f }, { ids::breath, 0.0f }, { ids::bridge, 0.5f },
    { ids::age, 0.15f }, { ids::chorus, 2.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.3f },
    { ids::echomix, 0.14f }, { ids::rvbsize, 0.75f }, { ids::rvbmix, 0.18f }, { ids::out, 0.0f }
};
// 99 Valhalla Supersaw
inline constexpr PresetValue p99[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, -8.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.35f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 7.0f }, { ids::udetune, 0.32f }, { ids::width, 0.85f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 7800.0f }, { ids::reso, 0.12f }, { ids::fenv, 0.2f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.3f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f }, { ids::fd, 0.5f },
    { ids::fsus, 0.6f }, { ids::fr, 0.3f }, { ids::aa, 0.004f }, { ids::ad, 0.25f }, { ids::asus, 1.0f },
    { ids::ar, 0.35f }, { ids::lforate, 5.5f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.8f }, { ids::age, 0.15f },
    { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.3f }, { ids::echomix, 0.14f },
    { ids::rvbsize, 0.75f }, { ids::rvbmix, 0.18f }, { ids::out, 0.0f }
};
// 100 Sync Serpent
inline constexpr PresetValue p100[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 40.0f }, { ids::oscmix, 0.65f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::glide, 0.1f }, { ids::voicemode, 2.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f },
    { ids::width, 0.0f }, { ids::osync, 1.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 2200.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.3f },
    { ids::fdrive, 2.5f }, { ids::fkey, 0.5f }, { ids::fvel, 0.3f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f },
    { ids::fd, 0.3f }, { ids::fsus, 0.3f }, { ids::fr, 0.3f }, { ids::aa, 0.004f }, { ids::ad, 0.2f },
    { ids::asus, 0.3f }, { ids::ar, 0.25f }, { ids::lforate, 0.5f }, { ids::lfopitch, 0.01f },
    { ids::lfocut, 0.0f }, { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.7f },
    { ids::age, 0.2f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.3f },
    { ids::echomix, 0.14f }, { ids::rvbsize, 0.55f }, { ids::rvbmix, 0.1f }, { ids::out, 0.0f }
};
// 101 Neon Skald
inline constexpr PresetValue p101[] = {
    { ids::o1shape, 0.875f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 17.0f }, { ids::oscmix, 0.65f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::glide, 0.05f }, { ids::voicemode, 2.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.08f },
    { ids::width, 0.6f }, { ids::osync, 1.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 2500.0f }, { ids::reso, 0.2f }, { ids::fenv, 0.3f },
    { ids::fdrive, 2.5f }, { ids::fkey, 0.5f }, { ids::fvel, 0.3f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f },
    { ids::fd, 0.3f }, { ids::fsus, 0.3f }, { ids::fr, 0.3f }, { ids::aa, 0.004f }, { ids::ad, 0.2f },
    { ids::asus, 0.47f }, { ids::ar, 0.25f }, { ids::lforate, 5.5f }, { ids::lfopitch, 0.012f },
    { ids::lfocut, 0.0f }, { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.85f },
    { ids::age, 0.2f }, { ids::chorus, 0.0f }, { ids::echodiv, 2.0f }, { ids::echofb, 0.3f },
    { ids::echomix, 0.2f }, { ids::rvbsize, 0.55f }, { ids::rvbmix, 0.1f }, { ids::out, 0.0f }
};
// 102 Glimmra Screamer
inline constexpr PresetValue p102[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 7.0f }, { ids::oscmix, 0.4f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::glide, 0.05f }, { ids::voicemode, 2.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f },
    { ids::width, 0.0f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.15f }, { ids::cutoff, 2600.0f }, { ids::reso, 0.65f }, { ids::fenv, 0.5f },
    { ids::fdrive, 5.0f }, { ids::fkey, 0.5f }, { ids::fvel, 0.4f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f },
    { ids::fd, 0.4f }, { ids::fsus, 0.45f }, { ids::fr, 0.3f }, { ids::aa, 0.004f }, { ids::ad, 0.25f },
    { ids::asus, 0.24f }, { ids::ar, 0.25f }, { ids::lforate, 5.5f }, { ids::lfopitch, 0.012f },
    { ids::lfocut, 0.0f }, { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.45f },
    { ids::age, 0.35f }, { ids::chorus, 0.0f }, { ids::mojo, 0.35f }, { ids::echodiv, 3.0f },
    { ids::echofb, 0.3f }, { ids::echomix, 0.14f }, { ids::rvbsize, 0.55f }, { ids::rvbmix, 0.1f },
    { ids::out, 0.0f }
};
// 103 Odin's Cutlass
inline constexpr PresetValue p103[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 5.0f }, { ids::oscmix, 0.65f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::glide, 0.05f }, { ids::voicemode, 2.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f },
    { ids::width, 0.0f }, { ids::osync, 1.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 1800.0f }, { ids::reso, 0.35f }, { ids::fenv, 0.3f },
    { ids::fdrive, 4.0f }, { ids::fkey, 0.5f }, { ids::fvel, 0.3f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f },
    { ids::fd, 0.3f }, { ids::fsus, 0.3f }, { ids::fr, 0.3f }, { ids::aa, 0.004f }, { ids::ad, 0.15f },
    { ids::asus, 0.3f }, { ids::ar, 0.25f }, { ids::lforate, 5.5f }, { ids::lfopitch, 0.012f },
    { ids::lfocut, 0.0f }, { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.7f },
    { ids::age, 0.2f }, { ids::chorus, 0.0f }, { ids::mojo, 0.25f }, { ids::echodiv, 3.0f },
    { ids::echofb, 0.3f }, { ids::echomix, 0.14f }, { ids::rvbsize, 0.55f }, { ids::rvbmix, 0.1f },
    { ids::out, 0.0f }
};
// 104 Aurora Hypersaw
inline constexpr PresetValue p104[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, -8.0f }, { ids::oscmix, 0.35f }, { ids::sub, 0.35f }, { ids::noise, 0.0f },
    { ids::voicemode, 0.0f }, { ids::uvoices, 7.0f }, { ids::udetune, 0.45f }, { ids::width, 1.0f },
    { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 9750.0f }, { ids::reso, 0.12f }, { ids::fenv, 0.2f }, { ids::fdrive, 1.2f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.3f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f }, { ids::fd, 0.5f },
    { ids::fsus, 0.6f }, { ids::fr, 0.3f }, { ids::aa, 0.004f }, { ids::ad, 0.25f }, { ids::asus, 1.0f },
    { ids::ar, 0.35f }, { ids::lforate, 5.5f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.95f }, { ids::age, 0.15f },
    { ids::chorus, 3.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.3f }, { ids::echomix, 0.14f },
    { ids::rvbsize, 0.75f }, { ids::rvbmix, 0.25f }, { ids::out, 0.0f }
};
// 105 Ragnarok Razor
inline constexpr PresetValue p105[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 31.0f }, { ids::oscmix, 0.65f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::glide, 0.05f }, { ids::voicemode, 2.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f },
    { ids::width, 0.0f }, { ids::osync, 1.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.3f }, { ids::cutoff, 2500.0f }, { ids::reso, 0.4f }, { ids::fenv, 0.3f },
    { ids::fdrive, 6.0f }, { ids::fkey, 0.5f }, { ids::fvel, 0.3f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f },
    { ids::fd, 0.3f }, { ids::fsus, 0.3f }, { ids::fr, 0.3f }, { ids::aa, 0.004f }, { ids::ad, 0.15f },
    { ids::asus, 0.28f }, { ids::ar, 0.25f }, { ids::lforate, 5.5f }, { ids::lfopitch, 0.012f },
    { ids::lfocut, 0.0f }, { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.7f },
    { ids::age, 0.5f }, { ids::chorus, 0.0f }, { ids::mojo, 0.4f }, { ids::echodiv, 3.0f },
    { ids::echofb, 0.3f }, { ids::echomix, 0.14f }, { ids::rvbsize, 0.55f }, { ids::rvbmix, 0.1f },
    { ids::out, 0.0f }
};
// 106 Midgard Wobbler
inline constexpr PresetValue p106[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 7.0f }, { ids::oscmix, 0.4f }, { ids::sub, 0.25f }, { ids::noise, 0.0f },
    { ids::glide, 0.05f }, { ids::voicemode, 2.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f },
    { ids::width, 0.0f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 1200.0f }, { ids::reso, 0.5f }, { ids::fenv, 0.35f },
    { ids::fdrive, 2.5f }, { ids::fkey, 0.5f }, { ids::fvel, 0.3f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f },
    { ids::fd, 0.4f }, { ids::fsus, 0.45f }, { ids::fr, 0.3f }, { ids::aa, 0.004f }, { ids::ad, 0.25f },
    { ids::asus, 0.402f }, { ids::ar, 0.25f }, { ids::lforate, 3.0f }, { ids::lfopitch, 0.012f },
    { ids::lfocut, 0.35f }, { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.45f },
    { ids::age, 0.35f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.3f },
    { ids::echomix, 0.14f }, { ids::rvbsize, 0.55f }, { ids::rvbmix, 0.1f }, { ids::out, 0.0f }
};
// 107 Yggdrasil Cutter
inline constexpr PresetValue p107[] = {
    { ids::o1shape, 0.97f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 7.0f }, { ids::oscmix, 0.4f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::glide, 0.05f }, { ids::voicemode, 2.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f },
    { ids::width, 0.0f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 300.0f }, { ids::reso, 0.35f }, { ids::fenv, 0.3f },
    { ids::fdrive, 3.0f }, { ids::fkey, 0.5f }, { ids::fvel, 0.3f }, { ids::fmode, 3.0f }, { ids::fa, 0.005f },
    { ids::fd, 0.4f }, { ids::fsus, 0.45f }, { ids::fr, 0.3f }, { ids::aa, 0.004f }, { ids::ad, 0.25f },
    { ids::asus, 0.692f }, { ids::ar, 0.25f }, { ids::lforate, 5.5f }, { ids::lfopitch, 0.012f },
    { ids::lfocut, 0.0f }, { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.7f },
    { ids::age, 0.35f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.3f },
    { ids::echomix, 0.14f }, { ids::rvbsize, 0.55f }, { ids::rvbmix, 0.1f }, { ids::out, 0.0f }
};
// 108 Frost Giant Pulse
inline constexpr PresetValue p108[] = {
    { ids::o1shape, 0.875f }, { ids::o1oct, 1.0f }, { ids::o2shape, 0.875f }, { ids::o2oct, 2.0f },
    { ids::o2fine, 7.0f }, { ids::oscmix, 0.5f }, { ids::sub, 0.15f }, { ids::noise, 0.0f },
    { ids::glide, 0.05f }, { ids::voicemode, 2.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f },
    { ids::width, 0.0f }, { ids::osync, 0.0f }, { ids::pwidth, 0.3f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 900.0f }, { ids::reso, 0.25f }, { ids::fenv, 0.35f },
    { ids::fdrive, 3.5f }, { ids::fkey, 0.5f }, { ids::fvel, 0.3f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f },
    { ids::fd, 0.4f }, { ids::fsus, 0.45f }, { ids::fr, 0.3f }, { ids::aa, 0.004f }, { ids::ad, 0.2f },
    { ids::asus, 0.33f }, { ids::ar, 0.25f }, { ids::lforate, 5.5f }, { ids::lfopitch, 0.012f },
    { ids::lfocut, 0.0f }, { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.6f },
    { ids::age, 0.35f }, { ids::chorus, 0.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.3f },
    { ids::echomix, 0.14f }, { ids::rvbsize, 0.55f }, { ids::rvbmix, 0.1f }, { ids::out, 0.0f }
};
// 109 Thunderhoof Lead
inline constexpr PresetValue p109[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 1.0f },
    { ids::o2fine, 7.0f }, { ids::oscmix, 0.5f }, { ids::sub, 0.1f }, { ids::noise, 0.0f },
    { ids::glide, 0.05f }, { ids::voicemode, 2.0f }, { ids::uvoices, 1.0f }, { ids::udetune, 0.3f },
    { ids::width, 0.0f }, { ids::osync, 0.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f },
    { ids::crossmod, 0.0f }, { ids::cutoff, 1300.0f }, { ids::reso, 0.3f }, { ids::fenv, 0.55f },
    { ids::fdrive, 4.5f }, { ids::fkey, 0.5f }, { ids::fvel, 0.3f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f },
    { ids::fd, 0.2f }, { ids::fsus, 0.3f }, { ids::fr, 0.3f }, { ids::aa, 0.004f }, { ids::ad, 0.25f },
    { ids::asus, 0.24f }, { ids::ar, 0.25f }, { ids::lforate, 5.5f }, { ids::lfopitch, 0.012f },
    { ids::lfocut, 0.0f }, { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.45f },
    { ids::age, 0.35f }, { ids::chorus, 0.0f }, { ids::mojo, 0.3f }, { ids::echodiv, 1.0f },
    { ids::echofb, 0.3f }, { ids::echomix, 0.15f }, { ids::rvbsize, 0.55f }, { ids::rvbmix, 0.1f },
    { ids::out, 0.0f }
};
// 110 Solstice Blade
inline constexpr PresetValue p110[] = {
    { ids::o1shape, 0.667f }, { ids::o1oct, 2.0f }, { ids::o2shape, 0.667f }, { ids::o2oct, 3.0f },
    { ids::o2fine, 19.0f }, { ids::oscmix, 0.5f }, { ids::sub, 0.35f }, { ids::noise, 0.0f },
    { ids::voicemode, 2.0f }, { ids::uvoices, 3.0f }, { ids::udetune, 0.18f }, { ids::width, 0.85f },
    { ids::osync, 1.0f }, { ids::pwidth, 0.0f }, { ids::ringmod, 0.0f }, { ids::crossmod, 0.0f },
    { ids::cutoff, 4800.0f }, { ids::reso, 0.12f }, { ids::fenv, 0.2f }, { ids::fdrive, 2.0f },
    { ids::fkey, 0.5f }, { ids::fvel, 0.3f }, { ids::fmode, 0.0f }, { ids::fa, 0.005f }, { ids::fd, 0.5f },
    { ids::fsus, 0.6f }, { ids::fr, 0.3f }, { ids::aa, 0.004f }, { ids::ad, 0.25f }, { ids::asus, 0.9f },
    { ids::ar, 0.35f }, { ids::lforate, 5.5f }, { ids::lfopitch, 0.0f }, { ids::lfocut, 0.0f },
    { ids::bloom, 0.0f }, { ids::breath, 0.0f }, { ids::bridge, 0.75f }, { ids::age, 0.15f },
    { ids::chorus, 1.0f }, { ids::echodiv, 3.0f }, { ids::echofb, 0.3f }, { ids::echomix, 0.14f },
    { ids::rvbsize, 0.75f }, { ids::rvbmix, 0.18f }, { ids::out, 0.0f }
};
} // namespace glimmra::legacy
